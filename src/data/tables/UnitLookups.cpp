// Lookups of the unit, skill and companion progression tables.

#include "data/GameData.h"
#include "data/CompanionTables.h"
#include "data/SkillTables.h"
#include "platform/Log.h"
#include "state/FriendData.h"
#include "wire/FriendRecords.h"

// Null means no id was given or no companion has it. A companion whose row has delete_flag 1 also
// gives null, since such rows are not stored.
const FriendDB* GameData::GetUnitFriendDB(std::optional<std::string_view> unit_id) const {
    return unit_id ? dicUnitFriendDB.Find(*unit_id) : nullptr;
}

const MonDB* GameData::GetUnitMonDB(std::optional<std::string_view> unit_id) const {
    return unit_id ? unitMonDBList.Find(*unit_id) : nullptr;
}

const HeroLevelDB* GameData::GetHeroLevelDB(std::int32_t level) const {
    return dicHeroLevelDB.Find(level);
}

const NewSkillDB* GameData::GetNewSkillDB(std::string_view skill_id) const {
    return newSkillDBDic.Find(skill_id);
}

const SkillEffectDB* GameData::GetSkillEffectDB(std::optional<std::string_view> effect_id) const {
    // A missing id is a normal "no effect" and returns quietly; only an id that was given but has
    // no row is logged as an error.
    if (!effect_id) return nullptr;
    const SkillEffectDB* row = skillEffectDBDic.Find(*effect_id);
    if (!row) platform::Log::Error("skill effect id 없음: " + std::string(*effect_id));
    return row;
}

const HeroSkillDB* GameData::GetHeroSkillDB(std::string_view skill_id) const {
    return dicHeroSkillDB.Find(skill_id);
}

const PassiveDB* GameData::GetPassiveDB(std::int32_t heroClass) const {
    return dicPassiveDB.Find(heroClass);
}

const FriendRankUpDB* GameData::GetFriendRankUpDB(std::int32_t grade, std::int32_t rank) const {
    // The argument order must match the order used to build the table's keys: grade 3, rank 5
    // looks up "3_5".
    return dicFriendRankUpDB.Find(table::JoinKey(grade, rank));
}

const FriendRebirthDB* GameData::GetFriendRebirthData(std::int32_t rebirthLevel, std::int32_t grade) const {
    // Here the level comes first and the grade second, the reverse of the rank-up and reforge
    // lookups. Both are int32_t, so swapped arguments compile and search for a different row.
    return dicFriendRebirthDB.Find(table::JoinKey(rebirthLevel, grade));
}

const FriendRebirthDB* GameData::GetNextFriendRebirthData(std::int32_t rebirthLevel,
                                                          std::int32_t grade) const {
    // Returns null when the table has no row for the following level, so callers can take null as
    // no further step.
    return GetFriendRebirthData(rebirthLevel + 1, grade);
}

const FriendReforgeCostDB* GameData::GetFriendReforgeCostDB(std::int32_t grade, std::int32_t count) const {
    return dicFriendReforgeCostDB.Find(table::JoinKey(grade, count));
}

const FriendAdventureDB* GameData::GetFriendAdventureDB(std::string_view adventure_id) const {
    return dicFriendAdventureDB.Find(adventure_id);
}

const FriendAdventureGradeDB* GameData::GetFriendAdventureGradeDB(std::int32_t grade) const {
    // Grades count from 1 and are found by position, not by a stored grade: grade 1 is element 0,
    // and the list must stay in grade order without gaps.
    if (grade < 1 || static_cast<std::size_t>(grade) > listFriendAdventureGradeDB.size()) return nullptr;
    return &listFriendAdventureGradeDB[static_cast<std::size_t>(grade - 1)];
}

bool GameData::IsSameFriendGradeTab(std::int32_t tab, std::int32_t grade) {
    // Tab 0 groups grades 1 to 3; later tabs hold one grade each, so tab 1 matches grade 4 and tab
    // 2 matches grade 5.
    if (tab == 0) return grade >= 1 && grade <= 3;
    return tab >= 1 && grade == tab + 3;
}

bool GameData::isAdvetureData() const {
    return AdvatureData != nullptr;
}

bool GameData::isInAdventureFriend(std::int64_t unit_uid) const {
    // False also covers the case where no adventure data is held; isAdvetureData tells the two
    // apart.
    if (!AdvatureData) return false;
    for (const auto& slot : AdvatureData->slot_data) {
        // Companions in slots with any other state do not count as being on an adventure.
        if (slot.adventure_state != 1) continue;
        for (std::int64_t uid : {slot.equip_friend_uid_1, slot.equip_friend_uid_2, slot.equip_friend_uid_3,
                                 slot.equip_friend_uid_4})
            if (uid == unit_uid) return true;
    }
    return false;
}

