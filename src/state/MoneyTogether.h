#pragma once
// A bundle of goods amounts (goods kind to total) that a purchase or a reward
// claim would bring, tested against the holding caps before the request.

#include "data/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>

class MoneyTogether {
public:
    /// Totals by goods kind as passed (not lower-cased), in the order first added.
    data::OrderedMap<std::string, std::int64_t> dicCost;

    /// The amount of a goods kind; 0 when absent.
    [[nodiscard]] std::int64_t GetCost(std::string_view name) const {
        const std::int64_t* amount = dicCost.Find(name);
        return amount ? *amount : 0;
    }
    /// Empties the bundle.
    void Init() { dicCost.Clear(); }
};
