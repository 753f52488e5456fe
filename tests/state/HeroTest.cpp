// Hero level and experience, hero point, the scaling of a fighter short of the
// point a zone asks for, base stats and the hero skill loadouts.

#include "StateFixture.h"
#include "wire/AccountRecords.h"
#include "data/UnitTables.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Feeds small hand-made tables to the account state and checks the hero figures computed from
// them. Level rows and global settings go in through the game data first, since the state's
// methods read them at call time; the skill tests need no tables and work on strings and records
// alone. The skill loadouts form a grid of three rows of five, written from and read back as one
// "/"-separated text, with the PVE and PVP grids kept apart.
class HeroTest : public StateTest {
protected:
    static void AddLevel(std::int32_t level, std::int64_t exp) {
        HeroLevelDB row;
        row.hero_level = level;
        row.hero_exp = exp;
        gd().dicHeroLevelDB.TryAdd(level, row);
    }
};

// At level 2 with 130 experience the gap is 130 - 100 = 30, the whole step is 250 - 100 = 150, and
// the scale is 30 / 150 = 0.2. Outside the step the scale is held at 0 or 1.
TEST_F(HeroTest, ExperienceAgainstTheLevelTable) {
    AddLevel(1, 0);
    AddLevel(2, 100);
    AddLevel(3, 250);
    const PersistData& p = pd();
    EXPECT_EQ(p.GetHeroExp_GapCurrent(2, 130), 30);
    EXPECT_EQ(p.GetHeroExp_GapTotal(2), 150);
    EXPECT_DOUBLE_EQ(p.GetHeroExpScale(2, 130), 0.2);
    EXPECT_EQ(p.GetHeroExpScale(2, 100), 0.0);
    EXPECT_EQ(p.GetHeroExpScale(2, 90), 0.0) << "below the level's threshold";
    EXPECT_EQ(p.GetHeroExpScale(1, 500), 1.0) << "beyond the next threshold";

    struct Case {
        std::int32_t level;
        std::int64_t exp;
        std::int32_t reached;
    };
    // The search moves both up and down from the given level, and a threshold counts as reached
    // when it is equal: 100 gives level 2, 99 stays at 1.
    for (const Case c : {Case{2, 260, 3}, Case{2, 90, 1}, Case{1, 100, 2}, Case{1, 99, 1}, Case{3, 250, 3}})
        EXPECT_EQ(p.GetHeroLevelByCurrentExp(c.level, c.exp), c.reached) << c.level << " " << c.exp;
}

TEST_F(HeroTest, TopLevelsHaveNothingMoreToGain) {
    AddLevel(1, 0);
    AddLevel(2, 100);
    // The hole after level 2 is deliberate: a next row is looked up as level + 1, so levels 2 and
    // 5000 both end their step with a gap of 0, and the scale must answer 0 instead of dividing by
    // it.
    AddLevel(5000, 9'000'000);
    EXPECT_EQ(pd().GetHeroExp_GapTotal(5000), 0);
    EXPECT_EQ(pd().GetHeroExpScale(5000, 9'500'000), 0.0);
    EXPECT_EQ(pd().GetHeroExp_GapTotal(2), 0) << "the table's last row has no next row to read";
    EXPECT_EQ(pd().GetHeroExpScale(2, 150), 0.0);
}

TEST_F(HeroTest, StatDecreaseIsClampedByTheDungeonPointBounds) {
    // These two settings bound the ratio of hero point to dungeon point. 600 / 1000 = 0.6 lies
    // inside, so 12345 becomes 7407; 100 / 1000 = 0.1 is raised to 0.5, and 6172.5 is cut to 6172.
    SetGlobal(113, "0.5");
    SetGlobal(114, "1.0");
    struct Case {
        std::int32_t heroPoint, dungeonPoint;
        std::int64_t attack, health;
        std::int64_t attackAfter, healthAfter;
    };
    const Case cases[] = {
        {600, 1000, 1000, 12345, 600, 7407},
        {100, 1000, 1000, 12345, 500, 6172},
        // single precision: 123456789 reads 123456792 as a float before halving
        {100, 1000, 123456789, 10, 61728396, 5},
        {1000, 1000, 1000, 12345, 1000, 12345},
        {5, 0, 1000, 12345, 1000, 12345},
    };
    for (const Case& c : cases) {
        pd().hero_point = c.heroPoint;
        pd().dungeon_point = c.dungeonPoint;
        UnitData unit;
        unit.AttackPoint = c.attack;
        unit.DefensePoint = c.attack;
        unit.MaxHealthPoint = c.health;
        // A starting value of 1 shows whether the refill ran; it stays 1 when the hero point
        // reaches the dungeon point, or when the latter is 0.
        unit.HealthPoint = 1;
        pd().SetUnitStatDecrease(unit);
        EXPECT_EQ(unit.AttackPoint, c.attackAfter) << c.heroPoint << "/" << c.dungeonPoint;
        EXPECT_EQ(unit.DefensePoint, c.attackAfter);
        EXPECT_EQ(unit.MaxHealthPoint, c.healthAfter);
        if (c.heroPoint < c.dungeonPoint)
            EXPECT_EQ(unit.HealthPoint, c.healthAfter) << "hit points refill to the new maximum";
        else
            EXPECT_EQ(unit.HealthPoint, 1);
    }
}

TEST_F(HeroTest, SkillListsFillRowByRowAndStopAtFifteen) {
    pd().LoadHeroSkill("a/b/c/d/e/");
    EXPECT_THAT(pd().equippedHeroSkills[0], ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(pd().equippedHeroSkills[1], Each(std::string("~")));

    // An empty piece takes no place, so "y" lands second, and places beyond the end of the text
    // keep their earlier skills.
    pd().LoadHeroSkill("x//y");
    EXPECT_THAT(pd().equippedHeroSkills[0], ElementsAre("x", "y", "c", "d", "e"));

    std::string many;
    for (int i = 0; i < 20; ++i)
        many += "s" + std::to_string(i) + "/";
    pd().SetEquippedPvp_skill(many);
    // Row 2, column 4 is piece 2 * 5 + 4 = 14, the last that fits; s15 to s19 are dropped.
    EXPECT_EQ(pd().GetEquippedSkill_pvp_page(2, 4), "s14");
    EXPECT_EQ(pd().GetHeroPvpSkillList(), "s0/s1/s2/s3/s4/s5/s6/s7/s8/s9/s10/s11/s12/s13/s14/");
    EXPECT_EQ(pd().GetHeroSkillList(), "x/y/c/d/e/~/~/~/~/~/~/~/~/~/~/");
    EXPECT_EQ(pd().GetEquippedSkill_pvp_page(3, 0), "~");
}

TEST_F(HeroTest, LearntSkillsAndTheLoadoutCleanUp) {
    pd().InitHeroSkill({{"S1", 1, 0}, {"S2", 2, 3}});
    // Keeps the shared record itself, so the comparison below is one of identity and not of
    // contents.
    const auto held = pd().dicHeroSkills.at("S2");
    pd().SetHeroSkill({{"S2", 1, 4}, {"S3", 0, 0}});
    EXPECT_EQ(pd().dicHeroSkills.at("S2"), held) << "a known skill is updated in place";
    EXPECT_EQ(held->skill_require_count, 4);
    EXPECT_TRUE(pd().IsActivatedSkill("S2"));
    EXPECT_FALSE(pd().IsActivatedSkill("S3"));
    EXPECT_FALSE(pd().IsActivatedSkill("S9"));

    pd().LoadHeroSkill("S1/S3/S9/~/S2/");
    pd().SetEquippedPvp_skill("S3/");
    // Skills that are unknown or not activated turn into "~" where they stand; S2 keeps the fifth
    // place and does not move up.
    pd().CheckIsActivatedSkill();
    EXPECT_THAT(pd().equippedHeroSkills[0], ElementsAre("S1", "~", "~", "~", "S2"));
    EXPECT_EQ(pd().equipped_pvp_skill[0][0], "S3") << "the PVP loadout is left alone";

    // Unlike SetHeroSkill, which merges into the known skills, this replaces the whole set, so S1
    // is gone.
    pd().InitHeroSkill({{"S4", 1, 0}});
    EXPECT_FALSE(pd().IsActivatedSkill("S1"));
}

} // namespace
