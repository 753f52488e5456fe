/*
 * Draws the entry popup of a daily dungeon, fills its reward cells, and starts a replay without a
 * new entry request. SetData keeps the dungeon row, puts the rule of its level and its start index
 * into the shared game data, then calls RefreshUI, which redraws from the kept row. The rules are
 * read from limit_rule_data, so SetLimitRule has to run before SetData for them to reach the game
 * data and the screen. The replay popup works only from the dungeon key and flags in the shared
 * game data.
 */
#include "screens/dungeon/PopDungeonEnterDaily.h"

#include "data/GameData.h"
#include "engine/template/ChildLookups.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "data/tables/RewardTables.h"

namespace {
constexpr const char* kReplayFixedLayout = "1004"; ///< the dungeon whose replay uses its fixed layout
}

// Names the child paths that SetUIRuleSlot searches for at run time. The keys here and the keys
// passed by SetUIRule have to stay the same strings, since a rule's mark is found by its key.
void PopDungeonEnterDaily::Lookups(engine::ChildLookups& l) {
    for (const char* field : {"t_hero_rule_contents", "t_friend_rule_contents"}) l.GivenBelow(field, "*/txt_name");
    for (const char* key : {"h_enterlimit", "h_potion", "h_revival", "h_skill", "h_relic", "h_equip_kingdom", "h_equipgrade"})
        l.GivenBelow("t_hero_rule_contents", std::string("*/Rule/") + key);
    for (const char* key : {"f_enterlimit", "f_kingdom", "f_sex", "f_race", "f_attacktype", "f_grade_target"})
        l.GivenBelow("t_friend_rule_contents", std::string("*/Rule/") + key);
}

// The row is kept by pointer, not copied, so it must outlive the popup's use of it; RefreshUI and
// SetUIRule read it again later.
void PopDungeonEnterDaily::SetData(const ExtraDungeonDB& row) {
    extraDungeonDB = &row;
    GameData& data = GX::gd;
    // Rules are stored by level from 1, so level 3 reads entry 2. Level 0 and levels past the end
    // of the list are kept out before the subtraction is used as an index. The game data gets its
    // own copy of the rule, which stays valid when SetLimitRule replaces the list.
    if (!limit_rule_data.empty() && row.dungeon_level >= 1 &&
        static_cast<std::size_t>(row.dungeon_level - 1) < limit_rule_data.size())
        data.dungeonRule =
            std::make_shared<T_WEB_SERVER_DUNGEON_LIMIT>(limit_rule_data[static_cast<std::size_t>(row.dungeon_level - 1)]);
    data.startDungeonIndex = row.start_index;
    RefreshUI();
}

void PopDungeonEnterDaily::RefreshUI() {
    const ExtraDungeonDB* row = extraDungeonDB;
    // Without a row nothing is drawn, so a refresh before the first SetData does no harm.
    if (!row) return;
    dungeon_ui::SetSprite(spr_icon, row->icon_name);
    dungeon_ui::SetText(txt_name, row->dungeon_name);
    dungeon_ui::SetText(txt_desc, row->data_desc);
    SetUICost();
    // The label's parent holds the whole run counter, so hiding the parent hides it all. A
    // negative dungeon_type has no counter.
    if (engine::Label* count = lb_enterCount.Get())
        if (engine::GameObject* counter = count->Owner().Parent()) counter->SetActive(row->dungeon_type >= 0);
    SetUIEnteringCount();
    SetDungeonLevel();
    SetUIRule();
    SetUIReward();
}

void PopDungeonEnterDaily::OnShow() {
    PopDungeonEnterBase::OnShow();
    // Selecting the tab at each showing resets a popup that was left on the reward tab.
    SelectInfoOrReward(0);
}

// Cell i stands for level i + 1. With a highest level of 3 and five cells, cells 0 to 2 can show
// and cells 3 and 4 are hidden. A dungeon without a highest level hides them all.
void PopDungeonEnterDaily::SetUIReward() {
    engine::GameObject* cells = obj_dungeonReward.Get();
    if (!cells || !extraDungeonDB) return;
    const std::int32_t* top = GX::gd->dicExtraDungeonMaxLevel.Find(extraDungeonDB->dungeon_id);
    for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
        engine::GameObject* cell = cells->Child(i);
        const auto level = static_cast<std::int32_t>(i) + 1;
        auto* item = cell->GetComponent<DungeonRewardDailyItem>();
        const ExtraDungeonDB* levelRow =
            GX::gd->GetExtraDungeonDB(GameData::GetKeyExtraDungeonDB(extraDungeonDB->dungeon_id, level));
        // The item test is part of this flag, so the SetData call below needs no null check of its
        // own.
        const bool shown = item && top && level <= *top && levelRow;
        cell->SetActive(shown);
        if (shown) item->SetData(*extraDungeonDB, level, *levelRow);
    }
    // The grid is laid out after the cells are switched on or off, so that it works with the final
    // set.
    if (auto* grid = cells->GetComponent<engine::Grid>()) grid->Reposition();
}

void PopDungeonEnterDaily::SetUIRule() {
    if (limit_rule_data.empty() || !extraDungeonDB) return;
    const std::int32_t level = extraDungeonDB->dungeon_level;
    if (level < 1 || static_cast<std::size_t>(level - 1) >= limit_rule_data.size()) return;
    const T_WEB_SERVER_DUNGEON_LIMIT& r = limit_rule_data[static_cast<std::size_t>(level - 1)];
    // Both lists start fully hidden because SetUIRuleSlot only switches rows on; a rule of the
    // former level would otherwise stay visible.
    dungeon_ui::HideChildren(t_hero_rule_contents);
    dungeon_ui::HideChildren(t_friend_rule_contents);
    if (engine::GameObject* hero = t_hero_rule_contents.Get()) {
        // The counter is shared by all calls for this container and moves only for values other
        // than 0, so the rows fill without gaps. If h_enterlimit is 0 and h_potion is 1, the
        // potion rule takes row 0.
        std::size_t next = 0;
        SetUIRuleSlot(*hero, next, "h_enterlimit", r.h_enterlimit, false);
        SetUIRuleSlot(*hero, next, "h_potion", r.h_potion, false);
        SetUIRuleSlot(*hero, next, "h_revival", r.h_revival, false);
        SetUIRuleSlot(*hero, next, "h_skill", r.h_skill, false);
        SetUIRuleSlot(*hero, next, "h_relic", r.h_relic, false);
        SetUIRuleSlot(*hero, next, "h_equip_kingdom", GameData::GetRuleTypeKingdom(r.h_equip_kingdom), true);
        // A key may be used twice: each grade that is set gets a row of its own with the same
        // name.
        SetUIRuleSlot(*hero, next, "h_equipgrade", r.h_equipgrade_01, true);
        SetUIRuleSlot(*hero, next, "h_equipgrade", r.h_equipgrade_02, true);
        if (auto* grid = hero->GetComponent<engine::Grid>()) grid->Reposition();
    }
    if (engine::GameObject* party = t_friend_rule_contents.Get()) {
        std::size_t next = 0;
        SetUIRuleSlot(*party, next, "f_enterlimit", r.f_enterlimit, false);
        SetUIRuleSlot(*party, next, "f_kingdom", GameData::GetRuleTypeKingdom(r.f_kingdom), true);
        SetUIRuleSlot(*party, next, "f_sex", GameData::GetRuleTypeSex(r.f_sex), true);
        SetUIRuleSlot(*party, next, "f_race", GameData::GetRuleTypeRace(r.f_race01), true);
        SetUIRuleSlot(*party, next, "f_race", GameData::GetRuleTypeRace(r.f_race02), true);
        SetUIRuleSlot(*party, next, "f_attacktype", GameData::GetRuleTypeAttackType(r.f_attacktype01), true);
        SetUIRuleSlot(*party, next, "f_attacktype", GameData::GetRuleTypeAttackType(r.f_attacktype02), true);
        for (const std::int32_t grade : {r.f_grade_target01, r.f_grade_target02, r.f_grade_target03, r.f_grade_target04})
            SetUIRuleSlot(*party, next, "f_grade_target", grade, true);
        if (auto* grid = party->GetComponent<engine::Grid>()) grid->Reposition();
    }
}

// Takes the next free row, writes the rule's name, and shows just the mark with this key under
// "Rule". Rules that come after the last row are dropped.
void PopDungeonEnterDaily::SetUIRuleSlot(engine::GameObject& container, std::size_t& next, const std::string& key,
                                         std::int32_t value, bool subChoices) {
    if (value == 0 || next >= container.ChildCount()) return;
    engine::GameObject* row = container.Child(next++);
    row->SetActive(true);
    if (engine::GameObject* name = row->FindChild("txt_name"))
        if (auto* label = name->GetComponent<engine::Label>()) label->text = GX::gd->GetRuleName(key);
    engine::GameObject* rule = row->FindChild("Rule");
    if (!rule) return;
    // A row can hold the mark of any rule, and the row a rule lands on changes with the level, so
    // the old mark is hidden first.
    for (std::size_t i = 0; i < rule->ChildCount(); ++i)
        rule->Child(i)->SetActive(false);
    engine::GameObject* shown = rule->FindChild(key);
    if (!shown) return;
    shown->SetActive(true);
    if (!subChoices) return;
    // Choices count from 1: value 2 shows child 1 and hides the others. A value above the number
    // of children hides them all.
    for (std::size_t i = 0; i < shown->ChildCount(); ++i)
        shown->Child(i)->SetActive(static_cast<std::int32_t>(i) == value - 1);
}

// Tab 0 is the rules and tab 1 the rewards. The chosen tab's button gets one pair of gradient
// colours and the other button the second pair.
void PopDungeonEnterDaily::SelectInfoOrReward(int tab) {
    dungeon_ui::SetShown(obj_dungeonInfo, tab == 0);
    dungeon_ui::SetShown(obj_dungeonReward, tab == 1);
    GameDataDisplay::SetUISpriteGradient(spr_btnInfoBg.Get(), tab == 0 ? 0x7FBECEFF : 0x9E9E9EFF,
                                         tab == 0 ? 0x3FB0E8FF : 0x818181FF);
    GameDataDisplay::SetUISpriteGradient(spr_btnRewardBg.Get(), tab == 1 ? 0x7FBECEFF : 0x9E9E9EFF,
                                         tab == 1 ? 0x3FB0E8FF : 0x818181FF);
}

void PopDungeonEnterDaily::DeclareMethods(engine::MethodTable& m) {
    PopDungeonEnterBase::DeclareMethods(m);
    m.Add("OnClickDungeonInfo", &PopDungeonEnterDaily::OnClickDungeonInfo);
    m.Add("OnClickDungeonReward", &PopDungeonEnterDaily::OnClickDungeonReward);
}

// The row is the one chosen in the popup, not the row of this cell's level; comparing the two
// levels is what marks the cell.
void DungeonRewardDailyItem::SetData(const ExtraDungeonDB& row, std::int32_t cellLevel) {
    level = cellLevel;
    isSelected = cellLevel == row.dungeon_level;
    dungeon_ui::SetShown(select_eff, isSelected);
    dungeon_ui::SetText(txt_difficulty, "난이도" + std::to_string(level), isSelected ? dungeon_ui::kWhite : dungeon_ui::kGray);
}

void DungeonRewardDailyItem::SetData(const ExtraDungeonDB& row, std::int32_t cellLevel, const ExtraDungeonDB& levelRow) {
    SetData(row, cellLevel);
    // The level's first money reward: its icon and amount.
    const NewRewardDB* reward = GX::gd->dicNewRewardDB.Find(levelRow.use_reward);
    if (!reward) return;
    // Entries whose kind has no money sprite are passed over, and the first one that has a sprite
    // ends the search. If none has, the icon and amount keep what they showed.
    for (const std::string& entry : reward->reward) {
        const std::string kind = PersistData::GetGoodsType(entry);
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind);
        if (!sprite) continue;
        dungeon_ui::SetSprite(spr_icon, *sprite);
        dungeon_ui::SetText(txt_num, PersistData::GetGoodsValue(entry));
        return;
    }
}

void PopDungeonContinue::PlayDungeon() {
    GameData& data = GX::gd;
    const ExtraDungeonDB* row = data.extra_dungeon_key ? data.GetExtraDungeonDB(*data.extra_dungeon_key) : nullptr;
    // With no stored key, or a key without a row, no flag is changed and no scene is loaded.
    if (!row) return;
    data.startDungeonIndex = row->start_index;
    // PopDungeonResult::SetData reads this flag to decide whether to show a dungeon. All the flags
    // are set before the load call, so the scene starts with them in place.
    data.isResultMode = false;
    data.stageMode = row->dungeon_id == kReplayFixedLayout ? GameType::E_StageMode::EXTRA_DUNGEON_PREFAB
                                                           : GameType::E_StageMode::EXTRA_DUNGEON;
    if (const auto& load = DungeonLinks::Current().loadGameScene) load();
}

// The popup closes even when PlayDungeon found nothing to replay.
void PopDungeonContinue::OnClickYes() {
    PlayDungeon();
    Close();
}

void PopDungeonContinue::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopDungeonContinue::OnClickYes);
    m.Add("OnClickNo", &PopDungeonContinue::OnClickNo);
}
