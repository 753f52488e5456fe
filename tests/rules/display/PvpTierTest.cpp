#include "DisplayFixture.h"

namespace display_test {
namespace {

class PvpTierTest : public DisplayTest {
protected:
    PvpTierTest() {
        // grade 1: ids 10 to 12, grade 2: ids 13 and 14 (listed out of order)
        for (const auto& [id, grade] : {std::pair{12, 1}, {10, 1}, {11, 1}, {14, 2}, {13, 2}}) {
            PvpTierDB row;
            row.tier_id = id;
            row.tier_grade = grade;
            gd.dicPvpTierDB.TryAdd(id, row);
        }
    }
};

TEST_F(PvpTierTest, TierIdsStayInsideTheirGrade) {
    const struct {
        int grade, step, expected;
    } cases[] = {{1, 0, 10}, {1, 2, 12}, {1, 3, -1}, {2, 0, 13},
                 {2, 1, 14}, {2, 2, -1}, {3, 0, -1}, {1, -1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(gd.GetPvpTierId(c.grade, c.step), c.expected) << c.grade << "/" << c.step;
    EXPECT_EQ(gd.GetPvpTierGradeMinId(2), 13);
    EXPECT_EQ(gd.GetPvpTierGradeMinId(5), -1);
}

TEST_F(PvpTierTest, IconsShowTheGradeAndTheStepWithinIt) {
    engine::GameObject& root = engine.CreateObject("tiers");
    for (const char* name : {"Pvp_Tier_Icon_1", "Pvp_Tier_Icon_2", "Tier_1", "Tier_2"})
        root.AddChild(name);
    engine::Label& step =
        root.FindChild("Pvp_Tier_Icon_1")->AddChild("lb_name").AddComponent<engine::Label>();

    gd.SetPvpTierIcon(&root, 12);
    EXPECT_EQ(ShownChildren(root), "1000");
    EXPECT_EQ(step.text, "3");
    gd.SetPvpTierIcon(&root, 14); // an icon without a step label is just shown
    EXPECT_EQ(ShownChildren(root), "0100");
    gd.SetPvpTierIcon(&root, 99);
    EXPECT_EQ(ShownChildren(root), "0000");

    root.Child(0)->SetActive(true);
    engine::GameObject* icon = gd.GetPvpTierIcon(&root, 11);
    EXPECT_EQ(icon, root.Child(0));
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(gd.GetPvpTierIcon(nullptr, 11), nullptr);

    GameData::SetUI_PvpTierGradeIcon(&root, 2);
    EXPECT_EQ(ShownChildren(root), "0001");
    GameData::SetUI_PvpTierGradeIcon(&root, 7);
    EXPECT_EQ(ShownChildren(root), "0000");
}

TEST_F(DisplayTest, GuildEmblemNeedsBothRows) {
    gd.dicGuildEmblemDB.TryAdd(1, GuildEmblemDB{});
    gd.dicGuildEmblemColorDB.TryAdd(2, GuildEmblemColorDB{});
    EXPECT_TRUE(gd.IsGuildEmblem(1, 2));
    EXPECT_FALSE(gd.IsGuildEmblem(2, 2));
    EXPECT_FALSE(gd.IsGuildEmblem(1, 1));
}

} // namespace
} // namespace display_test
