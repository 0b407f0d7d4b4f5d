// The global operator new and delete of the benchmark programs, counting every allocation. Kept
// in a file of their own so that the compiler does not inline malloc into callers of new and
// then take the pairing for a mismatch.

#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Replaces the global new and delete so that each allocation made through them adds one to a
// shared counter, which AllocationCount reads. The forms of new go through Allocate or
// AllocateAligned, and the throwing ones pass the result on to OrThrow. Deletes leave the counter
// alone, so it is a running total and not the number of live blocks.
std::atomic<std::size_t> g_allocations{0};

// Asks for one byte when size is 0, since malloc(0) may return null, which OrThrow would take for
// a failure.
void* Allocate(std::size_t size) noexcept {
    // Relaxed order is enough: increments from several threads are not lost, and no other data is
    // published through the counter.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // For example, 40 bytes at alignment 32 give (40 + 31) / 32 * 32 = 64.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes only whole multiples of the alignment.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* OrThrow(void* p) {
    if (p == nullptr) {
        throw std::bad_alloc{};
    }
    return p;
}

} // namespace

namespace bench {

std::size_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

} // namespace bench

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
// Leaves out OrThrow, so a failure reaches the caller as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc both goes back through free, so the deletes need
// neither size nor alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// A new-expression with std::nothrow calls this form when the constructor throws.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
