// Debian's compiler runtime for wasm32 builds its 128-bit remainder, which the engine's exact
// arithmetic uses, with the stack protector, whose guard and failure handler wasi-libc leaves
// out. Every program of the engine built for WebAssembly gives them here: a failed check stops it,
// as a broken invariant does.

#include <cstdint>

extern "C" {
std::uintptr_t __stack_chk_guard = 0x5EC0DE5A;

[[noreturn]] void __stack_chk_fail() {
    __builtin_trap();
}
}
