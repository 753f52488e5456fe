#pragma once
// The season-end popup: a queue of tower and dungeon ranking entries shown one
// after another. Only the queue exists so far; the social screens draw it.

#include "ui/PopSubBase.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class PopRankResult : public PopSubBase {
public:
    struct Entry {
        bool tower = false;
        std::vector<std::string> goods; ///< the added goods
        std::int64_t rank = 0;
    };
    std::deque<Entry> entries;

    void SetChallengeTowerReward(std::vector<std::string> goods, std::int64_t rank) {
        entries.push_back({true, std::move(goods), rank});
    }
    void SetDungeonReward(std::vector<std::string> goods, std::int64_t totalRanking) {
        entries.push_back({false, std::move(goods), totalRanking});
    }
    /// True when the popup is hidden and has queued entries.
    [[nodiscard]] bool CheckOpenUI() const { return !Owner().ActiveSelf() && !entries.empty(); }
    /// Shows the first queued entry.
    void Make() { Owner().SetActive(true); }
};
