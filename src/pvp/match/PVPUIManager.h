#pragma once
// The root of the PVP scene's interface: the lobby view, the battle HUD, the popup
// manager, the toast, the loading view, the restart popup, the hero model of the
// popups, the door and fade animations and the music. It answers the back key while no
// match runs, swaps the lobby for the HUD, rebuilds the lobby after a match and takes
// the player back to the main scene.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class HeroPlay;
class LineMsg;
class OtherUserInfo;
class PVPAnimController;
class PVPBattleUI;
class PVPGameManager;
class PVPMainUI;
class PVPPopupBase;
class PVPPopupManager;
class PopReboot;
class UI_SetCostume;
namespace engine {
class AudioSource;
class BoneAnimator;
} // namespace engine
namespace GameType {
enum class E_PVP_POP : std::int32_t;
}

class PVPUIManager : public engine::Component {
public:
    PVPUIManager();
    PVPUIManager(const PVPUIManager&);

    engine::Handle<PVPGameManager> PVPGM;
    engine::Handle<PVPPopupManager> cPopupManager;
    engine::Handle<PVPBattleUI> cBattleUI;
    engine::Handle<PVPMainUI> cMainUI;
    engine::Handle<engine::GameObject> ui_set_costume;
    engine::Handle<engine::GameObject> trf_pos_hero;
    engine::Handle<engine::AudioSource> audio_source;
    std::string snd_bgm_lobby;
    std::string snd_bgm_battle;
    std::string snd_door_open;
    /// The restart popup at "Etc/PopReboot"; the start-up's scene links find and keep it.
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<engine::BoneAnimator> Door_animation;
    engine::Handle<engine::GameObject> obj_fade;
    engine::Handle<engine::BoneAnimator> fade_animation;
    engine::Handle<LineMsg> cLineMsg;
    engine::Handle<engine::GameObject> cLoading;
    engine::Handle<PVPAnimController> anim;
    bool isInit = false;

    void Init(PVPGameManager* manager);
    void InitLink();
    void InitChild();
    engine::Routine dooranimationOpen();
    /// The back key while no match runs: the top popup closes, or the exit popup opens.
    void UpdateUIManager();
    void OpenPop(GameType::E_PVP_POP kind, std::shared_ptr<OtherUserInfo> player = nullptr);
    [[nodiscard]] PVPPopupBase* GetPopupBase(GameType::E_PVP_POP kind) const;
    void SetFadeAnimTriggerDelegate(std::function<void(const std::string&)> handler);
    void PlayFadeAnim();
    engine::Routine CorFadeAnim();
    void ChangeBgm_Lobby();
    void ChangeBgn_Battle();
    void SetHideMainUI(bool isHide, bool isOpenAnim);
    void StartBattle();
    void ResetGame();
    void GoMain();
    engine::Routine CoGoMain();
    /// Shows the hero model under `place` with the sort order; with none it goes back
    /// hidden to its home.
    void SetHeroPosition(engine::GameObject* place, std::int32_t sortOrder);
    /// The dresser of the popups' hero model and the model's rig; null when the layout has none.
    [[nodiscard]] UI_SetCostume* UiCostume() const;
    [[nodiscard]] HeroPlay* UiHero() const;
    /// A toast on the scene's line for a second.
    void Toast(const std::string& text) const;

    /// The children the scene's interface links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Etc/PopReboot") // the error-level popup, found by the scene links when not given
            .Below("Popup")
            .Below("PVPBattleUI")
            .Below("PVPMainUI")
            .Below("HeroCostume")
            .Below("pos_hero")
            .Below("Etc/Door_Animation")
            .Below("Etc/FadeAnim/Fade_Animation")
            .Below("Etc/LineMsg")
            .Below("Etc/LoadingAsync");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("snd_bgm_lobby", &PVPUIManager::snd_bgm_lobby)
            .Add("snd_bgm_battle", &PVPUIManager::snd_bgm_battle)
            .Add("snd_door_open", &PVPUIManager::snd_door_open)
            .Add("anim", &PVPUIManager::anim);
    }

private:
    void OnShow() override;
    void PlayBgm(const std::string& clip);
    std::function<void(const std::string&)> fadeTrigger_;
    bool doorOnShow_ = false;
};
