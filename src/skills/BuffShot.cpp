/*
 * Applies support effects: stat buffs and debuffs, healing and revival, chosen by shotType. Fire
 * prepares the stat records and links, PlayShot fixes the centre and waits out any delay, and
 * OnComplete runs the chosen effect and frees the shot. Buffs, debuffs and healing share Receivers
 * to find their units. A buff put on a unit outlives the shot, so its end callback carries its own
 * copies and handles.
 */
#include "skills/BuffShot.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

/// A companion whose table row has the attack type; any companion for NONE.
bool CheckUnitAttType(const BaseUnit& unit, GameType::E_UnitAttackType type) {
    // A unit without a companion row fails even for NONE.
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit.statData.UnitId());
    if (!row) return false;
    return type == GameType::E_UnitAttackType::NONE ||
           GameData::GetUnitAttackTypeEnum(row->attack_type) == type;
}

} // namespace

BuffShot::BuffShot() { shotType = E_ShotType::BUFF_STAT; }
BuffShot::BuffShot(const BuffShot&) = default;

// Writes to the record that AddBuff will use: the percent record when there is one, otherwise the
// flat one.
void BuffShot::Time(float seconds) {
    if (isPercentBuffStat && buffStatPercent)
        buffStatPercent->time = seconds;
    else
        buffStat.time = seconds;
}

void BuffShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    // A template may name no factor record: a percent buff then has none to give.
    if (!buffStatPercent) buffStatPercent = std::make_shared<BuffStatPercentage>();
    if (shotType == E_ShotType::DEBUFF_STAT) {
        // The record may be a skill's, shared by every shot it fires: negate a copy.
        if (isPercentBuffStat) {
            buffStatPercent = std::make_shared<BuffStatPercentage>(*buffStatPercent);
            buffStatPercent->ReverseAllStat();
        } else {
            buffStat.ReverseAllStat();
        }
    }
    SetGameManager(unit);
    owner = unit;
    targetUnit = target;
    // Debuffs search this layer for receivers, so it must be set before PlayShot, which may
    // complete at once.
    if (unit) targetLayer = unit->targetLayer;
    PlayShot();
}

void BuffShot::PlayShot() {
    const engine::GameObject* target = targetUnit.Get();
    const BaseUnit* unit = owner.Get();
    // Only a debuff is centred on the target; the other kinds start from the owner even when a
    // target was given.
    if (target && shotType == E_ShotType::DEBUFF_STAT)
        targetUnitPos = target->GetTransform().Position();
    else if (unit)
        targetUnitPos = unit->GetTransform().Position();
    if (hitDelay > 0.0f) {
        StartRoutine(OnCompleteDelay());
        return;
    }
    OnComplete();
}

engine::Routine BuffShot::OnCompleteDelay() {
    co_await engine::WaitSeconds(hitDelay);
    OnComplete();
}

void BuffShot::OnComplete() {
    GetTransform().SetPosition(targetUnitPos);
    switch (shotType) {
    case E_ShotType::RECOVERY_INSTANT:
        OnCompleteRecovery();
        break;
    case E_ShotType::BUFF_STAT:
        OnCompleteBuffStat();
        break;
    case E_ShotType::DEBUFF_STAT:
        OnCompleteDebuffStat();
        break;
    case E_ShotType::REVIVAL_FRIEND:
        OnCompleteRevivalFriend();
        break;
    default:
        break;
    }
    Free();
}

// Casts a line from the fixed centre and filters the units it meets by support type. Without an
// owner the result is empty, so buffs, debuffs and healing then do nothing.
std::vector<BaseUnit*> BuffShot::Receivers(bool enemySide) const {
    BaseUnit* self = owner.Get();
    if (!self) return {};
    // Returned before any search, so the range and enemySide have no effect on a SELF shot.
    if (supportType == E_SupportHitType::SELF) return {self};
    const engine::Vec3 c = targetUnitPos;
    const engine::LayerMask mask = enemySide ? targetLayer : engine::LayerMask::Of(self->Owner().Layer());
    // With the centre at 10 and a range of 4 the line spans 10 to 14, or 6 to 14 when the range
    // behind is included.
    const engine::Vec2 from{includeBehindRange ? c.x - shotRange : c.x, c.y};
    std::vector<BaseUnit*> out;
    for (const auto& hit :
         engine::Physics2D::Of(GetEngine()).LinecastAll(from, {c.x + shotRange, c.y}, mask)) {
        BaseUnit* unit = hit.collider ? hit.collider->GetComponent<BaseUnit>() : nullptr;
        if (!unit) continue;
        if (supportType == E_SupportHitType::HERO && unit->unitType != E_UnitType::HERO) continue;
        // The attack type narrows companions only, and NONE accepts those that CheckUnitAttType
        // might refuse, since the table is then not consulted.
        if (supportType == E_SupportHitType::FRIENDS &&
            (unit->unitType != E_UnitType::FRIEND || (targetAttackType != GameType::E_UnitAttackType::NONE &&
                                                      !CheckUnitAttType(*unit, targetAttackType))))
            continue;
        out.push_back(unit);
    }
    return out;
}

void BuffShot::OnCompleteBuffStat() {
    if (!owner) return;
    for (BaseUnit* unit : Receivers(false)) {
        PlayHitEffect(unit);
        AddBuff(unit);
        if (giantBuff) SetGiantBuff(unit->GetTransform(), 1.3f);
        // The unit gets a copy whose time left is this shot's buff time, in place of the option's
        // own.
        if (isBuffHitOption) unit->buffHitOption.AddBuffHitOption(BuffHitOption(buffHitOption, Time()), unit);
    }
}

void BuffShot::OnCompleteDebuffStat() {
    for (BaseUnit* unit : Receivers(true)) {
        PlayHitEffect(unit);
        AddBuff(unit);
    }
}

void BuffShot::OnCompleteRecovery() {
    for (BaseUnit* unit : Receivers(false)) {
        PlayHitEffect(unit);
        // Looked up again for each receiver, because the calls on the previous one may have
        // removed the owner.
        const BaseUnit* from = owner.Get();
        if (!from) return;
        const float attack = static_cast<float>(from->statData.AttackPoint());
        // The fraction is dropped: attack 33 at a rate of 50 gives 16.5 and heals 16.
        unit->RecoveryHited(static_cast<std::int64_t>(attack * healRate / 100.0f));
    }
}

void BuffShot::OnCompleteRevivalFriend() {
    if (GameManager* stage = gm.Get()) {
        if (UnitCamp* camp = stage->unitCamp.Get()) camp->RevivalAllFriend(healRate);
        // A stage without a camp revives nobody; the match hook is used only when there is no
        // stage.
        return;
    }
    const BaseUnit* from = owner.Get();
    if (const auto& revive = PvpMatchHooks::Current().RevivalAllFriend; revive && from)
        revive(from->direction, healRate);
}

void BuffShot::PlayHitEffect(BaseUnit* unit) {
    if (!unit) return;
    const engine::GameObject* centre = unit->pos_center.Get();
    // A unit with no centre object falls back to its own position.
    const engine::Vec3 at = hitEffectTargetPoint == E_HitPosition::BOTTOM || !centre
                                ? unit->GetTransform().Position()
                                : centre->GetTransform().Position();
    ShotBase::PlayHitEffect(at, 1.0f);
}

void BuffShot::AddBuff(BaseUnit* unit) {
    if (!unit) return;
    const float time = Time();
    if (maxStackLimit >= 1) {
        // A held buff is refreshed instead of added again. With a limit of 3, repeated shots give
        // stacks 1, 2, 3 and 3, each restoring the full time. A limit below 1 skips this, so every
        // shot adds a new record.
        if (const std::shared_ptr<BuffStat> held = unit->statData.FindStat(buff_uid)) {
            if (held->stack < maxStackLimit) ++held->stack;
            held->time = time;
            StatManager::SetUIBuff(unit, time, buff_uid, buff_icon, maxStackLimit > 1 ? held->stack : 0);
            return;
        }
    }
    std::shared_ptr<BuffStat> buff;
    if (isPercentBuffStat) {
        buff = unit->statData.AddTimeStat(*buffStatPercent, unit);
    } else {
        // The unit needs a record of its own, since the shot and its buffStat are freed while the
        // buff still runs.
        buff = std::make_shared<BuffStat>();
        buff->AddAllStat(buffStat);
        buff->time = time;
        unit->statData.AddTimeStat(buff, unit);
    }
    if (!buff) return;
    buff->stack = 1;
    // Passes 0 for a buff that cannot stack and 1 for the first of a stackable one.
    StatManager::SetUIBuff(unit, time, buff_uid, buff_icon, maxStackLimit > 1 ? 1 : 0);
    MakeNewBuffEffect(*buff, unit);
}

void BuffShot::MakeNewBuffEffect(BuffStat& buff, BaseUnit* unit) {
    // Ties the record to the id that AddBuff looks up and the end callback uses to clear the icon.
    buff.uid = buff_uid;
    const engine::Handle<BaseUnit> target(unit);
    engine::Handle<engine::GameObject> effect;
    if (engine::GameObject* templ = prefab_buffEffect.Get()) {
        engine::GameObject& copy = GetEngine().Instantiate(*templ, &unit->Owner());
        const engine::GameObject* centre = unit->pos_center.Get();
        // The centre's local position serves because the effect is created under the same unit.
        const engine::Vec3 c = centre && hitEffectTargetPoint != E_HitPosition::BOTTOM
                                   ? centre->GetTransform().LocalPosition()
                                   : engine::Vec3{};
        copy.GetTransform().SetLocalPosition({c.x, c.y, unit->GetTransform().Position().z - 0.09f});
        copy.SetActive(true);
        engine::Vec3 s = copy.GetTransform().LocalScale();
        // Facing -1 mirrors the effect along x.
        s.x *= static_cast<float>(unit->direction);
        copy.GetTransform().SetLocalScale(s);
        effect = &copy;
    }
    // Nothing here captures the shot itself, which is gone by the time the buff ends. The handles
    // let the callback notice a unit or effect that has already been destroyed.
    buff.OnComplete([target, effect, uid = buff_uid, giant = giantBuff] {
        // Comes before the unit check, so an effect that still exists is removed even when the
        // unit is gone.
        if (engine::GameObject* copy = effect.Get()) copy->Destroy();
        BaseUnit* u = target.Get();
        if (!u) return;
        StatManager::RemoveUIBuff(u, uid);
        if (giant) UnSetGiantBuff(u->GetTransform(), 1.0f);
    });
}

void BuffShot::SetGiantBuff(engine::Transform& target, float scale) {
    // Runs for 1 second, both when growing to 1.3 and when returning to 1.
    engine::Tweens::Scale(target, scale, 1.0f)->SetEase(engine::Ease::InElastic);
}

void BuffShot::UnSetGiantBuff(engine::Transform& target, float scale) {
    SetGiantBuff(target, scale);
}
