#pragma once
// The season-end results: a queue of tower and dungeon ranking results (rank and the
// goods it brought), shown one after another; each close shows the next until none
// is left.

#include "ui/GenericItemSlot.h"
#include "ui/PopSubBase.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class MainScene;

class PopRankResult : public PopSubBase {
public:
    /// One queued result.
    struct RewardData {
        std::string TopTitle;
        std::string LeftTitle;
        std::string RightTitle;
        std::string LeftIconName;
        std::string LeftRanking;
        std::string LeftRankPercent;
        std::vector<std::string> rewards;
    };
    std::deque<RewardData> stacklist;

    engine::Handle<MainScene> main;
    engine::Handle<engine::Label> lb_top_title;
    engine::Handle<engine::Label> lb_left_title;
    engine::Handle<engine::Sprite> spr_left_icon;
    engine::Handle<engine::Label> lb_rank;
    engine::Handle<engine::Label> lb_rank_percent;
    engine::Handle<engine::Label> lb_right_title;
    std::vector<engine::Handle<GenericItemSlot>> reward_slots;
    engine::Handle<engine::Grid> grid_reward;

    /// Queues a tower result; shows nothing.
    void SetChallengeTowerReward(std::vector<std::string> goods, std::int64_t rank);
    /// Queues a dungeon result; shows nothing.
    void SetDungeonReward(std::vector<std::string> goods, std::int64_t rank);
    /// True when the popup is hidden and a result is queued.
    [[nodiscard]] bool CheckOpenUI() const { return !Owner().ActiveSelf() && !stacklist.empty(); }
    /// True when a result is queued.
    [[nodiscard]] bool CheckList() const { return !stacklist.empty(); }
    /// Shows the first queued result when the popup is hidden; otherwise nothing.
    void Make();
    /// Draws the first queued result.
    void OpenUI();
    /// The close button: the popup stack's close, which runs CloseCallBack.
    void OnClickClose() { Close(); }
    /// Drops the result shown; shows the next or, with none left, leaves the stack.
    void CloseCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_top_title", &PopRankResult::lb_top_title)
            .Add("lb_left_title", &PopRankResult::lb_left_title)
            .Add("spr_left_icon", &PopRankResult::spr_left_icon)
            .Add("lb_rank", &PopRankResult::lb_rank)
            .Add("lb_rank_percent", &PopRankResult::lb_rank_percent, engine::Optional("no step writes it"))
            .Add("lb_right_title", &PopRankResult::lb_right_title)
            .Add("reward_slots", &PopRankResult::reward_slots)
            .Add("grid_reward", &PopRankResult::grid_reward);
    }
};
