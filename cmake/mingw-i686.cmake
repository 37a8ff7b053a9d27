# Cross-building for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686-posix), and
# running what it builds under Wine (wine32), so ctest and test discovery work as on Linux:
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
# The posix thread model, as GoogleTest needs std::mutex, which the win32 model lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(WIRDEL_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${WIRDEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WIRDEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${WIRDEL_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${WIRDEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic, as on x86-64, rather than the x87 unit's wider intermediates; Windows 7 and
# later; the wide API by default.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
add_compile_definitions(_WIN32_WINNT=0x0601 UNICODE _UNICODE)
# The C and C++ runtimes linked in, so a program needs no MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs run through Wine in a prefix of the build tree's own, made on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine)
