#include "engine/Object.h"

#include <utility>
#include <vector>

namespace engine::detail {
namespace {

using Entry = HandleEntry;

struct Table {
    std::vector<Entry> entries{Entry{}}; // slot 0 is never handed out
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Never destroyed: an object held by a static (a detached manager) releases its slot
// at exit, possibly after a destroyed table would be gone.
Table& TheTable() {
    static Table& table = *new Table();
    return table;
}

} // namespace

const CopyRemap* CopyRemap::active = nullptr;
std::uint32_t HandleTable::pendingSlot = 0;
const HandleEntry* HandleTable::entries = nullptr;
std::uint32_t HandleTable::size = 0;

std::uint32_t HandleTable::Reserve(std::uint32_t& generation) {
    return Acquire(nullptr, generation);
}

std::uint32_t HandleTable::Acquire(Object* object, std::uint32_t& generation) {
    Table& t = TheTable();
    if (object && pendingSlot != 0) { // the reserved identity of a copy
        const std::uint32_t slot = std::exchange(pendingSlot, 0);
        t.entries[slot].object = object;
        generation = t.entries[slot].generation;
        return slot;
    }
    std::uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.entries.size());
        t.entries.emplace_back();
        entries = t.entries.data();
        size = static_cast<std::uint32_t>(t.entries.size());
    }
    t.entries[slot].object = object;
    generation = t.entries[slot].generation;
    ++t.live;
    return slot;
}

void HandleTable::Release(std::uint32_t slot) {
    Table& t = TheTable();
    Entry& e = t.entries[slot];
    e.object = nullptr;
    if (++e.generation == 0) e.generation = 1; // 0 marks an empty handle
    t.free.push_back(slot);
    --t.live;
}

std::size_t HandleTable::LiveCount() noexcept {
    return TheTable().live;
}

} // namespace engine::detail
