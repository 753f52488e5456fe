/*
 * Fills two callbacks of the companion popups so that they reach the lobby. The lobby is looked up
 * when a callback runs, and the call does nothing if the lobby or the part it needs is absent.
 */
#include "app/wiring/CompanionLinksInstall.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "app/PreLoader.h"
#include "data/GameData.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "state/GX.h"

namespace app {

void InstallCompanionLinks() {
    PopFriendInfo::openInfoDetail = [](const std::shared_ptr<FriendData>& unit, bool skillLock, bool otherStats) {
        if (MainScene* lobby = GX::gd->GetMainSceneComponent())
            if (auto* pop = lobby->pop.Get()) pop->OpenPopFriendInfoDetail(unit, skillLock, otherStats);
    };
    PopFriend::resetWaitIndicator = [] {
        if (MainScene* lobby = GX::gd->GetMainSceneComponent())
            if (auto* wait = lobby->preLoader.Get()) wait->None();
    };
}

} // namespace app
