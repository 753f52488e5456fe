#pragma once
// The data component of a hero skill template: which shots the skill fires, in
// which order, with which clips, cool time and ranges. This holds only what the hero
// reads so far; the skill work fills it in.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/template/FieldTable.h"
#include "engine/template/TemplateFields.h"
#include "skills/SkillEnums.h"

#include <vector>

/// One shot of a skill pack: its template, the body clip that fires it, the clip's
/// speed and the wait before the next shot.
class CShotSet {
public:
    engine::TemplateRef prefab_shot;
    ClipAttackType clip_name = ClipAttackType::attack;
    /// 0 or less: the attack speed stat sets the clip speed.
    float clip_speed = 0.0f;
    float delay = 0.0f; ///< seconds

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
    bool none_clip = false;
    float attackCoolTime = 0.0f;
    std::vector<CShotSet> shot_base;
    engine::Vec2 pos_shot;
    float stopRange = 0.0f;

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
