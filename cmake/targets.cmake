# praxitone_library(NAME [DEPENDENCY...]): a static library of every source in the current folder and below.
function(praxitone_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# praxitone_test(NAME [DEPENDENCY...] [ENVIRONMENT VARIABLE=VALUE...]): a test program of every source
# in the current folder, run with those variables set. A file runs in every build, unless it is called
# *_wine_test.cpp (Windows itself is needed) or *_doubles_test.cpp (a double has to fail on demand).
function(praxitone_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "" ENVIRONMENT)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_doubles_test\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_wine_test\\.cpp$")
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${test_UNPARSED_ARGUMENTS} GTest::gmock_main Threads::Threads)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h>)
    # What is under test is optimised as it ships; the test's own code need only compile quickly.
    target_compile_options(${name} PRIVATE -O0)
    list(JOIN test_ENVIRONMENT " " environment)
    set_property(GLOBAL APPEND_STRING PROPERTY PRAXITONE_TEST_PROGRAMS "$<TARGET_FILE:${name}>\t${environment}\n")
endfunction()
