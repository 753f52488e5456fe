// The shipped content carries every unit, stat and use option, every effect of the hero's
// dash hits, every reaction of the hit hero (by row or by stat option) and every buff-shot
// flag the battle implements: each reaches a player of the shipped accounts (the new
// player's and the veteran's) through a companion in the party, a vehicle owned or one the
// account can pay for (the champion's too), or an equipment set worn (the champion's too) or
// held in the champion's bag; and
// every skill-effect row is named by some table.

#include "TablesTestSupport.h"
#include "platform/SourceDir.h"
#include "rules/RuleTypes.h"
#include "support/reach/ShippedReach.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace tables_test;
using Json = nlohmann::json;

namespace {

// Sources, prefab templates and JSON tables are all looked up below this one directory.
std::filesystem::path Root() {
    return platform::SourceDir();
}

// A file that cannot be opened gives an empty string rather than an error. For a battle source
// that means no codes are found, which the size and emptiness asserts in the first test turn into
// a failure.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Unlike ReadText alone, a missing or malformed file is an error here, because parsing empty or
// broken text throws.
Json ReadJson(const std::filesystem::path& path) {
    return Json::parse(ReadText(path));
}

/// The body of a function of a source, from its name to the next function at column 0.
std::string Body(const std::string& source, const std::string& name) {
    // The first mention in the file is taken, so the name passed in has to occur first at the
    // definition. Callers put the return type and class in front, as in "void
    // GameData::SetUseOption_SkillEffect", to step over plain calls.
    const std::size_t start = source.find(name);
    // No such name gives an empty body, from which Matches then finds nothing.
    if (start == std::string::npos) return {};
    // The body ends at the first closing brace at the start of a line. Inner blocks are indented
    // and so passed over, and a table closed by "};" at column 0 ends the same way.
    const std::size_t end = source.find("\n}", start);
    // With no closing brace at column 0 the rest of the source is taken.
    return source.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

/// Every first group of the pattern in the text.
std::set<std::string> Matches(const std::string& text, const std::string& pattern) {
    // A code compared in several places of a source is kept once.
    std::set<std::string> found;
    // The iterator refers to this regex and to the text without copying them, so the regex has to
    // be a named object that outlives the loop. The pattern needs at least one group, since group
    // 1 is what is collected.
    const std::regex re(pattern);
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        found.insert((*it)[1].str());
    return found;
}

// ---- what the battle implements, read from its sources --------------------------------------------

enum class Applier { HeroStat, UnitStat, Unit, Use, DashHit, HitReaction, HitReactionStat, BuffShotFlag };

// The names only serve failure messages. The switch has no default label, so a compiler that warns
// about unhandled enumerators can point at one added without a name.
const char* Name(Applier a) {
    switch (a) {
    case Applier::HeroStat: return "hero stat option";
    case Applier::UnitStat: return "companion stat option";
    case Applier::Unit: return "unit option";
    case Applier::Use: return "use option";
    case Applier::DashHit: return "dash-hit effect";
    case Applier::HitReaction: return "hero's hit reaction";
    case Applier::HitReactionStat: return "hero's hit reaction by stat option";
    case Applier::BuffShotFlag: return "buff-shot flag";
    }
    // Reached only by a value outside the enumerators; it gives the function a return on every
    // path.
    return "";
}

// Reads the codes out of the source text, so a code newly compared in the battle is demanded by
// the test with no edit here. The patterns depend on the spelling of those sources: renaming a
// variable such as code or stat_uid, or a function named below, means changing its pattern too.
std::map<Applier, std::set<std::string>> Implemented() {
    const std::string hero = ReadText(Root() / "src/rules/stats/SetStatOptions.cpp");
    const std::string appliers = ReadText(Root() / "src/skills/SkillEffectAppliers.cpp");
    const std::string buffShot = ReadText(Root() / "src/skills/BuffShot.h");
    const std::string damage = ReadText(Root() / "src/battle/ShotBase.cpp");
    // The word boundary before code keeps out skill_code, because an underscore counts as a word
    // character. So code == "rush" is a unit option, while skill_code == "block" is left for the
    // hit reactions below. Both == and != count, as an early exit on != also names a code.
    std::set<std::string> unit = Matches(Body(appliers, "void GameData::SetUnitOption_SkillEffect"),
                                         R"re(\bcode [=!]= "([a-z_]+)")re");
    // The goods codes are tested in a helper of their own and are handled as unit options too. The
    // raw strings need the re delimiter because the patterns themselves contain a parenthesis
    // followed by a quote, which would end a plain raw string.
    unit.merge(Matches(Body(appliers, "bool IsGoodsCode"), R"re(\bcode == "([a-z_]+)")re"));
    // A flag is a bool member that starts as false, so the header's declarations are the list and
    // a member with another default is not picked up.
    std::set<std::string> flags = Matches(buffShot, R"re(bool (\w+) = false;)re");
    // Every companion buff shot is a percent buff: the firing unit sets it, no template does.
    flags.erase("isPercentBuffStat");
    // The hero's reactions to a hit: the enemy-hit rows the hit reads, and the block they set.
    const std::string hited = Body(damage, "void ShotBase::CheckHitedOptionEffect_Hero");
    // Reactions come from two functions: the rows compared by stat_uid in the hit itself, and the
    // codes that the unit-option function ties to a unit of type HERO. Both end up under one
    // applier.
    std::set<std::string> reactions = Matches(hited, R"re(e\.stat_uid == "([a-z_]+)")re");
    reactions.erase("livyatan"); // filed by its equip-set special skill, not by a row
    reactions.merge(Matches(Body(appliers, "void GameData::SetUnitOption_SkillEffect"),
                            R"re(skill_code == "([a-z_]+)" && unit->unitType == E_UnitType::HERO)re"));
    // Each applier has an entry, even when its set came out empty; the test relies on that to
    // notice a source it could no longer read.
    return {
        {Applier::HeroStat, Matches(Body(hero, "kHeroStatOptions"), R"re(\{"([a-z_]+)")re")},
        {Applier::UnitStat, Matches(Body(appliers, "kUnitStatChanges"), R"re(\{"([a-z_]+)")re")},
        {Applier::Unit, unit},
        {Applier::Use, Matches(Body(appliers, "void GameData::SetUseOption_SkillEffect"),
                               R"re(db->check == "([a-z_]+)")re")},
        {Applier::DashHit, Matches(Body(damage, "void ShotBase::CheckDashHitOptionEffect_Hero"),
                                   R"re(stat_uid == "([a-z_]+)")re")},
        {Applier::HitReaction, reactions},
        {Applier::HitReactionStat, Matches(hited, R"re(E_StatOption::([A-Z_]+))re")},
        {Applier::BuffShotFlag, flags},
    };
}

// ---- what the shipped content carries ---------------------------------------------------------------

/// One option a player meets: the applier and code, the row (or template) that carries
/// it, and the way there.
struct Carrier {
    Applier applier;
    std::string code;
    std::string row;
    // Compared character for character with the expected list, so the wording built in AddParty,
    // AddVehicles and AddSets has to change together with that list.
    std::string way;
    // All four fields take part, so one option reached in two ways stays as two carriers, and
    // looking up an expected carrier asks for the exact row and way, not just the code.
    bool operator<(const Carrier& o) const {
        return std::tie(applier, code, row, way) < std::tie(o.applier, o.code, o.row, o.way);
    }
};

// The loaded tables, each keyed by its id column. EffectsOf hands out pointers into effects, so
// the object has to outlive them and the map must not be changed meanwhile.
struct Shipped {
    std::map<std::string, Json> effects, skills, companions, vehicles, sets, items, buffShots;

    Shipped() {
        // A row without the key column throws, and of two rows with the same id the later one
        // replaces the earlier.
        const auto keyed = [](std::string_view table, const char* key) {
            std::map<std::string, Json> rows;
            for (const Json& row : Sample(table)) rows[row.at(key).get<std::string>()] = row;
            return rows;
        };
        effects = keyed("SkillEffectDB", "skilleffect_id");
        skills = keyed("NewSkillDB", "skill_id");
        companions = keyed("UnitFriendData", "unit_id");
        vehicles = keyed("VehicleData", "vehicle_id");
        sets = keyed("EquipSetData", "equip_setid");
        items = keyed("EquipDB", "equip_id");
        // Templates are keyed by file name without extension, which is what the add_effect column
        // of a shot row is matched against, such as shot_buff_venom. Each entry of the folder is
        // parsed as JSON, so anything else put there makes the constructor throw.
        const auto folder = Root() / "Assets/Resources/Prefabs/S3/FriendSkills/AllShots";
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            buffShots[entry.path().stem().string()] = ReadJson(entry.path());
    }

    // Gives the rows in slot order. An id that is no skill, such as the "~" of an empty slot,
    // gives an empty list, so callers need not test for it first.
    std::vector<const Json*> EffectsOf(const std::string& skillId) const {
        std::vector<const Json*> rows;
        const auto skill = skills.find(skillId);
        if (skill == skills.end()) return rows;
        // A missing column reads as "0". An id with no row in the effect table is skipped rather
        // than reported.
        for (int i = 1; i <= 5; ++i)
            if (const auto row = effects.find(skill->second.value("add_effect" + std::to_string(i), "0"));
                row != effects.end())
                rows.push_back(&row->second);
        return rows;
    }
};

// Splits a list of uids at its slashes and drops empty slots: "12/~/15" gives 12 and 15, and an
// empty text gives nothing.
std::vector<std::string> Uids(const std::string& list) {
    std::vector<std::string> uids;
    std::stringstream in(list);
    for (std::string uid; std::getline(in, uid, '/');)
        if (!uid.empty() && uid != "~") uids.push_back(uid);
    return uids;
}

/// The stat codes the stat rules read from the companion and the vehicle bonus sums.
std::set<std::string> BonusKeys(const char* reader) {
    // Collects the literal codes passed to the named reader, so GetFriendSkillStat("attack_up")
    // yields attack_up. A stat row whose code is not read there adds nothing to the hero's sums
    // and must not count as carried.
    return Matches(ReadText(Root() / "src/rules/stats/StatBonuses.cpp"), std::string(reader) + R"re(\("([a-z_]+)")re");
}

/// The option a row gives through an applier, with the buff-shot flags of the template
/// a companion buff row fires.
void AddRow(const Shipped& s, const Json& row, bool aimsAtCompanions, const std::string& way,
            std::set<Carrier>& out) {
    // Covers the apply types handled alike for companions and vehicles. Other rows fall through
    // without a carrier: use options and stats summed for the hero are added by the callers, which
    // know the way they take.
    const std::string apply = row.at("apply_type"), code = row.at("skill_code"), id = row.at("skilleffect_id");
    if (apply == "unit_option") out.insert({Applier::Unit, code, id, way});
    if (apply == "enemy_hit_option") out.insert({Applier::HitReaction, code, id, way});
    // The flag says whether a stat row lands on companions. Vehicle rows pass false, as their
    // stats go through bonus sums instead.
    if (apply == "stat_option" && aimsAtCompanions) out.insert({Applier::UnitStat, code, id, way});
    if (apply == "shot_option" && row.at("buff_type") == "buff") {
        // A row whose add_effect names no template in the folder carries no flags.
        const auto shot = s.buffShots.find(row.at("add_effect").get<std::string>());
        if (shot == s.buffShots.end()) return;
        // Each boolean set to true in a component is recorded, whether or not it is a flag of the
        // battle. Extra ones do no harm, since the test only looks up the names it needs. The row
        // text joins both ids, as in "SE_SHOT_VENOM (shot_buff_venom)".
        for (const Json& component : shot->second.at("components"))
            for (const auto& [field, value] : component.items())
                if (value.is_boolean() && value.get<bool>())
                    out.insert({Applier::BuffShotFlag, field, id + " (" + shot->first + ")", way});
    }
}

/// Every option the companions of an account's party bring, by the appliers of
/// companion creation (rows aimed at the companion itself) and of the party set-up
/// (rows aimed at the hero, the other companions or all).
void AddParty(const Shipped& s, const Json& account, const std::string& who, std::set<Carrier>& out) {
    // The owned list stores uids as numbers while the party option is text, so they are turned
    // into text here to be looked up.
    std::map<std::string, std::string> unitOfUid;
    for (const Json& unit : account.at("tbl_user_friend_list"))
        unitOfUid[std::to_string(unit.at("unit_uid").get<std::int64_t>())] = unit.at("unit_id");
    // Only the first party list counts, so a companion that is owned but not placed in it carries
    // nothing.
    for (const std::string& uid : Uids(account.at("tbl_user_option").at("equip_friend_list_1"))) {
        // A party uid missing from the owned list throws and so fails the test, as does a unit id
        // with no companion row.
        const std::string unitId = unitOfUid.at(uid);
        const Json& companion = s.companions.at(unitId);
        for (int i = 1; i <= 5; ++i) {
            // A companion without this skill column gets "~", which gives no effect rows.
            const std::string skillId = companion.value("skill_id_" + std::to_string(i), "~");
            for (const Json* row : s.EffectsOf(skillId)) {
                const std::string target = row->at("target_1");
                const std::string way = who + "'s companion " + unitId + ", skill " + skillId;
                // The target picks the wording and the applier. A stat row aimed at the hero skips
                // AddRow and counts only through the bonus sums below. One aimed at all can count
                // twice: SE_STAT_ALL_DEF gives a companion stat "shared with the party" and a hero
                // stat "in the hero's companion bonuses".
                if (target == "self" || target == "enemy")
                    AddRow(s, *row, true, way, out);
                else if (target == "friend" || target == "all")
                    AddRow(s, *row, true, way + ", shared with the party", out);
                else if (target == "hero" && row->at("apply_type") != "stat_option")
                    AddRow(s, *row, false, way + ", on the hero", out);
                // Stat rows aimed at the hero or all are summed into the hero's companion bonuses.
                if ((target == "hero" || target == "all") && row->at("apply_type") == "stat_option" &&
                    BonusKeys("GetFriendSkillStat").contains(row->at("skill_code")))
                    out.insert({Applier::HeroStat, row->at("skill_code"), row->at("skilleffect_id"),
                                way + ", in the hero's companion bonuses"});
            }
        }
    }
}

/// Every option of the vehicles an account owns or can buy on the vehicle screen (with what
/// it holds and its mail brings): the hero takes the passive rows of every owned vehicle at a
/// stage's start.
void AddVehicles(const Shipped& s, const shipped_reach::Account& account, std::set<Carrier>& out) {
    // Ownership only changes the wording between "'s vehicle" and "buys"; whether a vehicle counts
    // at all is decided by CanGetVehicle.
    std::set<std::string> owned;
    for (const auto& v : account.data.at("tbl_user_vehicle_list")) owned.insert(v.at("vehicle_id"));
    for (const auto& [id, vehicle] : s.vehicles) {
        if (!shipped_reach::CanGetVehicle(account, vehicle)) continue;
        const std::string skillId = vehicle.at("passive_skill_id");
        const std::string way = account.who + (owned.contains(id) ? "'s vehicle " : " buys ") + id + ", passive " + skillId;
        for (const Json* row : s.EffectsOf(skillId)) {
            // Passing false keeps a vehicle's stat rows from being taken as companion skills; they
            // are added below with their own way.
            AddRow(s, *row, false, way, out);
            // Any target but friend and enemy counts for the hero here, while a row aimed at all
            // gives a second carrier for the companions.
            const std::string target = row->at("target_1");
            if (row->at("apply_type") == "stat_option" && target != "friend" && target != "enemy" &&
                BonusKeys("GetVehicleStat").contains(row->at("skill_code"))) {
                // The code must also be one that the stat rules read through GetVehicleStat, so a
                // row with another code gives neither the hero's nor the companions' carrier.
                out.insert({Applier::HeroStat, row->at("skill_code"), row->at("skilleffect_id"),
                            way + ", in the hero's vehicle bonuses"});
                // Rows aimed at all reach every companion's stats through the same sums.
                if (target == "all")
                    out.insert({Applier::UnitStat, row->at("skill_code"), row->at("skilleffect_id"),
                                way + ", in every companion's vehicle bonuses"});
            }
            // For a use option the code is the check column, which says what is used, not
            // skill_code, which says what it brings.
            if (row->at("apply_type") == "use_option") out.insert({Applier::Use, row->at("check"), row->at("skilleffect_id"), way});
            // A dash row therefore gives two carriers: SE_USE_DASH_STUN counts as the use option
            // "dash" and as the dash-hit effect "stun".
            if (row->at("apply_type") == "use_option" && row->at("check") == "dash")
                out.insert({Applier::DashHit, row->at("skill_code"), row->at("skilleffect_id"), way});
        }
    }
}

// The stat option types a hit on the hero reads, by their names in the sources.
const std::map<std::string, int> kReactionStatTypes = {
    {"REFLECTION_DAMAGE_RATE", static_cast<int>(GameType::E_StatOption::REFLECTION_DAMAGE_RATE)},
};

/// Every hero stat option of the sets an account wears (or, with `bag`, holds, as the
/// equipment screen lets it put them on): each step up to the pieces, the skill-effect rows
/// by their code and the hit reactions by their option type.
void AddSets(const Shipped& s, const Json& account, const std::string& who, std::set<Carrier>& out,
             bool bag = false) {
    // Holds the account's whole item list, worn pieces included, so a bag count takes in what is
    // already worn.
    std::map<std::string, std::string> itemOfUid;
    for (const Json& item : account.at("tbl_user_item_list"))
        itemOfUid[std::to_string(item.at("item_uid").get<std::int64_t>())] = item.at("item_id");
    // Pieces per set id, the number that decides how many steps of the set are reached.
    std::map<std::string, int> slots;
    std::set<std::pair<std::string, int>> kinds; // a bag's pieces count once per kind
    // An item whose set is "~" belongs to none and is skipped. For a bag, a second piece with the
    // same set and item_type adds nothing, so two such pieces count as 1. Worn pieces are counted
    // one by one.
    const auto count = [&](const std::string& itemId) {
        const Json& item = s.items.at(itemId);
        const std::string set = item.at("equip_setid");
        if (set != "~" && (!bag || kinds.insert({set, item.at("item_type").get<int>()}).second)) ++slots[set];
    };
    // The worn branch looks each uid up with at, so a worn piece missing from the item list
    // throws.
    if (bag)
        for (const auto& [uid, itemId] : itemOfUid) count(itemId);
    else
        for (const std::string& uid : Uids(account.at("tbl_user_option").at("equip_item_list_1"))) count(itemOfUid.at(uid));
    // Steps add up rather than replace each other: 4 pieces give steps 1, 2, 3 and 4. The cap of 5
    // keeps the column names within set1 to set5, however many pieces are counted.
    for (const auto& [setId, pieces] : slots) {
        for (int step = 1; step <= std::min(pieces, 5); ++step)
            for (int column = 1; column <= 2; ++column) {
                // For step 3 and column 2 this leads to set3_option_2 for the type and
                // set3_option_value_2 for the value.
                const std::string cell = "set" + std::to_string(step) + "_option_";
                const int type = s.sets.at(setId).at(cell + std::to_string(column));
                // Kept as text because the type decides its meaning: a number for a reaction type,
                // a skill-effect id for type 999.
                const std::string value = s.sets.at(setId).at(cell + "value_" + std::to_string(column));
                const std::string way = who + (bag ? " holds " : " wears ") + std::to_string(pieces) + " pieces of " +
                                        setId + ", step " + std::to_string(step);
                // The type is compared first so that std::stof runs only on a numeric value; on an
                // id such as SE_SET_CRIT it would throw. A value of 0 gives no reaction and so no
                // carrier.
                for (const auto& [name, reactionType] : kReactionStatTypes)
                    if (type == reactionType && std::stof(value) > 0) out.insert({Applier::HitReactionStat, name, setId, way});
                // Past this point the value is used as a skill-effect id.
                if (type != 999) continue;
                // An id with no row in the effect table throws, so a set naming an unknown effect
                // fails the test.
                const Json& row = s.effects.at(value);
                // Only stat options count from a set's effect row; a row with another apply type
                // adds no carrier.
                if (row.at("apply_type") == "stat_option") out.insert({Applier::HeroStat, row.at("skill_code"), value, way});
            }
    }
}

// Gathers the carriers of the shipped accounts into one set. The order of the calls does not
// matter, as each one only inserts.
std::set<Carrier> Carriers() {
    const Shipped s;
    std::set<Carrier> out;
    const auto& accounts = shipped_reach::Accounts();
    // The accounts are told apart by position, so the order in which shipped_reach lists them must
    // stay new player, veteran, champion.
    const Json newPlayer = accounts.at(0).data, veteran = accounts.at(1).data, champion = accounts.at(2).data;
    AddParty(s, newPlayer, "the new player", out);
    AddParty(s, veteran, "the veteran", out);
    // Vehicles are followed for each account, whereas companions are followed for the first two
    // only.
    for (const shipped_reach::Account& account : accounts) AddVehicles(s, account, out);
    AddSets(s, newPlayer, "the new player", out);
    AddSets(s, veteran, "the veteran", out);
    AddSets(s, champion, "the champion", out);
    // The second pass over the champion's items counts the bag. Its ways say "holds" instead of
    // "wears", so they stay apart from those of the pass above.
    AddSets(s, champion, "the champion", out, true);
    return out;
}

struct ShippedSkillOptions : TablesTest {};

// Checks in two directions: each listed way must exist in the content, and each code read from the
// battle's sources must be both listed here and carried. The list pins the exact way, while the
// second check accepts any way for the code.
TEST_F(ShippedSkillOptions, EveryOptionTheBattleImplementsReachesAPlayer) {
    // Each option and the way a player meets it, as the shipped content has it.
    const std::vector<Carrier> expected = {
        {Applier::HeroStat, "critical_rate_up", "SE_SET_CRIT", "the veteran wears 4 pieces of SET_01, step 1"},
        {Applier::HeroStat, "mana_up", "SE_SET_MANA", "the veteran wears 4 pieces of SET_01, step 1"},
        {Applier::HeroStat, "fixed_damage_up", "SE_SET_FIXED_DMG", "the veteran wears 4 pieces of SET_01, step 3"},
        {Applier::HeroStat, "fire_attack_up", "SE_SET_FIRE_ATK", "the veteran wears 4 pieces of SET_01, step 3"},
        {Applier::HeroStat, "ice_attack_up", "SE_SET_ICE_ATK", "the champion wears 4 pieces of SET_02, step 1"},
        {Applier::HeroStat, "poison_attack_up", "SE_SET_POISON_ATK", "the champion wears 4 pieces of SET_02, step 3"},
        {Applier::HeroStat, "electric_attack_up", "SE_SET_ELECTRIC_ATK", "the champion wears 4 pieces of SET_02, step 4"},
        {Applier::HeroStat, "attack_up", "SE_STAT_HERO_ATK", "the veteran's companion F_006, skill FS_STAT_01, in the hero's companion bonuses"},
        {Applier::HeroStat, "defense_up", "SE_STAT_ALL_DEF", "the veteran's companion F_006, skill FS_STAT_01, in the hero's companion bonuses"},
        {Applier::HeroStat, "health_up", "SE_STAT_HERO_HP", "the veteran's companion F_006, skill FS_GIANT_01, in the hero's companion bonuses"},
        {Applier::HeroStat, "critical_up", "SE_STAT_HERO_CRIT", "the veteran's companion F_004, skill FS_VENOM_01, in the hero's companion bonuses"},
        {Applier::HeroStat, "avoid_rate_up", "SE_STAT_HERO_AVOID", "the veteran's companion F_003, skill FS_RUSH_01, in the hero's companion bonuses"},
        {Applier::UnitStat, "attack_up", "SE_STAT_FRIEND_RACE", "the veteran's companion F_006, skill FS_STAT_01, shared with the party"},
        {Applier::UnitStat, "defense_up", "SE_STAT_ALL_DEF", "the veteran's companion F_006, skill FS_STAT_01, shared with the party"},
        {Applier::UnitStat, "health_up", "SE_STAT_SELF_HP", "the veteran's companion F_006, skill FS_STAT_01"},
        {Applier::UnitStat, "critical_up", "SE_STAT_SELF_CRIT", "the veteran's companion F_004, skill FS_VENOM_01"},
        {Applier::UnitStat, "critical_rate_up", "SE_STAT_SELF_CRITRATE", "the veteran's companion F_004, skill FS_VENOM_01"},
        {Applier::UnitStat, "attack_speed_up", "SE_STAT_SELF_ASPD", "the veteran's companion F_004, skill FS_VENOM_01"},
        {Applier::UnitStat, "avoid_rate_up", "SE_STAT_SELF_AVOID", "the veteran's companion F_003, skill FS_RUSH_01"},
        {Applier::UnitStat, "pierce_up", "SE_STAT_SELF_PIERCE", "the veteran's companion F_003, skill FS_RUSH_01"},
        {Applier::UnitStat, "move_speed_up", "SE_STAT_ALL_MOVE", "the new player's vehicle V_001, passive VS_PASSIVE_01, in every companion's vehicle bonuses"},
        {Applier::Unit, "rush", "SE_UNIT_RUSH", "the veteran's companion F_003, skill FS_RUSH_01"},
        {Applier::Unit, "suicide", "SE_UNIT_SUICIDE", "the new player's companion F_001, skill FS_SUICIDE_01"},
        {Applier::Unit, "cooldown", "SE_UNIT_COOLDOWN", "the veteran's companion F_005, skill FS_COOL_01, on the hero"},
        {Applier::Unit, "giant_time_up", "SE_UNIT_GIANT_UP", "the veteran's companion F_006, skill FS_GIANT_01"},
        {Applier::Unit, "gold_amount", "SE_UNIT_GOLD", "the new player's vehicle V_001, passive VS_PASSIVE_01"},
        {Applier::Unit, "game_speed", "SE_UNIT_GAMESPEED", "the new player's vehicle V_001, passive VS_PASSIVE_01"},
        {Applier::Unit, "soul_amount", "SE_UNIT_SOUL", "the new player buys V_002, passive VS_PASSIVE_03"},
        {Applier::Unit, "recovery", "SE_UNIT_RECOVERY_KILL", "the new player buys V_002, passive VS_PASSIVE_03"},
        {Applier::Unit, "poisoning_rate_up", "SE_UNIT_POISON_BOSS", "the new player buys V_002, passive VS_PASSIVE_03"},
        {Applier::Unit, "summon_time_unlimit", "SE_UNIT_SUMMON_UNLIMIT", "the new player buys V_002, passive VS_PASSIVE_03"},
        {Applier::Unit, "exp_amount", "SE_UNIT_EXP", "the champion buys V_003, passive VS_PASSIVE_02"},
        {Applier::Unit, "defense_rate_up", "SE_UNIT_DEFUP_KILL", "the champion buys V_003, passive VS_PASSIVE_02"},
        {Applier::Unit, "jump", "SE_UNIT_JUMP", "the champion buys V_003, passive VS_PASSIVE_02"},
        {Applier::Use, "potion", "SE_USE_POTION", "the new player's vehicle V_001, passive VS_PASSIVE_01"},
        {Applier::Use, "dash", "SE_USE_DASH", "the champion buys V_003, passive VS_PASSIVE_02"},
        {Applier::Use, "guard", "SE_USE_GUARD", "the new player buys V_002, passive VS_PASSIVE_03"},
        {Applier::Use, "active_skill", "SE_USE_SKILL", "the champion buys V_004, passive VS_PASSIVE_04"},
        {Applier::DashHit, "stun", "SE_USE_DASH_STUN", "the champion buys V_004, passive VS_PASSIVE_04"},
        {Applier::DashHit, "boom", "SE_USE_DASH_BOOM", "the champion buys V_004, passive VS_PASSIVE_04"},
        {Applier::HitReaction, "block", "SE_ENEMY_BLOCK", "the new player's vehicle V_001, passive VS_PASSIVE_01"},
        {Applier::HitReaction, "reflection_damage", "SE_ENEMY_REFLECT", "the veteran's companion F_003, skill FS_SHIELD_01, on the hero"},
        {Applier::HitReaction, "shield", "SE_ENEMY_SHIELD", "the veteran's companion F_003, skill FS_SHIELD_01, on the hero"},
        {Applier::HitReaction, "critical_up", "SE_ENEMY_CRIT_GUARD", "the veteran's companion F_003, skill FS_SHIELD_01, on the hero"},
        {Applier::HitReaction, "freezing", "SE_ENEMY_FROST", "the champion buys V_004, passive VS_PASSIVE_04"},
        {Applier::HitReactionStat, "REFLECTION_DAMAGE_RATE", "SET_04", "the champion holds 3 pieces of SET_04, step 3"},
        {Applier::BuffShotFlag, "isBuffHitOption", "SE_SHOT_VENOM (shot_buff_venom)", "the veteran's companion F_004, skill FS_VENOM_01, shared with the party"},
        {Applier::BuffShotFlag, "giantBuff", "SE_SHOT_GIANT (shot_buff_giant)", "the veteran's companion F_006, skill FS_GIANT_01"},
    };
    const std::set<Carrier> carriers = Carriers();
    // EXPECT rather than ASSERT lets one run report all the ways that are gone, not just the
    // first.
    for (const Carrier& c : expected)
        EXPECT_TRUE(carriers.contains(c)) << Name(c.applier) << " \"" << c.code << "\" is not carried by " << c.row
                                          << " as: " << c.way;

    const auto implemented = Implemented();
    // The unit codes are merged from two functions, so losing one of them would still leave a set
    // that is not empty. The minimum size is there to notice that.
    ASSERT_GE(implemented.at(Applier::Unit).size(), 10u) << "the unit option codes were not found in the sources";
    for (const auto& [applier, codes] : implemented) {
        // With an empty set the loop below would check nothing and pass, so a moved or renamed
        // source has to stop the test here.
        ASSERT_FALSE(codes.empty()) << Name(applier) << " codes were not found in the sources";
        for (const std::string& code : codes) {
            // Only applier and code are compared, so a code shared by two appliers, such as
            // critical_up for hero stats and hit reactions, needs an entry under each.
            const bool listed = std::ranges::any_of(expected, [&](const Carrier& c) { return c.applier == applier && c.code == code; });
            const bool carried = std::ranges::any_of(carriers, [&](const Carrier& c) { return c.applier == applier && c.code == code; });
            // When the content carries the code but the list above lacks it, the message ends with
            // "in this listing", which tells that the list is what needs an entry.
            EXPECT_TRUE(listed && carried) << Name(applier) << " \"" << code << "\" reaches no player of the shipped accounts"
                                           << (carried ? " in this listing" : "");
        }
    }
}

TEST_F(ShippedSkillOptions, EverySkillEffectRowIsNamedByAnotherTable) {
    // Gathers string cells from whatever column they stand in, so a table that starts to name
    // effects is covered without being added here.
    std::set<std::string> named;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "Data/Json")) {
        const std::string table = entry.path().stem().string();
        // Each effect row holds its own id, so reading this table too would make every row name
        // itself and the check could not fail.
        if (table == "SkillEffectDB") continue;
        for (const Json& row : Sample(table)) {
            // Entries that are not objects have no columns to walk and are passed over.
            if (!row.is_object()) continue;
            for (const auto& [column, value] : row.items())
                if (value.is_string()) named.insert(value.get<std::string>());
        }
    }
    // The whole cell has to equal the id: an effect named only inside a longer text, such as a
    // list joined by slashes, does not count as named.
    for (const Json& row : Sample("SkillEffectDB")) {
        const std::string id = row.at("skilleffect_id");
        EXPECT_TRUE(named.contains(id)) << id << " is named by no skill, set, vehicle or other table";
    }
}

} // namespace
