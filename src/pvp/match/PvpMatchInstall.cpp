#include "pvp/match/PvpMatchInstall.h"

#include "battle/PvpMatchHooks.h"
#include "data/GameData.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"

void InstallPvpMatchHooks() {
    PvpMatchHooks::Current().HeroOfSide = [](std::int32_t side) -> BaseUnit* {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp ? pvp->GetHeroUnit(side) : nullptr;
    };
    PvpMatchHooks::Current().FriendsOfSide = [](std::int32_t side) {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp ? pvp->GetFriendList(side) : std::vector<BaseUnit*>{};
    };
    PvpMatchHooks::Current().PlayHitSfx = [](BaseUnit* owner, const std::string& clip) {
        if (PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent()) pvp->PlayHitSfx(owner, clip);
    };
    PvpMatchHooks::Current().ShotLayer = []() -> engine::GameObject* {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp ? pvp->trf_shot_layer.Get() : nullptr;
    };
}
