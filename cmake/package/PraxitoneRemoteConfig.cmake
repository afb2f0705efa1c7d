# What find_package(PraxitoneRemote) gives; the package's README.md describes the targets.
if(TARGET PraxitoneRemote::PraxitoneRemote)
    return()
endif()

get_filename_component(_praxitone "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)

add_library(PraxitoneRemote::PraxitoneRemote SHARED IMPORTED)
set_target_properties(PraxitoneRemote::PraxitoneRemote PROPERTIES
    IMPORTED_LOCATION "${_praxitone}/bin/PraxitoneRemote.dll"
    IMPORTED_IMPLIB "${_praxitone}/lib/PraxitoneRemote.lib"
    INTERFACE_INCLUDE_DIRECTORIES "${_praxitone}/include")

add_library(PraxitoneRemote::Expat INTERFACE IMPORTED)
set_target_properties(PraxitoneRemote::Expat PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_praxitone}/include/expat"
    INTERFACE_LINK_LIBRARIES PraxitoneRemote::PraxitoneRemote)

if(MINGW)
    set_target_properties(PraxitoneRemote::PraxitoneRemote PROPERTIES
        IMPORTED_IMPLIB "${_praxitone}/lib/libPraxitoneRemote.dll.a")

    add_library(PraxitoneRemote::Classes INTERFACE IMPORTED)
    set_target_properties(PraxitoneRemote::Classes PROPERTIES
        INTERFACE_COMPILE_FEATURES cxx_std_20
        INTERFACE_INCLUDE_DIRECTORIES "${_praxitone}/include/praxitone"
        INTERFACE_LINK_LIBRARIES PraxitoneRemote::PraxitoneRemote)
endif()

unset(_praxitone)
