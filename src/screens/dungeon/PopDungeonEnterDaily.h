#pragma once
// The entry popup of daily dungeons: beside its base's level, run counter and cost it
// shows the restrictions the server sets per level (which items, potions, revivals,
// skills, relics and companions are allowed) and a reward tab with one DungeonRewardDailyItem
// cell per level. The dungeon list opens it for a daily cell once the rules have come.
// PopDungeonContinue replays the dungeon last played without a new entry request; the
// dungeon result offers it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/dungeon/PopDungeonEnterBase.h"
#include "wire/StageRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class PopDungeonEnterDaily : public PopDungeonEnterBase {
public:
    engine::Handle<engine::Label> txt_enter_count;
    engine::Handle<engine::GameObject> obj_dungeonInfo, obj_dungeonReward;
    engine::Handle<engine::Sprite> spr_btnInfoBg, spr_btnRewardBg;
    engine::Handle<engine::GameObject> t_hero_rule_contents, t_friend_rule_contents;
    std::vector<T_WEB_SERVER_DUNGEON_LIMIT> limit_rule_data;

    void SetLimitRule(std::vector<T_WEB_SERVER_DUNGEON_LIMIT> rules) { limit_rule_data = std::move(rules); }
    void SetData(const ExtraDungeonDB& row) override;
    void RefreshUI() override;
    void SetUIRule();
    /// One reward cell per level of the dungeon, the chosen level's marked; the other cells hidden.
    void SetUIReward();
    /// Fills the container's next row for a rule value; a value of 0 uses no row.
    void SetUIRuleSlot(engine::GameObject& container, std::size_t& next, const std::string& key, std::int32_t value,
                       bool subChoices);
    void SelectInfoOrReward(int tab);
    void OnClickDungeonInfo() { SelectInfoOrReward(0); }
    void OnClickDungeonReward() { SelectInfoOrReward(1); }

    static void DeclareMethods(engine::MethodTable& m);
    /// Every rule row's name and the mark of each rule it can show.
    static void Lookups(engine::ChildLookups& l);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        PopDungeonEnterBase::Fields(f);
        f.Add("txt_enter_count", &PopDungeonEnterDaily::txt_enter_count)
            .Add("obj_dungeonInfo", &PopDungeonEnterDaily::obj_dungeonInfo)
            .Add("obj_dungeonReward", &PopDungeonEnterDaily::obj_dungeonReward)
            .Add("spr_btnInfoBg", &PopDungeonEnterDaily::spr_btnInfoBg)
            .Add("spr_btnRewardBg", &PopDungeonEnterDaily::spr_btnRewardBg)
            .Add("t_hero_rule_contents", &PopDungeonEnterDaily::t_hero_rule_contents)
            .Add("t_friend_rule_contents", &PopDungeonEnterDaily::t_friend_rule_contents);
    }

protected:
    /// Opens on the rule tab.
    void OnShow() override;
};

class DungeonRewardDailyItem : public engine::Component {
public:
    engine::Handle<engine::Label> txt_difficulty;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_num;
    engine::Handle<engine::GameObject> select_eff;
    bool isSelected = false;
    std::int32_t level = 0;

    void SetData(const ExtraDungeonDB& row, std::int32_t cellLevel);
    /// The same, with the icon and amount of the level's first money reward.
    void SetData(const ExtraDungeonDB& row, std::int32_t cellLevel, const ExtraDungeonDB& levelRow);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_difficulty", &DungeonRewardDailyItem::txt_difficulty)
            .Add("spr_icon", &DungeonRewardDailyItem::spr_icon)
            .Add("txt_num", &DungeonRewardDailyItem::txt_num)
            .Add("select_eff", &DungeonRewardDailyItem::select_eff);
    }
};

class PopDungeonContinue : public PopSubBase {
public:
    /// Replays the dungeon last played with the play flags its entry left, without a request.
    void PlayDungeon();
    void OnClickYes();
    void OnClickNo() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
};
