// Lookups of the equipment, option and costume tables.

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/OptionTables.h"
#include "platform/Log.h"
#include "state/EquipData.h"

#include <string>

// A missing id and an unknown id both give nullptr, but only the unknown one is logged, so callers
// may pass an empty optional for an unequipped place without filling the log. The result needs a
// null check either way.
const EquipDB* GameData::GetEquipDB(std::optional<std::string_view> equip_id) const {
    if (!equip_id) return nullptr;
    const EquipDB* row = dicEquipDB.Find(*equip_id);
    if (!row) platform::Log::Error("equip id is null : " + std::string(*equip_id));
    return row;
}

// Uses weapon_type as a position in the list: 2 gives "W_0_21", while -1 or 8 falls back to
// "W_BASE". The chosen id still goes through GetEquipDB, so a row absent from the table is logged
// and comes back as nullptr.
const EquipDB* GameData::GetBasicWeaponDB(const EquipDB& equip) const {
    static constexpr std::string_view kBasicLook[] = {"W_2_0", "W_2_2", "W_0_21", "W_2_1",
                                                      "W_1_6", "W_1_4", "W_0_20", "W_2_3"};
    const std::int32_t family = equip.weapon_type;
    // Both bounds are tested before indexing, because weapon_type comes from table data and may
    // hold any integer.
    const bool known = family >= 0 && family < static_cast<std::int32_t>(std::size(kBasicLook));
    return GetEquipDB(known ? kBasicLook[family] : std::string_view("W_BASE"));
}

// Table grades 2 to 8 become the enum value one lower, so 2 gives 1 and 8 gives 7. Anything else,
// such as 0, 1 or 9, becomes NORMAL.
GameType::E_GRADE GameData::GetGrade(std::int32_t grade) {
    return grade >= 2 && grade <= 8 ? static_cast<GameType::E_GRADE>(grade - 1) : GameType::E_GRADE::NORMAL;
}

bool GameData::IsTrans_equip(std::string_view equip_id, std::int32_t initValue) const {
    const EquipDB* row = GetEquipDB(equip_id);
    if (!row) return false;
    // The grade test uses the shifted value: common_grade 3 becomes 2 and passes, 2 becomes 1 and
    // fails. The second comparison is strict, so an initValue equal to option_base_max gives
    // false.
    return static_cast<std::int32_t>(GetGrade(row->common_grade)) >= 2 && row->option_base_max < initValue;
}

const EquipSetDB* GameData::GetEquipSetDB(std::optional<std::string_view> setId) const {
    return setId ? dicEuipSetDB.Find(*setId) : nullptr;
}

const NewEquipEnhanceDB* GameData::GetNewEquipEnhanceDB(std::int32_t level, std::int32_t grade) const {
    // Level comes first, as in table::NewEquipEnhanceData::Key. Swapped arguments still compile
    // but address another row.
    return dicNewEquipEnhanceDB.Find(table::JoinKey(level, grade));
}

const NewEquipEnhanceDB* GameData::GetNewEquipEnhanceDB_current(const EquipData& item) const {
    return GetNewEquipEnhanceDB(item.Level, item.Grade);
}

const NewEquipEnhanceDB* GameData::GetNewEquipEnhanceDB_next(const EquipData& item) const {
    return GetNewEquipEnhanceDB(item.Level + 1, item.Grade);
}

const EquipReforgeCostDB* GameData::GetEquipReforgeCostDB(std::int32_t grade, std::int32_t count) const {
    // Here the grade comes first, the reverse of the enhancement key.
    return dicEquipReforgeCostDB.Find(table::JoinKey(grade, count));
}

std::string GameData::GetKeyLockSlotDB(std::string_view lockType, std::int32_t index) {
    // Must build the same text as table::LockSlotDB::Key, for example "Equip" and 3 give "Equip3".
    return std::string(lockType) + std::to_string(index);
}

const LockSlotDB* GameData::GetLockSlotDB(std::string_view lockType, std::int32_t index) const {
    return dicLockSlotDB.Find(GetKeyLockSlotDB(lockType, index));
}

const OptionDB* GameData::GetOptionDB(std::int32_t optionTableIndex) const {
    return dicOptionDB.Find(optionTableIndex);
}

const OptionDescDB* GameData::GetOptionDescDB(std::int32_t optionType) const {
    return dicOptionDescDB.Find(optionType);
}

std::string GameData::GetUIStatOptionName(std::int32_t optionType) const {
    const OptionDescDB* row = GetOptionDescDB(optionType);
    // An unknown option type gives an empty text, so callers need no null check.
    return row ? row->option_name : std::string();
}

const AvatarDB* GameData::GetAvatarDB(std::optional<std::string_view> avatar_id) const {
    return avatar_id ? dicAvatarDB.Find(*avatar_id) : nullptr;
}

bool GameData::IsAvatarShopPackage(const AvatarShopDB* row) {
    return row && row->sale_type == 99;
}

const BackgroundColorDB* GameData::GetBackgroundColorDB(std::string_view chapter) const {
    return dicBackgroundColorDB.Find(chapter);
}
