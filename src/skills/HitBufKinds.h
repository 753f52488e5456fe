#pragma once
// The status-effect kinds: the damage ticks (burn, electric shock, poisoning,
// bleeding, damage over time), the holds (stun, freezing, the unused slow) and the
// moves (knock-back, knock-down). Ends and ticks are delayed calls by name.

#include "engine/template/FieldDecl.h"
#include "engine/tween/Tween.h"
#include "skills/HitBuf.h"

#include <cstdint>
#include <memory>
#include <string>

class PersistData;

namespace engine {
class MethodTable;
}

/// A status effect that deals a fixed damage every second until it ends.
class HitBufDot : public HitBuf {
public:
    std::int64_t att = 0; ///< damage per tick, fixed when the effect starts
    engine::Handle<BaseUnit> source; ///< the unit whose hit started it, credited with the ticks

    /// One tick: the label (hit on monsters, hited on others), then the damage.
    virtual void CoDamaged();
    /// The end: ticks stopped, slot emptied, icon removed, Finish.
    void CoFinish();

    static void DeclareMethods(engine::MethodTable& table);

protected:
    /// One tick's damage on the unit, credited to `source` in a stage.
    void TickDamage(BaseUnit& unit, std::int64_t damage) const;
    /// The common start: unit, countdown, the end after `time`, the icon, the slot, the
    /// ticks from `firstTick` on every second.
    void Start(BaseUnit* unit, float time, E_BufState slot, std::string_view icon, float firstTick = 1.0f);

private:
    E_BufState slot_ = E_BufState::BURN;
    std::string icon_;
};

class HitBufBurn : public HitBufDot {
public:
    HitBufBurn() { type = E_BufState::BURN; }
    std::string attakerType; ///< not read
    void Run(BaseUnit* unit, std::int64_t _attackPoint, std::int32_t _piercePoint, float _criticalRate,
             float _criticalPoint, float time, float _attackPercent, const std::string& _attakerType);
};

class HitBufElectricShock : public HitBufDot {
public:
    HitBufElectricShock() { type = E_BufState::ELECTRIC_SHOCK; }
    float elapsedTime = 0.0f; ///< not read
    void Run(BaseUnit* unit, float time, std::int64_t _attackPoint, float _attackPercent);
};

class HitBufPoisoning : public HitBufDot {
public:
    HitBufPoisoning() { type = E_BufState::POISONING; }
    float durationTime = 0.0f;
    float elapsedTime = 0.0f; ///< not read
    std::int64_t attackPoint = 0;
    float attPer = 0.0f;
    std::string attackerType;
    void Run(BaseUnit* unit, float time, std::int64_t _attackPoint, float _attackPercent,
             const std::string& _attackerType);
};

class HitBufBleeding : public HitBufDot {
public:
    HitBufBleeding() { type = E_BufState::BLEEDING; }
    std::int64_t attackPoint = 0; ///< not set
    float durationTime = 0.0f;
    float elapsedTime = 0.0f; ///< not read
    void Run(BaseUnit* unit, float time, std::int64_t attackPoint, std::int32_t attRate);
};

/// Damage over time in percent of the unit's maximum hit points, from the start on.
class HitBufHpDot : public HitBufDot {
public:
    HitBufHpDot() { type = E_BufState::HP_DOT; }
    float hpPer = 0.0f;
    void Run(BaseUnit* unit, float time, float _healthPer);
    void CoDamaged() override;
};

class HitBufStun : public HitBuf {
public:
    HitBufStun();
    /// A copy takes the player state anew, as every constructed stun does.
    HitBufStun(const HitBufStun& other);
    std::string snd_duration; ///< played once when the stun starts
    PersistData* pd = nullptr; ///< the player state, taken when the stun is constructed

    void Run(BaseUnit* unit, float time, std::int32_t _defenseRate, const std::string& attackerType);
    void CoPlaySound();
    void CoFinish();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        HitBuf::Fields(f);
        f.Add("snd_duration", &HitBufStun::snd_duration);
    }
};

class HitBufFreez : public HitBuf {
public:
    HitBufFreez() { type = E_BufState::FREEZING; }
    void Run(BaseUnit* unit, float time);
    void CoFinish();
    static void DeclareMethods(engine::MethodTable& table);
};

/// Slow by a direct change of the unit's speeds; no path starts it.
class HitBufSlow : public HitBuf {
public:
    HitBufSlow() { type = E_BufState::SLOW; }
    float durationTime = 0.0f;
    float orgAttackSpeed = 0.0f, orgAttackDelay = 0.0f, orgMoveSpeed = 0.0f;
    void Run(BaseUnit* unit, float time);
    void Reset(float time);
    void CoFinish();
    static void DeclareMethods(engine::MethodTable& table);
};

class HitBufKnockback : public HitBuf {
public:
    HitBufKnockback() { type = E_BufState::KNOCKBACK; }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animator", &HitBuf::animator, engine::Optional("a knock moves the unit and shows no effect sprite of its own"));
    }
    float distance = 0.0f;
    void Run(BaseUnit* unit, float dist, float time);
    void OnComplete();
};

class HitBufKnockdown : public HitBuf {
public:
    HitBufKnockdown() { type = E_BufState::KNOCKDOWN; }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animator", &HitBuf::animator, engine::Optional("a knock moves the unit and shows no effect sprite of its own"));
    }
    float durationTime = 0.0f, distance = 0.0f, height = 0.0f, rotation = 0.0f;
    engine::TweenPtr seq; ///< the jump
    engine::TweenPtr twn; ///< the rotation

    void Run(BaseUnit* unit, float h, float dist, float rot, float duration, engine::GameObject* knockDownEff);
    /// The landing: on the ground again, the end 0.5 s later.
    void OnCompleteTween();
    void Complete();
    static void DeclareMethods(engine::MethodTable& table);

protected:
    /// Early or normal end: a unit still in the air is put on the ground, its turn
    /// undone; the jump stops.
    void OnHide() override;
};
