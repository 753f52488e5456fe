/*
 * Fills the stage's shared screen table with callbacks that open the client's popups, banner and
 * loading screen. Each screen callback receives the HUD and reads the wanted screen from its
 * fields when called, so nothing is held between calls and a HUD without that screen is left
 * alone. Some callbacks return a bool, which lets the stage tell whether the screen was there or
 * is open. Installing only assigns the slots, so a second call leaves the same table; the template
 * types are registered later, when the stage runs that slot.
 */
#include "app/wiring/StageScreensInstall.h"

#include "app/Loading.h"
#include "app/PopReboot.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/StageScreens.h"
#include "battle/UIManager.h"
#include "engine/template/TemplateFields.h"
#include "screens/content/ClearReward.h"
#include "screens/content/AdsGamespeed.h"
#include "screens/content/PopBuff.h"
#include "screens/content/PopClear.h"
#include "screens/dungeon/DungeonTemplateTypes.h"
#include "screens/dungeon/PopContinue.h"
#include "screens/hero/PopStatDecreaseHelp.h"
#include "ui/PartialUIMysteryBoxDesc.h"

#include <utility>

namespace app {

void InstallStageScreens() {
    StageScreens& screens = StageScreens::Current();
    // The HUD names these screens in its fields, so it is registered with them.
    screens.RegisterTemplateTypes = [] {
        engine::TemplateTypes::Register<UIManager>();
        engine::TemplateTypes::Register<ClearReward>();
        engine::TemplateTypes::Register<PopBuff>();
        RegisterGamespeedTemplateTypes();
        engine::TemplateTypes::Register<PopClear>();
        engine::TemplateTypes::Register<PopStatDecreaseHelp>();
        engine::TemplateTypes::Register<PopReboot>();
        engine::TemplateTypes::Register<Loading>();
        RegisterDungeonStageTemplateTypes();
    };
    screens.UpdateGamespeed = [](UIManager& hud) {
        if (PartialUIAdsGamespeed* toggle = hud.cPartialUIAdsGamespeed.Get()) toggle->Update_gamespeed();
    };
    screens.OpenStatDecreaseHelp = [](UIManager& hud) {
        if (PopStatDecreaseHelp* help = hud.cPopStatDecreaseHelp.Get()) help->OpenUI();
    };
    screens.OpenDungeonRevive = [](UIManager& hud) {
        // This field holds a plain object, not the component, so PopContinue has to be looked up
        // on it; either step can give null.
        engine::GameObject* object = hud.cPopContinue.Get();
        PopContinue* offer = object ? object->GetComponent<PopContinue>() : nullptr;
        if (offer) offer->OpenUI();
        // True means the offer was opened. False tells the caller that no revive choice will come
        // from this screen.
        return offer != nullptr;
    };
    screens.OpenTowerClear = [](UIManager& hud, std::function<void()> next, std::function<void()> replay,
                                std::function<void()> exit, std::string zoneId,
                                std::shared_ptr<UIDungeonResult> result, bool lackOfHeroPoint, bool free) {
        // The callbacks, zone id and result arrive by value and are moved on to the popup. Without
        // a popup they are dropped, and this slot runs none of the three callbacks.
        if (PopClear* popup = hud.cPopClear.Get())
            popup->OpenUI(std::move(next), std::move(replay), std::move(exit), std::move(zoneId), std::move(result),
                          lackOfHeroPoint, free);
    };
    screens.ShowClearReward = [](UIManager& hud, std::int64_t exp, std::int64_t gold, std::int64_t expPlus,
                                 std::int64_t goldPlus, std::int32_t honorCoin) {
        if (ClearReward* banner = hud.cClearReward.Get()) {
            // The amounts go in before Show, so the banner does not appear with those of an
            // earlier clear.
            banner->SetData(exp, gold, expPlus, goldPlus, honorCoin);
            banner->Show();
        }
    };
    screens.OpenMysteryBoxOffer = [](UIManager& hud, const MysteryBoxDB* box) {
        if (PopBuff* offer = hud.cPopBuff.Get()) offer->OpenUI(box);
    };
    screens.LoadSceneBehindLoading = [](UIManager& hud, const std::string& scene, int backdrop) {
        Loading* loading = hud.cLoading.Get();
        if (loading) loading->LoadLevelWithEmptyScene(scene, backdrop);
        // False means no load was started here, so the caller still has the scene change to deal
        // with.
        return loading != nullptr;
    };
    screens.OpenErrorPopup = [](UIManager& hud, const std::string& title, const std::string& content,
                                VHDEFINE::EWebErrorLevel level) {
        if (PopReboot* popup = hud.cPopReboot.Get()) popup->SetAndOpenPopUp(title, content, level);
    };
    screens.ErrorPopupOpen = [](const UIManager& hud) {
        const PopReboot* popup = hud.cPopReboot.Get();
        // A HUD without the popup counts as having none open.
        return popup && popup->isOpen;
    };
}

} // namespace app
