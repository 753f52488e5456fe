// The clips the tables name for the battle hero exist on every battle rig of the hero: a
// weapon's or costume's first-attack clip fires the shot by its event (a clip the rig lacks
// plays nothing, and that attack never fires), and the idle and custom motion clips loop.

#include "ShippedContent.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

/// The rigs that play the hero in battle: on foot, in a match, and riding (front and back).
const char* const kRigs[] = {"Prefabs/Unit/Hero/Knight/Knight", "Prefabs/Unit/PVP/PVPHero/PVPHero",
                             "Prefabs/Unit/Vehicle/VehicleBoneHero/bone_unit",
                             "Prefabs/Unit/Vehicle/VehicleBoneHero/bone_unit_back"};

/// The clips of the rig's body animator (the one with the base attack clip), by name.
void BodyClips(const json& node, std::map<std::string, json>& out) {
    for (const json& component : node.value("components", json::array()))
        if (component.value("type", "") == "BoneAnimator") {
            std::map<std::string, json> clips;
            for (const json& clip : component.value("clips", json::array()))
                clips[clip.value("name", "")] = clip;
            if (clips.contains("attack_a")) out = std::move(clips);
        }
    for (const json& child : node.value("children", json::array()))
        BodyClips(child, out);
}

/// "table clip" for each named clip of the tables' columns, "~" left out.
std::vector<std::string> Named(const std::vector<std::pair<std::string, const char*>>& columns) {
    std::vector<std::string> out;
    for (const auto& [table, column] : columns)
        for (const json& row : shipped_content::Table(table))
            if (const std::string clip = row.value(column, "~"); clip != "~") out.push_back(table + " " + clip);
    return out;
}

/// An attack clip as the rig's own first attack clip plays: once, firing "shot" within its length
/// (the event the hero's attack waits for).
bool FiresAShot(const json& clip) {
    const float length = clip.value("length", 0.0f);
    const json events = clip.value("events", json::array());
    return !clip.value("loop", false) && length > 0 && !events.empty() &&
           std::ranges::all_of(events, [length](const json& event) {
               const float at = event.value("time", -1.0f);
               return event.value("name", "") == "shot" && at >= 0 && at < length;
           });
}

TEST(ShippedHeroClipsTest, EveryClipTheTablesNameIsOnEveryBattleRig) {
    const std::vector<std::string> attacks = Named({{"EquipDB", "clip_name"}, {"AvatarDB", "clip_name"}});
    const std::vector<std::string> loops = Named(
        {{"EquipDB", "idle_clip_name"}, {"AvatarDB", "idle_clip_name"}, {"CustomMotionDB", "clip_name"}});
    ASSERT_FALSE(attacks.empty());
    for (const char* rig : kRigs) {
        std::map<std::string, json> clips;
        BodyClips(shipped_content::Template(rig), clips);
        ASSERT_FALSE(clips.empty()) << rig;
        ASSERT_TRUE(FiresAShot(clips["attack_a"])) << rig << ": the rig's own first attack";
        const auto clip = [&clips](const std::string& named) { return named.substr(named.find(' ') + 1); };
        for (const std::string& named : attacks) {
            const auto it = clips.find(clip(named));
            EXPECT_TRUE(it != clips.end() && FiresAShot(it->second)) << rig << ": no attack clip firing a shot for " << named;
        }
        for (const std::string& named : loops) {
            const auto it = clips.find(clip(named));
            EXPECT_TRUE(it != clips.end() && it->second.value("loop", false)) << rig << ": no looping " << named;
        }
    }
}

} // namespace
