/*
 * Connects the hero and vehicle screens to the lobby in three separate steps: link lambdas, the
 * viewer of another player's hero, and template registration. The lambdas find the lobby through
 * GX::gd at call time, so they need no reinstall when the lobby scene is reloaded. ShowOtherHero
 * is also what the dungeon and guild links call, which keeps the opening of that viewer in one
 * place.
 */
#include "app/wiring/HeroFigureLinksInstall.h"

#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "engine/template/TemplateFields.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/PopRankHeroInfo.h"
#include "screens/hero/PopVehicle.h"
#include "screens/hero/PopVehicleInfo.h"
#include "screens/hero/PopVehicleStat.h"
#include "screens/hero/VehicleCells.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/GX.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopConfirmFunc.h"
#include "ui/SmoothMoveGrid.h"
#include "wire/AccountReplyRecords.h"

namespace app {

namespace {
MainScene* FigureLobby() {
    return GX::gd->GetMainSceneComponent();
}
} // namespace

void InstallHeroFigureLinks() {
    HeroFigureLinks& links = HeroFigureLinks::Current();
    links.setHeroPosition = [](int position) {
        if (MainScene* lobby = FigureLobby()) lobby->SetHeroPosition(position);
    };
    links.setMainHero = [] {
        if (MainScene* lobby = FigureLobby()) lobby->SetMainHero();
    };
    links.setTopData = [] {
        if (MainScene* lobby = FigureLobby()) lobby->SetTopData();
    };
    links.rig = []() -> UI_SetCostume* {
        MainScene* lobby = FigureLobby();
        return lobby ? lobby->ui_setCostume.Get() : nullptr;
    };
    links.confirmPopup = []() -> PopConfirmFunc* {
        MainScene* lobby = FigureLobby();
        PopupManager* registry = lobby ? lobby->pop.Get() : nullptr;
        return registry ? registry->cPopConfirm.Get() : nullptr;
    };
    links.background = []() -> BackgroundManager* {
        MainScene* lobby = FigureLobby();
        return lobby ? lobby->backGroundMgr.Get() : nullptr;
    };
    // Read on each call rather than copied at install, so a later change of the option is seen; no
    // lobby is needed.
    links.notiOptionOn = [] { return NoticeManager::Instance().isNotiOptionOn; };
}

void ShowOtherHero(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
    MainScene* lobby = FigureLobby();
    PopupManager* registry = lobby ? lobby->pop.Get() : nullptr;
    PopRankHeroInfo* viewer = registry ? registry->cPopRankHeroInfo.Get() : nullptr;
    // A null viewer covers three cases: no lobby, no popup registry, or no viewer in the registry.
    if (!viewer || !reply.tbl_user_option_other_info) return;
    // The data goes in before activation, so whatever runs on activation comes after this reply
    // was handed over.
    viewer->SetData(reply);
    viewer->Owner().SetActive(true);
}

// Works on the classes alone: the body reads neither GX::gd nor the links.
void RegisterHeroFigureTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopVehicle>();
    TemplateTypes::Register<PopVehicleInfo>();
    TemplateTypes::Register<PopVehicleStat>();
    TemplateTypes::Register<VehicleSlot>();
    TemplateTypes::Register<VehicleSkillSlot>();
    TemplateTypes::Register<VehicleSkillInfo>();
    TemplateTypes::Register<VehicleChangeSlot>();
    TemplateTypes::Register<PopVehicleRankupResult>();
}

} // namespace app
