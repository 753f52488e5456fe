// Equipment rules: an item's derived stats from its table rows and rolled value,
// enhancement rates and limits, the equipment point, set conditions, costume pair
// types and the new-item marks.

#include "data/tables/TableKeys.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "rules/GameDataRules.h"
#include "rules/RulesSupport.h"

#include <cmath>

using GameType::E_EquipType;
using GameType::E_GRADE;

// The type is read from the id's prefix alone, without the item table, and the first match wins.
// "WS_" does not start with "W_", so those two cannot be confused. The shoe prefix has no
// underscore and takes any id that starts with "S". An id that fits no prefix counts as an
// earring.
std::int32_t GameDataRules::GetEquipType(std::string_view equipId) {
    static constexpr std::pair<std::string_view, E_EquipType> kPrefixes[] = {
        {"W_", E_EquipType::WEAPON},   {"WS_", E_EquipType::SUB}, {"H_", E_EquipType::HELM},
        {"A_", E_EquipType::ARMOR},    {"B_", E_EquipType::BELT}, {"ER_", E_EquipType::EARRING},
        {"N_", E_EquipType::NECKLACE}, {"S", E_EquipType::SHOES}, {"R_", E_EquipType::RING},
    };
    for (const auto& [prefix, type] : kPrefixes)
        if (equipId.starts_with(prefix)) return static_cast<std::int32_t>(type);
    return static_cast<std::int32_t>(E_EquipType::EARRING);
}

// Builds an item from its id, level and roll. An id without a table row still yields an item,
// never null; it then lacks the values that SetEquipStats would have filled in.
std::shared_ptr<EquipData> GameDataRules::CreateEquipData(const std::string& equipId, std::int32_t level,
                                                          std::int32_t initValue) const {
    auto item = std::make_shared<EquipData>();
    item->InitValue = initValue;
    item->EquipId = equipId;
    item->Level = level;
    item->IsLock = false;
    // "~" marks a socket without a jewel.
    for (std::string& socket : item->JewelSlot)
        socket = "~";
    // Must come after the assignments above, since the stats are derived from EquipId, Level and
    // InitValue.
    SetEquipStats(*item);
    return item;
}

// Derives the table-based fields again from id, level and roll, so it has to be called after any
// of these change. Without a table row it logs and leaves the item as it was.
void GameDataRules::SetEquipStats(EquipData& item) const {
    const EquipDB* row = Self().dicEquipDB.Find(item.EquipId);
    if (!row) {
        platform::Log::Error("EquipDB is null ID: " + item.EquipId);
        return;
    }
    item.Name = row->data_name;
    item.Grade = row->common_grade;
    item.Type = static_cast<E_EquipType>(row->item_type);
    item.PairType = row->pair_type;
    item.EquipSetId = row->equip_setid;
    // Order matters from here: this sets nInitValue_scaled, which the multiplication below reads,
    // and the rate lookup needs the Grade and Type assigned above.
    SetExpansionValue(item);
    // An item below level 1 takes 100 percent without a table lookup. With a scaled value of 250
    // and a rate of 150 the result is 375; a fraction would be cut.
    const std::int32_t rate = item.Level < 1 ? 100 : GetEquipEnhanceRate(item, item.Level);
    item.nExpansionValue = static_cast<std::int64_t>(static_cast<float>(item.nInitValue_scaled) *
                                                     (static_cast<float>(rate) / 100.0f));
    item.nMain_option_index = row->option_index;
}

// Sets just the base value, before enhancement; nExpansionValue is not updated here. A missing row
// leaves the old base value in place.
void GameDataRules::SetExpansionValue(EquipData& item) const {
    const EquipDB* row = Self().dicEquipDB.Find(item.EquipId);
    if (!row) return;
    item.nInitValue_scaled =
        GetRecaculatedPoint(item.InitValue, row->option_value_min, row->option_value_max);
}

// Maps a roll of 0 to 10000 linearly onto the range: with 100 to 300, a roll of 2500 gives 150, 0
// gives 100 and 10000 gives 300.
std::int32_t GameDataRules::GetRecaculatedPoint(std::int32_t initValue, std::int32_t minValue,
                                                std::int32_t maxValue) {
    // The product of range and roll is taken in 64 bits: wide ranges overflow 32.
    const std::int64_t product = (std::int64_t{maxValue} - minValue) * initValue;
    // Halves show the rounding: in a range of 0 to 10, a roll of 2500 makes 2.5 and gives 2, while
    // 3500 makes 3.5 and gives 4.
    const float v = static_cast<float>(minValue) + static_cast<float>(product) / 10000.0f;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// The rate is a percentage, so the 100 returned for a missing row means unchanged. The item's
// Grade selects the row and its Type the entry within it; both must be set before the call.
std::int32_t GameDataRules::GetEquipEnhanceRate(const EquipData& item, std::int32_t level) const {
    const NewEquipEnhanceDB* row = Self().GetNewEquipEnhanceDB(level, item.Grade);
    if (!row) {
        // An enhanced item without its enhancement row keeps its unenhanced value.
        platform::Log::Error("NewEquipEnhanceDB is null key: " + table::JoinKey(level, item.Grade));
        return 100;
    }
    return rules::AtNearest(row->stat_rate, static_cast<std::int64_t>(item.Type), 100);
}

// Applies the same formula as SetEquipStats to any level and base value without changing the item,
// which suits a preview. The fraction is cut: a base of 101 at 150 percent gives 151.
std::int64_t GameDataRules::GetEnhancedValue(const EquipData& item, std::int32_t level,
                                             std::int64_t expansion_value) const {
    const std::int32_t rate = level >= 1 ? GetEquipEnhanceRate(item, level) : 100;
    return static_cast<std::int64_t>(static_cast<float>(expansion_value) *
                                     (static_cast<float>(rate) / 100.0f));
}

namespace {

/// Consecutive enhancement levels from 1 that have a row for the grade, looking at most `limit` levels.
std::int32_t CountEnhanceLevels(const GameData& gd, std::int32_t grade, std::size_t limit) {
    // Counting stops at the first gap: rows for levels 1, 2, 3 and 5 give 3. Callers pass the
    // table's size as the limit, which ends the loop, since there cannot be more levels than rows.
    std::int32_t level = 0;
    while (static_cast<std::size_t>(level) < limit && gd.GetNewEquipEnhanceDB(level + 1, grade))
        ++level;
    return level;
}

} // namespace

// The limit follows from the item's grade, and an id without a table row gives 0.
std::int32_t GameDataRules::GetEquipEnhanceMaxLevel(const std::string& equip_id) const {
    const GameData& gd = Self();
    const EquipDB* row = gd.dicEquipDB.Find(equip_id);
    return row ? CountEnhanceLevels(gd, row->common_grade, gd.dicNewEquipEnhanceDB.size()) : 0;
}

// A level of -1 stands for the item's own level; any other value is tested in its place. A null
// item is not at its maximum.
bool GameDataRules::IsEquipEnhanceMaxLevel(const EquipData* item, std::int32_t level) const {
    if (!item) return false;
    const std::int32_t at = level == -1 ? item->Level : level;
    // The maximum is 0 for an unknown id or a grade without enhancement rows, so such an item
    // counts as finished already at level 0.
    return at >= GetEquipEnhanceMaxLevel(item->EquipId);
}

// Unlike GetEquipEnhanceMaxLevel, this reports a grade without rows as -1, so callers can tell it
// from a real level.
std::int32_t GameDataRules::GetMaxEnhanceLevel(std::int32_t grade) const {
    const GameData& gd = Self();
    const std::int32_t levels = CountEnhanceLevels(gd, grade, gd.dicNewEquipEnhanceDB.size());
    return levels > 0 ? levels : -1;
}

std::int32_t GameDataRules::GetEquipPoint(const EquipData* item) const {
    if (!item) return 0;
    const GameData& gd = Self();
    const NewEquipEnhanceDB* enhance = gd.GetNewEquipEnhanceDB_current(*item);
    const EquipDB* row = gd.dicEquipDB.Find(item->EquipId);
    if (!enhance || !row) return 0;
    // Rarity counts from 1 and the point list from 0: rarity 3 reads place 2. Rarity 0 shares
    // place 0 with rarity 1.
    const std::int64_t place = row->rarity == 0 ? 0 : std::int64_t{row->rarity} - 1;
    return rules::AtNearest(enhance->equip_point, place);
}

void GameDataRules::SetEquipOptionValue(EquipData& item, std::int32_t index, std::int32_t option,
                                        std::int32_t min, std::int32_t max, engine::Random& random) const {
    // An index out of range changes nothing. It is checked against OptionIdx alone and then used
    // for OptionValue too, so both must have the same length.
    if (index < 0 || static_cast<std::size_t>(index) >= item.OptionIdx.size()) return;
    item.OptionIdx[static_cast<std::size_t>(index)] = option;
    item.OptionValue[static_cast<std::size_t>(index)] = static_cast<float>(random.Range(min, max + 1));
}

// Looks at the worn items outside PVP, from slot 0 up to and including ARMOR; empty slots are
// skipped. The test is "at least": 4 items pass a target of 4.
bool GameDataRules::IsSameGradeAndOverCount(E_GRADE eGrade, std::int32_t targetCount) const {
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot <= static_cast<std::int32_t>(E_EquipType::ARMOR); ++slot) {
        const EquipData* item = rules::EquipAt(false, slot);
        if (item && Self().GetGrade(item->Grade) == eGrade) ++count;
    }
    return count >= targetCount;
}

// One grade has to reach 4 by itself; two items of each grade are not enough.
bool GameDataRules::IsAllSameGrade() const {
    return IsSameGradeAndOverCount(E_GRADE::SDIVINE, 4) || IsSameGradeAndOverCount(E_GRADE::HELL, 4);
}

// The highest number of pieces worn of a single set, or 0 when no set is worn.
std::int32_t GameDataRules::GetMaxSetNum() const {
    std::int32_t most = 0;
    for (const auto& [id, pieces] : GetDicSetID(false))
        most = std::max(most, pieces);
    return most;
}

// The largest set must have exactly 3 pieces, so 4 fail. The grade is counted over all checked
// slots, so the three items of one grade need not be the pieces of that set.
bool GameDataRules::IsOneThreeSetCondition() const {
    return GetMaxSetNum() == 3 &&
           (IsSameGradeAndOverCount(E_GRADE::SDIVINE, 3) || IsSameGradeAndOverCount(E_GRADE::HELL, 3));
}

bool GameDataRules::IsMatchedPairType(const AvatarData& avatar, bool isPvp) const {
    // Wings are matched against the worn armor; other costume types use the slot of their own
    // type.
    const E_EquipType slot = avatar.Type == E_EquipType::WING ? E_EquipType::ARMOR : avatar.Type;
    const EquipData* item = rules::EquipAt(isPvp, static_cast<std::int32_t>(slot));
    // This comes before the pair test, so even a costume that pairs with ALL fails while the slot
    // is empty.
    if (!item) return false;
    return avatar.PairType == static_cast<std::int32_t>(GameType::E_EquipPairType::ALL) ||
           item->PairType == avatar.PairType;
}

bool GameDataRules::IsMatchedPairType_Pvp(const AvatarData* avatar) const {
    return avatar && IsMatchedPairType(*avatar, true);
}

// The list shares ownership, so a marked item stays alive at least as long as its entry.
// Duplicates are not filtered.
void GameDataRules::SetNewEquip(const std::shared_ptr<EquipData>& item) {
    Self().newEquipItemList.push_back(item);
}

void GameDataRules::SetNewAvatar(const std::shared_ptr<AvatarData>& avatar) {
    Self().newAvatarItemList.push_back(avatar);
}

// AvatarId must be set beforehand. As with SetEquipStats, a missing row is logged and the costume
// keeps its former values.
void GameDataRules::SetAvatarStats(AvatarData& avatar) const {
    const AvatarDB* row = Self().dicAvatarDB.Find(avatar.AvatarId);
    if (!row) {
        platform::Log::Error("AvatarDB is null ID: " + avatar.AvatarId);
        return;
    }
    avatar.Name = row->data_name;
    avatar.Type = static_cast<E_EquipType>(row->item_type);
    avatar.PairType = row->pair_type;
}
