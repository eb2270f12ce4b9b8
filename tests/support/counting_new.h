#pragma once
// Replaces the global allocation functions with ones that count while `countAllocations` is set,
// for tests and benchmarks that check a steady frame allocates nothing. Include it in exactly one
// file of a binary. Every form goes through malloc/free, so memory allocated by any of them (a
// library using the no-throw form, say) is freed by a matching delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace rl::testing {
inline std::atomic<bool> countAllocations{false};
inline std::atomic<long> allocations{0};
}  // namespace rl::testing

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (rl::testing::countAllocations.load(std::memory_order_relaxed))
        rl::testing::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
