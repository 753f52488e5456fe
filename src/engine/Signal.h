#pragma once
// A list of callbacks with RAII connections: the engine's events.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// @brief Keeps one callback connected; disconnects when destroyed or reset.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete; // deleted on purpose: one owner per connection
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    void Reset() {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }
    [[nodiscard]] bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

/// @brief Callbacks called in connection order. Connecting or disconnecting while
/// the signal is being emitted is safe: new callbacks wait for the next emit.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete; // deleted on purpose: connections point at this signal
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Callback callback) {
        const int id = state_->nextId++;
        state_->slots.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return Connection([weak = std::weak_ptr<State>(state_), id] {
            if (auto s = weak.lock()) s->Disconnect(id);
        });
    }

    void Emit(Args... args) const {
        // The slots connected now are called in order without copying the list (the frame
        // hooks emit several times a frame): a slot connected meanwhile waits for the next
        // emit, one disconnected meanwhile is skipped, and the list is tidied once the
        // outermost emit ends.
        const std::shared_ptr<State> state = state_; // the signal may go while a callback runs
        const std::size_t count = state->slots.size();
        const Emitting emitting(*state);
        for (std::size_t i = 0; i < count; ++i) {
            // A marked slot keeps its callback until the emit ends, and the callback itself
            // stays in place when the list grows.
            if (state->slots[i].id != 0) (*state->slots[i].callback)(args...);
        }
    }

    [[nodiscard]] std::size_t Size() const {
        return static_cast<std::size_t>(
            std::count_if(state_->slots.begin(), state_->slots.end(), [](const Slot& s) { return s.id != 0; }));
    }

private:
    struct Slot {
        int id; ///< 0 once disconnected during an emit
        std::shared_ptr<Callback> callback;
    };
    struct State {
        std::vector<Slot> slots;
        int nextId = 1;
        int emitting = 0;          ///< emits running (they may nest)
        bool disconnected = false; ///< a slot was marked during an emit
        void Disconnect(int id) {
            if (emitting == 0) {
                std::erase_if(slots, [id](const Slot& slot) { return slot.id == id; });
                return;
            }
            for (Slot& slot : slots)
                if (slot.id == id) {
                    slot.id = 0;
                    disconnected = true;
                }
        }
    };
    /// Counts an emit while it runs; the outermost one drops the slots marked meanwhile.
    struct Emitting {
        explicit Emitting(State& s) : state(s) { ++state.emitting; }
        Emitting(const Emitting&) = delete; // deleted on purpose: one count per emit
        Emitting& operator=(const Emitting&) = delete;
        ~Emitting() {
            if (--state.emitting == 0 && state.disconnected) {
                state.disconnected = false;
                std::erase_if(state.slots, [](const Slot& slot) { return slot.id == 0; });
            }
        }
        State& state;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
