#pragma once
// What the skill-effect appliers ask of the hero and the companions.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BaseUnit;
class GameManager;
class HeroUnit;

namespace skill_links {

/// The hero on the unit's side: in a PVP match the PVP manager's hero of the
/// unit's direction, else the stage's hero; null when that side has none.
[[nodiscard]] HeroUnit* HeroOfSide(const BaseUnit* unit);
/// The same unit as a plain unit, whatever its class.
[[nodiscard]] BaseUnit* HeroUnitOfSide(const BaseUnit* unit);
/// The companions on the unit's side: in a PVP match the PVP manager's of the unit's
/// direction, else the stage camp's; entries may be null.
[[nodiscard]] std::vector<BaseUnit*> FriendsOfSide(const BaseUnit* unit);
/// A hit sound of the unit through the manager of its scene (stage or PVP match), within
/// that manager's hit-sound limits; nothing without one.
void PlayHitSfx(BaseUnit* owner, const std::string& clip);
/// The same through the given stage manager, or the match when there is none.
void PlayHitSfx(GameManager* gm, BaseUnit* owner, const std::string& clip);
/// Every skill slot of the hero on the unit's side loses `percent` of its full cool-down.
void ShortenAllSkillCoolTimes(const BaseUnit* unit, float percent);
/// Skill slot `slot` of the stage's hero loses `seconds` of its full cool-down.
void ShortenSkillCoolTime(GameManager* gm, std::int32_t slot, float seconds);

/// How a companion lengthens the stat percentages of its "giant" timer skills by
/// `seconds`; the companion side installs it. Units of other kinds are never passed.
std::function<void(BaseUnit& companion, float seconds)>& GiantTimeUp();
/// Calls GiantTimeUp for a companion; nothing for any other unit.
void LengthenGiantTime(BaseUnit* unit, float seconds);

} // namespace skill_links
