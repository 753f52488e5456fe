// Every unit kind and shot kind the battle builds has a user in the shipped content: the
// zones' waves, the dungeons' entries, the hero's skills, dash and relic shots, and the
// companions with their skill shots are walked from the tables down through the unit,
// shot and summon templates they name. A kind nothing ships is code no player meets (the
// one left unshipped says why; its rule tests cover it).

#include "battle/ShotBase.h"
#include "engine/template/TemplateFields.h"
#include "ShippedContent.h"
#include "platform/SourceDir.h"
#include "skills/ChainPrefab.h"
#include "skills/EffectData.h"
#include "support/JsonText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using shipped_content::Ids;
using shipped_content::Resources;
using shipped_content::SpawnUids;
using shipped_content::Table;
using shipped_content::Template;

const char* const kShotTypes[] = {"ATTACK_INSTANT",
                                  "ATTACK_CURVE",
                                  "ATTACK_LINE",
                                  "ATTACK_PASS",
                                  "ATTACK_FALL",
                                  "ATTACK_BEAT",
                                  "ATTACK_SUMMON",
                                  "ATTACK_SUMMON_FRIEND",
                                  "ATTACK_PAD",
                                  "RECOVERY_INSTANT",
                                  "BUFF_STAT",
                                  "DEBUFF_STAT",
                                  "DASH",
                                  "LINE_ATTACKLINE",
                                  "RECOVERY_MANA_INSTANT",
                                  "REVIVAL_FRIEND"};

/// The kinds the battle builds: unit components, behaviours and shot components.
const std::vector<std::string> kKinds = {"unit BaseUnit",
                                         "unit EliteUnit",
                                         "unit BossUnit",
                                         "unit BossKingUnit",
                                         "unit FixedUnit",
                                         "unit FixedObject",
                                         "self-destruct",
                                         "summoned monster",
                                         "AttackShot ATTACK_INSTANT",
                                         "AttackShot ATTACK_CURVE",
                                         "AttackShot ATTACK_LINE",
                                         "AttackShot ATTACK_PASS",
                                         "AttackShot ATTACK_FALL",
                                         "AttackShot ATTACK_BEAT",
                                         "AttackShot ATTACK_SUMMON",
                                         "AttackShot ATTACK_SUMMON_FRIEND",
                                         "AttackShot ATTACK_PAD",
                                         "Attack_InstantShot",
                                         "Attack_CurveShot",
                                         "Attack_FallShot",
                                         "Attack_LineShot",
                                         "Attack_PassShot",
                                         "Attack_BeatShot",
                                         "Attack_PadShot",
                                         "Attack_Summon",
                                         "Attack_SummonFriend",
                                         "Recovery_InstantShot",
                                         "BuffShot BUFF_STAT",
                                         "BuffShot DEBUFF_STAT",
                                         "BuffShot REVIVAL_FRIEND",
                                         "Dash_NoShot"};

/// Kinds no shipped content fires, with the reason: the standalone summon-friend takes none
/// of the owner's lifetime effects, set skills or shot options, which the one companion summon
/// of a hero, the brave's memory, carries (its rows add a copy and five seconds, the third
/// set's "rakmash" a copy, the silver wolf an unlimited lifetime), so it fires the all-in-one kind.
const std::set<std::string> kUnshippedKinds = {"Attack_SummonFriend"};

const std::set<std::string> kUnitComponents = {"BaseUnit",  "EliteUnit",   "BossUnit",   "BossKingUnit",
                                               "FixedUnit", "FixedObject", "FriendUnit", "HeroUnit"};

/// Who uses each kind: the kind's name to the places that bring a user onto a stage.
class KindUsers {
public:
    std::map<std::string, std::set<std::string>> users;
    std::set<std::string> placed; ///< names of the units the content places
    std::map<std::string, std::set<std::string>> shots; ///< the shot templates users fire, by path

    /// A unit template (or a unit inside a layout) placed by `who`, with every shot it fires.
    void Unit(const json& unit, const std::string& who, bool summoned = false) {
        if (!unit.is_object()) return;
        if (!summoned) placed.insert(unit.value("name", ""));
        for (const json& component : unit.value("components", json::array())) {
            const std::string type = component.value("type", "");
            if (!kUnitComponents.contains(type)) continue;
            if (type != "FriendUnit" && type != "HeroUnit") {
                users["unit " + type].insert(who);
                if (summoned) users["summoned monster"].insert(who);
            }
            if (component.value("hasSuicide", false)) {
                users["self-destruct"].insert(who);
                const json data = component.value("suicideData", json::object());
                Shot(data.value("suicideShot", "Prefabs/S3/SuicideShot/suicide_normal"), who);
            }
            for (const std::string& shot : shipped_content::FiredShots(component))
                Shot(shot, who);
        }
        for (const json& child : unit.value("children", json::array()))
            Unit(child, who, summoned);
    }

    /// A shot template fired by a user that `who` places, with the units it summons.
    void Shot(const std::string& path, const std::string& who) {
        if (path.empty() || !seen_.insert(path + "|" + who).second) return;
        const json shot = Template(path);
        ASSERT_FALSE(shot.is_null()) << who << " names the shot " << path << ", which does not ship";
        shots[path].insert(who);
        for (const json& component : shot.value("components", json::array())) {
            const std::string type = component.value("type", "");
            const int shotType = component.value("shotType", 0);
            if (type == "AttackShot" || type == "BuffShot")
                users[type + " " + kShotTypes[shotType]].insert(who);
            else if (type.starts_with("Attack_") || type == "Recovery_InstantShot" || type == "Dash_NoShot")
                users[type].insert(who);
            for (const json& summon : component.value("prefab_summonList", json::array()))
                if (summon.is_string() && !summon.get<std::string>().empty())
                    Unit(Template(summon.get<std::string>()), who + ", summoned", true);
            if (const std::string friendUnit = component.value("prefab_summon", ""); !friendUnit.empty())
                Unit(Template(friendUnit), who + ", summoned");
        }
    }

    /// A skill template's shot sets.
    void Skill(const json& skill, const std::string& who) {
        if (skill.is_null()) return;
        for (const json& component : skill.value("components", json::array()))
            for (const json& set : component.value("shot_base", json::array()))
                Shot(set.value("prefab_shot", ""), who);
    }

    [[nodiscard]] std::string Listing() const {
        std::ostringstream out;
        for (const std::string& kind : kKinds) {
            out << kind << ":";
            const auto it = users.find(kind);
            if (it == users.end())
                out << " NONE";
            else
                for (const std::string& who : it->second)
                    out << " [" << who << "]";
            out << "\n";
        }
        return out.str();
    }

private:
    std::set<std::string> seen_;
};

/// The skill templates of every hero skill row, wherever the class and kind folders put them.
std::map<std::string, fs::path> SkillTemplates() {
    std::map<std::string, fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(Resources() / "Prefabs/S3/Skill"))
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            entry.path().stem() == entry.path().parent_path().filename())
            out[entry.path().stem().string()] = entry.path();
    return out;
}

KindUsers ShippedUsers() {
    KindUsers walk;
    const auto monster = [](const std::string& id) {
        return Template("Prefabs/Unit/Monster/" + id + "/" + id);
    };

    // The zones' waves: each spawn point's monster.
    for (const json& zone : Table("ZoneDB")) {
        const std::string zoneId = zone["zone_id"];
        for (const char* list : {"normal_wave", "elite_wave", "boss_wave"})
            for (const std::string& wave : Ids(zone[list])) {
                const json entry = Template("Prefabs/ZoneEntry/" + wave);
                EXPECT_FALSE(entry.is_null()) << zoneId << " names the wave " << wave;
                for (const std::string& uid : SpawnUids(entry))
                    walk.Unit(monster(uid), wave + " of " + zoneId);
            }
    }
    // The dungeons' entries: the king of a wave entry and the units of a placed layout.
    for (const json& entry : Table("ExtraDungeonEntryData")) {
        const std::string who = "dungeon entry " + std::to_string(entry["entry_index"].get<int>());
        if (const std::string king = entry["boss_king_name"]; king != "~") walk.Unit(monster(king), who);
        if (entry["use_entry_prefab"] == 1)
            walk.Unit(Template("Prefabs/MonEntry/" + std::to_string(entry["mon_entry_type"].get<int>())),
                      who);
    }
    // The hero: its skills, the vehicles' skills, the dash of its shoes and the relic shots.
    const auto skills = SkillTemplates();
    const auto skill = [&](const std::string& id, const std::string& who) {
        const auto it = skills.find(id);
        if (it == skills.end()) return;
        std::ifstream in(it->second);
        walk.Skill(testing_support::ParseJson(in), who);
    };
    for (const json& row : Table("HeroSkillDB"))
        skill(row["skill_id"], "hero skill " + row["skill_id"].get<std::string>());
    for (const json& row : Table("VehicleData"))
        if (row["active_skill_id"] != "~")
            skill(row["active_skill_id"], "vehicle " + row["vehicle_id"].get<std::string>());
    walk.Shot("Prefabs/Equip/Shoes/S_BASE/S_BASE", "hero dash");
    for (const json& row : Table("EquipDB"))
        if (const std::string shoe = row["prefab_id"];
            row["item_type"] == 7 && !Template("Prefabs/Equip/Shoes/" + shoe + "/" + shoe).is_null())
            walk.Shot("Prefabs/Equip/Shoes/" + shoe + "/" + shoe, "hero dash of " + row["equip_id"].get<std::string>());
    walk.Shot("Prefabs/MagicShot/Artifact/RelicLightingBolt/RelicLightingBolt", "relic R_1101");
    walk.Shot("Prefabs/MagicShot/Artifact/RelicMeteor/RelicMeteor", "relic R_1601");
    // The companions and the shots of the skill effects their skills add.
    for (const json& row : Table("UnitFriendData")) {
        const std::string id = row["unit_id"];
        walk.Unit(Template("Prefabs/Unit/Friend/" + id + "/" + id), "companion " + id);
    }
    for (const json& row : Table("SkillEffectDB"))
        if (const std::string shot = row["add_effect"];
            shot != "~" && row["apply_type"] == "shot_option" &&
            !Template("Prefabs/S3/FriendSkills/AllShots/" + shot).is_null())
            walk.Shot("Prefabs/S3/FriendSkills/AllShots/" + shot,
                      "skill effect " + row["skilleffect_id"].get<std::string>());
    return walk;
}

TEST(ShippedBattleKindsTest, EveryUnitAndShotKindHasAUserTheShippedContentPlaces) {
    const KindUsers walk = ShippedUsers();
    const std::string listing = walk.Listing();
    testing::Test::RecordProperty("users", listing);
    for (const std::string& kind : kKinds)
        if (kUnshippedKinds.contains(kind))
            EXPECT_FALSE(walk.users.contains(kind)) << kind << " has a user now: count it again\n" << listing;
        else
            EXPECT_TRUE(walk.users.contains(kind)) << kind << " has no user in the shipped content\n" << listing;
    std::cout << listing;
    // A monster row no wave or dungeon places is a fight no player meets.
    for (const json& row : Table("UnitMonData"))
        EXPECT_TRUE(walk.placed.contains(row["unit_id"].get<std::string>()))
            << row["unit_id"] << " stands nowhere";
}

/// Whether a template object carries a monster unit kind itself.
bool CarriesUnit(const json& object) {
    for (const json& component : object.value("components", json::array()))
        if (kUnitComponents.contains(component.value("type", ""))) return true;
    return false;
}

/// Whether a template carries `type` anywhere in its tree.
bool Holds(const json& object, const std::string& type) {
    for (const json& component : object.value("components", json::array()))
        if (component.value("type", "") == type) return true;
    for (const json& child : object.value("children", json::array()))
        if (Holds(child, type)) return true;
    return false;
}

TEST(ShippedBattleKindsTest, EveryStationaryTemplateStandsInTheShippedContentAsOneUnitOnItsRoot) {
    const KindUsers walk = ShippedUsers();
    for (const auto& entry : fs::directory_iterator(Resources() / "Prefabs/Unit/Monster")) {
        const std::string id = entry.path().filename().string();
        const json unit = Template("Prefabs/Unit/Monster/" + id + "/" + id);
        if (unit.is_null() || !(Holds(unit, "FixedUnit") || Holds(unit, "FixedObject"))) continue;
        EXPECT_TRUE(walk.placed.contains(id)) << id << " stands still and stands nowhere";
    }
    // The spawner takes the unit on the root of the monster's template; a template whose
    // units all sit below it yields no monster at all.
    for (const json& zone : Table("ZoneDB"))
        for (const char* list : {"normal_wave", "elite_wave", "boss_wave"})
            for (const std::string& wave : Ids(zone[list]))
                for (const std::string& id : SpawnUids(Template("Prefabs/ZoneEntry/" + wave))) {
                    const json unit = Template("Prefabs/Unit/Monster/" + id + "/" + id);
                    EXPECT_TRUE(unit.is_object() && CarriesUnit(unit))
                        << wave << " of " << zone["zone_id"] << " places " << id
                        << ", whose template carries no unit on its root";
                }
}

// A box a broken object throws shows the icon and grade of its reward row: a reward id the
// reward table lacks lands as a box without a picture.
TEST(ShippedBattleKindsTest, EveryBoxAnObjectThrowsNamesARewardRow) {
    std::set<std::string> rewards;
    for (const json& row : Table("RewardData")) rewards.insert(row.value("reward_id", ""));
    std::size_t boxes = 0;
    for (const auto& entry : fs::directory_iterator(Resources() / "Prefabs/Unit/Monster")) {
        const std::string id = entry.path().filename().string();
        const json unit = Template("Prefabs/Unit/Monster/" + id + "/" + id);
        if (!unit.is_object()) continue;
        for (const json& component : unit.value("components", json::array())) {
            if (component.value("type", "") != "DropRewardBoxOption") continue;
            for (const json& box : component.value("rewardList", json::array())) {
                ++boxes;
                EXPECT_TRUE(rewards.contains(box.value("rewardIdx", ""))) << id << " throws a box of " << box;
            }
        }
    }
    EXPECT_GT(boxes, 0u) << "no object throws a box";
}

TEST(ShippedBattleKindsTest, MonstersThatNeverWalkStandOnlyInZonesWhoseMapIsOpen) {
    // A blocked map holds the party inside its bounds while the waves spawn ahead of the
    // hero, beyond them: walkers come in, but a monster that never walks is never reached
    // and its wave never ends.
    std::set<std::string> still;
    for (const json& row : Table("UnitMonData"))
        if (row["move_speed"].get<float>() <= 0.0f) still.insert(row["unit_id"]);
    for (const auto& entry : fs::directory_iterator(Resources() / "Prefabs/Unit/Monster")) {
        const json unit = Template("Prefabs/Unit/Monster/" + entry.path().filename().string() + "/" +
                                   entry.path().filename().string());
        if (unit.is_null()) continue;
        for (const json& component : unit.value("components", json::array()))
            if (component.value("type", "") == "FixedUnit" || component.value("type", "") == "FixedObject")
                still.insert(unit["name"]);
    }
    for (const json& zone : Table("ZoneDB")) {
        if (zone["zone_type"] != 1) continue; // a tower floor spawns from the arena's middle
        const json map = Template("Prefabs/Map/" + zone["map_name"].get<std::string>());
        bool blocked = false;
        if (map.is_object())
            for (const json& component : map.value("components", json::array()))
                blocked = blocked || component.value("bMapBlock", false);
        if (!blocked) continue;
        for (const char* list : {"normal_wave", "elite_wave", "boss_wave"})
            for (const std::string& wave : Ids(zone[list])) {
                for (const std::string& id : SpawnUids(Template("Prefabs/ZoneEntry/" + wave)))
                    EXPECT_FALSE(still.contains(id))
                        << id << " stands in " << wave << " of " << zone["zone_id"] << ", on the blocked map "
                        << zone["map_name"];
            }
    }
}

/// A shot component's effect settings: what the firing unit, the hit and the chain show.
bool IsShotComponent(const std::string& type) {
    return type == "AttackShot" || type == "BuffShot" || type == "Recovery_InstantShot" || type == "Dash_NoShot" ||
           type.starts_with("Attack_");
}

/// The effect settings a template's component gives, as "field" (a reference, a sound, a number,
/// a range or a colour given), "field=true" (a switch) or "field=value" (a kind that is not NONE).
std::set<std::string> EffectSettings(const json& component) {
    std::set<std::string> out;
    for (const auto& [key, value] : component.items()) {
        if (value.is_boolean())
            out.insert(key + "=" + (value.get<bool>() ? "true" : "false"));
        else if (value.is_number_integer() && key.ends_with("Type"))
            out.insert(key + "=" + std::to_string(value.get<int>()));
        else if (!(value.is_string() && value.get<std::string>().empty()))
            out.insert(key);
    }
    if (component.value("hitDelay", 0.0) > 0.0) out.insert("hitDelay>0");
    return out;
}

// An effect setting that no shot a player meets gives is an effect the battle can show and no
// player sees: each of the shots' motion, muzzle, hit, body, background and tint settings, and of
// the chains' and the effect spawners', is given by at least one shipped template that reaches a
// stage. Every effect template those settings name copies its children, so it has some.
TEST(ShippedBattleKindsTest, EveryEffectSettingIsGivenByAShotAPlayerMeets) {
    const KindUsers walk = ShippedUsers();
    std::map<std::string, std::set<std::string>> givenBy; // a setting to the shots that give it
    std::set<std::string> chains, hitEffects, copiedEffects;
    for (const auto& [path, who] : walk.shots)
        for (const json& component : Template(path).value("components", json::array())) {
            if (!IsShotComponent(component.value("type", ""))) continue;
            for (const std::string& setting : EffectSettings(component)) givenBy[setting].insert(path);
            if (const std::string chain = component.value("chainPrefab", ""); !chain.empty()) chains.insert(chain);
            if (const std::string hit = component.value("prefab_hitEffect", ""); !hit.empty()) hitEffects.insert(hit);
            for (const char* copied : {"prefab_motionEffect", "prefab_shotEffect"})
                if (const std::string effect = component.value(copied, ""); !effect.empty())
                    copiedEffects.insert(path + " " + copied + " " + effect);
        }
    for (const std::string& path : chains)
        for (const json& component : Template(path).value("components", json::array()))
            for (const std::string& setting : EffectSettings(component.value("chainData", json::object())))
                givenBy["chain " + setting].insert(path);
    for (const std::string& path : hitEffects)
        if (!Template(path).value("children", json::array()).empty()) givenBy["a hit effect of pieces"].insert(path);
    // The effect spawners: every shipped template that carries one.
    for (const auto& entry : fs::recursive_directory_iterator(Resources() / "Prefabs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = fs::relative(entry.path(), Resources()).replace_extension().generic_string();
        for (const json& component : Template(path).value("components", json::array()))
            if (component.value("type", "") == "EffectData")
                for (const std::string& setting : EffectSettings(component)) givenBy["spawner " + setting].insert(path);
    }

    static const char* const kSettings[] = {
        // the motion effect, played on the attacker as the attack starts
        "prefab_motionEffect", "snd_motion", "fixToCam=true", "isFixedMotionEffect=true", "motionEff_destroyTime",
        "motionEff_delayTime", "motionEff_groundPosOnVehicle=true",
        // the shot (muzzle) effect, played as each shot leaves
        "prefab_shotEffect", "isVehicleShot=true", "isFixedShotEff=true", "isShotEffectRotate=true",
        "isShotEffectRandomY=true", "randomY", "isShotEffectScale=true", "isShotRegularScale=true", "minShotScale",
        "maxShotScale", "shotEff_destroyTime", "shotEff_delayTime", "shotEff_groundPosOnVhicle=true",
        // the hit effect and the wait before the hit
        "prefab_hitEffect", "a hit effect of pieces", "isHitEffectRotate=true", "isHitEffectScale=true",
        "isHitRegularScale=true", "minHitScale", "maxHitScale", "snd_hit", "hitEff_destroyTime", "hitDelay>0",
        // the flying body
        "prefab_body", "bodyRotateSpeed", "isBodyRotate=true", "isBodyScale=true", "isBodyRegularScale=true",
        "minBodyScale", "maxBodyScale",
        // the background flash or dim, the tint of the units hit and of the attacker
        "bgEffectType=1", "bgEffectType=2", "bgColor", "bgFadeStartTime", "bgWaitTime", "bgFadeEndTime",
        "isDamageColor=true", "damageColor", "skillColorType=1", "skillColorType=2", "skillColor", "skillColorTime",
        // the chains' links
        "chain prefab_chainObject", "chain prefab_hitEffect", "chain snd_hit", "chain isProjectile=false",
        "chain projectileDuration",
        // the effect spawner
        "spawner effectTemplate", "spawner isFixedEffect=true", "spawner isRandomRotate=true", "spawner isRandomY=true",
        "spawner randomY", "spawner scaleType=2", "spawner minScale", "spawner maxScale",
        "spawner delayTime", "spawner destroyTime", "spawner backGroundEffect=true", "spawner bgEffectColor",
        "spawner bgStartDelayTime", "spawner bgEffectStartTime", "spawner bgWaitTime", "spawner bgEffectEndTime"};
    for (const char* setting : kSettings)
        EXPECT_TRUE(givenBy.contains(setting)) << setting << " is given by no shipped shot a player meets";

    // Every template field of the shots, the chains and the spawners is an effect setting above
    // or one of the settings below, which aim, fly, count or deal the hit rather than show it;
    // a new field is one or the other.
    static const std::set<std::string, std::less<>> kNotEffects = {
        "shotType", "pos_shot", "hitType", "hitRange", "splashRate", "isRandomTarget", "shotCount", "shotCountDelay",
        "hitEffectTargetPoint", "randX", "randY", "shotSpeed", "shotRange", "isChain", "chainPrefab",
        "chain maxChainCount", "chain chanceFactor", "chain hitRange", "chain chainAttackRate", "chain chainPierceRate"};
    const auto classified = [&](const std::string& field) {
        if (kNotEffects.contains(field)) return true;
        return std::ranges::any_of(kSettings, [&](std::string_view setting) {
            return setting == field || setting.starts_with(field + "=") || setting.starts_with(field + ">");
        });
    };
    const auto fieldsOf = [](const engine::detail::FieldList& list, const std::string& prefix) {
        std::vector<std::string> out;
        for (const engine::detail::FieldEntry& entry : list.Entries()) out.push_back(prefix + entry.name);
        return out;
    };
    std::vector<std::string> fields = fieldsOf(engine::FieldsOf<ShotBase>().List(), "");
    for (std::string& field : fieldsOf(engine::FieldsOf<ChainData>().List(), "chain ")) fields.push_back(field);
    for (std::string& field : fieldsOf(engine::FieldsOf<EffectData>().List(), "spawner ")) fields.push_back(field);
    EXPECT_GT(fields.size(), 80u) << "the fields were read";
    for (const std::string& field : fields)
        EXPECT_TRUE(classified(field)) << field << " is neither an effect setting checked here nor one that shows nothing";

    for (const std::string& line : copiedEffects) {
        const std::string effect = line.substr(line.rfind(' ') + 1);
        const json effectTemplate = Template(effect);
        EXPECT_FALSE(effectTemplate.is_null()) << line << ": the effect does not ship";
        EXPECT_FALSE(effectTemplate.value("children", json::array()).empty())
            << line << ": only the children of an effect are copied, and it has none";
    }
}

} // namespace
