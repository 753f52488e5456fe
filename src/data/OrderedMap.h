#pragma once
// The map type of the table containers: iterates in insertion order (the row
// order of the table's source), looks keys up by hash, and hands out the stored
// values by pointer (null for an absent key). Values live in one vector, so a
// pointer stays valid until the map is cleared or grows; table maps are filled
// once at load and never change afterwards.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace data {

namespace detail {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class K>
struct KeyIndex {
    using type = std::unordered_map<K, std::size_t>;
};
template <>
struct KeyIndex<std::string> {
    using type = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;
};
} // namespace detail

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
        if (index_.find(lookup_type(key)) != index_.end()) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    [[nodiscard]] V* Find(lookup_type key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    [[nodiscard]] const V* Find(lookup_type key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    [[nodiscard]] bool ContainsKey(lookup_type key) const { return index_.find(key) != index_.end(); }

    void Clear() {
        entries_.clear();
        index_.clear();
    }
    void Reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// The entry at a position in insertion order.
    [[nodiscard]] const value_type& At(std::size_t i) const { return entries_.at(i); }

private:
    std::vector<value_type> entries_;
    typename detail::KeyIndex<K>::type index_;
};

} // namespace data
