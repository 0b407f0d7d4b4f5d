# Cross-builds the engine for WebAssembly (wasm32-wasi) with Debian's clang 19, its libc++ and
# wasi-libc; the engine's tests run under node, which runs WASI programs (node:wasi).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# WebAssembly's libc++ in Debian is built without exceptions; the engine throws none.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings ${CMAKE_CURRENT_LIST_DIR}/../tests/web/run_wasi.mjs)
# wasm-ld gives a program 64 KB of stack, after its data, so that an overflow silently writes
# over the data: 32 levels of parentheses take more than that. A stack of 1 MB, first in memory,
# where an overflow runs below address 0 and stops the module instead.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-z,stack-size=1048576 -Wl,--stack-first")
