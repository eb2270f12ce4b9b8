#pragma once
// Counts heap allocations while `countAllocations` is set, for tests and benchmarks that check a
// steady frame allocates nothing. Include it in exactly one file of a binary. It hooks malloc,
// calloc and realloc (so C libraries and Bullet count too) and sends every form of operator new
// through malloc, so each allocation counts once in `allocations`, whoever makes it; the C++ ones
// also count in `cppAllocations` (what a test of our own code checks when a driver beneath it,
// such as Mesa's, allocates in its own way). Under AddressSanitizer only operator new is counted:
// the sanitizer owns malloc there.
#include <atomic>
#include <cstdlib>
#include <new>

namespace rl::testing {
inline std::atomic<bool> countAllocations{false};
inline std::atomic<long> allocations{0};
inline std::atomic<long> cppAllocations{0};
inline void CountOne() {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace rl::testing

#if defined(__SANITIZE_ADDRESS__)
#define RL_COUNT_IN_NEW 1
#else
#define RL_COUNT_IN_NEW 0
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* malloc(std::size_t n) {
    rl::testing::CountOne();
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
    rl::testing::CountOne();
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t n) {
    rl::testing::CountOne();
    return __libc_realloc(p, n);
}
#endif

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (rl::testing::countAllocations.load(std::memory_order_relaxed))
        rl::testing::cppAllocations.fetch_add(1, std::memory_order_relaxed);
    if (RL_COUNT_IN_NEW) rl::testing::CountOne();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#undef RL_COUNT_IN_NEW
