/*
 * Puts process-wide hooks back to a known state between tests, clearing them one by one and then
 * installing the two sets that tests rely on. A hook that start-up fills but this list lacks would
 * carry over into later tests of the same executable.
 */
#include "support/ClientHooks.h"

#include "app/wiring/SceneLinksInstall.h"
#include "battle/PvpMatchHooks.h"
#include "battle/StageScreens.h"
#include "net/AccountSyncInstall.h"
#include "net/NetSceneHooks.h"
#include "net/PushTokenHook.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroLinks.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/social/SocialLinks.h"
#include "ui/LobbyLoading.h"
#include "ui/PopBase.h"
#include "ui/PopupStagePause.h"

namespace testing_support {

void ResetClientHooks() {
    net::InstallSceneHooks({});
    net::SetPushTokenSource(nullptr);
    // Current() gives access to the shared object, so assigning a default-made one drops every
    // hook in it at once.
    LobbyLoading::Current() = LobbyLoading{};
    PopupStagePause::Current() = PopupStagePause{};
    PopBase::sendLobbyRefresh = nullptr;
    StageScreens::Reset();
    social::InstallLobbyLinks({});
    guild::InstallLobbyLinks({});
    shop::InstallLobbyLinks({});
    equipment::InstallEquipLinks({});
    RelicLinks::Reset();
    HeroLinks::Reset();
    PopFriendInfo::openInfoDetail = nullptr;
    PopFriend::resetWaitIndicator = nullptr;
    DungeonLinks::Reset();
    HeroFigureLinks::Reset();
    PvpMatchHooks::Reset();
    // What the test environment installs for every test stays installed.
    app::InstallSceneLinks();
    // Both installs come after the clears, so that none of the resets above can undo them.
    net::InstallAccountSync();
}

} // namespace testing_support
