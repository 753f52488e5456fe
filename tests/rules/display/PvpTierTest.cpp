/*
 * Fills the tier and guild emblem tables with a few rows, calls the lookups on them and reads back
 * return values or changed widgets. The tier tests share rows seeded in a fixture constructor,
 * while the emblem tests add their own. Icon visibility is compared as a string of digits, one per
 * child in the order the children were added, with 1 for shown.
 */
#include "DisplayFixture.h"
#include "engine/ui/WidgetTweens.h"
#include "data/GuildTables.h"
#include "data/RankingTables.h"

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

// The step is a zero-based offset from the lowest id of the grade: grade 2, step 1 gives 13 + 1 =
// 14. Grade 1, step 3 would reach 13, which belongs to grade 2, so the answer is -1.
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
    // The label counts from one, so id 12 reads 12 - 10 + 1 = 3. Only this icon gets a label,
    // which leaves id 14 to run the path without one.
    engine::Label& step =
        root.FindChild("Pvp_Tier_Icon_1")->AddChild("lb_name").AddComponent<engine::Label>();

    gd.SetPvpTierIcon(&root, 12);
    EXPECT_EQ(ShownChildren(root), "1000");
    EXPECT_EQ(step.text, "3");
    gd.SetPvpTierIcon(&root, 14); // an icon without a step label is just shown
    EXPECT_EQ(ShownChildren(root), "0100");
    gd.SetPvpTierIcon(&root, 99);
    EXPECT_EQ(ShownChildren(root), "0000");

    // All icons are off after the unknown id 99. Switching this one on first proves that
    // GetPvpTierIcon itself hides the icon it returns.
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

// The mark id and the colour id are looked up in separate tables, so (2, 2) fails on the mark and
// (1, 1) on the colour.
TEST_F(DisplayTest, GuildEmblemNeedsBothRows) {
    gd.dicGuildEmblemDB.TryAdd(1, GuildEmblemDB{});
    gd.dicGuildEmblemColorDB.TryAdd(2, GuildEmblemColorDB{});
    EXPECT_TRUE(gd.IsGuildEmblem(1, 2));
    EXPECT_FALSE(gd.IsGuildEmblem(2, 2));
    EXPECT_FALSE(gd.IsGuildEmblem(1, 1));
}

TEST_F(DisplayTest, GuildEmblemDrawsAGradientOrAColourCycle) {
    GuildEmblemDB mark;
    mark.res_id = "emblem_07";
    gd.dicGuildEmblemDB.TryAdd(7, mark);
    GuildEmblemColorDB still{};
    still.top_color_code = "#FF0000";
    still.bottom_color_code = "0x0000FF";
    GuildEmblemColorDB cycling = still;
    cycling.effect = 1;
    GuildEmblemColorDB broken = still;
    broken.top_color_code = "red";
    gd.dicGuildEmblemColorDB.TryAdd(1, still);
    gd.dicGuildEmblemColorDB.TryAdd(2, cycling);
    gd.dicGuildEmblemColorDB.TryAdd(3, broken);

    engine::Sprite& sprite = NewSprite();
    auto& tween = sprite.Owner().AddComponent<engine::TweenColor>();
    gd.SetGuildEmblem(&sprite, 7, 1);
    EXPECT_EQ(sprite.spriteName, "emblem_07");
    EXPECT_TRUE(sprite.gradient);
    EXPECT_FALSE(tween.Enabled());
    EXPECT_EQ(sprite.gradientTop, engine::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(sprite.gradientBottom, engine::Color::FromBytes(0, 0, 255));

    // An effect of 1 swaps the static gradient for the tween, which runs from the top colour to
    // the bottom one.
    gd.SetGuildEmblem(&sprite, 7, 2);
    EXPECT_FALSE(sprite.gradient);
    EXPECT_TRUE(tween.Enabled());
    EXPECT_EQ(tween.from, engine::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(tween.to, engine::Color::FromBytes(0, 0, 255));

    gd.SetGuildEmblem(&sprite, 7, 3); // a colour text that is no colour reads as white
    EXPECT_EQ(sprite.gradientTop, engine::Color::White());

    engine::Sprite& plain = NewSprite();
    // Starting from black shows that the call really writes white.
    plain.color = engine::Color::Black();
    gd.SetGuildEmblem(&plain, 7, 1); // without a tween: switch and white only
    EXPECT_TRUE(plain.gradient);
    EXPECT_EQ(plain.color, engine::Color::White());
    EXPECT_EQ(plain.gradientTop, engine::Color::White());
    // Mark 8 has no row, so the sprite name of the previous call stays.
    gd.SetGuildEmblem(&plain, 8, 1);
    EXPECT_EQ(plain.spriteName, "emblem_07");
}

} // namespace
} // namespace display_test
