#pragma once
// Turns a companion's skill-effect rows of the shot-option kind into timer skills
// and shot changes.

#include <memory>
#include <string_view>

class BaseUnit;
class CShotData;
class FriendUnit;
struct SkillEffectDB;

/// Folder of the companion skill shot templates.
inline constexpr std::string_view kFriendSkillShotFolder = "Prefabs/S3/FriendSkills/AllShots/";

/// Applies one row of a companion's skill: a buff shot, a cool-down reset, a shield, a
/// revival, a change of the companion's attack or an extra attack shot. Returns the
/// shot record the next row of the same skill works on. A value of 0 or less means
/// the row's own value.
std::shared_ptr<CShotData> SetShotOption_FriendSkillEffect(const SkillEffectDB& db, FriendUnit* unit,
                                                           std::shared_ptr<CShotData> skillShotData,
                                                           float coolTime, float value);
/// Adds a buff, debuff or heal shot skill to a companion (nothing for another unit).
void SetShotOption_BuffShot(const SkillEffectDB& db, BaseUnit* unit, float coolTime, float _ex_value);
