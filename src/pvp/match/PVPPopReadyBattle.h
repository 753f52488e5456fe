#pragma once
// The ready screen between the opponent's choice and the match: a panel per player, both
// camps built on the arena behind, the three PVP loadout screens (after a change the own
// account is read back from the server and the own camp rebuilt), the opponent's detail,
// and the start: one "VHPvp/StartPvp", whose reply plays the intro and hands the match to
// the scene manager.

#include "engine/Signal.h"
#include "engine/template/ChildLookups.h"
#include "pvp/match/PVPPopupBase.h"

#include <cstdint>
#include <functional>
#include <memory>

struct PVPLoadoutHooks;
class PVPPopEquip;
class PVPPopFriend;
class PVPPopSkill;
class PVPSlot_ReadyBattle_UserInfo;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;
struct T_WEB_PVP_START_PVP;
namespace engine {
class ParticleSystem;
}

class PVPPopReadyBattle : public PVPPopupBase {
public:
    enum class E_UI_Type_SubPop : std::int32_t { EQUIP = 0, FRIEND = 1, SKILL = 2, ENUMMAX = 3 };
    static constexpr float kMoveSeconds = 0.7f;

    engine::Handle<PVPSlot_ReadyBattle_UserInfo> cSlot_userInfo_player, cSlot_userInfo_opponent;
    engine::Handle<engine::GameObject> trf_bg, trf_button, trf_btn_opponent_user_info, trf_btn_start_battle;
    engine::Handle<engine::ParticleSystem> particle_start_battle;
    /// Set from the start until the battle begins: the loadout screens, the opponent
    /// detail and a second start are refused meanwhile.
    bool is_click_start_battle = false;
    engine::Handle<PVPPopEquip> cPopEquip;
    engine::Handle<PVPPopFriend> cPopFriend;
    engine::Handle<PVPPopSkill> cPopSkill;
    /// The loadout screen's closing step, kept while the own account reloads.
    std::function<void()> callback_change_player_equipped;

    void InitLink() override;
    void RefreshUI() override {}
    void OpenUI();
    void OpenSubPop(E_UI_Type_SubPop e_type);
    void OnClick_OpponentUserInfo();
    /// Sends "VHPvp/StartPvp" for the stored opponent, once.
    void OnClick_StartBattle();
    void CallbackPvpStartPvp(const T_WEB_PVP_START_PVP& rdata);
    /// A second after the start reply: the screen closes and the battle HUD shows.
    void StartBattle();
    void OnClick_Close() override;
    /// Hides everything but the loadout screens, or shows it again with the moves.
    void SetHide(bool isHide);
    /// Reloads the own account and then runs `close`; a reload in flight drops the call.
    void ChangePlayerEquipped(std::function<void()> close);
    /// Gives a loadout screen this screen's two actions: hiding its content while the
    /// loadout screen is open, and the reload after a change.
    void OwnLoadout(PVPLoadoutHooks& loadout);
    void CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata);
    /// Redraws the opponent's panel from the stored opponent.
    void ChangeOpponentInfo();
    void OpenPosition();
    void OpenAnimation(float seconds);
    void ClosePosition();
    void CloseAnimation(float seconds);

    static void DeclareMethods(engine::MethodTable& table);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Button/Grid/EQUIP")
            .Below("Button/Grid/FRIEND")
            .Below("Button/Grid/SKILL")
            .Below("PlayerInfo")
            .Below("OpponentInfo")
            .Below("BackGround")
            .Below("Button/Grid/BtnClose")
            .Below("Button/BtnOpponentUserInfo")
            .Below("BtnStartBattle/light")
            .Below("SubPop/PVPPopEquip")
            .Below("SubPop/PVPPopFriend")
            .Below("SubPop/PVPPopSkill");
    }

private:
    /// The moving parts to their in-view or out-of-view places: at once for no seconds,
    /// else tweened with the panels and the start button.
    void Slide(bool inView, float seconds);
    void OnClick_SubPop(std::int32_t type) { OpenSubPop(static_cast<E_UI_Type_SubPop>(type)); }
    /// Watches for a failed reload (shared so the component stays copyable; only a live
    /// screen connects it).
    std::shared_ptr<engine::Connection> reloadFailed_;
};
