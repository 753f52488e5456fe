#include "pvp/match/PvpMatchInstall.h"

#include "battle/PvpMatchHooks.h"
#include "data/GameData.h"
#include "battle/ResourcePool.h"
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
    PvpMatchHooks& hooks = PvpMatchHooks::Current();
    hooks.Manager = []() -> engine::Component* { return GX::gd->GetPVPGameManagerComponent(); };
    hooks.Pool = []() -> ResourcePool* {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp ? pvp->pool.Get() : nullptr;
    };
    hooks.ActingLayer = []() -> engine::GameObject* {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp ? pvp->trf_acting_layer.Get() : nullptr;
    };
    hooks.IsPause = [] {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp && pvp->IsPause();
    };
    hooks.SummonFriendCountDic = []() -> PvpMatchHooks::SummonRegistry* {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp ? &pvp->summonFriendCountDic : nullptr;
    };
    hooks.AddSpecialSkill = [](std::int32_t side, const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill) {
        if (PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent()) pvp->AddSpecialSkill(key, std::move(skill), side);
    };
    hooks.IsContainSpecialSkills = [](std::int32_t side, std::string_view key) {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp && pvp->IsContainSpecialSkills(key, side);
    };
    hooks.IsReadySpecialSkills = [](std::int32_t side, std::string_view key, BaseUnit* unit) {
        PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent();
        return pvp && pvp->IsReadySpecialSkills(key, unit, side);
    };
    hooks.ActiveSpecialSkill = [](std::int32_t side, std::string_view key, BaseUnit* unit) {
        if (PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent()) pvp->ActiveSpecialSkill(key, unit, side);
    };
    hooks.RevivalAllFriend = [](std::int32_t side, float rate) {
        if (PVPGameManager* pvp = GX::gd->GetPVPGameManagerComponent()) pvp->RevivalAllFriend(side, rate);
    };
}
