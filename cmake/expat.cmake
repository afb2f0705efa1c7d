# How expat is built into the DLL. These options decide what its header declares, and the DLL exports
# just that: the dependencies' build and the project's both read them from here.
set(EXPAT_OPTIONS XML_DTD=1 XML_GE=1 XML_NS=1 XML_CONTEXT_BYTES=1024)

# expat_exports(VARIABLE): the functions that expat's header declares under those options, sorted.
function(expat_exports variable)
    list(TRANSFORM EXPAT_OPTIONS PREPEND -D OUTPUT_VARIABLE definitions)
    # The header's own preprocessing decides, so that a function that a security release adds is
    # exported as it comes, and one under an option that the build leaves out is not.
    execute_process(
        COMMAND ${CMAKE_C_COMPILER} -E -P -x c ${definitions} -DXML_STATIC -DXMLIMPORT=XML_EXPORTED
            -DXMLCALL= ${EXPAT_INCLUDE_DIR}/expat.h
        OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${EXPAT_INCLUDE_DIR}/expat.h ${EXPAT_INCLUDE_DIR}/expat_external.h)

    string(REGEX MATCHALL "XML_EXPORTED[^;]*" declarations "${header}")
    set(names "")
    foreach(declaration IN LISTS declarations)
        # The name is the first one that a parameter list follows; the return type and attributes precede it.
        string(REGEX MATCH "[^A-Za-z0-9_](XML_[A-Za-z0-9_]+)[ \t\r\n]*\\(" found "${declaration}")
        if(NOT found)
            message(FATAL_ERROR "expat.h declares a function whose name cannot be told: ${declaration}")
        endif()
        list(APPEND names ${CMAKE_MATCH_1})
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "expat.h at ${EXPAT_INCLUDE_DIR} declares no function")
    endif()
    list(SORT names)
    set(${variable} ${names} PARENT_SCOPE)
endfunction()
