#include "app/lobby/LobbyScene.h"

#include "app/Loading.h"
#include "app/MainScene.h"
#include "app/PreLoader.h"
#include "app/OpenToolTip.h"
#include "app/PopReboot.h"
#include "screens/companions/CompanionTypes.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/PopQuest.h"
#include "screens/equipment/PopResult.h"
#include "screens/shop/ShopViewers.h"
#include "screens/hero/PopSelectingHeroName.h"
#include "app/VHCapture.h"
#include "app/VHWebView.h"
#include "battle/GameManager.h"
#include "skills/AttackShot.h"
#include "engine/render/Renderers.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildTemplateTypes.h"
#include "app/EquipLinksInstall.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/TitleSlotItem.h"
#include "screens/dungeon/DungeonTemplateTypes.h"
#include "screens/relics/CollectionCards.h"
#include "screens/relics/EquipSetItem.h"
#include "screens/relics/PopCollection.h"
#include "screens/relics/PopRelic.h"
#include "screens/relics/RelicTypes.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/social/SocialTypes.h"
#include "ui/ServerMessageSlot.h"
#include "ui/BackgroundManager.h"
#include "ui/BackgroundPlay.h"
#include "ui/GenericItemSlot.h"
#include "ui/UiWidgetTypes.h"
#include "app/lobby/TimeBackground.h"
#include "ui/InterfaceAnim.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopAskConfirm.h"
#include "screens/hero/PopDecision.h"
#include "ui/PopExit.h"
#include "ui/PopSubFunc.h"
#include "ui/PopSubOk.h"
#include "ui/PopUserCode.h"
#include "app/ShopLinksInstall.h"
#include "app/PopupManager.h"
#include "app/UI_MenuButtons.h"
#include "state/OpenObserver.h"

namespace lobby {

void RegisterSettingsTemplateTypes(); // app/SettingsTemplateTypes.cpp

void RegisterLobbyTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        engine::RegisterEngineTemplateTypes();
        guild::RegisterGuildTemplateTypes();
        // The skill screen reads the cool time off the hero skill templates.
        RegisterSkillTemplateTypes();
        TemplateTypes::Register<MainScene>();
        TemplateTypes::Register<PreLoader>();
        TemplateTypes::Register<PopupManager>();
        TemplateTypes::Register<UI_MenuButtons>();
        TemplateTypes::Register<OpenObserver>();
        TemplateTypes::Register<BackgroundManager>();
        TemplateTypes::Register<BackgroundPlay>();
        TemplateTypes::Register<CustomHSVColor>();
        TemplateTypes::Register<UITextureGradientChangable>();
        TemplateTypes::Register<LineMsg>();
        TemplateTypes::Register<PopAnimCtrl>();
        TemplateTypes::Register<Loading>();
        TemplateTypes::Register<PopReboot>();
        TemplateTypes::Register<VHWebView>();
        RegisterSettingsTemplateTypes();
        TemplateTypes::Register<UI_SetCostume>();
        TemplateTypes::Register<HeroPlay>();
        TemplateTypes::Register<VehiclePlay>();
        TemplateTypes::Register<PopHeroInfo>();
        TemplateTypes::Register<TitleSlotItem>();
        // The lobby's full screens and dialogs.
        TemplateTypes::Register<PopBase>();
        app::RegisterEquipTypes();
        TemplateTypes::Register<PopSkill>();
        TemplateTypes::Register<PopOpenSkill>();
        TemplateTypes::Register<SlotHeroSkill>();
        TemplateTypes::Register<PopBox>();
        TemplateTypes::Register<PopZone>();
        TemplateTypes::Register<PopRandomBox>();
        TemplateTypes::Register<PopMessageBox>();
        TemplateTypes::Register<ServerMessageSlot>();
        TemplateTypes::Register<PopAttendance>();
        TemplateTypes::Register<PopAlchemy>();
        TemplateTypes::Register<PopRelic>();
        TemplateTypes::Register<PopCollection>();
        TemplateTypes::Register<PopRankResult>();
        TemplateTypes::Register<PopConfirmFunc>();
        TemplateTypes::Register<PopHighGrade>();
        TemplateTypes::Register<PopExtentInven>();
        TemplateTypes::Register<PopUnlock>();
        TemplateTypes::Register<PopOfflineMode>();
        TemplateTypes::Register<PopDungeonResult>();
        TemplateTypes::Register<PopShopBuyPackage>();
        TemplateTypes::Register<PopMultiMatResult>();
        TemplateTypes::Register<PopGetReward>();
        TemplateTypes::Register<PopRefund>();
        TemplateTypes::Register<PopGuide>();
        TemplateTypes::Register<OpenToolTip>();
        TemplateTypes::Register<PopResult>();
        TemplateTypes::Register<FriendIcon>();
        TemplateTypes::Register<PopFriend>();
        TemplateTypes::Register<PopQuest>();
        TemplateTypes::Register<PopExit>();
        TemplateTypes::Register<PopInput>();
        TemplateTypes::Register<PopSelectingHeroName>();
        TemplateTypes::Register<PopSubFunc>();
        TemplateTypes::Register<PopSubOk>();
        TemplateTypes::Register<PopUserCode>();
        TemplateTypes::Register<PopDecision>();
        TemplateTypes::Register<PopAskConfirm>();
        TemplateTypes::Register<GenericItemSlot>();
        RegisterUiWidgetTypes();
        TemplateTypes::Register<InterfaceAnim>();
        TemplateTypes::Register<TimeBackground>();
        social::RegisterSocialTypes();
        app::RegisterShopTypes();
        relics::RegisterRelicTypes();
        companions::RegisterCompanionTypes();
        RegisterDungeonTemplateTypes();
        return true;
    }();
    (void)once;
}

void RegisterMainScene(engine::SceneManager& scenes) {
    RegisterLobbyTypes();
    scenes.Register("MainScene", [](engine::Scene&) {
        auto& library = engine::TemplateLibrary::Of(engine::Engine::Current());
        // The request overlay is its own root, shown while the lobby root binds it.
        engine::GameObject* overlay = library.Instantiate(kConnectingTemplate);
        if (!library.Instantiate(kLobbyTemplate))
            platform::Log::Error(std::string("the lobby template is missing: ") + kLobbyTemplate);
        if (overlay && !VHSendManager::Instance().IsConnecting()) overlay->SetActive(false);
    });
}

} // namespace lobby
