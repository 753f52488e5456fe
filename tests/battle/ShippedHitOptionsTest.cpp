// Every on-hit option, status effect and shot option the battle implements has a user a
// player of the shipped accounts meets: the hero skills of the classes the accounts' weapons
// give that the account owns or can open by play and pay (with the skill rows of the same id),
// the companions they hold (with their skills' rows), and the monsters of the zones' waves, walked down to the shot templates they fire
// and the on-hit option components those carry. The lists below name each implemented code
// with the way a player gets it; a code the battle gains without an entry here, or an entry
// whose code nothing shipped carries, or none of the carriers its way names, fails.

#include "ShippedContent.h"
#include "platform/SourceDir.h"
#include "skills/SkillEffectRow.h"
#include "support/reach/ShippedReach.h"
#include "support/JsonText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace shipped_hit_options {

namespace fs = std::filesystem;
using nlohmann::json;

using shipped_content::Ids;
using shipped_content::SpawnUids;
using shipped_content::Table;
using shipped_content::Template;

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return testing_support::ParseJson(in);
}

/// One implemented code and how a player of the shipped accounts gets it.
struct Implemented {
    std::string code;
    std::string way;
};

// The skill codes of "hit_option" rows. A code whose kind is also an on-hit option
// component counts the shot templates that carry that component as users too.
const std::vector<Implemented> kHitOptionCodes = {
    {"burning", "the veteran's F_002 volley (FS_SHOT_01); the meteors of the new player's HS_W_ACTIVE"},
    {"poisoning", "the new player's active skill HS_W_ACTIVE, its pad"},
    {"freezing", "the new player's default attack M_001, its frost bolt"},
    {"electric_shock", "the new player's default attack M_001, its lightning"},
    {"knock_down", "the warrior's whirl of the veteran's learnt HS_N_ACTIVE"},
    {"knock_back", "the blows of the fifth zone's king boss M_401"},
    {"bleeding", "the bite of the fifth zone's worm M_602"},
    {"recovery", "the magician's basic skill HS_W_BASIC, learnt by a tap"},
    {"blood_sucking", "the sweeps of the fifth zone's king boss M_401"},
    {"chain_lightning", "the warrior's basic skill HS_N_BASIC, which the veteran owns and puts on by a tap"},
    {"chain_fire", "the magician's basic skill HS_W_BASIC, learnt by a tap"},
    {"chain_poisonning", "the magician's basic skill HS_W_BASIC, learnt by a tap"},
    {"chain_freezing", "the magician's basic skill HS_W_BASIC, learnt by a tap"},
    {"hp_dot", "the warrior's basic skill HS_N_BASIC, which the veteran owns and puts on by a tap"},
    {"stun", "the quake of the second and fourth zones' boss M_202"},
    {"slow", "the bolts of the fourth zone's turret M_501"},
    {"boom", "the warrior's basic skill HS_N_BASIC, which the veteran owns and puts on by a tap"},
    {"critical_hit", "the warrior's basic skill HS_N_BASIC, which the veteran owns and puts on by a tap"},
    {"add_attack_rate", "the warrior's buff skill HS_N_BUFF, opened by the veteran after three clears of the gold dungeon's first level, for 50 soul stones"},
    {"critical_point_add", "the warrior's buff skill HS_N_BUFF, opened by the veteran after three clears of the gold dungeon's first level, for 50 soul stones"},
    {"defense_down", "the magician's basic skill HS_W_BASIC, learnt by a tap"},
    {"attack_speed_up", "the warrior's buff skill HS_N_BUFF, opened by the veteran after three clears of the gold dungeon's first level, for 50 soul stones"},
    {"attack_rate_up", "the warrior's buff skill HS_N_BUFF, opened by the veteran after three clears of the gold dungeon's first level, for 50 soul stones"},
    {"critical_rate_up", "the warrior's buff skill HS_N_BUFF, opened by the veteran after three clears of the gold dungeon's first level, for 50 soul stones"},
    {"get_gold", "the warrior's basic skill HS_N_BASIC, which the veteran owns and puts on by a tap"},
};

// The `option_type_1` values of "add_shot_ability" rows, and the other shot-option code.
const std::vector<Implemented> kShotAbilities = {
    {"attack_rate", "the magician's special skill HS_W_SPECIAL, bought on the skill screen"},
    {"hit_range", "the warrior's special skill HS_N_SPECIAL, bought on the skill screen"},
    {"shot_count", "the magician's special skill HS_W_SPECIAL, bought on the skill screen"},
    {"shot_range", "the warrior's special skill HS_N_SPECIAL, bought on the skill screen"},
    {"max_hit_count", "the warrior's special skill HS_N_SPECIAL, bought on the skill screen"},
    {"max_unit_num", "the shared special skill HS_ALL_EQUIP, which the champion owns"},
    {"summon_count", "the shared special skill HS_ALL_EQUIP, which the champion owns"},
    {"hit_type", "the magician's special skill HS_W_SPECIAL, bought on the skill screen"},
    {"pad_time", "the warrior's special skill HS_N_SPECIAL, bought on the skill screen"},
    {"disappear_time", "the shared special skill HS_ALL_EQUIP, which the champion owns"},
};
const Implemented kBlackHole = {"black_hole", "the warrior's special skill HS_N_SPECIAL, its whirl"};

// The on-hit option components a shot template may carry, with the code of their kind.
const std::map<std::string, std::string> kComponents = {
    {"HitOptionDamage", ""},
    {"HitOptionStun", "stun"},
    {"HitOptionFreezing", "freezing"},
    {"HitOptionBurn", "burning"},
    {"HitOptionElectricShock", "electric_shock"},
    {"HitOptionPoisoning", "poisoning"},
    {"HitOptionBleeding", "bleeding"},
    {"HitOptionKnockback", "knock_back"},
    {"HitOptionKnockdown", "knock_down"},
    {"HitOptionBlood", "blood_sucking"},
    {"HitOptionSlow", "slow"},
    {"HitOptionDie", ""},
};

// The status effects and the hit-option code that starts each. The slow's status kind is
// started by no path: an on-hit slow is a timed stat, so it has no entry here.
const std::map<std::string, std::string> kStatuses = {
    {"HitBufStun", "stun"},
    {"HitBufFreez", "freezing"},
    {"HitBufBurn", "burning"},
    {"HitBufElectricShock", "electric_shock"},
    {"HitBufPoisoning", "poisoning"},
    {"HitBufBleeding", "bleeding"},
    {"HitBufHpDot", "hp_dot"},
    {"HitBufKnockback", "knock_back"},
    {"HitBufKnockdown", "knock_down"},
};

/// What the shipped content carries, each code with the users that bring it onto a stage.
struct Users {
    std::map<std::string, std::set<std::string>> hit, ability, shot, component;

    void Shot(const std::string& path, const std::string& who) {
        if (path.empty() || !seen_.insert(path + "|" + who).second) return;
        const json shot = Template(path);
        ASSERT_FALSE(shot.is_null()) << who << " fires " << path << ", which does not ship";
        for (const json& c : shot.value("components", json::array())) {
            const std::string type = c.value("type", "");
            if (const auto it = kComponents.find(type); it != kComponents.end()) {
                component[type].insert(who);
                if (!it->second.empty()) hit[it->second].insert(who + " (" + path + ")");
            }
        }
    }

    void Unit(const json& unit, const std::string& who) {
        if (!unit.is_object()) return;
        for (const json& c : unit.value("components", json::array()))
            for (const std::string& shot : shipped_content::FiredShots(c))
                Shot(shot, who);
        for (const json& child : unit.value("children", json::array()))
            Unit(child, who);
    }

    /// A hero skill: its template's shots and the rows of its skill row of the same id.
    void HeroSkill(const std::string& id, const fs::path& templ, const std::string& who) {
        for (const json& c : ReadJson(templ).value("components", json::array()))
            for (const json& set : c.value("shot_base", json::array()))
                Shot(set.value("prefab_shot", ""), who);
        ForEachRow(id, [&](const json& row) {
            const std::string by = who + " by " + row["skilleffect_id"].get<std::string>();
            if (row["apply_type"] == "hit_option") hit[row["skill_code"]].insert(by);
            if (row["apply_type"] != "shot_option") return;
            if (row["skill_code"] == "black_hole") shot["black_hole"].insert(by);
            // The ability changes only a shot of the skill the row aims at.
            if (row["skill_code"] == "add_shot_ability" && row["target_skill"] == id)
                ability[row["option_type_1"]].insert(by);
        });
    }

    /// A companion's skill rows that reach a shot: its own attack's, the party's.
    void CompanionSkill(const std::string& id, const std::string& who) {
        ForEachRow(id, [&](const json& row) {
            const std::string by = who + " by " + row["skilleffect_id"].get<std::string>();
            if (row["apply_type"] == "hit_option") hit[row["skill_code"]].insert(by);
            if (row["apply_type"] == "shot_option" && row["skill_code"] == "add_shot_ability" &&
                row["target_skill"] == "friend" && row["add_effect"] == "~")
                ability[row["option_type_1"]].insert(by);
        });
    }

private:
    template <class Fn>
    static void ForEachRow(const std::string& skillId, Fn&& fn) {
        static const json skills = Table("NewSkillDB");
        static const json effects = Table("SkillEffectDB");
        for (const json& skill : skills) {
            if (skill["skill_id"] != skillId) continue;
            for (int i = 1; i <= 5; ++i) {
                const std::string effect = skill["add_effect" + std::to_string(i)];
                for (const json& row : effects)
                    if (row["skilleffect_id"] == effect) fn(row);
            }
        }
    }
    std::set<std::string> seen_;
};

/// The hero skill templates by id, wherever the class and kind folders put them.
std::map<std::string, fs::path> SkillTemplates() {
    std::map<std::string, fs::path> out;
    const fs::path root = fs::path(platform::SourceDir()) / "Assets/Resources/Prefabs/S3/Skill";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            entry.path().stem() == entry.path().parent_path().filename() &&
            entry.path().string().find("/Vehicle/") == std::string::npos)
            out.emplace(entry.path().stem().string(), entry.path());
    return out;
}

Users ShippedUsers() {
    Users users;
    const json equips = Table("EquipDB");
    const auto skills = SkillTemplates();
    const std::map<int, std::string> defaults = {{1, "W_001"}, {2, "R_001"}, {3, "M_001"}};
    for (const shipped_reach::Account& reach : shipped_reach::Accounts()) {
        const std::string& name = reach.who;
        const json account = reach.data;
        // The classes the account's weapons give, and the hero skills of those classes: the
        // class's default attack, and the skill screen's rows of the class or of all classes
        // that the account owns or can open there by play and pay.
        std::set<int> classes;
        for (const json& item : account["tbl_user_item_list"])
            for (const json& equip : equips)
                if (equip["equip_id"] == item["item_id"] && equip["item_type"] == 0 &&
                    defaults.contains(equip["pair_type"].get<int>()))
                    classes.insert(equip["pair_type"].get<int>());
        for (const int c : classes) {
            const std::string attack = defaults.at(c);
            users.HeroSkill(attack, skills.at(attack), name + "'s default attack " + attack);
            for (const json& row : Table("HeroSkillDB")) {
                const int type = row["equip_type"];
                const std::string id = row["skill_id"];
                if ((type == c || type == 0) && skills.contains(id) && shipped_reach::CanGetHeroSkill(reach, row))
                    users.HeroSkill(id, skills.at(id), name + "'s hero skill " + id);
            }
        }
        for (const json& held : account["tbl_user_friend_list"]) {
            const std::string id = held["unit_id"];
            users.Unit(Template("Prefabs/Unit/Friend/" + id + "/" + id), name + "'s companion " + id);
            for (const json& row : Table("UnitFriendData"))
                if (row["unit_id"] == id)
                    for (int i = 1; i <= 5; ++i)
                        users.CompanionSkill(row["skill_id_" + std::to_string(i)],
                                             name + "'s companion " + id);
        }
    }
    // The monsters of the zones' waves, which a player of either account walks into.
    for (const json& zone : Table("ZoneDB"))
        for (const char* list : {"normal_wave", "elite_wave", "boss_wave"})
            for (const std::string& wave : Ids(zone[list]))
                for (const std::string& uid : SpawnUids(Template("Prefabs/ZoneEntry/" + wave)))
                    users.Unit(Template("Prefabs/Unit/Monster/" + uid + "/" + uid),
                               "monster " + uid + " of " + zone["zone_id"].get<std::string>());
    return users;
}

std::string Listing(const std::set<std::string>& who) {
    std::string out;
    for (const std::string& w : who)
        out += "\n    " + w;
    return out;
}

/// The ids of skills, companions and monsters a way names ("HS_N_BUFF", "F_002", "M_401").
std::vector<std::string> NamedCarriers(const std::string& way) {
    static const std::regex id(R"(\b[A-Z]{1,2}_[A-Z0-9_]*[A-Z0-9]\b)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(way.begin(), way.end(), id); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

/// Whether a user's line names the id as a word of its own.
bool Names(const std::string& user, const std::string& id) {
    return std::regex_search(user, std::regex("\\b" + id + "\\b"));
}

TEST(ShippedHitOptionsTest, TheListsNameEveryCodeTheAppliersImplement) {
    std::set<std::string> listed, implemented;
    for (const Implemented& entry : kHitOptionCodes)
        listed.insert(entry.code);
    for (const std::string_view code : skill_effect::HitOptionCodes())
        implemented.emplace(code);
    EXPECT_EQ(listed, implemented) << "the hit-option codes";
    listed.clear();
    implemented.clear();
    for (const Implemented& entry : kShotAbilities)
        listed.insert(entry.code);
    for (const std::string_view type : skill_effect::ShotAbilityTypes())
        implemented.emplace(type);
    EXPECT_EQ(listed, implemented) << "the shot abilities";
}

TEST(ShippedHitOptionsTest, EveryOptionStatusAndComponentHasAShippedUserAPlayerMeets) {
    const Users users = ShippedUsers();
    const auto expect = [](const std::map<std::string, std::set<std::string>>& found, const std::string& code,
                           const std::string& what, const std::string& way) {
        const auto it = found.find(code);
        EXPECT_TRUE(it != found.end() && !it->second.empty())
            << what << " " << code << " has no shipped user (meant: " << way << ")";
        if (it == found.end()) return;
        std::cout << what << " " << code << " (" << way << "):" << Listing(it->second) << "\n";
        // The users counted must include a carrier the way names, not only another one.
        const std::vector<std::string> named = NamedCarriers(way);
        if (named.empty()) return;
        const bool met = std::ranges::any_of(it->second, [&](const std::string& user) {
            return std::ranges::any_of(named, [&](const std::string& id) { return Names(user, id); });
        });
        EXPECT_TRUE(met) << what << " " << code << ": none of " << testing::PrintToString(named)
                         << " that its way names is among its users (meant: " << way << "); counted:"
                         << Listing(it->second);
    };
    for (const Implemented& entry : kHitOptionCodes)
        expect(users.hit, entry.code, "hit option", entry.way);
    for (const Implemented& entry : kShotAbilities)
        expect(users.ability, entry.code, "shot ability", entry.way);
    expect(users.shot, kBlackHole.code, "shot option", kBlackHole.way);
    for (const auto& [component, code] : kComponents)
        expect(users.component, component, "component", "a shot template a shipped user fires");
    for (const auto& [status, code] : kStatuses)
        expect(users.hit, code, "status " + status + " from", code);
}

} // namespace shipped_hit_options
