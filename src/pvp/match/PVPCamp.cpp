/*
 * Builds and runs one side of a match from the loadout in cOtherUserInfo, which the manager
 * assigns before it calls CreateUnitSetting. Init fixes the side and reads the spawn points once.
 * Each build then makes the units through the manager, shares the companions' skills and applies
 * the PVP stat rules last. idx_total_unit_count is the state that ends a match: building sets it,
 * UnitDead lowers it and a revival raises it. Companions are tracked twice, by party slot in the
 * loadout and HP bars and by creation order in list_friend_unit, so code that crosses between the
 * two must convert the index.
 */
#include "pvp/match/PVPCamp.h"

#include "battle/BaseApear.h"
#include "battle/FriendUnit.h"
#include "battle/PartySkillShare.h"
#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/SkillTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPSlot_Friend_HpBar.h"
#include "skills/CTimeStatData.h"
#include "skills/EquipSetSkill.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"

#include <algorithm>

namespace {
constexpr std::int32_t kKnockBackResistRow = 142;
constexpr std::int32_t kAttackRateRow = 146;

// A unit without a collider counts as a point: its half width is 0, so the arena limits and the
// front-edge test then use its bare x.
float HalfWidthOf(const BaseUnit& unit) {
    const engine::BoxCollider2D* body = unit.coll2d.Get();
    return body ? body->WorldBox().Size().x * 0.5f : 0.0f;
}

void AddX(engine::GameObject& object, float dx) {
    engine::Vec3 p = object.GetTransform().Position();
    p.x += dx;
    object.GetTransform().SetPosition(p);
}
} // namespace

PVPCamp::PVPCamp() = default;
PVPCamp::PVPCamp(const PVPCamp&) = default;

// Only the first call has an effect, so a camp never changes sides; ResetGame is the repeatable
// part. The manager and the side are stored before InitLink because it reads both.
void PVPCamp::Init(PVPGameManager* manager, bool isPlayer) {
    if (isInit) return;
    isInit = true;
    cPVPGM = manager;
    is_player = isPlayer;
    InitLink();
}

// Names the same template children that InitLink looks up, Friend_1 to Friend_6 for slots 0 to 5,
// so a rename has to be made in both places.
void PVPCamp::Lookups(engine::ChildLookups& l) {
    for (const char* spawn : {"Prefabs/PVP/PvpPlayerSpawn", "Prefabs/PVP/PvpOpponentSpawn"}) {
        l.InTemplate(spawn, "Hero");
        for (std::size_t i = 0; i < kPartySlots; ++i) l.InTemplate(spawn, "Friend_" + std::to_string(i + 1));
    }
}

// The spawn template is instantiated only to read its points and destroyed again. Each point
// becomes the camp's local position plus the template's position. A missing companion point gives
// the origin, while a missing hero point or template leaves the stored positions as they were.
void PVPCamp::InitLink() {
    if (PVPGameManager* manager = cPVPGM.Get())
        GX::gd->Set_Link(&manager->Owner(), "UI Root/UIManager/PVPBattleUI", cBattleUI);
    const std::string path = is_player ? "Prefabs/PVP/PvpPlayerSpawn" : "Prefabs/PVP/PvpOpponentSpawn";
    engine::GameObject* spawn = engine::TemplateLibrary::Of(GetEngine()).Instantiate(path);
    if (!spawn) {
        platform::Log::Error("PVPCamp: no spawn template " + path);
        return;
    }
    const engine::Vec3 b = GetTransform().LocalPosition();
    if (const engine::GameObject* hero = spawn->FindChild("Hero")) pos_create_hero = b + hero->GetTransform().Position();
    for (std::size_t i = 0; i < kPartySlots; ++i) {
        const engine::GameObject* point = spawn->FindChild("Friend_" + std::to_string(i + 1));
        pos_create_friend[i] = point ? b + point->GetTransform().Position() : engine::Vec3{0, 0, 0};
    }
    spawn->Destroy();
}

void PVPCamp::ResetGame() {
    engine::Vec3 p = GetTransform().LocalPosition();
    p.x = 0.0f;
    GetTransform().SetLocalPosition(p);
    // The loadout outlives a reset, so the hero's stored health is refilled here before the next
    // match is built from it.
    if (cOtherUserInfo) {
        UnitData& hero = cOtherUserInfo->option_info.pvp_heroData;
        hero.HealthPoint = hero.MaxHealthPoint;
    }
    ClearCamp();
}

// Empties the side but keeps cOtherUserInfo and the spawn points, so the same loadout can be built
// again. The count, handles, bars and special skills go together with the objects, so that none of
// them describes a unit of the previous build.
void PVPCamp::ClearCamp() {
    idx_total_unit_count = 0;
    cHero.Reset();
    list_friend_unit.clear();
    if (PVPBattleUI* hud = cBattleUI.Get()) hud->ClearFriendHpBar(is_player);
    engine::GameObject& self = Owner();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) self.Child(i)->Destroy();
    ClearEquipSpecialSkill();
}

// ---- building ----------------------------------------------------------------------------------

std::int64_t PVPCamp::ScaledAttack(std::int64_t attack, float rate) {
    // An attack of 1001 at rate 5000 gives 1001 * 0.5 = 500.5 and returns 500. A float holds whole
    // numbers exactly only up to 16,777,216, so larger attacks may lose their lowest digits.
    return static_cast<std::int64_t>(static_cast<float>(attack) * (rate / 10000.0f));
}

// Multiplies the unit's data in place, so a second call on the same data would scale it twice. It
// has to run once per built unit, after its stats are filled in, and needs a non-null unitData.
void PVPCamp::ApplyPvpStatRules(BaseUnit& unit) {
    const GameData& gd = GX::gd;
    UnitData& data = *unit.statData.unitData;
    data.Resist[1] *= gd.GetGlobalInt(kKnockBackResistRow);
    data.AttackPoint = ScaledAttack(data.AttackPoint, gd.GetGlobalFloat(kAttackRateRow));
}

// The order matters: the hero exists before CreateFriends, which hands the companions' skills to
// cHero, and the stat rules run after that sharing. The hero's equipment option comes last and so
// meets the scaled stats. Without a loadout the side stays at a count of 0.
void PVPCamp::CreateUnitSetting() {
    // AddSpecialSkill keeps the first skill of a key, so an entry left from an earlier build would
    // block its successor.
    ClearEquipSpecialSkill();
    idx_total_unit_count = 0;
    if (!cOtherUserInfo) return;
    idx_total_unit_count = CreateHero();
    idx_total_unit_count += CreateFriends();
    PVPHeroUnit* hero = cHero.Get();
    if (hero) ApplyPvpStatRules(*hero);
    for (const auto& handle : list_friend_unit)
        if (FriendUnit* unit = handle.Get()) ApplyPvpStatRules(*unit);
    if (hero) hero->SetEquipSpecialOption();
}

// Returns what the hero adds to the living count: 0 when no object was made, 1 otherwise, even if
// the object carries no PVPHeroUnit. The unit id is empty because CreateUnit does not read it for
// a hero.
std::int32_t PVPCamp::CreateHero() {
    PVPGameManager* manager = cPVPGM.Get();
    engine::GameObject* object = manager ? manager->CreateUnit("", E_UnitType::HERO, is_player) : nullptr;
    if (!object) return 0;
    object->GetTransform().SetPosition(pos_create_hero);
    cHero = object->GetComponent<PVPHeroUnit>();
    PVPHeroUnit* hero = cHero.Get();
    if (!hero) return 1;
    // The loadout is handed over before the HP bar is set, since the bar shows the health and
    // maximum that the unit holds at that moment.
    hero->SetOtherUserInfo(cOtherUserInfo, is_player ? 0 : 1);
    if (PVPBattleUI* hud = cBattleUI.Get())
        hud->SetHeroHpBar(hero->statData.HealthPoint(), hero->statData.MaxHealthPoint(), hero->direction);
    return 1;
}

// Needs a loadout and a filled slot, which both callers check first. The caller attaches the HP
// bar, enters the unit in the list and applies the stat rules, because a first build and a revival
// do these differently.
FriendUnit* PVPCamp::MakeFriend(std::size_t slot, engine::Vec3 position) {
    PVPGameManager* manager = cPVPGM.Get();
    const OtherUserOptionInfo& option = cOtherUserInfo->option_info;
    const std::shared_ptr<FriendData>& data = option.pvp_friends[slot];
    engine::GameObject* object = manager ? manager->CreateUnit(data->UnitId, E_UnitType::FRIEND, is_player) : nullptr;
    if (!object) return nullptr;
    // Companions of a match appear without their entrance.
    if (BaseApear* appear = object->GetComponent<BaseApear>()) appear->Destroy();
    object->GetTransform().SetPosition(position);
    FriendUnit* unit = object->GetComponent<FriendUnit>();
    if (!unit) {
        object->Destroy();
        return nullptr;
    }
    GX::gd->SetPvpFriendData(*data, *unit->statData.unitData, option.pvp_heroData, option.pvp_sub_other_option);
    unit->statData.UnitId(data->UnitId); // the unevolved id, also for an evolved template
    unit->SetPVPUnit(manager);
    // Holds the party slot, not the position in list_friend_unit; the two differ as soon as an
    // earlier slot is empty.
    unit->partyIndex = static_cast<std::int32_t>(slot);
    return unit;
}

// Returns the number of companions made. Empty slots and failed creations are skipped, so with
// slots 0 and 3 filled the list holds entries 0 and 1 while the bars stay at 0 and 3. Skills are
// shared after the loop, once every companion is in the list.
std::int32_t PVPCamp::CreateFriends() {
    list_friend_unit.clear();
    PVPBattleUI* hud = cBattleUI.Get();
    if (hud) hud->ClearFriendHpBar(is_player);
    PVPGameManager* manager = cPVPGM.Get();
    if (!manager || !cOtherUserInfo) return 0;
    const OtherUserOptionInfo& option = cOtherUserInfo->option_info;
    std::int32_t count = 0;
    for (std::size_t i = 0; i < kPartySlots; ++i) {
        if (!option.pvp_friends[i]) continue;
        FriendUnit* unit = MakeFriend(i, pos_create_friend[i]);
        if (!unit) continue;
        unit->Attach_PVP_HpBar(hud ? hud->GetFriendHpBar(is_player, static_cast<std::int32_t>(i)) : nullptr);
        unit->AniPlay(unit->clip_name_idle);
        list_friend_unit.emplace_back(unit);
        ++count;
    }
    if (hud) hud->RefreshFriendHpBar(is_player);
    SetSkillFriendToFriend(list_friend_unit);
    SetSkillFriendToHero();
    return count;
}

// Summoned units were never added to the count, so their deaths must not lower it. A null unit
// does lower it.
void PVPCamp::UnitDead(BaseUnit* unit) {
    if (unit && unit->isSummonUnit) return;
    --idx_total_unit_count;
}

// ---- skills shared by the side's companions ----------------------------------------------------------

namespace {
// Goes by whether the handle still yields a unit; isDead is not looked at.
std::vector<FriendUnit*> Living(const std::vector<engine::Handle<FriendUnit>>& list) {
    std::vector<FriendUnit*> out;
    for (const auto& handle : list)
        if (FriendUnit* unit = handle.Get()) out.push_back(unit);
    return out;
}
} // namespace

// The effects come from all of the side's companions, but reach only targetList. A first build
// passes the whole list; a revival passes just the revived ones, so that the survivors do not
// receive the same effects again.
void PVPCamp::SetSkillFriendToFriend(const std::vector<engine::Handle<FriendUnit>>& targetList) {
    const std::vector<engine::Handle<FriendUnit>> targets = targetList;
    party_skill::ForEachPartySkillEffect(Living(list_friend_unit), [&](const SkillEffectDB& effect) {
        if (effect.target_1 == "friend" || effect.target_1 == "all") SetSkillOptionToFriend(effect, targets, -1);
    });
}

void PVPCamp::SetSkillFriendToHero() {
    // Stat options of the companions are in the stored hero's stats already.
    party_skill::SetSkillFriendToHero(Living(list_friend_unit), cHero.Get(), false);
}

void PVPCamp::SetSkillOptionToFriend(const SkillEffectDB& effDB,
                                     const std::vector<engine::Handle<FriendUnit>>& unitList, float value) {
    party_skill::SetSkillOptionToFriend(effDB, unitList, value);
}

// ---- the side on the field -------------------------------------------------------------------------------

void PVPCamp::ReadyBattle_HideFriend() {
    for (const auto& handle : list_friend_unit)
        if (FriendUnit* unit = handle.Get()) unit->Owner().SetActive(false);
}

void PVPCamp::ReadtBattle_ActiveFriend() {
    for (const auto& handle : list_friend_unit)
        if (FriendUnit* unit = handle.Get()) {
            unit->Owner().SetActive(true);
            // Steps away from the enemy: -2.3 in x for the player's side, +2.3 for the opponent's.
            // The step is added to the present position, so a repeated call moves the companions
            // further back.
            AddX(unit->Owner(), static_cast<float>(-Direction()) * kFriendStepBack);
        }
}

void PVPCamp::MoveAniFriend(float posx) {
    for (const auto& handle : list_friend_unit)
        if (FriendUnit* unit = handle.Get()) {
            // Starts the clip only when it is not running, since this may be called again while
            // the companions are still walking.
            if (!unit->IsAniPlaying(unit->clip_name_move)) unit->AniPlay(unit->clip_name_move);
            AddX(unit->Owner(), posx);
        }
}

void PVPCamp::IdleAniFriend() {
    for (const auto& handle : list_friend_unit)
        if (FriendUnit* unit = handle.Get(); unit && !unit->IsAniPlaying(unit->clip_name_idle))
            unit->AniPlay(unit->clip_name_idle);
}

float PVPCamp::GetCamTargetUnitPosX() const {
    if (const PVPHeroUnit* hero = cHero.Get(); hero && !hero->isDead) return hero->GetTransform().Position().x;
    const engine::GameObject& self = Owner();
    if (self.ChildCount() == 0) return 0.0f;
    std::vector<float> xs;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) xs.push_back(self.Child(i)->GetTransform().Position().x);
    std::sort(xs.begin(), xs.end(), std::greater<>());
    return is_player ? xs.front() : xs.back();
}

// Finds the living unit whose front edge reaches furthest towards the enemy. On the player's side
// a unit at 1.0 with half width 0.4 (edge 1.4) beats one at 1.2 with half width 0.1 (edge 1.3).
// list_all_unit is refilled on each call and holds raw pointers, so its content should not be used
// later.
BaseUnit* PVPCamp::GetFirstUnit() {
    list_all_unit.clear();
    const engine::GameObject& self = Owner();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        BaseUnit* unit = self.Child(i)->GetComponent<BaseUnit>();
        if (unit && !unit->isDead) list_all_unit.push_back(unit);
    }
    if (list_all_unit.empty()) return nullptr;
    const float sign = is_player ? 1.0f : -1.0f;
    auto key = [sign](const BaseUnit* u) { return u->GetTransform().Position().x + sign * HalfWidthOf(*u); };
    const auto [lowest, highest] = std::minmax_element(
        list_all_unit.begin(), list_all_unit.end(),
        [&key](const BaseUnit* a, const BaseUnit* b) { return key(a) < key(b); });
    return is_player ? *highest : *lowest;
}

// Keeps the whole body inside the arena, not just its centre: at half width 0.5, an x of 5.3 is
// pulled back to 5.0. The position is written only when it changed.
void PVPCamp::UpdataCamp() {
    const engine::GameObject& self = Owner();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        BaseUnit* unit = self.Child(i)->GetComponent<BaseUnit>();
        if (!unit) continue;
        const float half = HalfWidthOf(*unit);
        engine::Vec3 p = unit->GetTransform().Position();
        const float x = p.x;
        if (p.x + half > kArenaHalfWidth) p.x = kArenaHalfWidth - half;
        if (p.x - half < -kArenaHalfWidth) p.x = -kArenaHalfWidth + half;
        if (p.x != x) unit->GetTransform().SetPosition(p);
    }
}

// ---- revival ---------------------------------------------------------------------------------------------

std::vector<std::int32_t> PVPCamp::GetDeadFriendUnitIndex() const {
    std::vector<std::int32_t> dead;
    const PVPBattleUI* hud = cBattleUI.Get();
    if (!cOtherUserInfo || !hud) return dead;
    const auto& party = cOtherUserInfo->option_info.pvp_friends;
    for (std::size_t i = 0; i < kPartySlots; ++i) {
        if (!party[i]) continue;
        const PVPSlot_Friend_HpBar* bar = hud->GetFriendHpBar(is_player, static_cast<std::int32_t>(i));
        if (bar && bar->is_have_unit && bar->is_dead) dead.push_back(static_cast<std::int32_t>(i));
    }
    return dead;
}

// Replaces each dead companion with a newly made one at healRate of its maximum health; a maximum
// of 1001 at 0.5 gives 500. Without a HUD there are no bars to tell who died, so nobody is
// revived.
void PVPCamp::RevivalAllFriend(float healRate) {
    PVPGameManager* manager = cPVPGM.Get();
    PVPBattleUI* hud = cBattleUI.Get();
    if (!cOtherUserInfo || !manager) return;
    const OtherUserOptionInfo& option = cOtherUserInfo->option_info;
    std::vector<engine::Handle<FriendUnit>> revived;
    std::int32_t n = 0;
    std::size_t listPos = 0; // the entry of slot i in the list: one per created companion, in slot order
    for (std::size_t i = 0; i < kPartySlots; ++i) {
        const std::shared_ptr<FriendData>& slot = option.pvp_friends[i];
        if (!slot) continue;
        PVPSlot_Friend_HpBar* bar = hud ? hud->GetFriendHpBar(is_player, static_cast<std::int32_t>(i)) : nullptr;
        const bool wasCreated = bar && bar->is_have_unit;
        const std::size_t at = listPos;
        // Advances for each companion that was created, dead or alive, before any skip. With slots
        // 0, 2 and 3 created, slot 2 gets list entry 1, and the new unit replaces the old handle
        // there.
        if (wasCreated) ++listPos;
        if (!bar || !bar->is_have_unit || !bar->is_dead) continue;
        engine::Vec3 p = pos_create_friend[i];
        // With the hero's spawn at -1 and the companion's at -2 the offset is -1, so a hero now at
        // 3 puts the companion at 2.
        p.x = pos_create_friend[i].x - pos_create_hero.x;
        // Both sides stand the companion at its hero's x plus its spawn offset.
        if (const PVPHeroUnit* hero = cHero.Get()) p.x += hero->GetTransform().Position().x;
        FriendUnit* unit = MakeFriend(i, p);
        if (!unit) continue;
        const auto hp = static_cast<std::int64_t>(static_cast<float>(unit->statData.MaxHealthPoint()) * healRate);
        unit->statData.HealthPoint(hp);
        unit->Attach_PVP_HpBar(bar);
        bar->SetHpBar(hp, unit->statData.MaxHealthPoint());
        if (at < list_friend_unit.size()) list_friend_unit[at] = unit;
        revived.emplace_back(unit);
        ApplyPvpStatRules(*unit);
        ++n;
    }
    idx_total_unit_count += n;
    SetSkillFriendToFriend(revived);
}

// The effect and its cooldown belong to the hero; the loop only demands that at least one
// companion handle is still valid. A non-null result has already started the cooldown, so a caller
// should ask only when it will use the revival.
std::shared_ptr<CTimeStatData> PVPCamp::CheckRevival() {
    PVPHeroUnit* hero = cHero.Get();
    for (const auto& handle : list_friend_unit) {
        if (!handle) continue;
        if (!hero) continue;
        const auto it = hero->skill_effectList.find("revival");
        if (it == hero->skill_effectList.end() || !it->second) continue;
        const std::shared_ptr<CTimeStatData>& r = it->second;
        if (hero->coolTimer.Contains(r->stat_uid)) continue;
        hero->coolTimer.AddTimer(r->stat_uid, r->cooldown, hero);
        return r;
    }
    return nullptr;
}

// ---- special skills --------------------------------------------------------------------------------------

void PVPCamp::AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill) {
    if (dic_equip_set_special_skill.contains(key)) {
        platform::Log::Warning("PVPCamp: the special skill " + key + " is registered; the first one stays");
        return;
    }
    dic_equip_set_special_skill.emplace(key, std::move(skill));
}

bool PVPCamp::IsContainSpecialSkills(std::string_view key) const {
    return dic_equip_set_special_skill.find(key) != dic_equip_set_special_skill.end();
}

// False for an unknown key, a null skill or one that is not on for this unit. ActiveSpecialSkill
// does not ask IsOn itself, so callers that care about readiness have to check here first.
bool PVPCamp::IsReadySpecialSkills(std::string_view key, BaseUnit* unit) const {
    const auto it = dic_equip_set_special_skill.find(key);
    return it != dic_equip_set_special_skill.end() && it->second && it->second->IsOn(unit);
}

void PVPCamp::ActiveSpecialSkill(std::string_view key, BaseUnit* unit) {
    if (const auto it = dic_equip_set_special_skill.find(key); it != dic_equip_set_special_skill.end() && it->second)
        it->second->Active(unit);
}
