/*
 * Registers the component classes that the lobby's templates are made of, and the builder that
 * creates the lobby from them. RegisterMainScene runs the type registration first, then hands the
 * scene manager a lambda that instantiates the request overlay and the lobby root whenever the
 * scene is built. The order inside that lambda matters, because the lobby root looks for the
 * overlay while it is set up.
 */
#include "app/lobby/LobbyScene.h"

#include "app/Loading.h"
#include "app/MainScene.h"
#include "app/OpenToolTip.h"
#include "app/PreLoader.h"
#include "app/PopReboot.h"
#include "app/PopUnlock.h"
#include "app/PopupManager.h"
#include "app/wiring/HeroFigureLinksInstall.h"
#include "app/wiring/ShopLinksInstall.h"
#include "app/UI_MenuButtons.h"
#include "app/VHCapture.h"
#include "app/VHWebView.h"
#include "app/lobby/PopZone.h"
#include "app/lobby/TimeBackground.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/companions/CompanionScreenTypes.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopQuest.h"
#include "screens/equipment/PopEquipView.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopConfirmFunc.h"
#include "screens/dungeon/AdventureMap.h"
#include "screens/dungeon/DungeonTemplateTypes.h"
#include "screens/equipment/EquipmentScreenTypes.h"
#include "screens/equipment/EquippedSlot_avatar.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEnhanceMoveResult.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopMaterial.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildTemplateTypes.h"
#include "screens/guild/PopGuildFields.h"
#include "screens/hero/HeroScreenTypes.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/relics/CollectionCards.h"
#include "screens/relics/EquipSetItem.h"
#include "screens/relics/PopCollection.h"
#include "screens/relics/PopRelic.h"
#include "screens/relics/RelicTypes.h"
#include "screens/shop/PopBox.h"
#include "screens/social/SocialTypes.h"
#include "skills/AttackShot.h"
#include "state/OpenObserver.h"
#include "ui/BackgroundManager.h"
#include "ui/InterfaceAnim.h"
#include "ui/PopAskConfirm.h"
#include "ui/PopExtentInven.h"
#include "ui/PopGetReward.h"
#include "ui/PopHighGrade.h"
#include "ui/PopMessageBox.h"
#include "ui/PopMultiMatResult.h"
#include "ui/PopSubOk.h"
#include "ui/PopUserCode.h"
#include "ui/ServerMessageSlot.h"
#include "ui/UiTemplateTypes.h"

namespace lobby {

void RegisterSettingsTemplateTypes(); // app/SettingsTemplateTypes.cpp

// The work sits in the initialiser of a function-local static, which the language runs once even
// if several threads arrive together; later calls return at once. A class that a lobby template
// holds has to be registered here or in one of the folder functions called from here, before the
// template is instantiated.
void RegisterLobbyTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        // Each layer and screen folder registers its own classes; the lobby adds its own.
        engine::RegisterEngineTemplateTypes();
        // The folder functions keep the lists next to the classes they name. Classes whose fields
        // refer to the lobby are left out of them and registered one by one below, so those
        // folders need not know the lobby.
        RegisterUiTemplateTypes();
        guild::RegisterGuildTemplateTypes();
        RegisterHeroScreenTypes();
        RegisterEquipmentScreenTypes();
        RegisterCompanionScreenTypes();
        social::RegisterSocialTypes();
        app::RegisterShopTypes();
        app::RegisterHeroFigureTypes();
        relics::RegisterRelicTypes();
        // The board's and the guild screen's fields name the lobby, so they register where the lobby is known.
        TemplateTypes::Register<PopQuest>();
        TemplateTypes::Register<PopGuild>();
        RegisterDungeonTemplateTypes();
        TemplateTypes::Register<PopAuto>(); // its fields name the lobby
        RegisterSettingsTemplateTypes();
        // The skill screen reads the cool time off the hero skill templates.
        RegisterSkillTemplateTypes();
        // The lobby's own classes: the scene root with its loading screen, popup manager, menu
        // buttons, web view and zone picker, among others.
        TemplateTypes::Register<MainScene>();
        TemplateTypes::Register<PreLoader>();
        TemplateTypes::Register<OpenToolTip>();
        TemplateTypes::Register<TimeBackground>();
        TemplateTypes::Register<PopUnlock>();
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
        TemplateTypes::Register<PopCollection>(); // its cards and books: relics::RegisterRelicTypes
        TemplateTypes::Register<PopEquip>(); // its panels: RegisterEquipmentScreenTypes
        TemplateTypes::Register<PopMaterial>(); // its cells: RegisterEquipmentScreenTypes
        // Result and message popups shared by several screens; like the ones above they are
        // registered singly because of what their fields hold.
        TemplateTypes::Register<PopGetReward>();
        TemplateTypes::Register<PopMultiMatResult>();
        TemplateTypes::Register<PopSubOk>();
        TemplateTypes::Register<PopMessageBox>();
        TemplateTypes::Register<ServerMessageSlot>();
        return true;
    }();
    (void)once;
}

// Registering the types before the scene means that no build of the scene can run with the lobby's
// classes still unknown to the template library.
void RegisterMainScene(engine::SceneManager& scenes) {
    RegisterLobbyTypes();
    scenes.Register("MainScene", [](engine::Scene&) {
        // The library is looked up from the current engine at each build, so the lambda captures
        // nothing and holds no pointer from the time of registration.
        auto& library = engine::TemplateLibrary::Of(engine::Engine::Current());
        // The request overlay is its own root, shown while the lobby root binds it.
        engine::GameObject* overlay = library.Instantiate(kConnectingTemplate);
        // A missing lobby template is logged by name and the builder carries on, so the scene
        // comes up without its root rather than stopping the program. A missing overlay gives no
        // message; it is only tested for null below.
        if (!library.Instantiate(kLobbyTemplate))
            platform::Log::Error(std::string("the lobby template is missing: ") + kLobbyTemplate);
        // Hiding has to wait until the lobby root exists, since the root binds the overlay while
        // it is still shown. If a request is already under way, the overlay stays visible.
        if (overlay && !VHSendManager::Instance().IsConnecting()) overlay->SetActive(false);
    });
}

} // namespace lobby
