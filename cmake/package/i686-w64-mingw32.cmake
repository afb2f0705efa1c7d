# A toolchain file for 32-bit Windows with MinGW-w64, which also finds this package: with it,
# find_package(PraxitoneRemote) needs no PraxitoneRemote_DIR. Pass it to cmake with --toolchain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Libraries and headers of the target only, programs of the computer that builds.
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED PraxitoneRemote_DIR)
    set(PraxitoneRemote_DIR ${CMAKE_CURRENT_LIST_DIR}/PraxitoneRemote)
endif()
