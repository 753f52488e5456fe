/*
 * Builds the season information from the tier table. A recycled grade cell gets its index through
 * the update action, asks for one tier id per child row and hands it over. The row then loads its
 * table entry, writes the name and lowest score, and spreads its tier and season rewards over
 * reward cells through the shared FillRewards. The player's highest tier, read from the player
 * data, decides the mark over the tier rewards.
 */
#include "pvp/match/PVPSlot_SeasonInfo.h"

#include "data/GameData.h"
#include "data/tables/RankingTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// Horizontal scale of the mark for each reward placed, so that it widens with the rewards: three
// of them give 1.2.
constexpr float kSeasonMarkScalePerReward = 0.4f;

void SeasonSlotReposition(engine::GameObject* object) {
    if (!object) return;
    if (auto* grid = object->GetComponent<engine::Grid>()) grid->Reposition();
}

} // namespace

// ---- one tier ----------------------------------------------------------------------------------

std::int32_t PVPSlot_SeasonInfo_Tier::FillRewards(engine::GameObject& grid, const std::vector<std::string>& types,
                                                  const std::vector<std::string>& values) {
    std::size_t place = 0;
    std::int32_t placed = 0;
    auto put = [&](std::size_t entry) {
        if (place >= grid.ChildCount()) return;
        PVPSlot_Reward* cell = grid.Child(place)->GetComponent<PVPSlot_Reward>();
        if (!cell) return; // the reward is dropped and the place kept
        // The entry index keeps type and value paired after the reordering; a type beyond the end
        // of the values gets an empty text.
        cell->SetData(types[entry], entry < values.size() ? values[entry] : std::string());
        ++place;
        ++placed;
    };
    // Two passes move the portraits forward and keep the table's order otherwise: "gold",
    // "portrate", "~", "gem" are placed as "portrate", "gold", "gem", and 3 is returned.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] == "portrate") put(i);
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] != "portrate" && types[i] != "~") put(i);
    // Cells are reused between tiers, so the unused ones must be emptied or they would show the
    // rewards of the tier before.
    for (; place < grid.ChildCount(); ++place)
        if (PVPSlot_Reward* cell = grid.Child(place)->GetComponent<PVPSlot_Reward>()) cell->SetData("", "");
    return placed;
}

void PVPSlot_SeasonInfo_Tier::SetData(std::int32_t tier_id) {
    cPvpTierDB = tier_id < 0 ? nullptr : GX::gd->GetPvpTierDB(tier_id);
    if (!cPvpTierDB) {
        Owner().SetActive(false);
        return;
    }
    // Needed because a reused row may have been hidden by an id without a tier.
    Owner().SetActive(true);
    RefreshUI();
}

void PVPSlot_SeasonInfo_Tier::RefreshUI() {
    if (!cPvpTierDB) return;
    if (engine::Label* name = lb_tier_name.Get()) name->SetText(cPvpTierDB->tier_name);
    if (engine::Label* score = lb_tier_min_score.Get()) score->SetText(std::to_string(cPvpTierDB->min_score));
    RefreshUI_TierReward();
    RefreshUI_SeasonReward();
}

void PVPSlot_SeasonInfo_Tier::RefreshUI_TierReward() {
    engine::GameObject* grid = trf_tier_reward.Get();
    if (!grid) return;
    std::vector<std::string> values;
    // Tier reward values are numbers and become text here, the form FillRewards takes; the season
    // reward values are passed on as they stand.
    for (std::int32_t value : cPvpTierDB->tier_reward_value) values.push_back(std::to_string(value));
    const std::int32_t placed = FillRewards(*grid, cPvpTierDB->tier_reward_type, values);
    const std::int32_t high = GX::pd->pvp_high_tier_id;
    bool marked = false;
    // A highest tier of 0 gives no mark, nor does a row without placed rewards. Otherwise ids from
    // the highest upward are marked: with a highest tier of 5, rows 5 and 6 are marked and row 4
    // is not.
    if (placed > 0 && high != 0) {
        marked = cPvpTierDB->tier_id >= high;
        if (engine::Sprite* mark = spr_get_tier_reward.Get()) {
            engine::Vec3 scale = mark->GetTransform().LocalScale();
            scale.x = kSeasonMarkScalePerReward * static_cast<float>(placed);
            mark->GetTransform().SetLocalScale(scale);
        }
    }
    // Set in both directions, so a reused row loses the mark of its former tier.
    if (engine::GameObject* mark = obj_get_tier_reward.Get()) mark->SetActive(marked);
    SeasonSlotReposition(grid);
}

void PVPSlot_SeasonInfo_Tier::RefreshUI_SeasonReward() {
    engine::GameObject* grid = trf_season_reward.Get();
    if (!grid) return;
    FillRewards(*grid, cPvpTierDB->season_reward_type, cPvpTierDB->season_reward_value);
    SeasonSlotReposition(grid);
}

// ---- one grade ---------------------------------------------------------------------------------

void PVPSlot_SeasonInfo::UpdateData(const ReuseCellPtr& CellData) {
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_SeasonInfo::SetData(std::int32_t tier_grade) {
    idx_tier_grade = tier_grade;
    RefreshUI();
}

void PVPSlot_SeasonInfo::RefreshUI() {
    GameData::SetUI_PvpTierGradeIcon(trf_tier_grade_icon.Get(), idx_tier_grade);
    engine::GameObject* tiers = trf_tier_slot.Get();
    if (!tiers) return;
    // A row's place among the children is its tier's index within the grade. Rows whose id finds
    // no table entry hide themselves, so the layout is redone after the loop.
    for (std::size_t i = 0; i < tiers->ChildCount(); ++i)
        if (auto* row = tiers->Child(i)->GetComponent<PVPSlot_SeasonInfo_Tier>())
            row->SetData(GX::gd->GetPvpTierId(idx_tier_grade, static_cast<std::int32_t>(i)));
    SeasonSlotReposition(tiers);
}
