// The damage ticks and the holds of the status effects.

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "skills/HitBufKinds.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
// Takes a percent and cuts off the fraction: 250 at 10 gives 25, but 19 at 5 gives 0.95 and so 0.
// The product is computed in float, so very large attacks lose their last digits.
std::int64_t PerTick(std::int64_t attack, float percent) {
    return static_cast<std::int64_t>(static_cast<float>(attack) * percent / 100.0f);
}
} // namespace

// ---- damage ticks ----------------------------------------------------------------------------

void HitBufDot::DeclareMethods(engine::MethodTable& table) {
    // CoDamaged is virtual, so the entry for the base also reaches the override in HitBufHpDot.
    table.Add("CoDamaged", &HitBufDot::CoDamaged);
    table.Add("CoFinish", &HitBufDot::CoFinish);
}

// The callers check the unit for null and set their damage values before this call, because the
// ticks read them later.
void HitBufDot::Start(BaseUnit* unit, float time, E_BufState slot, std::string_view icon, float firstTick) {
    cUnit = unit;
    slot_ = slot;
    icon_ = icon;
    remainUITime = time;
    // Drops an end still pending from an earlier run, which would otherwise cut the new duration
    // short.
    CancelCalls("CoFinish");
    CallLater("CoFinish", time);
    SetUIBuf(unit, time, icon_, icon_);
    unit->SetDebuf(slot, this);
    // With a time of 3.5 and the default first tick, damage falls at 1, 2 and 3 seconds. A first
    // tick of 0 adds one at the start.
    CallRepeating("CoDamaged", firstTick, 1.0f);
}

void HitBufDot::CoDamaged() {
    BaseUnit* unit = cUnit.Get();
    if (!unit) return;
    unit->CreateLabel(unit->unitType == E_UnitType::MONSTER ? LabelType::LabelHit : LabelType::LabelHited, att,
                      false);
    TickDamage(*unit, att);
}

void HitBufDot::TickDamage(BaseUnit& unit, std::int64_t damage) const {
    // Without a stage or a living source the damage still lands, but nobody is credited.
    if (GameManager* stage = unit.gm.Get(); stage && source) stage->partyDamage.Add(*source.Get(), unit, damage);
    unit.SetHealthPoint(-damage);
}

// Ticks stop before the object is destroyed. The icon goes by the same id that Start showed, and a
// unit already gone is tolerated by both the slot and the icon step.
void HitBufDot::CoFinish() {
    CancelCalls("CoDamaged");
    ClearSlot(slot_);
    RemoveUIBuf(cUnit.Get(), icon_);
    Finish();
}

// The pierce and critical arguments are ignored; only the attack and its percent set the tick.
void HitBufBurn::Run(BaseUnit* unit, std::int64_t _attackPoint, std::int32_t, float, float, float time,
                     float _attackPercent, const std::string& _attakerType) {
    if (!unit) return;
    att = PerTick(_attackPoint, _attackPercent);
    attakerType = _attakerType;
    Start(unit, time, E_BufState::BURN, "burning");
}

void HitBufElectricShock::Run(BaseUnit* unit, float time, std::int64_t _attackPoint, float _attackPercent) {
    if (!unit) return;
    att = PerTick(_attackPoint, _attackPercent);
    Start(unit, time, E_BufState::ELECTRIC_SHOCK, "electrickShock");
}

void HitBufPoisoning::Run(BaseUnit* unit, float time, std::int64_t _attackPoint, float _attackPercent,
                          const std::string& _attackerType) {
    if (!unit) return;
    attackPoint = _attackPoint;
    attPer = _attackPercent;
    attackerType = _attackerType;
    // The tick is fixed here; attackPoint and attPer just keep the inputs, so changing them later
    // does not alter the damage.
    att = PerTick(_attackPoint, _attackPercent);
    durationTime = time;
    Start(unit, time, E_BufState::POISONING, "poisoning");
}

void HitBufBleeding::Run(BaseUnit* unit, float time, std::int64_t attack, std::int32_t attRate) {
    if (!unit) return;
    att = PerTick(attack, static_cast<float>(attRate));
    durationTime = time;
    Start(unit, time, E_BufState::BLEEDING, "bleeding");
}

// Leaves att at 0, since its own CoDamaged works out each tick from hpPer.
void HitBufHpDot::Run(BaseUnit* unit, float time, float _healthPer) {
    if (!unit) return;
    hpPer = _healthPer;
    Start(unit, time, E_BufState::HP_DOT, "hpdot", 0.0f);
}

void HitBufHpDot::CoDamaged() {
    BaseUnit* unit = cUnit.Get();
    if (!unit) return;
    // The maximum is read anew at each tick, so a change to it shows in the next one: 2000 at 5
    // percent gives 100. No label is created here.
    TickDamage(*unit, PerTick(unit->statData.MaxHealthPoint(), hpPer));
}

// ---- holds -------------------------------------------------------------------------------------

void HitBufStun::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoFinish", &HitBufStun::CoFinish);
    table.Add("CoPlaySound", &HitBufStun::CoPlaySound);
}

HitBufStun::HitBufStun() : pd(&PersistData::GetInstance()) { type = E_BufState::STUN; }

// The base copy carries the type over, so it is not set again.
HitBufStun::HitBufStun(const HitBufStun& other)
    : HitBuf(other), snd_duration(other.snd_duration), pd(&PersistData::GetInstance()) {}

void HitBufStun::Run(BaseUnit* unit, float time, std::int32_t, const std::string&) {
    if (!unit) return;
    cUnit = unit;
    // Dungeon bosses and units with bone vehicles keep the idle clip instead of falling.
    const bool idle = unit->isDungeonBoss || !unit->Bone_vehicles().empty();
    unit->AniPlay(idle ? unit->clip_name_idle : unit->clip_name_fall);
    unit->SetDebuf(E_BufState::STUN, this);
    remainUITime = time;
    SetUIBuf(unit, time, "stun", "stun");
    CancelCalls("CoFinish");
    CallLater("CoFinish", time);
    CoPlaySound();
}

void HitBufStun::CoPlaySound() {
    // An empty name means no sound. The volume is read at the moment of playing.
    if (!snd_duration.empty() && pd) engine::Audio::Of(GetEngine()).PlayOneShot(snd_duration, pd->sfxVolume);
}

void HitBufStun::CoFinish() {
    ClearSlot(E_BufState::STUN);
    RemoveUIBuf(cUnit.Get(), "stun");
    Finish();
}

void HitBufFreez::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoFinish", &HitBufFreez::CoFinish);
}

void HitBufFreez::Run(BaseUnit* unit, float time) {
    if (!unit) return;
    cUnit = unit;
    // Freezing stops the current animation where the stun switches to another clip.
    unit->AniStop();
    SetUIBuf(unit, time, "freezing", "freezing");
    unit->SetDebuf(E_BufState::FREEZING, this);
    remainUITime = time;
    CallLater("CoFinish", time);
}

void HitBufFreez::CoFinish() {
    ClearSlot(E_BufState::FREEZING);
    RemoveUIBuf(cUnit.Get(), "freezing");
    Finish();
}

void HitBufSlow::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoFinish", &HitBufSlow::CoFinish);
}

// The original speeds must be stored before Reset, which derives the slowed values from them.
void HitBufSlow::Run(BaseUnit* unit, float time) {
    if (!unit) return;
    cUnit = unit;
    orgAttackSpeed = unit->statData.AttackSpeed();
    orgAttackDelay = unit->statData.AttackDelay();
    orgMoveSpeed = unit->statData.MoveSpeed();
    Reset(time);
    SetUIBuf(unit, time, "slow", "slow");
    unit->SetDebuf(E_BufState::SLOW, this);
}

// Works from the stored originals, so repeated calls do not add up: a delay of 2 becomes 3 and a
// move speed of 4 becomes 2 however often it runs. Each call restarts the duration.
void HitBufSlow::Reset(float time) {
    BaseUnit* unit = cUnit.Get();
    if (!unit) return;
    durationTime = time;
    unit->statData.AttackDelay(orgAttackDelay * 1.5f);
    unit->statData.MoveSpeed(orgMoveSpeed * 0.5f);
    CancelCalls("CoFinish");
    CallLater("CoFinish", durationTime);
}

void HitBufSlow::CoFinish() {
    ClearSlot(E_BufState::SLOW);
    // Writes back the values stored by Run, which overwrites any change made to these speeds in
    // the meantime.
    if (BaseUnit* unit = cUnit.Get()) {
        unit->statData.AttackSpeed(orgAttackSpeed);
        unit->statData.AttackDelay(orgAttackDelay);
        unit->statData.MoveSpeed(orgMoveSpeed);
    }
    RemoveUIBuf(cUnit.Get(), "slow");
    Finish();
}
