#pragma once
// The shot that buffs, debuffs, heals or revives instead of dealing damage: on
// arrival it gives the units it reaches a timed stat change (negated for a debuff),
// heals them from the owner's attack, or revives the party's fallen companions.

#include "battle/BuffStat.h"
#include "battle/ShotBase.h"
#include "skills/BuffHitOption.h"
#include "data/GameType.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

class BuffShot : public ShotBase {
public:
    BuffShot();
    BuffShot(const BuffShot&);

    E_SupportHitType supportType = E_SupportHitType::ALL;
    GameType::E_UnitAttackType targetAttackType = GameType::E_UnitAttackType::NONE;
    engine::TemplateRef prefab_buffEffect;
    std::string buff_uid;
    std::string buff_icon;
    /// Below 1 every arrival adds a timed stat; else one per uid, stacking up to this.
    std::int32_t maxStackLimit = 0;
    bool isPercentBuffStat = false;
    BuffStat buffStat;
    bool isBuffHitOption = false;   ///< receivers also get the timed hit option below
    BuffHitOption buffHitOption;    ///< handed on for the buff's time
    /// Factors of the receiver's base stats; a skill hands in its own record.
    std::shared_ptr<BuffStatPercentage> buffStatPercent = std::make_shared<BuffStatPercentage>();
    float healRate = 50.0f;
    bool includeBehindRange = true;
    bool giantBuff = false;

    /// The buff's duration, of whichever record gives the deltas.
    [[nodiscard]] float Time() const {
        return isPercentBuffStat ? (buffStatPercent ? buffStatPercent->time : 0.0f) : buffStat.time;
    }
    void Time(float seconds);

    [[nodiscard]] E_ShotType GetShotType() const override { return shotType; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    void OnComplete() override;

    engine::Routine OnCompleteDelay();
    void OnCompleteBuffStat();
    void OnCompleteDebuffStat();
    void OnCompleteRecovery();
    void OnCompleteRevivalFriend();
    void PlayHitEffect(BaseUnit* unit);
    void AddBuff(BaseUnit* unit);
    void MakeNewBuffEffect(BuffStat& buff, BaseUnit* unit);
    static void SetGiantBuff(engine::Transform& target, float scale);
    static void UnSetGiantBuff(engine::Transform& target, float scale);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("supportType", &BuffShot::supportType)
            .Add("targetAttackType", &BuffShot::targetAttackType)
            .Add("prefab_buffEffect", &BuffShot::prefab_buffEffect)
            .Add("buff_uid", &BuffShot::buff_uid)
            .Add("buff_icon", &BuffShot::buff_icon)
            .Add("maxStackLimit", &BuffShot::maxStackLimit)
            .Add("isPercentBuffStat", &BuffShot::isPercentBuffStat)
            .Add("buffStat", &BuffShot::buffStat)
            .Add("buffStatPercent", &BuffShot::buffStatPercent)
            .Add("healRate", &BuffShot::healRate)
            .Add("includeBehindRange", &BuffShot::includeBehindRange)
            .Add("giantBuff", &BuffShot::giantBuff)
            .Add("isBuffHitOption", &BuffShot::isBuffHitOption)
            .Add("buffHitOption", &BuffShot::buffHitOption);
    }

private:
    /// The units the shot reaches, in the order its line crosses them.
    [[nodiscard]] std::vector<BaseUnit*> Receivers(bool enemySide) const;
};
