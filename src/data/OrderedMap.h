#pragma once
// The map type of the table containers: iterates in insertion order (the row
// order of the table's source), looks keys up by hash, and hands out the stored
// values by pointer (null for an absent key). Entries live in one vector and the
// hash index is a flat open-addressing table of positions into it, so a map costs
// no allocation per entry beyond its key and value. A pointer to a value stays
// valid until the map is cleared or grows; table maps are filled once at load and
// never change afterwards.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace data {

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    /// What `Find` accepts: a string_view for text keys, the key itself otherwise.
    using lookup_type = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

    /// Adds an entry at the end. False (and no change) when the key is present.
    bool TryAdd(K key, V value) {
        const std::size_t hash = HashOf(key);
        if (Locate(key, hash) != kNone) return false;
        if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
        entries_.emplace_back(std::move(key), std::move(value));
        Place(static_cast<std::uint32_t>(entries_.size() - 1), hash);
        return true;
    }

    /// Bulk loading: appends without indexing; `BuildIndex` must follow before any lookup.
    void AppendUnindexed(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
    /// Bulk loading: appends a default entry without indexing, to be filled in place (key too).
    value_type& AppendDefaultUnindexed() { return entries_.emplace_back(); }
    /// Indexes every entry (after `AppendUnindexed`). False when two entries share a
    /// key; the map is then unusable and should be cleared.
    [[nodiscard]] bool BuildIndex() {
        std::vector<std::size_t> hashes(entries_.size());
        for (std::size_t at = 0; at < entries_.size(); ++at)
            hashes[at] = HashOf(entries_[at].first);
        PrepareIndex(entries_.size());
        return PlaceAll(hashes);
    }

    /// Bulk loading on several threads, in three steps. `AppendDefaultsUnindexed` adds `n`
    /// default entries at the end, to be filled in place (keys too); `PrepareIndex` sizes
    /// an empty index for `entries` entries. The two touch different parts of the map, so
    /// they may run at once. Then `PlaceAll` indexes the entries, given every entry's
    /// `HashOf` in entry order, as `BuildIndex` would.
    std::span<value_type> AppendDefaultsUnindexed(std::size_t n) {
        const std::size_t from = entries_.size();
        entries_.resize(from + n);
        return std::span(entries_).subspan(from);
    }
    void PrepareIndex(std::size_t entries) {
        std::size_t size = 16;
        while (size < entries * 2)
            size *= 2;
        slots_.assign(size, Slot{});
    }
    /// Places the entries in order. False when two entries share a key.
    [[nodiscard]] bool PlaceAll(std::span<const std::size_t> hashes) {
        assert(hashes.size() == entries_.size() && slots_.size() >= entries_.size() * 2 &&
               "one hash an entry, and an index prepared for them");
        const std::size_t mask = slots_.size() - 1;
        constexpr std::size_t kAhead = 16; // prefetch distance: hides the slot table's cache misses
        for (std::size_t at = 0; at < entries_.size(); ++at) {
            if (at + kAhead < entries_.size()) __builtin_prefetch(&slots_[hashes[at + kAhead] & mask]);
            // One probe both finds an equal key and the free place: the key's first empty slot.
            const std::size_t hash = hashes[at];
            const std::uint32_t tag = Tag(hash);
            const lookup_type key(entries_[at].first);
            std::size_t i = hash & mask;
            for (; slots_[i].at != kNone; i = (i + 1) & mask)
                if (slots_[i].tag == tag && lookup_type(entries_[slots_[i].at].first) == key) return false;
            slots_[i] = Slot{static_cast<std::uint32_t>(at), tag};
        }
        return true;
    }

    [[nodiscard]] V* Find(lookup_type key) {
        const std::uint32_t at = Locate(key, HashOf(key));
        return at == kNone ? nullptr : &entries_[at].second;
    }
    [[nodiscard]] const V* Find(lookup_type key) const {
        const std::uint32_t at = Locate(key, HashOf(key));
        return at == kNone ? nullptr : &entries_[at].second;
    }
    [[nodiscard]] bool ContainsKey(lookup_type key) const { return Locate(key, HashOf(key)) != kNone; }

    /// Removes the key's entry, keeping the order of the others. False when absent.
    bool Remove(lookup_type key) {
        const std::uint32_t at = Locate(key, HashOf(key));
        if (at == kNone) return false;
        entries_.erase(entries_.begin() + at);
        Rehash(slots_.size());
        return true;
    }
    /// Reorders the entries by `less` over (key, value) pairs; equal entries keep their order.
    template <class Less>
    void StableSort(Less less) {
        std::stable_sort(entries_.begin(), entries_.end(), less);
        Rehash(slots_.size());
    }

    void Clear() {
        entries_.clear();
        slots_.clear();
    }
    void Reserve(std::size_t n) {
        entries_.reserve(n);
        std::size_t want = 16;
        while (want < n * 2)
            want *= 2;
        if (want > slots_.size()) Rehash(want);
    }
    /// Room for `n` entries without building the index (bulk loading).
    void ReserveEntries(std::size_t n) { entries_.reserve(n); }
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// The entry at a position in insertion order.
    [[nodiscard]] const value_type& At(std::size_t i) const { return entries_.at(i); }

    /// The hash the index keeps of a key.
    static std::size_t HashOf(lookup_type key) {
        if constexpr (std::is_integral_v<lookup_type>) {
            // Spread integer keys: sequential ids would otherwise cluster.
            std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::int64_t>(key));
            x ^= x >> 33;
            x *= 0xff51afd7ed558ccdULL;
            x ^= x >> 33;
            return static_cast<std::size_t>(x);
        } else {
            return std::hash<lookup_type>{}(key);
        }
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    /// One place of the index: the entry's position and the upper half of its
    /// hash, so probing rarely touches the entries themselves.
    struct Slot {
        std::uint32_t at = kNone;
        std::uint32_t tag = 0;
    };
    static std::uint32_t Tag(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    /// Position of the key's entry, or kNone.
    std::uint32_t Locate(lookup_type key, std::size_t hash) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t tag = Tag(hash);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.at == kNone) return kNone;
            if (slot.tag == tag && lookup_type(entries_[slot.at].first) == key) return slot.at;
        }
    }

    void Place(std::uint32_t at, std::size_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i].at != kNone)
            i = (i + 1) & mask;
        slots_[i] = Slot{at, Tag(hash)};
    }

    void Rehash(std::size_t size) {
        slots_.assign(size, Slot{});
        for (std::size_t at = 0; at < entries_.size(); ++at)
            Place(static_cast<std::uint32_t>(at), HashOf(entries_[at].first));
    }

    std::vector<value_type> entries_;
    std::vector<Slot> slots_;
};

} // namespace data
