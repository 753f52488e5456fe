#pragma once
// The PVP season reward: shown on entry while an ended season's reward waits. It collects
// the reward from the server, shows the player's final tier, rank and score with the
// goods received, and its OK reloads the PVP data before it closes. It shares its layout
// with the lobby's ranking-result popup, whose component it removes.

#include "engine/template/ChildLookups.h"
#include "pvp/match/PVPPopupBase.h"

#include "engine/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PvpUserRankingInfo;
struct T_WEB_PVP_GET_PVP_DATA;
struct T_WEB_PVP_SEASON_REWARD;
namespace engine {
class Label;
class ParticleSystem;
} // namespace engine

class PVPPopSeasonReward : public PVPPopupBase {
public:
    engine::Handle<engine::Label> lb_title_name;
    engine::Handle<engine::Label> lb_endTier_title;
    engine::Handle<engine::Label> lb_ranking;
    engine::Handle<engine::Label> lb_tier_name_and_score;
    engine::Handle<engine::GameObject> obj_main_scene_user_tier;
    engine::Handle<engine::GameObject> trf_tier_icon;
    engine::Handle<engine::GameObject> trf_reward;
    engine::Handle<engine::ParticleSystem> particle_reward;
    /// The final standing from the reward reply; null until it arrives.
    std::shared_ptr<PvpUserRankingInfo> user_ranking_info;
    /// The goods the reward added; empty until the reply arrives.
    std::optional<std::vector<std::string>> add_goods;

    void InitLink() override;
    /// Collects the reward while the server says one waits; otherwise nothing.
    void OpenUI();
    void ResetData();
    void CallbackPvpSeasonReward(const T_WEB_PVP_SEASON_REWARD& rdata);
    void RefreshUI() override;
    /// Reloads the PVP data and closes on its reply (refused while input waits).
    void OnClick_Close() override;
    void CallbackPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA& rdata);

    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("spr_title/Label")
            .Below("left/spr_title/Label")
            .Below("left/rank/rank")
            .Below("left/rank/rank (1)")
            .Below("left/spr_icon")
            .Below("left/PvpTierIcon")
            .Below("right/tr_reward")
            .Below("right/light_box")
            .Below("Btn_OK");
    }
    static void DeclareMethods(engine::MethodTable& table);

private:
    void SendSeasonReward();
};
