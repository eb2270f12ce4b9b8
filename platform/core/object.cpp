#include "platform/core/object.h"

namespace rl {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    uint64_t generation = 0;
};

// Generations come from one counter that never resets, so a handle taken before a world
// reset can never match an object created after it.
struct SlotTable {
    std::vector<SlotEntry> entries;
    std::vector<uint32_t> freeSlots;
    uint64_t nextGeneration = 1;
};

// Never freed: objects held by other statics may die after it would have.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    generation_ = t.nextGeneration++;
    t.entries[slot_] = {this, generation_};
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    SlotTable& t = Table();
    t.entries[slot_] = {};
    t.freeSlots.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint64_t generation) {
    SlotTable& t = Table();
    if (slot >= t.entries.size()) return nullptr;
    const SlotEntry& e = t.entries[slot];
    return e.generation == generation ? e.object : nullptr;
}

}  // namespace rl
