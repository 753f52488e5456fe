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
}
