/*
 * Works out from the player's records which row of its achievement chain the player stands at.
 * InitServerAchieveDic has to run first, since GetClearCount walks the base ids and
 * IsMaxTargetCount reads the last rows it gathers. Progress and level are kept once per chain,
 * under the base id, and GetStatus compares them with a single row. GetCurrentDB uses that status
 * to step along the chain, and GetClearCount combines the two.
 */
#include "state/MgrAchieve.h"

#include "data/GameData.h"
#include "data/UnlockTables.h"
#include "state/GX.h"
#include "state/MonKilled.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {
constexpr std::size_t kChainPrefix = 6; // the characters a chain's rows share
constexpr std::size_t kBasePrefix = 7;  // the chain's prefix and the "_"
} // namespace

// For example "ABCDEF_0012" gives "ABCDEF_0001". The prefix is cut by length, so ids must have
// exactly six characters before the "_".
std::string MgrAchieve::GetBaseID(std::string_view id) {
    return std::string(id.substr(0, kBasePrefix)) + "0001";
}

std::int32_t MgrAchieve::GetRowNumber(std::string_view id) {
    const auto bar = id.rfind('_');
    if (bar == std::string_view::npos) return 0;
    std::int32_t n = 0;
    const char* begin = id.data() + bar + 1;
    // Leading zeros are read as decimal, so "0012" gives 12. Without digits after the bar n keeps
    // its 0.
    std::from_chars(begin, id.data() + id.size(), n);
    return n;
}

void MgrAchieve::InitServerAchieveDic() {
    auto& table = GX::gd->achieveDBList;
    baseAidList.clear();
    // Chains whose first row has TabType 0 are left out here, and so get neither a last row nor a
    // default record.
    for (const auto& [id, row] : table)
        if (id.ends_with("_0001") && row.TabType != 0) baseAidList.push_back(id);

    baseMaxDBDic.clear();
    for (const std::string& base : baseAidList) {
        const AchieveDB* last = table.Find(base);
        const std::string chain = base.substr(0, kChainPrefix);
        // Probes the numbers upward and stops at the first gap: with rows 0001, 0002 and 0004 the
        // last row is 0002. A chain of one row keeps its first.
        for (int n = 2;; ++n) {
            char id[32];
            std::snprintf(id, sizeof id, "%s_%04d", chain.c_str(), n);
            const AchieveDB* next = table.Find(id);
            if (!next) break;
            last = next;
        }
        baseMaxDBDic[base] = last;
    }

    auto& records = GX::pd->achieveDic;
    for (const std::string& base : baseAidList) {
        // Existing records stay untouched, so a repeated call never resets progress.
        if (records.contains(base)) continue;
        auto data = std::make_shared<AchieveData>();
        data->achiveId = base;
        data->achiveLv = 1;
        data->achiveStatus = 0;
        data->goal = 0;
        records.emplace(base, std::move(data));
    }
}

// Progress is tested first, then the level. With goal 50 and level 3, row 3 with target 50 is
// CLEAR, row 2 with target 30 is DONE, and a row with target 80 is ING.
E_AchieveStatus MgrAchieve::GetStatus(const AchieveDB& row) const {
    const std::string base = GetBaseID(row.ID);
    if (GX::pd->GetAchieveGoal(base) < row.TargetCount) return E_AchieveStatus::ING;
    if (GX::pd->GetAchieveLevel(base) == GetRowNumber(row.ID)) return E_AchieveStatus::CLEAR;
    return E_AchieveStatus::DONE;
}

const AchieveDB& MgrAchieve::GetCurrentDB(const AchieveDB& first) const {
    const AchieveDB* at = &first;
    // A chain's rows are finite; the walk stops at a row seen before should the table loop.
    for (std::size_t steps = 0, rows = GX::gd->achieveDBList.size(); steps <= rows; ++steps) {
        if (GetStatus(*at) != E_AchieveStatus::DONE) break;
        const AchieveDB* next = GX::gd->achieveDBList.Find(at->ActivateID);
        // A finished chain has no next row, so its last row is returned although it is DONE.
        if (!next) break;
        at = next;
    }
    return *at;
}

std::int32_t MgrAchieve::GetClearCount(std::int32_t tab) const {
    std::int32_t count = 0;
    for (const std::string& base : baseAidList) {
        const AchieveDB* row = GX::gd->achieveDBList.Find(base);
        if (!row || row->Activate != 0 || row->TabType == 0) continue;
        if (tab != -1 && row->TabType != tab) continue;
        // Each chain adds at most 1, because only the row it stands at is tested.
        if (GetStatus(GetCurrentDB(*row)) == E_AchieveStatus::CLEAR) ++count;
    }
    return count;
}

bool MgrAchieve::IsMaxTargetCount(std::string_view baseId) const {
    // An unknown base id answers false. The result speaks of progress only, not of whether rewards
    // were taken.
    const auto it = baseMaxDBDic.find(baseId);
    if (it == baseMaxDBDic.end() || !it->second) return false;
    return GX::pd->GetAchieveGoal(baseId) >= it->second->TargetCount;
}

std::int64_t MgrAchieve::GetMonIndexCount(const std::vector<MonKilled>& kills, std::string_view id) {
    return std::count_if(kills.begin(), kills.end(), [&](const MonKilled& k) { return k.ID == id; });
}

std::int64_t MgrAchieve::GetMonTypeCount(const std::vector<MonKilled>& kills, GameType::E_MonType type) {
    return std::count_if(kills.begin(), kills.end(), [&](const MonKilled& k) { return k.Type == type; });
}
