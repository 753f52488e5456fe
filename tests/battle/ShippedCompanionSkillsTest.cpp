// The shipped companion skills against the timer-skill rule: a skill-effect row that
// becomes a timer skill fires every cool time in place of a normal attack, so a cool time
// of 0 makes it fire at every attack (a shield or a revival: the companion never attacks)
// or never (a buff, a heal, a cool-down reset, an extra shot). A companion's own rows
// ("self", "enemy") take their skill's cool time; the rows it hands to the party
// ("friend", "all") take their own.

#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json Source(const std::string& table) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + table + ".json");
    return testing_support::ParseJson(in);
}

std::map<std::string, nlohmann::json> ByKey(const nlohmann::json& rows, const char* key) {
    std::map<std::string, nlohmann::json> out;
    for (const auto& row : rows)
        out.emplace(row[key].get<std::string>(), row);
    return out;
}

/// Whether the companion factory makes a timer skill of a "shot_option" row.
bool MakesTimerSkill(const nlohmann::json& effect) {
    const std::string buff = effect["buff_type"], code = effect["skill_code"];
    return buff == "buff" || buff == "debuff" || buff == "heal" || buff == "heal_mana" || code == "cooldown" ||
           code == "shield" || code == "revival" || effect["add_effect"] != "~";
}

TEST(ShippedCompanionSkillsTest, EveryTimerSkillOfALiveCompanionHasACoolTime) {
    const auto skills = ByKey(Source("NewSkillDB"), "skill_id");
    const auto effects = ByKey(Source("SkillEffectDB"), "skilleffect_id");
    std::size_t timers = 0;
    for (const auto& companion : Source("UnitFriendData")) {
        if (companion["delete_flag"] != 0) continue;
        for (int slot = 1; slot <= 5; ++slot) {
            const auto skill = skills.find(companion["skill_id_" + std::to_string(slot)].get<std::string>());
            if (skill == skills.end()) continue;
            for (int n = 1; n <= 5; ++n) {
                const auto effect = effects.find(skill->second["add_effect" + std::to_string(n)].get<std::string>());
                if (effect == effects.end() || effect->second["apply_type"] != "shot_option" ||
                    !MakesTimerSkill(effect->second))
                    continue;
                const std::string target = effect->second["target_1"];
                const bool own = target == "self" || target == "enemy";
                if (!own && target != "friend" && target != "all") continue;
                ++timers;
                const double coolTime = own ? skill->second["cooltime"].get<double>()
                                            : effect->second["cooldown"].get<double>();
                EXPECT_GT(coolTime, 0.0) << companion["unit_id"] << " " << skill->first << " " << effect->first;
            }
        }
    }
    EXPECT_GE(timers, 8u) << "attack, buff, heal, shield, revival, cool-down and copy skills";
}

} // namespace
