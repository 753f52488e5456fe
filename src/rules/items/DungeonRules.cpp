// Dungeon entry rules: the fee of the next entry, the entry check, the run
// counters, and the rule questions of a daily dungeon.

#include "wire/StageRecords.h"
#include "data/SceneLinks.h"
#include "platform/Log.h"
#include "rules/GameDataRules.h"
#include "rules/RulesSupport.h"
#include "data/UIDungeonResult.h"
#include "data/DungeonTables.h"

using GameType::E_DUNGEON_RULE;

namespace {

// Without a lobby or a toast function the text is dropped; the entry check that calls this still
// returns its answer.
void ShowToast(MainScene* main, const std::string& text) {
    if (const auto& toast = data::Scenes().lobbyToast; toast && main) toast(main, text, 1.0f);
}

/// Today's entries of a dungeon; a dungeon the player state does not list has none.
std::int32_t TodaysEntries(const std::string& dungeon_id) {
    const auto& list = GX::pd->listDungeonInfo;
    const auto it = list.find(dungeon_id);
    if (it == list.end() || !it->second) return 0;
    return rules::Deref(it->second).daily_enter_count;
}

} // namespace

// Answers whether the next entry is possible and takes no money itself. The checks run in a fixed
// order: box space, free entry, fee row, money. A failed space or money check also tells the
// player why, while a missing table row does not.
bool GameDataRules::IsEnoughDungeonEnterCost(const ExtraDungeonDB* dungeonDB, MainScene* main) const {
    const GameData& gd = Self();
    PersistData& pd = *GX::pd;
    // Box space comes first, so even a free entry is refused when not one place is left.
    if (!pd.IsEnoughBoxSpace(1)) {
        ShowToast(main, gd.GetTxt("TXT_LACK_BOX_INVEN"));
        return false;
    }
    // This has to stand before the table checks: a free entry needs neither a dungeon row nor a
    // fee row.
    if (pd.IsFreeDungeon()) return true;
    if (!dungeonDB) return false;
    const ExtraDungeonCostDB* fee = GetCurrExtraDungeonCostDB(dungeonDB->dungeon_id);
    if (!fee) {
        // A paid entry without a fee row cannot be charged: refuse it.
        platform::Log::Error("ExtraDungeonCostDB has no row for dungeon " + dungeonDB->dungeon_id +
                             " entry " + std::to_string(TodaysEntries(dungeonDB->dungeon_id) + 1));
        return false;
    }
    if (pd.IsEnoughMoney(fee->CostType, fee->CostValue)) return true;
    gd.ShowMessage_not_enough_money(fee->CostType, main);
    return false;
}

// Fee rows are looked up by dungeon and 1-based entry number: after 2 entries today the row for
// entry 3 is read. The result can be null, which IsEnoughDungeonEnterCost treats as a refusal.
const ExtraDungeonCostDB* GameDataRules::GetCurrExtraDungeonCostDB(const std::string& dungeon_id) const {
    return Self().GetExtraDungeonCostDB(dungeon_id, TodaysEntries(dungeon_id) + 1);
}

// The id is queued first, because ShowPopUnLock opens nothing while all notice lists are empty.
void GameDataRules::AddDungeonOpenedList(const std::string& dungeon_id) {
    Self().dungeonOpenedList.push_back(dungeon_id);
    Self().ShowPopUnLock();
}

void GameDataRules::SetDungeonEnterValue() {
    GameData& gd = Self();
    // The result object is created on first use and then reused, so anyone who shares the pointer
    // sees the reset. Its score is the one field cleared here; other fields keep what the last run
    // left.
    if (!gd.ui_dungeonResult) gd.ui_dungeonResult = std::make_shared<UIDungeonResult>();
    gd.ui_dungeonResult->score = 0;
    gd.playDungeonSecTime = 0.0f;
}

// Each call takes one off the counter, so calls must pair one to one with whatever raised it. The
// score and play time are reset in the same step.
void GameDataRules::ProcessDungeonEnter() {
    --Self().dungeonEnteringCount;
    SetDungeonEnterValue();
}

// Returns 0 when no rule applies: outside a daily dungeon, without a rule record or for a
// condition out of range. Number fields are passed on as they are, while text fields become small
// codes, so f_sex "m" gives 1.
std::int32_t GameDataRules::IsLimitDungeonRule(E_DUNGEON_RULE cond) const {
    const GameData& gd = Self();
    const auto c = static_cast<std::int32_t>(cond);
    // The upper bound names F_GRADE_TARGET04 as the last condition. An enumerator added after it
    // would be answered with 0 here, even with its own case below, until the bound is moved.
    if (!gd.dungeonRule || gd.dungeonType != static_cast<std::int32_t>(GameType::E_DungeonType::DAILY) ||
        c < 0 || c > static_cast<std::int32_t>(E_DUNGEON_RULE::F_GRADE_TARGET04))
        return 0;
    const T_WEB_SERVER_DUNGEON_LIMIT& r = *gd.dungeonRule;
    switch (cond) {
    case E_DUNGEON_RULE::H_ENTER_LIMIT:
        return r.h_enterlimit;
    case E_DUNGEON_RULE::H_POTION:
        return r.h_potion;
    case E_DUNGEON_RULE::H_REVIVAL:
        return r.h_revival;
    case E_DUNGEON_RULE::H_SKILL:
        return r.h_skill;
    case E_DUNGEON_RULE::H_RELIC:
        return r.h_relic;
    case E_DUNGEON_RULE::H_EQUIP_KINGDOM:
        return GetRuleTypeKingdom(r.h_equip_kingdom);
    case E_DUNGEON_RULE::H_EQUIP_GRADE01:
        return r.h_equipgrade_01;
    case E_DUNGEON_RULE::H_EQUIP_GRADE02:
        return r.h_equipgrade_02;
    case E_DUNGEON_RULE::H_EQUIP_GRADE03:
        return r.h_equipgrade_03;
    case E_DUNGEON_RULE::H_EQUIP_GRADE04:
        return r.h_equipgrade_04;
    case E_DUNGEON_RULE::F_ENTER_LIMIT:
        return r.f_enterlimit;
    case E_DUNGEON_RULE::F_KINGDOM:
        return GetRuleTypeKingdom(r.f_kingdom);
    case E_DUNGEON_RULE::F_SEX:
        return GetRuleTypeSex(r.f_sex);
    case E_DUNGEON_RULE::F_RACE01:
        return GetRuleTypeRace(r.f_race01);
    case E_DUNGEON_RULE::F_RACE02:
        return GetRuleTypeRace(r.f_race02);
    case E_DUNGEON_RULE::F_GROUND_TYPE:
        return GetRuleTypeGround(r.f_type);
    case E_DUNGEON_RULE::F_ATTACK_TYPE01:
        return GetRuleTypeAttackType(r.f_attacktype01);
    case E_DUNGEON_RULE::F_ATTACK_TYPE02:
        return GetRuleTypeAttackType(r.f_attacktype02);
    case E_DUNGEON_RULE::F_GRADE_TARGET01:
        return r.f_grade_target01;
    case E_DUNGEON_RULE::F_GRADE_TARGET02:
        return r.f_grade_target02;
    case E_DUNGEON_RULE::F_GRADE_TARGET03:
        return r.f_grade_target03;
    case E_DUNGEON_RULE::F_GRADE_TARGET04:
        return r.f_grade_target04;
    }
    // Reached by a value inside the range that has no case above; it reads as no rule.
    return 0;
}

namespace {

/// The 1-based code of a text in a list, `other` for any text not listed, 0 for "~".
template <std::size_t N>
std::int32_t RuleCode(std::string_view type, const std::string_view (&names)[N], std::int32_t other) {
    if (type == "~") return 0;
    // The code is the place in the list plus one, so the order of each list is part of its
    // meaning: inserting or moving a name changes the codes callers compare with. Names must match
    // exactly, including case.
    for (std::size_t i = 0; i < N; ++i)
        if (type == names[i]) return static_cast<std::int32_t>(i) + 1;
    return other;
}

} // namespace

// "griffon" gives 1, "zenoid" 2, "~" 0, and any other text, even an empty one, gives 3.
std::int32_t GameDataRules::GetRuleTypeKingdom(std::string_view type) {
    static constexpr std::string_view kNames[] = {"griffon", "zenoid"};
    return RuleCode(type, kNames, 3);
}

// As with kingdoms, a text outside the list gives 3 rather than 0, so it still counts as a rule.
std::int32_t GameDataRules::GetRuleTypeSex(std::string_view type) {
    static constexpr std::string_view kNames[] = {"m", "f"};
    return RuleCode(type, kNames, 3);
}

// An unlisted race gives 0 and so reads the same as no rule. "human" is 1, "orc" 4 and "plant" 13.
std::int32_t GameDataRules::GetRuleTypeRace(std::string_view type) {
    static constexpr std::string_view kNames[] = {"human",   "elf",    "dwarf", "orc",   "god",
                                                  "machine", "dragon", "devil", "druid", "undead",
                                                  "beast",   "bug",    "plant"};
    return RuleCode(type, kNames, 0);
}

// "air" gives 1 and "ground" 2; unlisted text reads as no rule.
std::int32_t GameDataRules::GetRuleTypeGround(std::string_view type) {
    static constexpr std::string_view kNames[] = {"air", "ground"};
    return RuleCode(type, kNames, 0);
}

// The codes 1 to 6 are places in this list and are not taken from E_UnitAttackType, so they should
// not be mixed with the results of GetUnitAttackType.
std::int32_t GameDataRules::GetRuleTypeAttackType(std::string_view type) {
    static constexpr std::string_view kNames[] = {"fighter",  "tanker", "assassin",
                                                  "magician", "healer", "ranger"};
    return RuleCode(type, kNames, 0);
}
