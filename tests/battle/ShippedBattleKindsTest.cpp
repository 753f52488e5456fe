// Every unit kind and shot kind the battle builds has a user in the shipped content: the
// zones' waves, the dungeons' entries, the hero's skills, dash and relic shots, and the
// companions with their skill shots are walked from the tables down through the unit,
// shot and summon templates they name. A kind nothing ships is code no player meets.

#include "platform/SourceDir.h"
#include "support/JsonText.h"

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

fs::path Resources() {
    return fs::path(platform::SourceDir()) / "Assets/Resources";
}

/// A template by resource path, or null when none ships there.
json Template(const std::string& path) {
    const fs::path file = Resources() / (path + ".json");
    if (!fs::exists(file)) return nullptr;
    std::ifstream in(file);
    return testing_support::ParseJson(in);
}

json Table(const std::string& name) {
    std::ifstream in(fs::path(platform::SourceDir()) / "Data/Json" / (name + ".json"));
    return testing_support::ParseJson(in);
}

/// A "/"-separated list of the tables, without empty pieces and "~".
std::vector<std::string> Ids(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string id; std::getline(in, id, '/');)
        if (!id.empty() && id != "~") out.push_back(id);
    return out;
}

/// The monster ids of a wave's spawn points, depth first.
std::vector<std::string> SpawnUids(const json& node) {
    std::vector<std::string> out;
    for (const json& child : node.value("children", json::array())) {
        for (const json& component : child.value("components", json::array()))
            if (component.value("type", "") == "MonsterSpawnPoint") out.push_back(component["spawnUid"]);
        for (std::string& uid : SpawnUids(child))
            out.push_back(std::move(uid));
    }
    return out;
}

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

const std::set<std::string> kUnitComponents = {"BaseUnit",  "EliteUnit",   "BossUnit",   "BossKingUnit",
                                               "FixedUnit", "FixedObject", "FriendUnit", "HeroUnit"};

/// Who uses each kind: the kind's name to the places that bring a user onto a stage.
class KindUsers {
public:
    std::map<std::string, std::set<std::string>> users;
    std::set<std::string> placed; ///< names of the units the content places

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
            Shot(component.value("template_shot", ""), who);
            const json set = component.value("attack_set", json::object());
            for (const char* attack : {"prefab_attack_a", "prefab_attack_b", "prefab_attack_c"})
                Shot(set.value(attack, ""), who);
            for (const json& attack : component.value("attackList", json::array()))
                Shot(attack.value("template_shot", ""), who);
        }
        for (const json& child : unit.value("children", json::array()))
            Unit(child, who, summoned);
    }

    /// A shot template fired by a user that `who` places, with the units it summons.
    void Shot(const std::string& path, const std::string& who) {
        if (path.empty() || !seen_.insert(path + "|" + who).second) return;
        const json shot = Template(path);
        ASSERT_FALSE(shot.is_null()) << who << " names the shot " << path << ", which does not ship";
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

} // namespace
