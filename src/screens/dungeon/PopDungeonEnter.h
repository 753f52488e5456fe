/*
 * Declares a dungeon entry popup as a set of widget handles plus the methods that draw into them.
 * The base drives it through the SetData and RefreshUI overrides, and the click handlers end in
 * the same drawing methods. Most handles are listed by name in Fields; the parts of the
 * special-reward block are not, and come from Lookups or from InitSpecialPoint, which must run
 * before that block is drawn.
 */
#pragma once
// The entry popup of raid and event dungeons, over the faded dungeon list: the dungeon's
// colours, difficulty stars, the boss's numbers in Korean number units, the reward
// preview, the special reward for accumulated clears, the previous-level requirement,
// the information and ranking tabs, and its fades. The base does the level, the run
// counter, the cost and the entry.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "screens/dungeon/PopDungeonEnterBase.h"
#include "ui/GenericItemSlot.h"
#include "ui/SpecialPointLookups.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A forward declaration is enough, since the header names the reply only by reference.
struct T_WEB_STAGE_GET_SPECIAL_REWARD;

// Keeps no copy of dungeon or player values: apart from the handles its own state is
// bInitSpecialPoint, and the current row lives in the base.
class PopDungeonEnter : public PopDungeonEnterBase {
public:
    // Length in seconds of both the opening and the closing fade.
    static constexpr float kFadeSeconds = 0.3f;

    engine::Handle<engine::Grid> grid_info_ranking;
    // Hidden when the parent list shows event dungeons.
    engine::Handle<engine::GameObject> obj_btn_ranking;
    std::vector<engine::Handle<engine::GameObject>> diffBGList;       ///< 7 colour themes
    std::vector<engine::Handle<engine::GameObject>> diffIconEdgeList; ///< 8 icon frames
    engine::Handle<engine::GameObject> obj_dungeonInfo;
    engine::Handle<engine::Sprite> spr_btnDungeonInfoBg;
    engine::Handle<engine::GameObject> obj_rankInfo;
    engine::Handle<engine::Sprite> spr_btnRankInfoBg;
    std::vector<engine::Handle<engine::GameObject>> warnings; ///< [0] without ranking, [1] with
    // The notice about a full inventory; its text is fixed in RefreshUI and has nothing to do with
    // the warnings list above.
    engine::Handle<engine::Label> lb_warnings;
    engine::Handle<engine::Grid> grid_rewardSlot;
    // Filled from the front by SetUIReward; unused slots are hidden.
    std::vector<engine::Handle<GenericItemSlot>> reward_slots;
    engine::Handle<engine::GameObject> btn_rankInfo;
    // Shown in turn: the first when the previous level is cleared, the second, with the
    // requirement text, when it is not.
    engine::Handle<engine::GameObject> obj_level_limit_info, obj_level_limit_empty;
    engine::Handle<engine::Label> lb_level_limit;
    engine::Handle<engine::Grid> table_ranking;
    engine::Handle<engine::Label> lb_max_point, lb_att, lb_def, lb_hp, lb_dungeon_point;
    // Shown while the player's hero_point is below the row's dungeon_point.
    engine::Handle<engine::GameObject> obj_lack_of_heroPoint;
    engine::Handle<engine::GameObject> xSpecialPoint; ///< optional
    engine::Handle<engine::Label> lb_specialpoint_title;
    engine::Handle<engine::Sprite> spr_specialpoint_gauge;
    engine::Handle<engine::Label> lb_specialpoint_point, lb_specialpoint_desc, lb_specialpoint_text;
    engine::Handle<engine::GameObject> obj_specialpoint_complete;
    // Set once the block's parts have been looked up. While false, SetUISpecialPoint hides the
    // block.
    bool bInitSpecialPoint = false;
    // One object per star in order; the first dungeon_level of them are lit.
    std::vector<engine::Handle<engine::GameObject>> obj_diff_stars;
    engine::Handle<engine::Grid> grid_diff_stars;
    engine::Handle<engine::Label> lb_dungeon_free_count;
    // Optional: looked up on the owner when empty, and without it the popup opens and closes with
    // no fade.
    engine::Handle<engine::Panel> panel;

    void OpenAnimation();
    // Installed as closeCallBack by OpenAnimation; it takes the popup off the stack after the
    // fade, not at once.
    void CloseCallback();
    // Switches the popup to another row, also for the level arrows of the base, and returns to the
    // information tab.
    void SetData(const ExtraDungeonDB& row) override;
    void RefreshUI() override;
    void SelectInfoOrRank(int tab);
    void OnClickDungeonInfo() { SelectInfoOrRank(0); }
    void OnClickRankingInfo() { SelectInfoOrRank(1); }
    // Sends nothing; it redraws the tab button and the ranking notices from the current flag.
    void OnClickRegRank() { SetUIRank(); }
    void SetUIDungeonDiff();
    void SetInfoNBossStat();
    /// A positive number in Korean units: "1만2345", "2만", "1억2345만", "1조2억"; lower units drop.
    [[nodiscard]] static std::string GetFormattedValue(std::int64_t value);
    void SetUIReward();
    void SetUIRank();
    // The flag is inverted: true hides the ranking tab button.
    void DisableRank(bool on);
    void SetUIWarning();
    void SetDungeonDifficultyStars();
    void InitSpecialPoint();
    void SetUISpecialPoint();
    void OnClickGetSpecialReward();
    // Expects the player data to be loaded; ends with a full RefreshUI.
    void Callback_stage_get_special_reward(const T_WEB_STAGE_GET_SPECIAL_REWARD& reply);

    static void DeclareMethods(engine::MethodTable& m);
    /// The special-reward block's parts, where the popup has the block.
    static void Lookups(engine::ChildLookups& l) {
        SpecialPointLookups(l, "xSpecialPoint");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The base adds its own fields first; the names below must match the data that fills the
        // handles.
        PopDungeonEnterBase::Fields(f);
        f.Add("grid_info_ranking", &PopDungeonEnter::grid_info_ranking)
            .Add("obj_btn_ranking", &PopDungeonEnter::obj_btn_ranking)
            .Add("diffBGList", &PopDungeonEnter::diffBGList)
            .Add("diffIconEdgeList", &PopDungeonEnter::diffIconEdgeList)
            .Add("obj_dungeonInfo", &PopDungeonEnter::obj_dungeonInfo)
            .Add("spr_btnDungeonInfoBg", &PopDungeonEnter::spr_btnDungeonInfoBg)
            .Add("obj_rankInfo", &PopDungeonEnter::obj_rankInfo)
            .Add("spr_btnRankInfoBg", &PopDungeonEnter::spr_btnRankInfoBg)
            .Add("warnings", &PopDungeonEnter::warnings)
            .Add("lb_warnings", &PopDungeonEnter::lb_warnings)
            .Add("grid_rewardSlot", &PopDungeonEnter::grid_rewardSlot)
            .Add("reward_slots", &PopDungeonEnter::reward_slots)
            .Add("btn_rankInfo", &PopDungeonEnter::btn_rankInfo)
            .Add("obj_level_limit_info", &PopDungeonEnter::obj_level_limit_info)
            .Add("obj_level_limit_empty", &PopDungeonEnter::obj_level_limit_empty)
            .Add("lb_level_limit", &PopDungeonEnter::lb_level_limit)
            .Add("table_ranking", &PopDungeonEnter::table_ranking)
            .Add("lb_max_point", &PopDungeonEnter::lb_max_point)
            .Add("lb_att", &PopDungeonEnter::lb_att)
            .Add("lb_def", &PopDungeonEnter::lb_def)
            .Add("lb_hp", &PopDungeonEnter::lb_hp)
            .Add("lb_dungeon_point", &PopDungeonEnter::lb_dungeon_point)
            .Add("obj_lack_of_heroPoint", &PopDungeonEnter::obj_lack_of_heroPoint)
            .Add("xSpecialPoint", &PopDungeonEnter::xSpecialPoint)
            .Add("obj_diff_stars", &PopDungeonEnter::obj_diff_stars)
            .Add("grid_diff_stars", &PopDungeonEnter::grid_diff_stars)
            .Add("lb_dungeon_free_count", &PopDungeonEnter::lb_dungeon_free_count)
            .Add("panel", &PopDungeonEnter::panel);
    }
};
