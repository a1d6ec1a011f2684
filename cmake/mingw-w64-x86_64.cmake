# Cross-compiles the game for 64-bit Windows with Debian's mingw-w64 tools.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTriple}-gcc)
set(CMAKE_CXX_COMPILER ${mingwTriple}-g++)
set(CMAKE_RC_COMPILER ${mingwTriple}-windres)

# Headers and libraries come from the Windows sysroot only; programs that run during the build
# come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
