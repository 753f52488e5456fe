#pragma once
// The result of a PVP match: the win or loss art, the score before counting to the
// score after with the difference, the tier icon before and after, the match's reward
// goods, and the tier-reward panel when the server paid a tier reward. OK asks the
// server for fresh lobby data and returns the scene to the lobby.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/render/Renderers.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

class PVPUIManager;
class PvpUserRankingInfo;
struct PvpTierDB;
struct RelicDB;
struct T_WEB_PVP_FINISH_PVP;
struct T_WEB_PVP_GET_PVP_DATA;
namespace engine {
class Panel;
} // namespace engine
namespace GameType {
enum class E_PVPResultStatus : std::int32_t;
}

/// A reward cell: a material icon with its amount, or the relic icon of a portrait.
class PVPSlot_Reward : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_value;
    std::string str_type;
    std::string str_value;
    const RelicDB* cRelicDB = nullptr;

    void SetData(const std::string& type, const std::string& value);
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PVPSlot_Reward::spr_icon).Add("lb_value", &PVPSlot_Reward::lb_value);
    }
};

/// The panel of a tier reward paid now, opened over the result.
class PVPBattleUI_TierReward : public engine::Component {
public:
    engine::Handle<PVPUIManager> cUIManager;
    engine::Handle<engine::GameObject> trf_body;
    engine::Handle<engine::Sprite> spr_tier_icon;
    engine::Handle<engine::Label> lb_tier_name;
    engine::Handle<engine::GameObject> grid_tierReward;
    engine::Handle<engine::ParticleSystem> particle_reward;
    const PvpTierDB* cPvpTierDB = nullptr;
    bool is_animation = false;
    bool isInit = false;

    void Init(PVPUIManager* manager);
    void InitLink();
    void OpenUI(std::int32_t tier_id);
    void RefreshUI();
    void OpenAnimation();
    void CloseAnimation();
    void OnClick_Close();
    void CloseUI();
    static void DeclareMethods(engine::MethodTable& table);
    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Body/spr_tier_icon")
            .Below("Body/lb_tier_name")
            .Below("Body/BtnOK");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("grid_tierReward", &PVPBattleUI_TierReward::grid_tierReward)
            .Add("particle_reward", &PVPBattleUI_TierReward::particle_reward);
    }
};

class PVPBattleUI_PvpResult : public engine::Component {
public:
    PVPBattleUI_PvpResult();
    PVPBattleUI_PvpResult(const PVPBattleUI_PvpResult&);

    engine::Handle<PVPUIManager> cUIManager;
    engine::Handle<engine::Panel> panel_body;
    engine::Handle<engine::GameObject> obj_win, obj_lose;
    engine::Handle<engine::ParticleSystem> particle_win, particle_lose;
    engine::Handle<engine::Label> lb_score;
    engine::Handle<engine::Label> lb_add_score;
    engine::Handle<engine::GameObject> trf_reward;
    engine::Handle<engine::GameObject> trf_tier_icon;
    engine::Handle<engine::GameObject> obj_before_tier;
    engine::Handle<engine::ParticleSystem> particle_before_tier;
    engine::Handle<engine::GameObject> obj_after_tier;
    engine::Handle<engine::ParticleSystem> particle_after_tier;
    std::int32_t pvp_tier_reward_flag = 0;
    engine::Handle<engine::Widget> widget_btn_ok;
    std::string snd_ok;
    engine::Handle<PVPBattleUI_TierReward> cPvpTierReward;
    std::shared_ptr<PvpUserRankingInfo> cPvpUserRankingInfo_BeforeBattle;
    bool is_play_ani = false;
    bool isInit = false;

    void Init(PVPUIManager* manager);
    void InitLink();
    void OpenUI(GameType::E_PVPResultStatus status);
    void SetPvpReusltData(const T_WEB_PVP_FINISH_PVP& rdata);
    void OnClick_OK();
    void CallbackPvpGetPvpData(const T_WEB_PVP_GET_PVP_DATA& rdata);
    void SetResultPanelAlpha(bool isHide, float time);
    engine::Routine CorPanelAlpha(bool isHide, float time);
    engine::Routine CorAlphaBtnOk(float time);
    void PanelAlphaEnd();
    void RefreshUI_Score();
    void RefreshUI_BeforeTier();
    void RefreshUI_AfterTier();
    void ResetParticle();
    void CloseUI();

    /// The difference label of a score change: empty, red "-n" or green "+n".
    [[nodiscard]] static std::string ScoreDifferenceText(std::int32_t before, std::int32_t after);

    static void DeclareMethods(engine::MethodTable& table);
    /// The children the result links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Tier/*/light")
            .Below("Tier/*/lb_name")
            .Below("Win/light_box")
            .Below("Lose/light_box")
            .Below("lb_score/lb_add_score")
            .Below("Reward")
            .Below("Tier")
            .Below("BtnOK/widget")
            .Below("PvpTierReward");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("snd_ok", &PVPBattleUI_PvpResult::snd_ok);
    }

private:
    std::int32_t beforeScore_ = 0, afterScore_ = 0;
    std::int32_t beforeTier_ = 0, afterTier_ = 0;
};
