/*
 * Battle code asks about a PVP match through a table of function slots, and the code here points
 * those slots at the match manager. The lambdas capture nothing: each call looks the manager up
 * afresh, so the table holds no manager pointer of its own and answers with null, false, an empty
 * list or no action while there is none. A separate step hands the scene's component classes to
 * the template registry, starting with those of the hero, equipment and companion screens.
 */
#include "pvp/loadout/PVPEquipSlots.h"
#include "pvp/loadout/PVPFriendSlots.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "pvp/loadout/PVPPopEquip_AvatarInfo.h"
#include "pvp/loadout/PVPPopEquip_EquipInfo.h"
#include "pvp/loadout/PVPPopFriend.h"
#include "pvp/loadout/PVPPopFriend_FriendInfo.h"
#include "pvp/loadout/PVPPopSkill.h"
#include "pvp/loadout/PVPSlot_FriendIcon.h"
#include "pvp/match/PvpMatchInstall.h"

#include "battle/FriendUnit.h"
#include "battle/HitedLabel2.h"
#include "battle/PvpMatchHooks.h"
#include "battle/ResourcePool.h"
#include "data/GameData.h"
#include "engine/template/TemplateFields.h"
#include "pvp/match/PVPAnimController.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPPopOtherUserInfo.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopSeasonInfo.h"
#include "pvp/match/PVPPopSeasonReward.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPScenePopups.h"
#include "pvp/match/PVPSlot_Friend_HpBar.h"
#include "pvp/match/PVPSlot_OpponentInfo.h"
#include "pvp/match/PVPSlot_ReadyBattle_UserInfo.h"
#include "pvp/match/PVPSlot_Record.h"
#include "pvp/match/PVPSlot_Ranking_Tier.h"
#include "pvp/match/PVPSlot_Ranking_User.h"
#include "pvp/match/PVPSlot_SeasonInfo.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/companions/CompanionScreenTypes.h"
#include "screens/companions/FriendIcon.h"
#include "screens/equipment/EquipmentScreenTypes.h"
#include "screens/equipment/JewelCells.h"
#include "screens/hero/HeroScreenTypes.h"
#include "screens/equipment/EquipIcon.h"
#include "skills/CTimeStatData.h"
#include "state/GX.h"
#include "ui/SmoothMoveGrid.h"

namespace {
// Can give null, so the slots below either test the result or, like Manager, pass the null on to
// the battle code. GX::gd is used without a test and has to be ready before any slot is called.
PVPGameManager* Match() { return GX::gd->GetPVPGameManagerComponent(); }
} // namespace

// Only fills the table and never calls Match() itself, so it can run before a match manager
// exists. Running it again replaces each slot with the same behaviour.
void InstallPvpMatchHooks() {
    PvpMatchHooks& hooks = PvpMatchHooks::Current();
    // The declared return type converts the manager's hero pointer to BaseUnit*, so battle code
    // needs no PVP unit class.
    hooks.HeroOfSide = [](std::int32_t side) -> BaseUnit* {
        PVPGameManager* pvp = Match();
        return pvp ? pvp->GetHeroUnit(side) : nullptr;
    };
    // Builds a new vector of raw pointers on each call. The pointers do not own the units, so the
    // list suits immediate use rather than storage across frames.
    hooks.FriendsOfSide = [](std::int32_t side) {
        std::vector<BaseUnit*> out;
        // A missing manager and a missing list both fall through to the empty vector. Entries
        // whose handle gives null are skipped, so positions can shift: a list of three with the
        // second one gone returns two units, and index 1 is then the third entry.
        if (PVPGameManager* pvp = Match())
            if (const auto* list = pvp->GetFriendList(side))
                for (const auto& unit : *list)
                    if (FriendUnit* f = unit.Get()) out.push_back(f);
        return out;
    };
    hooks.PlayHitSfx = [](BaseUnit* owner, const std::string& clip) {
        if (PVPGameManager* pvp = Match()) pvp->PlayHitSfx(owner, clip);
    };
    // Get() unwraps the manager's handle, so the result can be null even while a manager exists;
    // callers must test it either way.
    hooks.ShotLayer = []() -> engine::GameObject* {
        PVPGameManager* pvp = Match();
        return pvp ? pvp->trf_shot_layer.Get() : nullptr;
    };
    hooks.CameraNode = []() -> engine::GameObject* {
        PVPGameManager* pvp = Match();
        return pvp ? pvp->t_cam() : nullptr;
    };
    // Upcasts to the engine's base component, which lets battle code hold or compare the manager
    // without knowing its class.
    hooks.Manager = []() -> engine::Component* { return Match(); };
    hooks.Pool = []() -> ResourcePool* {
        PVPGameManager* pvp = Match();
        return pvp ? pvp->pool.Get() : nullptr;
    };
    // Walks a chain in which each step passes null on: manager, pool, label object, label
    // component. A break at any link returns null, and the caller then has no label to place.
    hooks.TakeLabel = [](LabelType type, std::optional<std::string> text) -> HitedLabel2* {
        PVPGameManager* match = Match();
        const ResourcePool* pool = match ? match->pool.Get() : nullptr;
        engine::GameObject* object = pool ? pool->LoadLabel(type) : nullptr;
        HitedLabel2* label = object ? object->GetComponent<HitedLabel2>() : nullptr;
        // A label can only be non-null if the manager was found, which is why match is
        // dereferenced here without its own test. The optional text is moved, so it must not be
        // read after this call.
        if (label) label->SetData(*match, std::move(text));
        return label;
    };
    hooks.ActingLayer = []() -> engine::GameObject* {
        PVPGameManager* pvp = Match();
        return pvp ? pvp->trf_acting_layer.Get() : nullptr;
    };
    // With no manager the && stops early and the answer is "not paused", so units outside a match
    // are not held still by this slot.
    hooks.IsPause = [] {
        PVPGameManager* pvp = Match();
        return pvp && pvp->IsPause();
    };
    // Hands out the address of the manager's own registry, not a copy: changes made through it are
    // seen by the manager, and the pointer is valid only as long as the manager lives.
    hooks.SummonFriendCountDic = []() -> PvpMatchHooks::SummonRegistry* {
        PVPGameManager* pvp = Match();
        return pvp ? &pvp->summonFriendCountDic : nullptr;
    };
    // The special-skill slots take the side first while the manager's methods take it last, so
    // keep the swapped order when editing these calls. The shared pointer is moved into the
    // manager; with no manager it is simply released when the lambda ends.
    hooks.AddSpecialSkill = [](std::int32_t side, const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill) {
        if (PVPGameManager* pvp = Match()) pvp->AddSpecialSkill(key, std::move(skill), side);
    };
    hooks.IsContainSpecialSkills = [](std::int32_t side, std::string_view key) {
        PVPGameManager* pvp = Match();
        return pvp && pvp->IsContainSpecialSkills(key, side);
    };
    // Without a manager no special skill counts as ready, which matches ActiveSpecialSkill doing
    // nothing in the same case.
    hooks.IsReadySpecialSkills = [](std::int32_t side, std::string_view key, BaseUnit* unit) {
        PVPGameManager* pvp = Match();
        return pvp && pvp->IsReadySpecialSkills(key, unit, side);
    };
    hooks.ActiveSpecialSkill = [](std::int32_t side, std::string_view key, BaseUnit* unit) {
        if (PVPGameManager* pvp = Match()) pvp->ActiveSpecialSkill(key, unit, side);
    };
    hooks.RevivalAllFriend = [](std::int32_t side, float rate) {
        if (PVPGameManager* pvp = Match()) pvp->RevivalAllFriend(side, rate);
    };
    hooks.DieEffect = [](engine::GameObject* templ, float x, float y, float z, std::int32_t dir) {
        if (PVPGameManager* pvp = Match()) pvp->DieEffect(templ, x, y, z, dir);
    };
    hooks.UnitDead = [](BaseUnit* unit, std::int32_t side) {
        if (PVPGameManager* pvp = Match()) pvp->UnitDead(unit, side);
    };
    // The explicit return type lets the null branch become an empty shared_ptr, so callers test
    // the result like a pointer.
    hooks.CheckRevival = [](std::int32_t side) -> std::shared_ptr<CTimeStatData> {
        PVPGameManager* pvp = Match();
        return pvp ? pvp->CheckRevival(side) : nullptr;
    };
}

void RegisterPvpTemplateTypes() {
    // The scene's popups carry the hero, equipment and companion screens' widgets.
    RegisterHeroScreenTypes();
    // These shared registrations come as whole groups, so a widget class added to one of those
    // screens' functions reaches the PVP templates without an edit here.
    RegisterEquipmentScreenTypes();
    RegisterCompanionScreenTypes();
    engine::TemplateTypes::Register<PVPGameManager>();
    engine::TemplateTypes::Register<PVPCamp>();
    engine::TemplateTypes::Register<PVPHeroUnit>();
    engine::TemplateTypes::Register<PVPUIManager>();
    engine::TemplateTypes::Register<PVPBattleUI>();
    engine::TemplateTypes::Register<PVPBattleUI_GiveUp>();
    engine::TemplateTypes::Register<PVPSlot_Friend_HpBar>();
    engine::TemplateTypes::Register<PVPBattleUI_PvpResult>();
    engine::TemplateTypes::Register<PVPBattleUI_TierReward>();
    engine::TemplateTypes::Register<PVPSlot_Reward>();
    engine::TemplateTypes::Register<PVPAnimController>();
    engine::TemplateTypes::Register<PVPPopupManager>();
    engine::TemplateTypes::Register<PVPPopReadyBattle>();
    engine::TemplateTypes::Register<PVPPopSeasonInfo>();
    engine::TemplateTypes::Register<PVPSlot_SeasonInfo>();
    engine::TemplateTypes::Register<PVPSlot_SeasonInfo_Tier>();
    engine::TemplateTypes::Register<PVPSlot_Ranking_Tier>();
    engine::TemplateTypes::Register<PVPSlot_Ranking_User>();
    engine::TemplateTypes::Register<PVPPopOtherUserInfo>();
    engine::TemplateTypes::Register<PVPPopSeasonReward>();
    engine::TemplateTypes::Register<PVPPopReward>();
    engine::TemplateTypes::Register<PVPPopCheck>();
    engine::TemplateTypes::Register<PVPPopExit>();
    engine::TemplateTypes::Register<PVPMainUI>();
    // Comes from the general ui folder rather than the PVP ones, but is registered along with the
    // scene's own classes.
    engine::TemplateTypes::Register<SmoothMoveGrid>();
    engine::TemplateTypes::Register<PVPPopEquip>();
    engine::TemplateTypes::Register<PVPPopFriend>();
    engine::TemplateTypes::Register<PVPPopSkill>();
    engine::TemplateTypes::Register<PVPSlot_FriendIcon>();
    engine::TemplateTypes::Register<PVPSlot_OpponentInfo>();
    engine::TemplateTypes::Register<PVPSlot_Record>();
    engine::TemplateTypes::Register<PVPSlot_ReadyBattle_UserInfo>();
    engine::TemplateTypes::Register<PVPSlot_FriendItem>();
    engine::TemplateTypes::Register<PVPSlot_Equipped_Friend>();
    engine::TemplateTypes::Register<PVPPopFriend_FriendInfo>();
    engine::TemplateTypes::Register<PVPSlot_EquipItem>();
    engine::TemplateTypes::Register<PVPSlot_AvatarItem>();
    engine::TemplateTypes::Register<PVPSlot_Equipped_Equip>();
    engine::TemplateTypes::Register<PVPSlot_Equipped_Avatar>();
    engine::TemplateTypes::Register<PVPSlot_EquipInfo_Jewel>();
    engine::TemplateTypes::Register<PVPPopEquip_EquipInfo>();
    engine::TemplateTypes::Register<PVPPopEquip_AvatarInfo>();
}
