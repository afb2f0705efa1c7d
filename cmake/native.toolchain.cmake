# The checking builds: Clang, for its sanitizers and its fuzzer.
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
