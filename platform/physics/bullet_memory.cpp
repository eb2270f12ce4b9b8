#include "platform/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace rl {
namespace {

// Blocks of 16 << k bytes for k below kClasses (16 B .. 1 MiB); larger ones go straight to the heap.
constexpr size_t kClasses = 17;
constexpr size_t kMinBlock = 16;
constexpr size_t kChunk = 64 * 1024;  // small blocks are cut from chunks of this size
constexpr uint32_t kDirect = 0xFFFFFFFFu;
constexpr uint32_t kMagic = 0x52424D31u;

// Sits right before every block handed to Bullet; 16 bytes, so blocks keep 16-byte alignment.
struct alignas(16) Header {
    void* raw;       // what malloc returned, for direct blocks
    uint32_t klass;  // size class, or kDirect
    uint32_t magic;
};
static_assert(sizeof(Header) == 16);

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, kClasses> free{};
    BulletMemoryStats stats;
};

Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: Bullet may free blocks during static teardown
    return *pool;
}

size_t ClassFor(size_t bytes) {
    size_t k = 0;
    size_t block = kMinBlock;
    while (block < bytes) {
        block <<= 1;
        ++k;
    }
    return k;
}

size_t BlockBytes(size_t klass) {
    return kMinBlock << klass;
}

// Cuts a fresh chunk into blocks of one class (or takes one heap block for the large classes).
bool Refill(Pool& pool, size_t klass) {
    const size_t stride = sizeof(Header) + BlockBytes(klass);
    const size_t count = stride >= kChunk / 4 ? 1 : kChunk / stride;
    auto* chunk = static_cast<unsigned char*>(std::malloc(stride * count));
    if (!chunk) return false;
    ++pool.stats.heapAllocations;
    pool.stats.reservedBytes += stride * count;
    for (size_t i = 0; i < count; ++i) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * stride + sizeof(Header));
        block->next = pool.free[klass];
        pool.free[klass] = block;
    }
    return true;
}

void* Allocate(size_t size, int alignment) {
    Pool& pool = ThePool();
    const size_t bytes = size ? size : 1;
    if (alignment <= 16 && bytes <= BlockBytes(kClasses - 1)) {
        const size_t klass = ClassFor(bytes);
        std::lock_guard<std::mutex> guard(pool.lock);
        if (!pool.free[klass] && !Refill(pool, klass)) return nullptr;
        FreeBlock* block = pool.free[klass];
        pool.free[klass] = block->next;
        auto* header = reinterpret_cast<Header*>(block) - 1;
        header->raw = nullptr;
        header->klass = static_cast<uint32_t>(klass);
        header->magic = kMagic;
        ++pool.stats.blocksInUse;
        return block;
    }
    // Very large or unusually aligned: its own heap block, returned to the heap when freed.
    const size_t align = alignment > 16 ? static_cast<size_t>(alignment) : 16;
    auto* raw = static_cast<unsigned char*>(std::malloc(bytes + sizeof(Header) + align));
    if (!raw) return nullptr;
    auto start = reinterpret_cast<uintptr_t>(raw) + sizeof(Header);
    start = (start + align - 1) & ~(uintptr_t{align} - 1);
    auto* header = reinterpret_cast<Header*>(start) - 1;
    header->raw = raw;
    header->klass = kDirect;
    header->magic = kMagic;
    std::lock_guard<std::mutex> guard(pool.lock);
    ++pool.stats.heapAllocations;
    ++pool.stats.blocksInUse;
    return reinterpret_cast<void*>(start);
}

void Release(void* memory) {
    if (!memory) return;
    Pool& pool = ThePool();
    auto* header = static_cast<Header*>(memory) - 1;
    if (header->magic != kMagic) std::abort();  // not ours: freeing it would corrupt the heap
    std::lock_guard<std::mutex> guard(pool.lock);
    --pool.stats.blocksInUse;
    if (header->klass == kDirect) {
        header->magic = 0;
        std::free(header->raw);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = pool.free[header->klass];
    pool.free[header->klass] = block;
}

}  // namespace

void InstallBulletMemory() {
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustomAligned(&Allocate, &Release); });
}

BulletMemoryStats GetBulletMemoryStats() {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.lock);
    return pool.stats;
}

}  // namespace rl
