#pragma once
// A list of callbacks with RAII connections: the engine's events.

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
            if (auto s = weak.lock())
                std::erase_if(s->slots, [id](const Slot& slot) { return slot.id == id; });
        });
    }

    void Emit(Args... args) const {
        const auto slots = state_->slots; // a snapshot: callbacks may change the list
        for (const auto& slot : slots) {
            if (IsConnected(slot.id)) (*slot.callback)(args...);
        }
    }

    [[nodiscard]] std::size_t Size() const { return state_->slots.size(); }

private:
    struct Slot {
        int id;
        std::shared_ptr<Callback> callback;
    };
    struct State {
        std::vector<Slot> slots;
        int nextId = 1;
    };
    [[nodiscard]] bool IsConnected(int id) const {
        for (const auto& s : state_->slots)
            if (s.id == id) return true;
        return false;
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
