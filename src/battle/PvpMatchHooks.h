#pragma once
// What the battle units ask of a running PVP match: the hero and companions of each
// side, its pause, pools, layers and death reports. The match fills it at start-up; left
// empty, no side has a hero and nothing is paused or counted, as when no match runs.

#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BaseUnit;
class CTimeStatData;
class EquipSetSpecialSkill;
class HitedLabel2;
enum class LabelType : std::int32_t;
class ResourcePool;
namespace engine {
class Component;
class GameObject;
}

struct PvpMatchHooks {
    /// The hero of a side (+1 the player's, any other the opponent's), or null.
    std::function<BaseUnit*(std::int32_t side)> HeroOfSide;
    /// The companion units of a side.
    std::function<std::vector<BaseUnit*>(std::int32_t side)> FriendsOfSide;
    /// A hit sound of a unit within the match's hit-sound limits.
    std::function<void(BaseUnit* owner, const std::string& clip)> PlayHitSfx;
    /// The match's shot layer, or null.
    std::function<engine::GameObject*()> ShotLayer;
    /// The match's camera node, or null.
    std::function<engine::GameObject*()> CameraNode;
    /// The PVP manager of the scene, or null.
    std::function<engine::Component*()> Manager;
    /// The match's object pools (hit labels, gore) and the layer of what units leave behind.
    std::function<ResourcePool*()> Pool;
    std::function<engine::GameObject*()> ActingLayer;
    /// A free hit label of the kind from the match's label pool, hung under the match's label
    /// layer with the text (none keeps the template's), or null when none is free.
    std::function<HitedLabel2*(LabelType type, std::optional<std::string> text)> TakeLabel;
    /// The match's pause flag: units do nothing while it is set.
    std::function<bool()> IsPause;

    /// The match's summoned companions by template name, or null.
    using SummonRegistry = std::map<std::string, std::vector<engine::Handle<engine::GameObject>>>;
    std::function<SummonRegistry*()> SummonFriendCountDic;
    /// The equip-set special skills of a side.
    std::function<void(std::int32_t side, const std::string& key, std::shared_ptr<EquipSetSpecialSkill>)>
        AddSpecialSkill;
    std::function<bool(std::int32_t side, std::string_view key)> IsContainSpecialSkills;
    std::function<bool(std::int32_t side, std::string_view key, BaseUnit* unit)> IsReadySpecialSkills;
    std::function<void(std::int32_t side, std::string_view key, BaseUnit* unit)> ActiveSpecialSkill;
    /// Revives every dead companion of a side with the hit-point factor.
    std::function<void(std::int32_t side, float rate)> RevivalAllFriend;

    /// A death effect on the shot layer at a world point, mirrored by the facing.
    std::function<void(engine::GameObject* templ, float x, float y, float z, std::int32_t dir)> DieEffect;
    /// A unit's death has completed: the match counts it for its side.
    std::function<void(BaseUnit* unit, std::int32_t side)> UnitDead;
    /// The hero's revival row of a side when it may revive now (its cool-down then starts).
    std::function<std::shared_ptr<CTimeStatData>(std::int32_t side)> CheckRevival;

    /// The process-wide table.
    static PvpMatchHooks& Current();
    /// Empties every entry (tests).
    static void Reset();
};
