// Item enhancement answered from the account: one try, or tries up to a target level and a
// cap. Each try takes the costs of the enhancement row one level above the item for its
// grade. A test may script the outcomes; otherwise each try is rolled by the row's rates
// from a seeded source: it succeeds with weight success_rate, plus the pity points stored
// (fail_point per failure, at most fail_point_max and fail_rate), out of success_rate +
// fail_rate. A failed try on a row without a pity gauge only fails; on a gauge row one
// failure in ten destroys the item, three in ten lower its level and the rest keep it. A try
// on a destroyed item repairs it, so a run to a target goes on past a destruction. Every
// refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

const Json* EnhanceRow(std::int64_t level, std::int64_t grade) {
    for (const auto& r : Table("NewEquipEnhanceData"))
        if (Int(r, "item_level") == level && Int(r, "common_grade") == grade) return &r;
    return nullptr;
}

/// The consecutive rows from level 1 of a grade.
std::int64_t EnhanceMaxLevel(std::int64_t grade) {
    std::int64_t level = 0;
    while (EnhanceRow(level + 1, grade)) ++level;
    return level;
}

/// The costs of one try from the item's level; empty when the item cannot be raised.
std::vector<std::pair<std::string, std::int64_t>> EnhanceCosts(const Json& row) {
    std::vector<std::pair<std::string, std::int64_t>> costs;
    for (const char* i : {"1", "2"}) {
        const std::string kind = Str(row, (std::string("cost_type_") + i).c_str());
        if (kind.empty() || kind == "~") continue;
        costs.emplace_back(kind, Int(row, (std::string("cost_") + i).c_str()));
    }
    return costs;
}

struct EnhanceRun {
    Purchase p;
    std::int64_t uid = 0;
    std::int64_t grade = 0;
    std::vector<std::string> results;
    std::map<std::string, std::int64_t> paid;
    std::deque<std::string> scripted;
    std::uint64_t rolls = 0; ///< the roll state, kept by the server once the request is taken
};

/// A uniform roll in [0, n) (SplitMix64, the same sequence for a seed on every machine).
std::int64_t EnhanceRoll(std::uint64_t& state, std::int64_t n) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return n <= 1 ? 0 : static_cast<std::int64_t>(z % static_cast<std::uint64_t>(n));
}

/// The outcome of a try on an intact item, rolled by the row's rates and the item's pity.
std::string RollOutcome(EnhanceRun& run, const Json& row, std::int64_t fails) {
    const std::int64_t success = std::max<std::int64_t>(Int(row, "success_rate"), 0);
    const std::int64_t fail = std::max<std::int64_t>(Int(row, "fail_rate"), 0);
    const std::int64_t gauge = Int(row, "fail_point_max");
    const std::int64_t pity =
        gauge > 0 ? std::min({Int(row, "fail_point") * fails, gauge, fail}) : std::int64_t{0};
    if (success + fail < 1 || EnhanceRoll(run.rolls, success + fail) < success + pity) return "SUCCESS";
    if (gauge <= 0) return "FAIL";
    const std::int64_t kind = EnhanceRoll(run.rolls, 10);
    return kind == 0 ? "DESTROY" : kind <= 3 ? "DOWN" : "FAIL";
}

/// One try; the reason it cannot be made, empty when made.
std::string EnhanceTry(EnhanceRun& run) {
    Json* item = OwnedItem(run.p.account, run.uid);
    const std::int64_t level = Int(*item, "item_level");
    const bool destroyed = Int(*item, "item_state") != 0;
    const Json* row = EnhanceRow(level + 1, run.grade);
    if (!row) return "the item is at its maximum level";
    for (const auto& [kind, cost] : EnhanceCosts(*row))
        if (Balance(run.p.account, kind) < cost) return "the balance of " + kind + " is too low";
    for (const auto& [kind, cost] : EnhanceCosts(*row)) {
        if (auto refused = Pay(run.p, kind, cost); !refused.empty()) return refused;
        run.paid[kind] += cost;
    }
    item = OwnedItem(run.p.account, run.uid);
    Json& it = *item;
    const std::int64_t fails = Int(it, "enhance_fail_count");
    std::string outcome;
    if (!run.scripted.empty()) {
        outcome = run.scripted.front();
        run.scripted.pop_front();
    } else {
        outcome = destroyed ? "REPAIR" : RollOutcome(run, *row, fails);
    }
    if (outcome == "SUCCESS") {
        SetMember(it, "item_level", level + 1);
        SetMember(it, "enhance_fail_count", 0);
    } else if (outcome == "DOWN") {
        SetMember(it, "item_level", std::max<std::int64_t>(level - 1, 0));
        SetMember(it, "enhance_fail_count", fails + 1);
    } else if (outcome == "DESTROY") {
        SetMember(it, "item_state", 1);
        SetMember(it, "enhance_fail_count", fails + 1);
    } else if (outcome == "REPAIR") {
        SetMember(it, "item_state", 0);
    } else {
        SetMember(it, "enhance_fail_count", fails + 1);
    }
    run.results.push_back(outcome);
    return {};
}

Json EnhanceGoods(const EnhanceRun& run, const Json& item) {
    Json goods = GoodsData(run.p);
    Json minus = Json::array();
    for (const auto& [kind, amount] : run.paid) minus.push_back(kind + ":0:" + std::to_string(amount));
    SetMember(goods["client_goods_data"], "minus_goods", minus);
    SetMember(goods, "tbl_user_item_list", ArrayOf(item));
    return goods;
}

} // namespace

void DevServer::SetEnhanceOutcomes(std::vector<std::string> outcomes) {
    std::lock_guard lock(mutex_);
    enhanceOutcomes_.assign(outcomes.begin(), outcomes.end());
}

bool DevServer::IsEnhancePath(const std::string& path) {
    return path == "VHItem/EnhanceUserItem" || path == "VHItem/EnhanceUserItemLevel";
}

std::string DevServer::EnhanceLocked(const std::string& path, const Json& request, Json& rdata) {
    try {
        const bool levelRun = path == "VHItem/EnhanceUserItemLevel";
        const auto uid = WholeNumber(request, "item_uid");
        if (!uid) return "item_uid is missing";
        EnhanceRun run;
        run.p.account = EditableCopy(account_);
        run.uid = *uid;
        Json* item = OwnedItem(run.p.account, *uid);
        if (!item) return "the item is not owned";
        const Json* equip = RowWhere("EquipDB", "equip_id", Str(*item, "item_id"));
        if (!equip) return "no table row for the item";
        run.grade = Int(*equip, "common_grade");
        const std::int64_t max = EnhanceMaxLevel(run.grade);
        run.scripted = enhanceOutcomes_;
        run.rolls = enhanceRolls_;
        if (!levelRun) {
            const auto count = WholeNumber(request, "enhance_count");
            if (!count || *count != 1) return "enhance_count must be 1";
            if (auto refused = EnhanceTry(run); !refused.empty()) return refused;
        } else {
            const auto target = WholeNumber(request, "item_level");
            const auto cap = WholeNumber(request, "max_count");
            if (!target || !cap || *cap < 1) return "item_level or max_count is missing";
            if (*target <= Int(*item, "item_level") || *target > max) return "the target level cannot be reached";
            // The run stops at the target, the cap or the goods; a destroyed item's next try
            // repairs it.
            while (static_cast<std::int64_t>(run.results.size()) < *cap) {
                const Json& now = *OwnedItem(run.p.account, *uid);
                if (Int(now, "item_level") >= *target) break;
                auto refused = EnhanceTry(run);
                if (refused.empty()) continue;
                if (run.results.empty()) return refused;
                break;
            }
        }
        item = OwnedItem(run.p.account, *uid);
        SetMember(rdata, "tbl_user_item_list", ArrayOf(*item));
        SetMember(rdata, "goods_data", EnhanceGoods(run, *item));
        if (levelRun) {
            SetMember(rdata, "result", run.results);
            SetMember(rdata, "stop", "");
        } else {
            SetMember(rdata, "result", run.results.front());
        }
        enhanceOutcomes_ = std::move(run.scripted);
        enhanceRolls_ = run.rolls;
        account_ = std::move(run.p.account);
        return {};
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
