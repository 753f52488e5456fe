// Every sound clip the client names is shipped under "Sounds/": the clips the templates' sound
// fields and audio sources hold, and the stage and boss music the zone and dungeon rows name
// (the stage looks them up under "Sounds/BGM/"), and the clip paths and folders the sources
// write out. The audio plays a clip by its path whether or not it exists, so a missing or
// misspelt one is silent at run time and fails here.
#include "AppFixture.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "state/GX.h"
#include "support/JsonText.h"
#include "platform/SourceDir.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Field names that hold a sound clip, whatever their component: "snd_hit", "logoSound",
/// "aclip_flash", "audioClip", "Grade_Boom" (a list of clips counts for each of its entries).
bool SoundField(const std::string& key) {
    static const std::regex names("^snd.*|.*[Ss]ound.*|^aclip.*|^audioClip$|^Grade_Boom$");
    return std::regex_match(key, names);
}
/// Components whose "clip" is a sound.
bool SoundComponent(const std::string& type) { return type == "AudioSource" || type == "ClickSound"; }

class ShippedSoundsTest : public AppFixture {
protected:
    [[nodiscard]] bool Shipped(const std::string& clip) { return engine.GetResources().Exists(clip); }

    /// Every clip a template node names, with where: the sound fields' values and any text that
    /// reads as a sound path ("Sound/..." or "Sounds/...").
    static void Collect(const nlohmann::json& node, const std::string& where, const std::string& type,
                        std::set<std::pair<std::string, std::string>>& out) {
        const auto take = [&](const nlohmann::json& value, const std::string& at) {
            if (value.is_string() && !value.get<std::string>().empty()) out.emplace(value.get<std::string>(), at);
            if (value.is_array())
                for (const auto& entry : value)
                    if (entry.is_string() && !entry.get<std::string>().empty())
                        out.emplace(entry.get<std::string>(), at);
        };
        if (node.is_object()) {
            const std::string own = node.contains("type") && node["type"].is_string() ? node["type"].get<std::string>() : type;
            for (const auto& [key, value] : node.items()) {
                if (SoundField(key) || (key == "clip" && SoundComponent(own))) take(value, where + " " + own + "." + key);
                Collect(value, where, own, out);
            }
        } else if (node.is_array()) {
            for (const auto& entry : node) Collect(entry, where, type, out);
        } else if (node.is_string()) {
            const std::string& text = node.get_ref<const std::string&>();
            if (text.starts_with("Sound/") || text.starts_with("Sounds/")) out.emplace(text, where);
        }
    }
};

TEST_F(ShippedSoundsTest, EveryClipATemplateNamesIsShippedUnderSounds) {
    const fs::path root = engine.GetResources().Root();
    std::set<std::pair<std::string, std::string>> clips;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        Collect(testing_support::ParseJson(text.str()), fs::relative(entry.path(), root).generic_string(), "", clips);
    }
    EXPECT_GT(clips.size(), 50u) << "the templates' clips were found";
    for (const auto& [clip, where] : clips) {
        EXPECT_TRUE(clip.starts_with("Sounds/")) << where << " names \"" << clip << "\", outside the sounds folder";
        EXPECT_TRUE(Shipped(clip)) << where << " names \"" << clip << "\", which is not shipped";
    }
}

TEST_F(ShippedSoundsTest, EveryStageAndBossMusicTheTablesNameIsShipped) {
    ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
    std::set<std::string> named;
    const auto check = [&](const std::string& name, const std::string& row) {
        if (name == "~") return; // no music: the stage stops it, the boss keeps the stage's
        named.insert(name);
        EXPECT_TRUE(Shipped("Sounds/BGM/" + name)) << row << " names the music \"" << name << "\", not shipped";
    };
    for (const auto& [id, zone] : GX::gd->dicZoneDB) {
        check(zone.bgm_normal, zone.zone_id);
        check(zone.bgm_boss, zone.zone_id);
    }
    for (const auto& [id, entry] : GX::gd->dicExtraDungeonEntryDB) {
        check(entry.BgmNormal, "dungeon stage " + std::to_string(id));
        check(entry.BgmBoss, "dungeon stage " + std::to_string(id));
    }
    EXPECT_TRUE(named.contains("bgm_field_01") && named.contains("bgm_boss_01")) << "the music rows were read";
}

// A literal of the sources that starts like a sound path: a whole clip, or a folder an id is
// appended to ("Sounds/BGM/"). Comments are left out.
TEST_F(ShippedSoundsTest, EveryClipPathTheSourcesWriteOutIsShipped) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(platform::SourceDir()) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const std::string code = line.substr(0, line.find("//"));
            for (auto at = code.find("\"Sound"); at != std::string::npos; at = code.find("\"Sound", at + 1)) {
                const auto end = code.find('"', at + 1);
                paths.insert(code.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1));
            }
        }
    }
    ASSERT_TRUE(paths.contains("Sounds/BGM/")) << "the stage's music folder was found (the test runs from the source folder)";
    for (const std::string& path : paths) {
        if (!path.starts_with("Sound/") && !path.starts_with("Sounds/")) continue; // "Soundtrack", ...
        EXPECT_TRUE(path.starts_with("Sounds/")) << "the sources name \"" << path << "\", outside the sounds folder";
        const bool shipped = path.ends_with("/") ? fs::is_directory(engine.GetResources().Root() / path) : Shipped(path);
        EXPECT_TRUE(shipped) << "the sources name \"" << path << "\", which is not shipped";
    }
}

} // namespace
