/*
 * Runs delayed and repeating calls from a table of reusable slots and a heap ordered by due time,
 * then by order of creation. Add fills a slot and pushes a heap item; Kill frees the slot but
 * leaves the item, which Run later recognises as stale and drops. BeginFrame must be called before
 * Run in each frame, since it sets the limit that holds back calls made during the frame.
 */
#include "engine/Timers.h"

#include "platform/Log.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {
// A call due at 1.0 runs when the clock reads 0.9999995, not a frame later.
constexpr double kEpsilon = 1e-6; // frame sums of float steps land a hair short of whole seconds
}

std::uint64_t Timers::Hash(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // The hash only speeds up the search: where it matches, the names are compared too, so a
    // collision cannot cancel the wrong call.
    for (unsigned char c : name)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

TimerHandle Timers::Add(Component* owner, std::string_view name, double due, double interval,
                        std::function<void()> fn) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.owner = owner;
    e.hash = Hash(name);
    e.name.assign(name);
    e.fn = std::move(fn);
    e.due = due;
    e.interval = interval;
    // A fresh number for each use of a slot. Items left in the heap by an earlier use carry the
    // old number and so count as stale.
    e.sequence = nextSequence_++;
    e.live = true;
    ++live_;
    if (owner) owner->timers_.push_back(slot);
    Push(slot);
    return {slot, e.generation};
}

void Timers::Push(std::uint32_t slot) {
    const Entry& e = entries_[slot];
    heap_.push_back({e.due, e.sequence, slot});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void Timers::Kill(std::uint32_t slot, bool release) {
    Entry& e = entries_[slot];
    e.live = false;
    // Handles given out for this use stop matching, even once the slot is filled again. The count
    // skips 0 when it wraps.
    if (++e.generation == 0) e.generation = 1;
    if (e.owner) std::erase(e.owner->timers_, slot);
    e.owner = nullptr;
    e.fn = nullptr;
    if (release) free_.push_back(slot);
    --live_;
}

bool Timers::Cancel(TimerHandle timer) {
    if (!Pending(timer)) return false;
    Kill(timer.slot);
    return true;
}

bool Timers::Pending(TimerHandle timer) const {
    return timer.slot != 0 && timer.slot < entries_.size() && entries_[timer.slot].live &&
           entries_[timer.slot].generation == timer.generation;
}

void Timers::CancelOwned(Component& owner, const std::string_view* name) {
    const std::uint64_t hash = name ? Hash(*name) : 0;
    // A copy, because Kill erases from the owner's list while this loop runs.
    const auto slots = owner.timers_;
    for (std::uint32_t slot : slots) {
        const Entry& e = entries_[slot];
        if (!name || (e.hash == hash && e.name == *name)) Kill(slot);
    }
}

bool Timers::Pending(const Component& owner, const std::string_view* name) const {
    if (!name) return !owner.timers_.empty();
    const std::uint64_t hash = Hash(*name);
    return std::any_of(owner.timers_.begin(), owner.timers_.end(), [&](std::uint32_t slot) {
        return entries_[slot].hash == hash && entries_[slot].name == *name;
    });
}

void Timers::Run(double now) {
    std::vector<HeapItem> later; // due, but made this frame or already run this frame
    while (!heap_.empty()) {
        const HeapItem top = heap_.front();
        const Entry& peek = entries_[top.slot];
        const bool stale = !peek.live || peek.sequence != top.sequence || peek.due != top.due;
        // The front has the earliest due time, so once a live item is not due, nothing behind it
        // is.
        if (!stale && top.due > now + kEpsilon) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        heap_.pop_back();
        if (stale) continue;
        // Set aside rather than pushed back, since the loop would pop the same item again without
        // end.
        if (top.sequence >= frameLimit_) {
            later.push_back(top);
            continue;
        }
        Entry& e = entries_[top.slot];
        // Held in a local while it runs: the call may add timers and move the table, or cancel
        // itself and clear the entry.
        auto fn = std::move(e.fn);
        const bool repeat = e.interval > 0;
        const std::uint32_t generation = e.generation;
        if (repeat) {
            // Advances one period from the due time, not from now. With interval 0.1 and due 1.0,
            // a run at 1.35 sets 1.1, and the calls still owed follow one per frame.
            e.due += e.interval;
        } else {
            Kill(top.slot, false); // not pending any more while it runs; the slot is reused after
        }
        try {
            fn();
        } catch (const std::exception& ex) {
            platform::Log::Write(platform::LogType::Exception,
                                 "delayed call \"" + entries_[top.slot].name + "\": " + ex.what());
        } catch (...) {
            platform::Log::Write(platform::LogType::Exception,
                                 "delayed call \"" + entries_[top.slot].name + "\" failed");
        }
        if (!repeat) free_.push_back(top.slot);
        if (repeat) {
            Entry& again = entries_[top.slot]; // the call may have grown the table
            // A repeat that was cancelled during its own call has a new generation and is not
            // armed again, even if its slot was already reused.
            if (again.live && again.generation == generation) {
                again.fn = std::move(fn);
                later.push_back({again.due, again.sequence, top.slot});
            }
        }
    }
    for (const HeapItem& item : later) {
        heap_.push_back(item);
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }
    // With 20 live calls, 100 items are over the limit of 80 and get filtered. Erasing breaks the
    // heap order, so the heap is rebuilt.
    if (heap_.size() > 64 && heap_.size() > 4 * live_) { // drop cancelled entries now and then
        std::erase_if(heap_, [&](const HeapItem& item) {
            const Entry& e = entries_[item.slot];
            return !e.live || e.sequence != item.sequence || e.due != item.due;
        });
        std::make_heap(heap_.begin(), heap_.end(), Later);
    }
}

void Timers::Clear() {
    // Starts at 1 because slot 0 is never handed out; Pending treats a handle with slot 0 as no
    // timer.
    for (std::uint32_t slot = 1; slot < entries_.size(); ++slot)
        if (entries_[slot].live) Kill(slot);
    heap_.clear();
}

} // namespace engine
