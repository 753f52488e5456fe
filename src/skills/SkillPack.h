#pragma once
// The data component of a hero skill template: which shots the skill fires, in
// which order, with which clips, cool time and ranges.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/template/FieldDecl.h"
#include "skills/SkillEnums.h"

#include <memory>
#include <vector>

class CShotData;
class ShotBase;

/// One shot of a skill pack: its template, the body clip that fires it, the clip's
/// speed and the wait before the next shot.
class CShotSet {
public:
    engine::TemplateRef prefab_shot;
    ClipAttackType clip_name = ClipAttackType::attack;
    /// 0 or less: the attack speed stat sets the clip speed.
    float clip_speed = 0.0f;
    float delay = 0.0f; ///< seconds

    /// The speed to play the clip at with the given attack speed. Computed per play,
    /// so the template's own value never changes.
    [[nodiscard]] float ClipSpeed(float attackSpeed) const {
        return clip_speed > 0.0f ? clip_speed : attackSpeed;
    }
    /// The shot component of the template, or null when it has none.
    [[nodiscard]] ShotBase* Shot() const;
    /// The shot description a unit fires from this set: the shot, the clip's name and
    /// the shot's reach (no shot and reach 0 when the template has no shot).
    [[nodiscard]] std::shared_ptr<CShotData> MakeShotData() const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("prefab_shot", &CShotSet::prefab_shot)
            .Add("clip_name", &CShotSet::clip_name)
            .Add("clip_speed", &CShotSet::clip_speed)
            .Add("delay", &CShotSet::delay);
    }
};

class SkillPack : public engine::Component {
public:
    SkillPack() = default;
    SkillPack(const SkillPack&) = default;

    CShotFireType fireType = CShotFireType::SEQ_AUTO;
    /// The first shot fires at once, without a skill sequence (not while guarding).
    bool none_clip = false;
    /// Seconds: the normal attack's cool time, or the skill's before the cool-down stat.
    float attackCoolTime = 0.0f;
    std::vector<CShotSet> shot_base;
    /// Local position of the shot point while this pack is the normal attack.
    engine::Vec2 pos_shot;
    float stopRange = 0.0f;

    /// One shot description per shot set, in the sets' order.
    [[nodiscard]] std::vector<std::shared_ptr<CShotData>> MakeShotDataList() const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("fireType", &SkillPack::fireType)
            .Add("none_clip", &SkillPack::none_clip)
            .Add("attackCoolTime", &SkillPack::attackCoolTime)
            .Add("shot_base", &SkillPack::shot_base)
            .Add("pos_shot", &SkillPack::pos_shot)
            .Add("stopRange", &SkillPack::stopRange);
    }
};

/// Registers the skill pack, the hero-skill objects, the equipment and the passive
/// components for templates.
void RegisterHeroSkillTemplateTypes();
