# Cross compiling for 64-bit Windows with Debian's MinGW-w64 compilers.
# The posix-thread compilers are the ones whose libstdc++ has std::thread,
# which Qt needs. Used for Qt itself, GoogleTest and Caravan alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(caravan_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${caravan_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${caravan_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${caravan_mingw}-windres)
set(CMAKE_AR ${caravan_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${caravan_mingw}-ranlib CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot (and the prefixes added
# to CMAKE_FIND_ROOT_PATH by the caller); programs such as moc from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${caravan_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
