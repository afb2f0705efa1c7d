find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

find_package(EXPAT REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/expat.cmake)
target_compile_definitions(EXPAT::EXPAT INTERFACE XML_STATIC)

# A Boost.Filesystem built from its sources alone comes without a package file.
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_NO_WARN_NEW_VERSIONS ON)
set(Boost_USE_STATIC_LIBS ON)
find_package(Boost 1.81 REQUIRED COMPONENTS filesystem)
target_link_libraries(Boost::filesystem INTERFACE $<$<PLATFORM_ID:Windows>:bcrypt>)

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(asio::asio INTERFACE IMPORTED)
target_include_directories(asio::asio INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(asio::asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
# MinGW's __thread outlives an unloaded DLL in every thread that touched it; a TLS slot does not.
target_compile_definitions(asio::asio INTERFACE ASIO_DISABLE_THREAD_KEYWORD_EXTENSION)
# Else asio chooses its allocator by the headers that precede it, and two sources may choose differently.
target_compile_definitions(asio::asio INTERFACE ASIO_DISABLE_STD_ALIGNED_ALLOC)
target_link_libraries(asio::asio INTERFACE "$<$<PLATFORM_ID:Windows>:ws2_32;mswsock>")
