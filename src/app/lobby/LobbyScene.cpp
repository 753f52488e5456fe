#include "app/lobby/LobbyScene.h"

#include "app/Loading.h"
#include "app/MainScene.h"
#include "app/PopReboot.h"
#include "app/PopupManager.h"
#include "app/ShopLinksInstall.h"
#include "app/UI_MenuButtons.h"
#include "app/VHCapture.h"
#include "app/VHWebView.h"
#include "app/lobby/PopZone.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/companions/CompanionScreenTypes.h"
#include "screens/dungeon/DungeonTemplateTypes.h"
#include "screens/equipment/EquipmentScreenTypes.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildTemplateTypes.h"
#include "screens/hero/HeroScreenTypes.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/relics/PopRelic.h"
#include "screens/relics/RelicTypes.h"
#include "screens/shop/PopBox.h"
#include "screens/social/SocialTypes.h"
#include "state/OpenObserver.h"
#include "ui/BackgroundManager.h"
#include "ui/InterfaceAnim.h"
#include "ui/PopAskConfirm.h"
#include "ui/PopExtentInven.h"
#include "ui/PopHighGrade.h"
#include "ui/PopUserCode.h"
#include "ui/UiTemplateTypes.h"

namespace lobby {

void RegisterSettingsTemplateTypes(); // app/SettingsTemplateTypes.cpp

void RegisterLobbyTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        // Each layer and screen folder registers its own classes; the lobby adds its own.
        engine::RegisterEngineTemplateTypes();
        RegisterUiTemplateTypes();
        guild::RegisterGuildTemplateTypes();
        RegisterHeroScreenTypes();
        RegisterEquipmentScreenTypes();
        RegisterCompanionScreenTypes();
        social::RegisterSocialTypes();
        app::RegisterShopTypes();
        relics::RegisterRelicTypes();
        RegisterDungeonTemplateTypes();
        RegisterSettingsTemplateTypes();
        TemplateTypes::Register<MainScene>();
        TemplateTypes::Register<PopupManager>();
        TemplateTypes::Register<UI_MenuButtons>();
        TemplateTypes::Register<OpenObserver>();
        TemplateTypes::Register<Loading>();
        TemplateTypes::Register<PopReboot>();
        TemplateTypes::Register<VHWebView>();
        TemplateTypes::Register<PopZone>();
        // The screens below app whose fields hold the lobby's or the stage's classes.
        TemplateTypes::Register<PopUserCode>();
        TemplateTypes::Register<PopAskConfirm>();
        TemplateTypes::Register<PopBox>();
        TemplateTypes::Register<PopAlchemy>();
        TemplateTypes::Register<PopRelic>();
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
