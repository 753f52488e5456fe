#pragma once
// The PVP battle HUD: both players' names, tier icons and win streaks, the limit time,
// the heroes' HP bars, one cell per companion of each side, the countdown that starts
// the battle, the give-up panel behind the back key and the hand-over to the result.
// It draws only; the match rules are the scene manager's and the camps'.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"

#include <array>
#include <cstdint>
#include <string>

class PVPBattleUI_PvpResult;
class PVPSlot_Friend_HpBar;
class PVPUIManager;
struct T_WEB_PVP_FINISH_PVP;
namespace engine {
class Grid;
class Label;
class ParticleSystem;
class Sprite;
} // namespace engine
namespace GameType {
enum class E_PVPResultStatus : std::int32_t;
}

/// The give-up panel: Yes ends the match as lost, No resumes it.
class PVPBattleUI_GiveUp : public engine::Component {
public:
    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("BtnYes")
            .Below("BtnNo");
    }
    engine::Handle<PVPUIManager> cUIManager;
    bool isInit = false;

    void Init(PVPUIManager* manager);
    void InitLink();
    void OpenUI();
    void CloseUI();
    void OnClick_Yes();
    void OnClick_No();
    static void DeclareMethods(engine::MethodTable& table);
};

class PVPBattleUI : public engine::Component {
public:
    PVPBattleUI();
    PVPBattleUI(const PVPBattleUI&);

    /// Seconds of game time the countdown counts (at scale 1.2: 2.5 real seconds).
    static constexpr float kCountDown = 3.0f;
    static constexpr float kCountDownScale = 1.2f;

    engine::Handle<PVPUIManager> cUIManager;
    engine::Handle<engine::Label> lb_time;
    engine::Handle<engine::Label> lb_player_hp;
    engine::Handle<engine::Sprite> spr_player_hp_fg;
    engine::Handle<engine::Label> lb_player_name;
    engine::Handle<engine::Sprite> spr_player_tier_icon;
    engine::Handle<engine::Label> lb_player_continue_record;
    engine::Handle<engine::Grid> table_player_name;
    engine::Handle<engine::Label> lb_opponent_hp;
    engine::Handle<engine::Sprite> spr_opponent_hp_fg;
    engine::Handle<engine::Label> lb_opponent_name;
    engine::Handle<engine::Sprite> spr_opponent_tier_icon;
    engine::Handle<engine::Label> lb_opponent_continue_record;
    engine::Handle<engine::Grid> table_opponent_name;
    engine::Handle<engine::GameObject> trf_player_friends, trf_opponent_friends;
    std::array<engine::Handle<engine::ParticleSystem>, 3> particle_count_down{};
    engine::Handle<engine::ParticleSystem> particle_count_fight;
    engine::Handle<PVPBattleUI_PvpResult> cPVPResult;
    engine::Handle<PVPBattleUI_GiveUp> cPVPGiveUp;
    std::string snd_count_3, snd_count_2, snd_count_1, snd_count_fight;
    bool isInit = false;

    void Init(PVPUIManager* manager);
    void InitLink();
    void ReadyBattle();
    void ResetGame();
    void StartCountDown();
    engine::Routine CorCountDown(float time);
    void CountDownEnd();
    void RefreshUI_PVP_Limit_Time(float limit_time);
    /// dir 1 draws the player's bar, any other the opponent's; a negative HP draws 0.
    void SetHeroHpBar(std::int64_t health, std::int64_t max_health, std::int32_t dir);
    [[nodiscard]] PVPSlot_Friend_HpBar* GetFriendHpBar(bool isUser, std::int32_t friend_index) const;
    void RefreshFriendHpBar(bool isUser);
    void ClearFriendHpBar(bool isUser);
    void OpenPvpResult(GameType::E_PVPResultStatus status);
    engine::Routine CorOpenResult(float time, T_WEB_PVP_FINISH_PVP rdata);
    void SetPvpResultData(const T_WEB_PVP_FINISH_PVP& rdata);
    void OnClick_Exit_GiveUp();
    void OnClick_Exit_Result();
    void SetHide(bool isHide);

    /// The limit time as the HUD writes it: at least two integer digits, two decimals,
    /// 0 for a time below 0.
    [[nodiscard]] static std::string FormatLimitTime(float limit_time);

    /// The children the HUD links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Time/lb_time")
            .Below("PlayerHealth/lb_health")
            .Below("PlayerHealth/spr_fg")
            .Below("PlayerHealth/Name/Info/lb_user_name")
            .Below("PlayerHealth/Name/lb_record")
            .Below("OpponentHealth/lb_health")
            .Below("OpponentHealth/spr_fg")
            .Below("OpponentHealth/Name/Info/lb_user_name")
            .Below("OpponentHealth/Name/lb_record")
            .Below("PlayerFriends")
            .Below("OpponentFriends")
            .Below("CountDown/Nun_1")
            .Below("CountDown/Nun_2")
            .Below("CountDown/Nun_3")
            .Below("CountDown/Fight")
            .Below("PvpResult")
            .Below("PvpGiveUp");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("snd_count_3", &PVPBattleUI::snd_count_3)
            .Add("snd_count_2", &PVPBattleUI::snd_count_2)
            .Add("snd_count_1", &PVPBattleUI::snd_count_1)
            .Add("snd_count_fight", &PVPBattleUI::snd_count_fight);
    }

private:
    void PlaySound(const std::string& clip) const;
};
