// The relic condition checks: threshold kinds, counting kinds and chance kinds, each
// over the base relics in table order that still need checking, and the collection
// counters the thresholds and the collection relics read.

#include "state/RelicManager.h"

#include "data/GameData.h"
#include "data/CollectionTables.h"
#include "data/CostumeTables.h"
#include "data/RelicTables.h"
#include "data/UnitTables.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "state/MgrAchieve.h"
#include "wire/AccountRecords.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace {

/// A whole number written as text; none when the text is not one.
std::optional<std::int64_t> Whole(std::string_view text) {
    std::int64_t value = 0;
    // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are refused, as is a
    // number too large for 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "12a" parses as 12 but stops before the end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Calls `each` with every word of a "/"-separated list until it returns true.
template <class Each>
bool AnyWord(std::string_view list, Each each) {
    while (!list.empty()) {
        const auto cut = list.find('/');
        // Without a further "/", cut is npos and the word is the whole rest; the next line then
        // empties the list, which ends the loop.
        const std::string_view word = list.substr(0, cut);
        list = cut == std::string_view::npos ? std::string_view() : list.substr(cut + 1);
        // Empty words are skipped, so "a//b" yields a and b. A true result stops the walk, and the
        // words after it are not visited.
        if (!word.empty() && each(word)) return true;
    }
    return false;
}

// Compares whole words, so "E_1" is not found in "E_10/E_11", as it would be with a plain
// substring search.
bool Lists(std::string_view list, std::string_view id) {
    return AnyWord(list, [&](std::string_view word) { return word == id; });
}

/// A uniform integer roll in [0, 100) below the chance.
bool Roll(std::int64_t chance) {
    // A chance of 25 passes on rolls 0 to 24. Zero or less never passes, and 100 or more always
    // does.
    return engine::Engine::Current().GetRandom().Range(0, 100) < chance;
}

} // namespace

// Common walk of the threshold checks. `value` measures the progress for one relic row and returns
// nullopt when the row asks for something it cannot measure, which leaves that relic alone.
template <class Value>
void RelicManager::CheckThreshold(std::string_view targetClass, Value value) {
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        // The necessity test runs before `value`, so collection scans are made only for relics
        // that can still change.
        if (!row || row->target_class != targetClass || !IsNecessaryToCheck(row)) continue;
        const std::optional<std::int64_t> reached = value(*row);
        // Reaching the target is enough: with a target_count of 100, a value of 100 passes and 99
        // does not.
        if (reached && *reached >= row->target_count) SetRelicStatusByCondition(*row, false);
    }
}

// ---- threshold kinds --------------------------------------------------------------------------

void RelicManager::CheckRelicTargetClass_hero_level() {
    // The measured value does not depend on the row, so relics of this class differ only in their
    // target_count. The next three checks work the same way.
    CheckThreshold("hero_level", [](const RelicDB&) { return std::optional<std::int64_t>(GX::pd->GetHeroLevel()); });
}

void RelicManager::CheckTargetClass_relic_level() {
    CheckThreshold("relic_level",
                   [](const RelicDB&) { return std::optional<std::int64_t>(GX::pd->GetRelicTotalLevel()); });
}

void RelicManager::CheckTargetClass_play_time() {
    // target_count is in the unit of playTime, which is seconds: 3600 asks for one hour.
    CheckThreshold("play_time", [](const RelicDB&) { return std::optional<std::int64_t>(GX::pd->playTime); });
}

void RelicManager::CheckTargetClass_vip() {
    CheckThreshold("vip", [](const RelicDB&) { return std::optional<std::int64_t>(GX::gd->GetVipRank()); });
}

void RelicManager::CheckRelicTargetClass_collection() {
    CheckThreshold("collection", [](const RelicDB& row) -> std::optional<std::int64_t> {
        // target_value carries the grade as text. A row with another target_type or an unreadable
        // grade is skipped, not treated as grade 0.
        const auto grade = Whole(row.target_value);
        if (row.target_type != "grade" || !grade) return std::nullopt;
        return GetCollectionCount_equip(static_cast<std::int32_t>(*grade));
    });
}

void RelicManager::CheckRelicTargetClass_avatar_collection() {
    CheckThreshold("avatar_collection", [](const RelicDB& row) -> std::optional<std::int64_t> {
        const auto rank = Whole(row.target_value);
        // The rank has to match exactly; unlike equipment grades, no neighbouring rank is counted
        // with it.
        if (row.target_type != "rank" || !rank) return std::nullopt;
        return GetCollectionCount_avatar(static_cast<std::int32_t>(*rank));
    });
}

void RelicManager::CheckRelicTargetClass_friend_unique_collection() {
    // The table's class name is "friend_collection"; the unique_flag type narrows it to the unique
    // friends counted here.
    CheckThreshold("friend_collection", [](const RelicDB& row) -> std::optional<std::int64_t> {
        if (row.target_type != "unique_flag") return std::nullopt;
        return GetCollectionCount_friend_unique();
    });
}

void RelicManager::CheckRelicTargetClass_vehicle() {
    CheckThreshold("vehicle", [](const RelicDB& row) -> std::optional<std::int64_t> {
        // For this class target_type itself holds the number handed to the vehicle count, and
        // target_value is not read.
        const auto type = Whole(row.target_type);
        if (!type) return std::nullopt;
        return GX::gd->GetTotalCount_vehicle(static_cast<std::int32_t>(*type));
    });
}

void RelicManager::CheckPortraitEdge_raid_ranking(const std::vector<T_WEB_DUNGEON_RANKING>* rows) {
    if (!rows) return;
    for (const auto& row : *rows)
        CheckTargetClass_raid_ranking(row.dungeon_id, row.user_ranking);
}

// Has its own walk instead of CheckThreshold, because a rank must lie within a range and belong to
// the right dungeon.
void RelicManager::CheckTargetClass_raid_ranking(std::string_view dungeonId, std::int32_t ranking) {
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "raid_ranking" || !IsNecessaryToCheck(row)) continue;
        if (row->target_type != dungeonId) continue;
        const auto low = Whole(row->target_value);
        const auto high = Whole(row->target_value_ex);
        // Both bounds are inclusive: with 1 and 10, rank 10 passes and rank 11 does not. A bound
        // that is not a number rules the relic out.
        if (low && high && *low <= ranking && ranking <= *high) SetRelicStatusByCondition(*row, false);
    }
}

// ---- counting kinds ---------------------------------------------------------------------------

void RelicManager::CheckRelicTargetClassClear_ExDungeon(const std::string& dungeonId, std::int32_t level,
                                                        bool bLocal) {
    // Level 0 counts for nothing, not even for relics that accept "all" levels.
    if (level == 0) return;
    const std::string levelText = std::to_string(level);
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_type != "extra_dungeon" || !IsNecessaryToCheck(row)) continue;
        // Levels are compared as text, so level 3 matches "3" but not "03".
        if (row->target_value != dungeonId || (row->target_value_ex != "all" && row->target_value_ex != levelText))
            continue;
        if (row->target_class == "clear_count") {
            // One clear adds one to the count. A local call also notes the base id in
            // listChanged_clear_dungeon, once however often the relic advances.
            SetRelicStatusByCounting(*row, 1, bLocal);
            if (bLocal && std::find(listChanged_clear_dungeon.begin(), listChanged_clear_dungeon.end(), base) ==
                              listChanged_clear_dungeon.end())
                listChanged_clear_dungeon.push_back(base);
        } else if (row->target_class == "clear_rate" && Roll(row->target_count)) {
            // For "clear_rate" target_count is a percentage, not an amount, and one lucky roll
            // fulfils the relic outright. The class is tested before Roll, so other classes draw
            // no random number.
            SetRelicStatusByCondition(*row, false);
        }
    }
}

void RelicManager::CheckRelicTargetClassClear_NormalDungeon(std::int32_t stageTier, std::int32_t stageNumber) {
    const std::string tier = std::to_string(stageTier);
    const std::string number = std::to_string(stageNumber);
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "clear_count" || row->target_type != "adventure" ||
            !IsNecessaryToCheck(row))
            continue;
        // Here "~" is the wildcard, where extra dungeons use "all". Tier "2" with number "~"
        // counts every stage of tier 2.
        if (row->target_value != "~" && row->target_value != tier) continue;
        if (row->target_value_ex != "~" && row->target_value_ex != number) continue;
        SetRelicStatusByCounting(*row, 1, false);
    }
}

void RelicManager::CheckRelicTargetClassCollect_Friend(const std::string& unitId, bool bLocal) {
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "obtained" || row->target_type != "friend" ||
            row->target_value != unitId || !IsNecessaryToCheck(row))
            continue;
        SetRelicStatusByCounting(*row, 1, bLocal);
        // The list gathers ids over several local calls, so the search is what keeps a relic from
        // being entered twice.
        if (bLocal && std::find(listChanged_obtained_friend.begin(), listChanged_obtained_friend.end(), base) ==
                          listChanged_obtained_friend.end())
            listChanged_obtained_friend.push_back(base);
    }
}

void RelicManager::CheckRelicTargetClassKill_Monster(const std::vector<MonKilled>& monKilledList, bool bLocal) {
    using GameType::E_MonType;
    // Emptied on each call, so it names only the relics advanced by the latest kill list. The
    // other listChanged lists in these checks are not cleared here.
    dicChanged_local.clear();
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "kill_mon" || !IsNecessaryToCheck(row)) continue;
        // Stays 0 for an unknown target_type, which then falls out at the test below.
        std::int64_t kills = 0;
        if (row->target_type == "anything") {
            kills = static_cast<std::int64_t>(monKilledList.size());
        } else if (row->target_type == "mon_id") {
            // The walk stops at the first id with kills, so the counts are not added up: for
            // "A/B", no A and three B give 3, while two A and three B give 2.
            AnyWord(row->target_value, [&](std::string_view id) {
                kills = MgrAchieve::GetMonIndexCount(monKilledList, id);
                return kills > 0;
            });
        } else if (row->target_type == "mon_type") {
            // Follows the same first-match rule. A word other than these three leaves kills at 0
            // and the walk goes on.
            AnyWord(row->target_value, [&](std::string_view word) {
                if (word == "NORMAL")
                    kills = MgrAchieve::GetMonTypeCount(monKilledList, E_MonType::NORMAL);
                else if (word == "ELITE")
                    kills = MgrAchieve::GetMonTypeCount(monKilledList, E_MonType::ELITE);
                else if (word == "BOSS")
                    kills = MgrAchieve::GetMonTypeCount(monKilledList, E_MonType::BOSS);
                return kills > 0;
            });
        }
        if (kills <= 0) continue;
        SetRelicStatusByCounting(*row, kills, bLocal);
        // Recorded whatever bLocal is, and without a duplicate search, since the list was just
        // cleared.
        dicChanged_local.push_back(base);
    }
}

void RelicManager::CheckRelicTargetClassCapture_Goblin(std::int32_t goblinType) {
    // The position is the goblinType number: 0 is Gold, 1 Blue and 2 Santa. A new kind must be
    // appended to keep these numbers.
    static constexpr std::string_view kKinds[] = {"Gold", "Blue", "Santa"};
    if (goblinType < 0 || goblinType >= static_cast<std::int32_t>(std::size(kKinds))) return;
    const std::string_view kind = kKinds[goblinType];
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "capture" || !IsNecessaryToCheck(row)) continue;
        // target_value may name several kinds, and one capture adds one however many it names.
        if (Lists(row->target_value, kind)) SetRelicStatusByCounting(*row, 1, false);
    }
}

// ---- chance kinds -----------------------------------------------------------------------------

void RelicManager::CheckRelicTargetClassDisassemble_Equip(const std::string& equipId, bool bLocal) {
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "disassemble" || row->target_type != "equipment" ||
            !IsNecessaryToCheck(row) || !Lists(row->target_value, equipId))
            continue;
        // The roll comes after every filter, so only relics that this item can fulfil use up a
        // random number.
        if (!Roll(row->target_count)) continue;
        SetRelicStatusByCondition(*row, bLocal);
        // The id is noted for non-local calls too, unlike in the clear and friend checks.
        if (std::find(listChanged_disassemble_equip.begin(), listChanged_disassemble_equip.end(), base) ==
            listChanged_disassemble_equip.end())
            listChanged_disassemble_equip.push_back(base);
    }
}

void RelicManager::CheckRelicTargetClassDisassemble_Friend(const std::string& unitId) {
    for (const auto& base : relicBaseRidList) {
        const RelicDB* row = GX::gd->GetRelicDB(base);
        if (!row || row->target_class != "disassemble" || row->target_type != "friend" ||
            !IsNecessaryToCheck(row) || !Lists(row->target_value, unitId))
            continue;
        // Shares the equipment rule but has no local mode and keeps no list of changed relics.
        if (Roll(row->target_count)) SetRelicStatusByCondition(*row, false);
    }
}

// ---- collection counters ----------------------------------------------------------------------

namespace {
// Asking for grade 3 also takes rows of grade 2, but asking for 2 takes only 2. Both the relic
// thresholds and the collection relics inherit this.
bool GradeCounts(std::int32_t rowGrade, std::int32_t grade) {
    return rowGrade == grade || (grade == 3 && rowGrade == 2);
}
} // namespace

std::int32_t RelicManager::GetCollectionCount_equip(std::int32_t grade) {
    std::int32_t count = 0;
    for (const auto& [id, entry] : GX::pd->collectEquipDataList) {
        const CollectionDB* row = GX::gd->dicCollectionDB.Find(id);
        if (!entry || !row || !GradeCounts(row->common_grade, grade)) continue;
        // Every positive element adds one and its size does not matter: 2, 0 and 1 add 2 to the
        // count.
        for (const std::int32_t collected : entry->nCollected)
            count += collected > 0 ? 1 : 0;
    }
    return count;
}

std::int32_t RelicManager::GetCollectionCount_friend(std::int32_t grade) {
    std::int32_t count = 0;
    // Being in the map is what counts; the value stored with the id is not looked at. Ids without
    // a friend row are skipped.
    for (const auto& [id, collected] : GX::pd->collectFriendDataList)
        if (const FriendDB* row = GX::gd->GetUnitFriendDB(id); row && GradeCounts(row->unit_grade, grade)) ++count;
    return count;
}

std::int32_t RelicManager::GetCollectionCount_friend_unique() {
    std::int32_t count = 0;
    for (const auto& [id, collected] : GX::pd->collectFriendDataList)
        if (const FriendDB* row = GX::gd->GetUnitFriendDB(id); row && row->unique_flag == 1) ++count;
    return count;
}

std::int32_t RelicManager::GetCollectionCount_avatar(std::int32_t rank) {
    std::int32_t count = 0;
    // A null entry is turned into a null row before its AvatarId could be read, and is skipped
    // like an unknown avatar.
    for (const auto& avatar : GX::pd->avatarItemList)
        if (const AvatarDB* row = avatar ? GX::gd->GetAvatarDB(avatar->AvatarId) : nullptr;
            row && row->avatar_rank == rank)
            ++count;
    return count;
}
