#pragma once
// Identity of engine objects and the weak handles that refer to them.

#include <cassert>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct HandleEntry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

/// Process-wide table of live objects: slot -> (object, generation). A slot's
/// generation changes when its object dies, so handles to it stop resolving.
struct HandleTable {
    static std::uint32_t Acquire(Object* object, std::uint32_t& generation);
    /// A slot with no object yet; the next Object constructed while it is pending
    /// (see PendingSlot) takes it.
    static std::uint32_t Reserve(std::uint32_t& generation);
    static std::uint32_t pendingSlot; ///< 0 when none
    static void Release(std::uint32_t slot);
    /// Inline: handles are read many times a frame.
    [[nodiscard]] static Object* Resolve(std::uint32_t slot, std::uint32_t generation) noexcept {
        if (slot >= size) return nullptr;
        const HandleEntry& e = entries[slot];
        return e.generation == generation ? e.object : nullptr;
    }
    [[nodiscard]] static std::size_t LiveCount() noexcept;
    /// The table's entries as they stand (empty before the first object).
    static const HandleEntry* entries;
    static std::uint32_t size;
};
} // namespace detail

/// @brief Base of everything a handle can point at (game objects and components).
/// Copying an object gives the copy a new identity.
class Object {
public:
    Object() { slot_ = detail::HandleTable::Acquire(this, generation_); }
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; } // identity stays
    virtual ~Object() { detail::HandleTable::Release(slot_); }

    [[nodiscard]] std::uint32_t Slot() const noexcept { return slot_; }
    [[nodiscard]] std::uint32_t Generation() const noexcept { return generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

namespace detail {
/// Set while a tree is copied: a handle copied then that points into the source
/// tree is redirected to the matching copy. The copies' identities are reserved
/// before any component is copied, so the redirect happens in the copy itself.
struct CopyRemap {
    virtual bool Map(std::uint32_t& slot, std::uint32_t& generation) const = 0;
    static const CopyRemap* active;

protected:
    ~CopyRemap() = default;
};
} // namespace detail

/// @brief Weak reference to an Object: a slot and a generation. Reads as null once
/// the object is destroyed. Use it for every reference a component keeps to
/// another object or component.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) { // NOLINT: implicit, like a pointer
        if (object) {
            slot_ = static_cast<const Object*>(object)->Slot();
            generation_ = static_cast<const Object*>(object)->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : slot_(other.RawSlot()), generation_(other.RawGeneration()) {}

    Handle(const Handle& other) : slot_(other.slot_), generation_(other.generation_) {
        if (detail::CopyRemap::active && generation_ != 0) detail::CopyRemap::active->Map(slot_, generation_);
    }
    Handle& operator=(const Handle& other) {
        slot_ = other.slot_;
        generation_ = other.generation_;
        if (detail::CopyRemap::active && generation_ != 0) detail::CopyRemap::active->Map(slot_, generation_);
        return *this;
    }

    /// The object, or null when it is gone (or the handle is empty).
    [[nodiscard]] T* Get() const noexcept {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::HandleTable::Resolve(slot_, generation_));
    }
    [[nodiscard]] T* operator->() const noexcept {
        T* p = Get();
        assert(p && "dereferencing a handle to a destroyed object");
        return p;
    }
    [[nodiscard]] T& operator*() const noexcept { return *operator->(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    [[nodiscard]] bool Empty() const noexcept { return generation_ == 0; }
    void Reset() noexcept { slot_ = generation_ = 0; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

    [[nodiscard]] std::uint32_t RawSlot() const noexcept { return slot_; }
    [[nodiscard]] std::uint32_t RawGeneration() const noexcept { return generation_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0; ///< 0 means empty; live generations start at 1
};

} // namespace engine
