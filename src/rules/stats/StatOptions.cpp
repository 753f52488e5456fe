// Hero stat options: the totals per option type summed from the loadout page,
// costumes, title, relics, equipment sets and alchemy, and set counting.

#include "platform/Log.h"
#include "rules/GameDataRules.h"
#include "rules/RulesSupport.h"
#include "state/RelicManager.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/JewelTables.h"
#include "data/RelicTables.h"
#include "data/UnlockTables.h"

#include <algorithm>

using GameType::E_StatOption;

namespace {

// Exclusive upper bound for an option type: the enum value itself is the index into
// array_stat_option, so usable types run from 0 to kLen - 1.
constexpr std::int32_t kLen = static_cast<std::int32_t>(E_StatOption::LEN);
// Cap applied after the relic bonus, so five worn pieces plus one bonus piece still count as 5.
constexpr std::int32_t kMaxSetCount = 5;

// Range check made before a raw table number is used as an array index; the -1 that marks an
// unused option cell fails it too.
bool HasPlace(std::int32_t type) {
    return type >= 0 && type < kLen;
}

// Only writes a log line for these two types; the callers go on and add the value as usual.
void LogEliteBossOption(std::int32_t type) {
    if (type == static_cast<std::int32_t>(E_StatOption::ELITE_ATTACK_POINT) ||
        type == static_cast<std::int32_t>(E_StatOption::BOSS_ATTACK_POINT))
        platform::Log::Error("28,29번 statoption 사용");
}

} // namespace

// Unchecked downcast: it holds only while the GameDataRules object is the base part of a real
// GameData. The totals and tables live in that derived object.
GameData& GameDataRules::Self() {
    return static_cast<GameData&>(*this);
}
const GameData& GameDataRules::Self() const {
    return static_cast<const GameData&>(*this);
}

// A type outside the enum reads as 0 instead of indexing past the array, which lets
// GetStatOptionValue cast any integer to the enum.
float GameDataRules::StatOption(E_StatOption type) const {
    const auto t = static_cast<std::int32_t>(type);
    return HasPlace(t) ? Self().array_stat_option[static_cast<std::size_t>(t)] : 0.0f;
}

// Rebuilds the totals from zero, so repeated calls do not pile up. Order matters:
// GetSetCount_relic reads the SET_PLUS totals while the equipment sets are being added, so the
// sources that may grant them, such as equipment, costumes, title and relics, must already be in.
// Alchemy comes last and has no say in the set counts of this pass.
void GameDataRules::SetStatOption(bool isPvp) {
    GameData& gd = Self();
    std::fill(gd.array_stat_option.begin(), gd.array_stat_option.end(), 0.0f);
    gd.friendEvolutionList.clear();
    gd.listSkillEffectId_equip_set.clear();

    AddStatOption_equip(isPvp);
    AddStatOption_avatar(isPvp);
    AddStatOptionTitle();
    AddStatOption_relic();
    AddStatOption_equip_set(isPvp);
    // Runs after the sets, when AddStatOption_value has already put the skill effect ids from
    // their text values into listSkillEffectId_equip_set.
    gd.SetSkillEffect_stat_option();
    AddStatOption_alchemy();
}

// Clears without rebuilding: StatOption gives 0 for every type until SetStatOption runs. It also
// empties the four vehicle and friend dictionaries, which SetStatOption leaves alone.
void GameDataRules::ResetStatOption() {
    GameData& gd = Self();
    std::fill(gd.array_stat_option.begin(), gd.array_stat_option.end(), 0.0f);
    gd.friendEvolutionList.clear();
    gd.dicVehiclceHeroStatData.Clear();
    gd.dicVehiclceAllStatData.Clear();
    gd.dicFriendHeroStatData.Clear();
    gd.dicFriendAllStatData.Clear();
    gd.listSkillEffectId_equip_set.clear();
}

void GameDataRules::AddStatOption_equip(bool isPvp) {
    const GameData& gd = Self();
    for (std::int32_t slot = 0; slot < rules::kEquipSlots; ++slot) {
        const EquipData* item = rules::EquipAt(isPvp, slot);
        if (!item) continue;
        // Types and values are parallel lists; the shorter length bounds the loop, so a type
        // without a value is ignored.
        const std::size_t options = std::min(item->OptionIdx.size(), item->OptionValue.size());
        for (std::size_t i = 0; i < options; ++i)
            AddStatOption_value(item->OptionIdx[i], item->OptionValue[i]);

        // The type of the item wearing the jewel picks the column of the jewel row, so one jewel
        // can give different options in different items.
        const auto type = static_cast<std::int64_t>(item->Type);
        for (std::size_t socket = 0; socket < item->JewelSlot.size(); ++socket) {
            if (gd.GetJewelStatus(*item, static_cast<std::int32_t>(socket)) !=
                GameType::E_JewelStatus::JEWELED)
                continue;
            // The socket holds a jewel id; an id without a table row skips this socket only.
            const JewelDB* row = gd.jewelDBDic.Find(item->JewelSlot[socket]);
            if (!row) continue;
            // A type the jewel table has no column for (a wing) gives nothing.
            AddStatOption_value(row->GetOptionType(static_cast<std::int32_t>(type)),
                                row->GetOptionValue(static_cast<std::int32_t>(type)));
        }
    }
}

// Each costume gives its table row's fixed effect plus the options stored on the costume itself. A
// missing row loses only the fixed effect.
void GameDataRules::AddStatOption_avatar(bool isPvp) {
    const GameData& gd = Self();
    for (std::int32_t slot = 0; slot < rules::kEquipSlots; ++slot) {
        const AvatarData* avatar = rules::AvatarAt(isPvp, slot);
        if (!avatar) continue;
        if (const AvatarDB* row = gd.dicAvatarDB.Find(avatar->AvatarId))
            AddStatOption_value(row->fixed_effect, row->effect_power);
        const std::size_t options = std::min(avatar->OptionIdx.size(), avatar->OptionValue.size());
        for (std::size_t i = 0; i < options; ++i)
            AddStatOption_value(avatar->OptionIdx[i], avatar->OptionValue[i]);
    }
}

// Only the title currently set counts; an id with no table row adds nothing.
void GameDataRules::AddStatOptionTitle() {
    const TitleDB* row = Self().dicTitleDB.Find(GX::pd->user_title);
    if (!row) return;
    const std::size_t options = std::min(row->state_type.size(), row->state_value.size());
    for (std::size_t i = 0; i < options; ++i)
        AddStatOption_value(row->state_type[i], row->state_value[i]);
}

void GameDataRules::AddStatOption_relic() {
    const RelicManager& relics = RelicManager::Instance();
    for (const auto& [id, row] : Self().dicRelicCollectionDB) {
        if (!relics.IsRelicActivated(row.relic_id)) continue;
        // Option values scale with the collection count: a value of 1.5 with 4 collected adds 6. A
        // count of 0 gives 0, which AddStatOption_value drops.
        const auto collected = static_cast<float>(relics.GetCollectionCount(row.relic_id));
        const std::size_t options = std::min(row.option_index.size(), row.option_value.size());
        for (std::size_t i = 0; i < options; ++i)
            AddStatOption_value(row.option_index[i], collected * row.option_value[i]);
    }
    // For these two relics power_value is read as a vehicle type, and the bonus then depends on
    // the vehicles owned.
    for (const char* rid : {"R_5705", "R_5706"}) {
        if (!relics.IsRelicActivated(rid)) continue;
        if (const RelicDB* relic = Self().GetRelicDB(rid))
            AddStatOpton_relic_vehicle(static_cast<std::int32_t>(relic->power_value));
    }
}

// Adds the type's bonus row once per owned vehicle of that type, not once overall: with three
// owned, an option of 2 adds 6.
void GameDataRules::AddStatOpton_relic_vehicle(std::int32_t vehicleType) {
    const RelicVehicleDB* bonus = Self().GetRelicVehicleDB(vehicleType, 1);
    for (const auto& [id, vehicle] : Self().vehicleDBDic) {
        // Type -1 is refused explicitly, so such vehicles match nothing even when the relic's own
        // value is -1.
        if (vehicle.vehicle_type == -1 || vehicle.vehicle_type != vehicleType) continue;
        if (!GX::pd->IsOwnVehicle(vehicle.vehicle_id) || !bonus) continue;
        const std::size_t options = std::min(bonus->option_index.size(), bonus->option_value.size());
        for (std::size_t i = 0; i < options; ++i)
            AddStatOption_value(bonus->option_index[i], bonus->option_value[i]);
    }
}

// GetDicSetID serves only to list the distinct set ids; its piece count is ignored, because
// GetActivatingEquipSetCount recounts and adds the relic bonus and the cap.
void GameDataRules::AddStatOption_equip_set(bool isPvp) {
    for (const auto& [setId, pieces] : GetDicSetID(isPvp))
        AddStatOption_equip_set(setId, GetActivatingEquipSetCount(setId, isPvp));
}

void GameDataRules::AddStatOption_equip_set(const std::string& setId, std::int32_t count) {
    const EquipSetDB* row = Self().GetEquipSetDB(setId);
    if (!row) return;
    // A row with fewer steps or columns than asked adds the cells it has.
    const auto& types = row->set_option_type;
    const auto& values = row->set_option_value;
    // Steps are cumulative: a count of 3 adds rows 0, 1 and 2, not just the third. A count of 5
    // against a table of 4 rows stops at 4.
    const std::int32_t steps = std::min({count, types.rows, values.rows});
    const std::int32_t columns = std::min({2, types.cols, values.cols});
    for (std::int32_t s = 0; s < steps; ++s)
        for (std::int32_t j = 0; j < columns; ++j)
            AddStatOption_value(types.at(s, j), values.at(s, j));
}

void GameDataRules::AddStatOption_alchemy() {
    for (const auto& [key, slot] : GX::pd->dicAlchemy) {
        const auto& alchemy = rules::Deref(slot);
        // Slots with another status contribute nothing.
        if (alchemy.status == 1) AddStatOption_value(alchemy.option_type, alchemy.option_value);
    }
}

// Type -1 marks an empty option cell. Zero and negative values are dropped, so this overload can
// only raise a total.
void GameDataRules::AddStatOption_value(std::int32_t type, float value) {
    if (type == -1 || value <= 0.0f || !HasPlace(type)) return;
    LogEliteBossOption(type);
    Self().array_stat_option[static_cast<std::size_t>(type)] += value;
}

// Whole-number counterpart of the float overload: anything below 1 is dropped, the rest is added
// as a float.
void GameDataRules::AddStatOption_value(std::int32_t type, std::int32_t value) {
    if (type == -1 || value < 1 || !HasPlace(type)) return;
    LogEliteBossOption(type);
    Self().array_stat_option[static_cast<std::size_t>(type)] += static_cast<float>(value);
}

// Text values need not be numbers: depending on the type they are an id, a name or a number. "~"
// marks an empty cell, as -1 does for the type.
void GameDataRules::AddStatOption_value(std::int32_t type, const std::string& value) {
    if (type == -1 || value == "~") return;
    GameData& gd = Self();
    switch (static_cast<E_StatOption>(type)) {
    case E_StatOption::SKILL_EFFECT_DB: {
        auto& list = gd.listSkillEffectId_equip_set;
        // An id already listed is not added again, so two sources of the same skill effect count
        // as one.
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
        return;
    }
    case E_StatOption::FRIEND_EVOLUTION:
        // The total counts entries, one per list element. Duplicates are kept here, unlike the
        // skill effects above.
        gd.array_stat_option[static_cast<std::size_t>(type)] += 1.0f;
        gd.friendEvolutionList.push_back(value);
        return;
    case E_StatOption::SKILL_ACTIVE:
        // Assigned rather than added: the total is a 0 or 1 flag however many sources there are,
        // and the last source added decides the skill name.
        gd.array_stat_option[static_cast<std::size_t>(type)] = 1.0f;
        gd.fifthSkillName = value;
        return;
    case E_StatOption::KNOCK_IMMUNE:
        gd.array_stat_option[static_cast<std::size_t>(type)] = 1.0f;
        return;
    default:
        break;
    }
    // The cases above index with named enum members; any other number from a table must be checked
    // before it is used.
    if (!HasPlace(type)) return;
    LogEliteBossOption(type);
    const std::optional<float> number = rules::ParseInvariantFloat(value);
    if (!number) {
        // A table text that is no number counts 0; the rebuild goes on.
        platform::Log::Error("stat option " + std::to_string(type) + " value is not a number: " + value);
        return;
    }
    // There is no sign check on this path, so a negative number in the text lowers the total.
    gd.array_stat_option[static_cast<std::size_t>(type)] += *number;
}

namespace {

// Options whose total is used as it stands: GetStatOptionValue neither scales them by the base
// stat nor adds the extra percent to them.
bool IsFlatOption(std::int32_t option) {
    switch (static_cast<E_StatOption>(option)) {
    case E_StatOption::CRITICAL_RATE:
    case E_StatOption::CRITICAL_POINT:
    case E_StatOption::AVOID_RATE:
    case E_StatOption::FRIEND_ATTACK_POINT:
    case E_StatOption::FRIEND_DEFENSE_POINT:
    case E_StatOption::FRIEND_HEALTH_POINT:
    case E_StatOption::PIERCE_POINT:
        return true;
    default:
        return false;
    }
}

} // namespace

// Turns a percent total into an amount of the base stat: org 200, total 10 and addPercent 5 give
// 15 * 200 / 100 = 30. For a flat option addPercent only takes part in the zero test.
float GameDataRules::GetStatOptionValue(float org, std::int32_t option, float addPercent) const {
    const float v = StatOption(static_cast<E_StatOption>(option));
    if (v + addPercent == 0.0f) return 0.0f;
    if (IsFlatOption(option)) return v;
    return (v + addPercent) * org / 100.0f;
}

// The form without a base stat returns the percent itself: total 10 and addPercent 5 give 15,
// while a flat option gives 10.
float GameDataRules::GetStatOptionValue(std::int32_t option, float addPercent) const {
    const float v = StatOption(static_cast<E_StatOption>(option));
    if (v + addPercent == 0.0f) return 0.0f;
    if (IsFlatOption(option)) return v;
    return v + addPercent;
}

// Maps each worn set id to its number of pieces; "~" marks an item that belongs to no set.
data::OrderedMap<std::string, std::int32_t> GameDataRules::GetDicSetID(bool isPvp) const {
    data::OrderedMap<std::string, std::int32_t> sets;
    for (std::int32_t slot = 0; slot < rules::kEquipSlots; ++slot) {
        const EquipData* item = rules::EquipAt(isPvp, slot);
        if (!item || item->EquipSetId == "~") continue;
        // Outside PvP, items with a nonzero item_state are left out; PvP equipment is not tested
        // for it.
        if (!isPvp && item->item_state != 0) continue;
        if (std::int32_t* count = sets.Find(item->EquipSetId))
            ++*count;
        else
            sets.TryAdd(item->EquipSetId, 1);
    }
    return sets;
}

std::int32_t GameDataRules::GetActivatingEquipSetCount(const std::string& id, bool isPvp) const {
    std::int32_t count = 0;
    std::int32_t grade = 0;
    for (std::int32_t slot = 0; slot < rules::kEquipSlots; ++slot) {
        const EquipData* item = rules::EquipAt(isPvp, slot);
        if (!item || item->EquipSetId == "~" || item->EquipSetId != id) continue;
        ++count;
        // The last matching slot decides the grade used for the relic bonus when pieces differ in
        // grade.
        grade = item->Grade;
    }
    // Guarded so that the bonus can raise an existing set but never turn zero pieces into one.
    if (count > 0) count = GetSetCount_relic(grade, count);
    return std::min(count, kMaxSetCount);
}

// Depends on the totals gathered so far, so its answer can change during a rebuild. Grade picks
// which options apply, and two of them together still give one extra piece: grade 5 with both
// present turns 3 into 4.
std::int32_t GameDataRules::GetSetCount_relic(std::int32_t grade, std::int32_t count) const {
    const auto present = [this](E_StatOption option) { return StatOption(option) > 0.0f; };
    bool plus = false;
    switch (grade) {
    case 2:
    case 3:
        plus = present(E_StatOption::SET_PLUS_LEGEND);
        break;
    case 4:
        plus = present(E_StatOption::SET_PLUS_ANCIENT);
        break;
    case 5:
        plus = present(E_StatOption::SET_PLUS_SDIVINE) || present(E_StatOption::SET_PLUS_DIVINE);
        break;
    case 6:
        plus = present(E_StatOption::SET_PLUS_HELL) || present(E_StatOption::SET_PLUS_SDIVINE);
        break;
    case 7:
        plus = present(E_StatOption::SET_PLUS_HELL);
        break;
    default:
        break;
    }
    return plus ? count + 1 : count;
}
