// The shipped hero skill templates against the bodies that play them and the distance the hero
// fights from. A skill with clips fires its shot on the clip's "shot" event, so a clip without
// one casts nothing. The special, buff and vehicle skills fire from the hero's centre, while
// the hero stops where its normal attack reaches from its shot point: a shot that needs a
// target (instant or dash) must reach at least that far from the centre, or it finds none.

#include "ShippedContent.h"
#include "battle/UnitEnums.h"
#include "battle/UnitTypes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace shipped_skill_casts {

namespace fs = std::filesystem;
using nlohmann::json;
using shipped_content::Resources;
using shipped_content::Template;

const json* Component(const json& object, const std::string& type) {
    if (!object.is_object() || !object.contains("components")) return nullptr;
    for (const json& component : object["components"])
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

/// Every clip of a template's animators, with whether it carries a "shot" event.
void Clips(const json& node, std::map<std::string, bool>& out) {
    if (node.is_object()) {
        if (node.contains("name") && node.contains("length") && node.contains("loop")) {
            bool shot = false;
            for (const json& event : node.value("events", json::array()))
                shot = shot || (event.is_object() && event.value("name", "") == "shot");
            out[node["name"].get<std::string>()] = shot;
        }
        for (const auto& [key, value] : node.items())
            Clips(value, out);
    } else if (node.is_array()) {
        for (const json& value : node)
            Clips(value, out);
    }
}

struct Skill {
    std::string path;   ///< resource path of the template
    bool centre = false; ///< fired from the hero's centre (special, buff and vehicle kinds)
    json pack;
};

std::vector<Skill> Skills() {
    std::vector<Skill> out;
    const fs::path root = Resources() / "Prefabs/S3/Skill";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = fs::relative(entry.path(), Resources()).replace_extension().generic_string();
        const json templ = Template(path);
        const json* pack = Component(templ, "SkillPack");
        if (!pack) continue;
        const bool centre = path.starts_with("Prefabs/S3/Skill/All/Special/") ||
                            path.starts_with("Prefabs/S3/Skill/All/Buff/") ||
                            path.starts_with("Prefabs/S3/Skill/Vehicle/");
        Skill skill;
        skill.path = path;
        skill.centre = centre;
        skill.pack = *pack;
        out.push_back(std::move(skill));
    }
    return out;
}

std::string ClipName(const json& set) {
    return std::string(ClipAttackName(static_cast<ClipAttackType>(set["clip_name"].get<int>())));
}

TEST(ShippedSkillCasts, EveryClipASkillPlaysFiresItsShotOnTheHerosBodies) {
    // The hero's body on foot and its body on a vehicle.
    const std::vector<std::string> bodies = {"Prefabs/Unit/Hero/Knight/Knight",
                                             "Prefabs/Unit/Vehicle/VehicleBoneHero/bone_unit"};
    std::map<std::string, std::map<std::string, bool>> clips;
    for (const std::string& body : bodies) {
        const json templ = Template(body);
        ASSERT_FALSE(templ.is_null()) << body;
        Clips(templ, clips[body]);
    }
    const std::vector<Skill> skills = Skills();
    ASSERT_FALSE(skills.empty());
    for (const Skill& skill : skills) {
        if (skill.pack.value("none_clip", false)) continue;
        for (const json& set : skill.pack["shot_base"]) {
            const std::string clip = ClipName(set);
            for (const std::string& body : bodies) {
                const auto it = clips[body].find(clip);
                EXPECT_TRUE(it != clips[body].end() && it->second)
                    << skill.path << " plays " << clip << ", which fires nothing on " << body;
            }
        }
    }
}

TEST(ShippedSkillCasts, ShotsFiredFromTheCentreReachTheMonsterTheHeroFights) {
    // Where a melee hero stops: its normal attack's instant shot from its shot point.
    float fightsFrom = 0;
    for (const char* normal : {"Prefabs/S3/Skill/Warrior/Attack/W_001/W_001",
                               "Prefabs/S3/Skill/Warrior/Attack/HS_N_BASIC/HS_N_BASIC"}) {
        const json templ = Template(normal);
        const json* pack = Component(templ, "SkillPack");
        ASSERT_NE(pack, nullptr) << normal;
        const json shot = Template((*pack)["shot_base"][0]["prefab_shot"].get<std::string>());
        const json* attack = Component(shot, "AttackShot");
        ASSERT_NE(attack, nullptr) << normal;
        fightsFrom = std::max(fightsFrom, (*pack)["pos_shot"][0].get<float>() + (*attack)["shotRange"].get<float>());
    }
    int checked = 0;
    for (const Skill& skill : Skills()) {
        if (!skill.centre) continue;
        for (const json& set : skill.pack["shot_base"]) {
            const std::string path = set["prefab_shot"].get<std::string>();
            const json shot = Template(path);
            ASSERT_FALSE(shot.is_null()) << skill.path << " fires " << path << ", which does not ship";
            const json* attack = Component(shot, "AttackShot");
            if (!attack) continue;
            const auto kind = static_cast<E_ShotType>(attack->value("shotType", 0));
            if (kind != E_ShotType::ATTACK_INSTANT && kind != E_ShotType::DASH) continue;
            ++checked;
            EXPECT_GE(attack->value("shotRange", 0.0f), fightsFrom)
                << skill.path << " fires " << path << " from the centre, short of the monster " << fightsFrom
                << " ahead";
        }
    }
    EXPECT_GT(checked, 0) << "the buff and vehicle skills fire instant shots";
}

} // namespace shipped_skill_casts
