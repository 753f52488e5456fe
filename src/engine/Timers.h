#pragma once
// Delayed and repeating calls, kept in one heap ordered by due time.

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// @brief The engine's delayed calls. Each belongs to a component (or to no one)
/// and has a name; names are hashed once when the call is made.
///
/// A call made during a frame never runs in that frame; a repeating call runs at
/// most once per frame and keeps its period (due += interval). Cancelling only
/// marks; the heap drops marked entries when they come up.
class Timers {
public:
    TimerHandle Add(Component* owner, std::string_view name, double due, double interval,
                    std::function<void()> fn);
    bool Cancel(TimerHandle timer);
    /// Every call of the owner (all names when `name` is null).
    void CancelOwned(Component& owner, const std::string_view* name);
    [[nodiscard]] bool Pending(const Component& owner, const std::string_view* name) const;
    [[nodiscard]] bool Pending(TimerHandle timer) const;

    /// Marks the start of a frame: calls made from now on wait for the next one.
    void BeginFrame() { frameLimit_ = nextSequence_; }
    /// Runs every call due at `now` that was made before this frame began.
    void Run(double now);

    [[nodiscard]] std::size_t Count() const { return live_; }
    void Clear();

private:
    struct Entry {
        Component* owner = nullptr;
        std::uint64_t hash = 0;
        std::string name;
        std::function<void()> fn;
        double due = 0;
        double interval = 0; ///< > 0 repeats
        std::uint64_t sequence = 0;
        std::uint32_t generation = 1;
        bool live = false;
    };
    struct HeapItem {
        double due;
        std::uint64_t sequence;
        std::uint32_t slot;
    };
    static bool Later(const HeapItem& a, const HeapItem& b) {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
    void Push(std::uint32_t slot);
    void Kill(std::uint32_t slot, bool release = true);
    [[nodiscard]] static std::uint64_t Hash(std::string_view name);

    std::vector<Entry> entries_{Entry{}}; // slot 0 unused
    std::vector<std::uint32_t> free_;
    std::vector<HeapItem> heap_;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t frameLimit_ = 0;
    std::size_t live_ = 0;
};

} // namespace engine
