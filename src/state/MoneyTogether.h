#pragma once
// A bundle of goods amounts (goods kind to total) that a purchase or a reward
// claim would bring, tested against the holding caps before the request.

#include "data/OrderedMap.h"

#include <cstdint>
#include <string>

class MoneyTogether {
public:
    /// Totals by goods kind as passed (not lower-cased), in the order first added.
    data::OrderedMap<std::string, std::int64_t> dicCost;
};
