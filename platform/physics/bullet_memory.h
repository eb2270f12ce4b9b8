#pragma once
// Bullet's memory comes from pools of fixed-size blocks kept by the physics layer. A block Bullet
// frees goes back to its pool, so the broadphase nodes, proxies and pair records of colliders that
// leave and re-enter the world are recycled instead of asking the heap every time a track piece
// comes back. Memory stays with the pools for the program's life.
#include <cstddef>

namespace rl {

struct BulletMemoryStats {
    size_t heapAllocations = 0;  // times the pools went to the heap
    size_t reservedBytes = 0;    // bytes the pools hold, in use or spare
    size_t blocksInUse = 0;      // blocks Bullet holds now
};

// Routes Bullet's allocations to the pools; safe to call again. Called before the first physics
// world is made, so every Bullet object lives in pool memory.
void InstallBulletMemory();
BulletMemoryStats GetBulletMemoryStats();

}  // namespace rl
