#pragma once
// The season information cells: one cell a tier grade (its icon and one row a tier of
// the grade), each tier row with its name, lowest score, tier reward and season reward,
// and a mark over the tier reward of the tiers at or past the player's highest one.

#include "ui/UIReuseGrid.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PvpTierDB;
namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One tier of a grade in the season information.
class PVPSlot_SeasonInfo_Tier : public engine::Component {
public:
    engine::Handle<engine::Label> lb_tier_name;
    engine::Handle<engine::Label> lb_tier_min_score;
    engine::Handle<engine::GameObject> trf_tier_reward;
    engine::Handle<engine::GameObject> trf_season_reward;
    engine::Handle<engine::GameObject> obj_get_tier_reward;
    engine::Handle<engine::Sprite> spr_get_tier_reward;
    const PvpTierDB* cPvpTierDB = nullptr;

    /// Shows the tier of that id; an id without a row (-1 among them) hides the row.
    void SetData(std::int32_t tier_id);
    void RefreshUI();
    void RefreshUI_TierReward();
    void RefreshUI_SeasonReward();

    /// Fills the reward cells under `grid` in order, "portrate" rewards first, then every
    /// other kind but "~"; a child without a reward cell drops its reward, the cells left
    /// over are emptied. Returns the number of rewards placed.
    static std::int32_t FillRewards(engine::GameObject& grid, const std::vector<std::string>& types,
                                    const std::vector<std::string>& values);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_tier_name", &PVPSlot_SeasonInfo_Tier::lb_tier_name)
            .Add("lb_tier_min_score", &PVPSlot_SeasonInfo_Tier::lb_tier_min_score)
            .Add("trf_tier_reward", &PVPSlot_SeasonInfo_Tier::trf_tier_reward)
            .Add("trf_season_reward", &PVPSlot_SeasonInfo_Tier::trf_season_reward)
            .Add("obj_get_tier_reward", &PVPSlot_SeasonInfo_Tier::obj_get_tier_reward)
            .Add("spr_get_tier_reward", &PVPSlot_SeasonInfo_Tier::spr_get_tier_reward);
    }
};

/// One tier grade of the season information: its icon and its tiers.
class PVPSlot_SeasonInfo : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::GameObject> trf_tier_grade_icon;
    engine::Handle<engine::GameObject> trf_tier_slot;
    std::int32_t idx_tier_grade = 0;
    std::function<void(PVPSlot_SeasonInfo&, std::int32_t)> action_on_update;

    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetAction_OnUpdate(std::function<void(PVPSlot_SeasonInfo&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void SetData(std::int32_t tier_grade);
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("trf_tier_grade_icon", &PVPSlot_SeasonInfo::trf_tier_grade_icon)
            .Add("trf_tier_slot", &PVPSlot_SeasonInfo::trf_tier_slot);
    }
};
