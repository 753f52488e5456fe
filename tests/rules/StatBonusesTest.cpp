// Companion and vehicle bonus maps: which rows count, their truncation, the page
// they read, and the preview of one companion bonus.

#include "RulesFixture.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"

namespace {

// Verifies the sums that companions and vehicles add to the stats. A chain of table rows leads to
// each bonus: a companion or vehicle names skills, a skill names effects, and an effect holds
// target, stat code and value. The Set functions walk that chain and fill the bonus maps in the
// shared GameData, and the Get functions then just read the maps, so a Set call has to come first.
// The preview takes a single effect and a list of companion rows directly.
class StatBonusesTest : public RulesTest {
protected:
    static void Effect(const std::string& id, const std::string& target, const std::string& code, float value,
                       const std::string& applyType = "stat_option") {
        SkillEffectDB e;
        e.skilleffect_id = id;
        e.apply_type = applyType;
        e.target_1 = target;
        e.skill_code = code;
        e.option_value_1 = value;
        gd().skillEffectDBDic.TryAdd(id, e);
    }
    static void Skill(const std::string& id, std::vector<std::string> effects) {
        NewSkillDB s;
        s.skill_id = id;
        // Brings the list to five places, with "0" marking an unused one. A list longer than five
        // would be cut.
        effects.resize(5, "0");
        s.add_effectList = effects;
        gd().newSkillDBDic.TryAdd(id, s);
    }
    static std::shared_ptr<FriendData> Companion(const std::string& id, std::vector<std::string> skills,
                                                 const std::string& race = "human") {
        FriendDB row;
        row.unit_id = id;
        row.use_race = race;
        // Unused skill places are marked "~" here, not "0" as in the effect list.
        skills.resize(5, "~");
        row.skill_id = skills;
        gd().dicUnitFriendDB.TryAdd(id, row);
        auto f = std::make_shared<FriendData>();
        // The record carries just the id. The skills are found through the table row added above,
        // not through the record.
        f->UnitId = id;
        return f;
    }
    static void Vehicle(const std::string& id, const std::string& passive, bool owned) {
        VehicleDB row;
        row.vehicle_id = id;
        row.passive_skill_id = passive;
        gd().vehicleDBDic.TryAdd(id, row);
        // The table row is added in either case. What makes a vehicle owned is its entry in the
        // player's inventory.
        if (owned) pd().vehicleInvenData[id] = std::make_shared<VehicleData>(VehicleData{id, "~"});
    }
};

} // namespace

TEST_F(StatBonusesTest, CompanionSumsTruncateEachRowAndCountEveryCompanion) {
    Effect("E_HERO", "hero", "attack_up", 5);
    Effect("E_ALL", "all", "defense_up", 2.5f);
    Effect("E_ENEMY", "enemy", "attack_up", 40);
    Effect("E_UNIT", "hero", "attack_up", 40, "unit_option");
    Effect("E_PVP", "hero", "pierce_up", 7);
    // Only the first of these four may count: the second targets the enemy, the third has another
    // apply type and the fourth has no effect row.
    Skill("SK_A", {"E_HERO", "E_ENEMY", "E_UNIT", "E_MISSING"});
    Skill("SK_B", {"E_ALL"});
    Skill("SK_P", {"E_PVP"});
    auto& party = pd().equipped_slot_friend[pd().current_ui_slot_page_friend];
    party[0] = Companion("F_1", {"SK_A"});
    // SK_B sits behind an empty place and an unknown skill, so the scan has to step over both
    // instead of stopping.
    party[2] = Companion("F_2", {"SK_A", "~", "SK_UNKNOWN", "SK_B"});
    party[3] = std::make_shared<FriendData>(); // no table row: skipped
    party[3]->UnitId = "F_NONE";
    pd().equipped_pvp_friend[1] = Companion("F_3", {"SK_P"});
    // Left over from an earlier fill, as it were. The rebuild has to empty the map before it adds
    // anything.
    gd().dicFriendHeroStatData.TryAdd("stale", 99);

    gd().SetFriend_StatSkillEffect(false);
    // SK_A is carried by two companions and counts for both: 5 + 5 = 10.
    EXPECT_EQ(gd().GetFriendSkillStat("attack_up", true, false), 10);
    EXPECT_EQ(gd().GetFriendSkillStat("defense_up", false, true), 2);
    // F_3 is in the PVP party, which the call with false does not read.
    EXPECT_EQ(gd().GetFriendSkillStat("pierce_up", true, false), 0);
    EXPECT_EQ(gd().dicFriendHeroStatData.Find("stale"), nullptr);

    // The same maps are filled again from the PVP party, so the sums of the normal party are gone
    // afterwards. A caller has to rebuild before switching between the two.
    gd().SetFriend_StatSkillEffect(true);
    EXPECT_EQ(gd().GetFriendSkillStat("pierce_up", true, false), 7);
    EXPECT_EQ(gd().GetFriendSkillStat("attack_up", true, false), 0);
}

TEST_F(StatBonusesTest, VehicleSumsKeepFractionsOnlyForEveryone) {
    Effect("EV_ALL", "all", "attack_up", 2.5f);
    Effect("EV_HERO", "hero", "health_up", 2.5f);
    // The 1.9 shows when the fraction is dropped. Row by row the health sum is 2 + 1 + 2 = 5,
    // while cutting the total 2.5 + 1.9 + 2.5 = 6.9 would give 6.
    Effect("EV_SELF", "self", "health_up", 1.9f);
    Effect("EV_FRIEND", "friend", "health_up", 30);
    Skill("SK_V1", {"EV_ALL", "EV_HERO", "EV_SELF", "EV_FRIEND"});
    Skill("SK_V2", {"EV_HERO"});
    Vehicle("V_1", "SK_V1", true);
    Vehicle("V_2", "SK_V2", true);
    // Shares its skill with V_2 but is not owned. If it counted, the health sum would be 7.
    Vehicle("V_3", "SK_V2", false);
    pd().VehicleEquipSlot = "V_1"; // riding one of them changes nothing

    gd().SetVehicle_StatSkillEffect();
    EXPECT_FLOAT_EQ(gd().GetVehicleStat("attack_up", false), 2.5f);
    EXPECT_FLOAT_EQ(gd().GetVehicleStat("health_up", false), 0.0f);
    EXPECT_FLOAT_EQ(gd().GetVehicleStat("health_up", true), 5.0f); // 2 + 1 + 2
    // The map keeps 2.5, and this getter returns it as a whole number.
    EXPECT_EQ(gd().GetVehicleStat_attack_point(true), 2);
}

TEST_F(StatBonusesTest, PreviewCompoundsPerCountedCompanion) {
    auto row = [](const std::string& target, const std::string& check, const std::string& checkValue,
                  const std::string& code) {
        SkillEffectDB e;
        e.apply_type = "stat_option";
        e.target_1 = target;
        e.check = check;
        e.check_value_str = checkValue;
        e.skill_code = code;
        e.option_value_1 = 10;
        return e;
    };
    Companion("F_ORC", {}, "orc");
    Companion("F_ELF", {}, "elf");
    Companion("F_HUMAN", {}, "human");
    const FriendDB* orc = gd().dicUnitFriendDB.Find("F_ORC");
    const FriendDB* elf = gd().dicUnitFriendDB.Find("F_ELF");
    const FriendDB* human = gd().dicUnitFriendDB.Find("F_HUMAN");
    // The same row three times: repeats are not merged, and each place in the list counts.
    const std::vector<const FriendDB*> three{human, human, human};

    // Each counted companion adds 10 % to the running value: 100, 110, 121, 133.1, and the preview
    // is the gain of 33.1. A limit of 0 means no limit. In the latch case the orc is passed over,
    // the elf matches, and the human after it counts without matching, so two steps give 21.
    const struct {
        const char* what;
        SkillEffectDB effect;
        std::vector<const FriendDB*> party;
        std::int32_t limit;
        float expected;
    } cases[] = {
        {"three counted", row("friend", "~", "", "attack_up"), three, 0, 33.1f},
        {"limit counts list places", row("friend", "~", "", "attack_up"), three, 2, 21.0f},
        {"other stat code", row("friend", "~", "", "defense_up"), three, 0, 0.0f},
        {"aimed at the hero", row("hero", "~", "", "attack_up"), three, 0, 0.0f},
        {"first match opens the latch",
         row("friend", "use_race", "elf", "attack_up"),
         {orc, elf, human},
         0,
         21.0f},
        {"no match", row("friend", "use_race", "elf", "attack_up"), {orc, human}, 0, 0.0f},
        {"other checks need the latch", row("friend", "hp_under", "50", "attack_up"), three, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A base of 100 lets the expected gain be read as a percentage.
        EXPECT_FLOAT_EQ(gd().SetFriend_StatSkill_Check(&c.effect, c.party, "attack_up", 100.0f, c.limit),
                        c.expected);
    }
}
