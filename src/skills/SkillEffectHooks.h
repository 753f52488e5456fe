#pragma once
// The skill-effect appliers the party and its companions call while they set up
// their skills: stat, unit, hit and shot options of a skill-effect row. The
// skill-effect work installs them; an applier left empty applies nothing.

#include <functional>
#include <memory>
#include <string>

class BaseUnit;
class CShotData;
class FriendUnit;
struct SkillEffectDB;

struct SkillEffectHooks {
    /// A companion stat option on that companion (value <= 0: the row's own value).
    std::function<void(const SkillEffectDB&, FriendUnit*, float)> SetStatOption_FriendSkillEffect;
    /// A unit option (rush, self-destruct, timed effects) on a unit (value <= 0: the row's own).
    std::function<void(const SkillEffectDB&, BaseUnit*, float)> SetUnitOption_SkillEffect;
    /// An on-hit attribute added to a shot record; the battle passes no skill id.
    std::function<void(const std::string* skillId, const SkillEffectDB&, CShotData*)>
        SetHitOption_SkillEffect;
    /// A hero stat option (value <= 0: the row's own value).
    std::function<void(const SkillEffectDB&, float)> SetStatOption_SkillEffect;
    /// A shot option of a skill effect on a configured shot.
    std::function<void(const std::string& skillId, const SkillEffectDB&, CShotData*, float)>
        SetShotOption_SkillEffect;

    /// The process-wide table.
    static SkillEffectHooks& Current();
    /// Empties every applier (tests).
    static void Reset() { Current() = SkillEffectHooks{}; }
};
