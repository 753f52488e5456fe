/*
 * Gives the relic screens callbacks for badges, hero level, equipment, the costume rig and the
 * companion detail. Apart from notiOptionOn, they look for a live lobby on each call and do
 * nothing, or return null, without one.
 */
#include "app/wiring/RelicLinksInstall.h"

#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/PopupManager.h"
#include "screens/equipment/PopEquip.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/relics/RelicLinks.h"
#include "state/GX.h"

namespace app {

void InstallRelicLinks() {
    // Assigns the complete struct, so a member not named in this list falls back to its default
    // instead of keeping an earlier value.
    RelicLinks::Current() = RelicLinks{
        .notiOptionOn = [] { return NoticeManager::Instance().isNotiOptionOn; },
        .refreshBadges =
            [] {
                if (!GX::gd->GetMainSceneComponent()) return;
                NoticeManager::Instance().RefreshNoti_Relic();
                NoticeManager::Instance().RefreshNoti_Extraction();
                NoticeManager::Instance().RefreshNoti_Collect();
            },
        .refreshHeroLevel =
            [] {
                if (MainScene* lobby = GX::gd->GetMainSceneComponent()) lobby->SetUIHeroLevel();
            },
        .rebuildEquip =
            [] {
                MainScene* lobby = GX::gd->GetMainSceneComponent();
                // InitEquip runs only when lobby, registry and equipment popup are all present.
                if (PopupManager* pop = lobby ? lobby->pop.Get() : nullptr)
                    if (PopEquip* equip = pop->cPopEquip.Get()) equip->InitEquip();
            },
        .heroRig = []() -> UI_SetCostume* {
            MainScene* lobby = GX::gd->GetMainSceneComponent();
            return lobby ? lobby->ui_setCostume.Get() : nullptr;
        },
        .setHeroPosition =
            [](int position) {
                if (MainScene* lobby = GX::gd->GetMainSceneComponent()) lobby->SetHeroPosition(position);
            },
        .openFriendInfoDetail =
            [](const std::shared_ptr<FriendData>& unit) {
                MainScene* lobby = GX::gd->GetMainSceneComponent();
                // Both flags are fixed to false here, whereas the companion detail's own link
                // passes its skillLock and otherStats through.
                if (PopupManager* pop = lobby ? lobby->pop.Get() : nullptr) pop->OpenPopFriendInfoDetail(unit, false, false);
            },
    };
}

} // namespace app
