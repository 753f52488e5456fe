/*
 * Joins the separately built layers of the client to one engine. InstallClient first fills the
 * link and hook tables between layers, then registers component types, then scene builders, and
 * last adds two engine callbacks. The builders look up their template when a scene is built, so
 * the types must be known before a scene loads. Types and links are registered without reference
 * to an engine, while scenes and callbacks belong to the engine passed in.
 */
#include "app/AppRuntime.h"

#include "app/AppLog.h"
#include "data/LangMgr.h"
#include "app/Loading.h"
#include "app/LogoScene.h"
#include "app/MainScene.h"
#include "app/wiring/CompanionLinksInstall.h"
#include "app/wiring/EquipLinksInstall.h"
#include "app/wiring/GuildLinksInstall.h"
#include "app/wiring/HeroFigureLinksInstall.h"
#include "app/wiring/HeroLinksInstall.h"
#include "app/wiring/DungeonLinksInstall.h"
#include "app/wiring/NetHooksInstall.h"
#include "app/PopReboot.h"
#include "app/PreLoader.h"
#include "app/wiring/SceneLinksInstall.h"
#include "app/wiring/SocialLinksInstall.h"
#include "app/wiring/ShopLinksInstall.h"
#include "app/wiring/RelicLinksInstall.h"
#include "app/wiring/StageScreensInstall.h"
#include "battle/ResourcePool.h"
#include "data/DataConnectorManager.h"
#include "app/TitlePopups.h"
#include "app/TitleScene.h"
#include "app/wiring/UiHooksInstall.h"
#include "app/lobby/LobbyScene.h"
#include "engine/Engine.h"
#include "engine/TouchRouter.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "net/AccountSyncInstall.h"
#include "pvp/match/PvpMatchInstall.h"
#include "skills/SkillEffectInstall.h"
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DevtoolsInstall.h"
#endif
#include "ui/VisualEffectTypes.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"

namespace app {
namespace {

/// The client's hooks into one engine: the per-frame delivery of the phone
/// services' results and the progress line of every scene load.
struct ClientHooks {
    // Set once the two connections below are made, so a repeated install does not connect them
    // again.
    bool installed = false;
    engine::Connection delivery;
    engine::Connection sceneLoaded;
};

} // namespace

// Takes in the engine's own component types too, so a caller needs this one call before building
// the start-up templates. A new component class held by those templates needs a line here or in
// one of the two grouped registrations at the end.
void RegisterAppTemplateTypes() {
    using engine::TemplateTypes;
    engine::RegisterEngineTemplateTypes();
    TemplateTypes::Register<LogoScene>();
    TemplateTypes::Register<PermissionManager>();
    TemplateTypes::Register<DataConnectorManager>();
    TemplateTypes::Register<TitleScene>();
    TemplateTypes::Register<PopAgree>();
    TemplateTypes::Register<PopNotice>();
    TemplateTypes::Register<PopNoticeServer>();
    TemplateTypes::Register<PopServerClosing>();
    TemplateTypes::Register<ServerListSlot>();
    TemplateTypes::Register<PopReboot>();
    TemplateTypes::Register<PreLoader>();
    TemplateTypes::Register<Loading>();
    TemplateTypes::Register<LoadingScene>();
    TemplateTypes::Register<PRolling>();
    TemplateTypes::Register<ResourcePool>();
    TemplateTypes::Register<PreloadCashe>();
    TemplateTypes::Register<PUILang>();
    TemplateTypes::Register<LineMsg>();
    TemplateTypes::Register<PopAnimCtrl>();
    RegisterVisualEffectTypes();
    lobby::RegisterLobbyTypes();
}

const std::vector<std::string>& SceneNames() {
    // Built on first use and kept for the whole process, so the returned reference stays valid.
    static const std::vector<std::string> names{"LogoScene", "TitleScene", "LoadingScene",
                                                "MainScene", "GameScene",  "PVPScene"};
    return names;
}

void RegisterTemplateScene(engine::Engine& engine, const std::string& name, const std::string& path) {
    // The builder holds its own copy of the path, because the string RegisterScenes passes lasts
    // for one loop pass only. The engine is reached through the scene instead of being captured.
    engine.GetScenes().Register(name, [path](engine::Scene& scene) {
        auto& library = engine::TemplateLibrary::Of(scene.GetEngine());
        // A template that yields no object is logged and not thrown, so the scene load goes on
        // without it.
        if (!library.Instantiate(path)) platform::Log::Error("scene template \"" + path + "\" is empty");
    });
}

void RegisterScenes(engine::Engine& engine) {
    auto& scenes = engine.GetScenes();
    for (const auto& name : SceneNames()) {
        const std::string path = "Scenes/" + name;
        // A name without a template file is skipped silently. For "LogoScene" the check is for
        // "Scenes/LogoScene.json", while the builder gets "Scenes/LogoScene" without the
        // extension.
        if (engine.GetResources().Exists(path + ".json")) RegisterTemplateScene(engine, name, path);
    }
    // The lobby is built from its own templates.
    lobby::RegisterMainScene(scenes);
}

void InstallClient(engine::Engine& engine) {
    InstallNetHooks();
    InstallSceneLinks();
    net::InstallAccountSync();
    InstallUiHooks();
    InstallStageScreens();
    InstallSocialLinks();
    InstallGuildLobbyLinks();
    InstallShopLinks();
    InstallEquipLinks();
    InstallRelicLinks();
    InstallHeroLinks();
    InstallCompanionLinks();
    InstallDungeonLinks();
    InstallHeroFigureLinks();
    InstallPvpMatchHooks();
    InstallSkillEffectAppliers(); // also run by the skills' registration, which runs once a process
    RegisterAppTemplateTypes();
    RegisterScenes(engine);
    engine::TouchRouter::Install(engine); // screen touches reach the widgets and the field under them
#if defined(VH_DEVELOPER_REQUESTS)
    devtools::RegisterDevtoolsTemplateTypes();
    devtools::RegisterToolScenes(engine);
#endif
    // The flag is kept with the engine, so a second call on the same engine repeats the
    // registrations above but stops here. Without that, two installs would deliver the phone
    // results twice a frame and report each scene load twice.
    auto& hooks = engine.Service<ClientHooks>();
    if (hooks.installed) return;
    hooks.installed = true;
    // Runs before the update phase, so components see the results in the same frame. The current
    // services are looked up on every frame, not captured once.
    hooks.delivery = engine.AddFrameHook(engine::FramePhase::BeforeUpdate,
                                         [] { platform::PhoneServices::Current().DeliverPending(); });
    hooks.sceneLoaded =
        engine.GetScenes().onLoaded.Connect([](engine::Scene& scene) { Progress("scene " + scene.Name()); });
}

} // namespace app
