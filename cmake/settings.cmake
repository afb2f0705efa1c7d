set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKING "-O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_FUZZING
    "-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS -fprofile-instr-generate -fcoverage-mapping")

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)

if(WIN32)
    add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX)
endif()

set(PRAXITONE_SANITIZERS "" CACHE STRING "The list for -fsanitize, in a checking build")
if(PRAXITONE_SANITIZERS)
    add_compile_options(-fsanitize=${PRAXITONE_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${PRAXITONE_SANITIZERS})
endif()
