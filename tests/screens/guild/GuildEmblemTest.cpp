// The emblem: the colour rule on a layer, the unlock rule, an emblem change stored as the
// reply's guild and drawn on the lobby badge, and the badge hidden without a guild.
#include "GuildFixture.h"

#include "engine/ui/WidgetTweens.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildUi.h"
#include "data/GuildTables.h"

namespace {

// Follows the emblem from the editor to the stored guild and on to the lobby badge, whose layers
// show a colour either as a gradient on the sprite or as a running colour tween. The first two
// tests go through the screen and the server; the last two call the unlock rule and the colour
// setter directly with hand-made data. Layer and Tween look up the two components of the same
// badge object and dereference the result, so the name must be an existing layer.
class GuildEmblemTest : public GuildTest {
protected:
    engine::Sprite& Layer(const std::string& name) const {
        return *engine::FindIn<engine::Sprite>(screen.Root(), "UI/GuildEmblem/" + name);
    }
    engine::TweenColor& Tween(const std::string& name) const {
        return *engine::FindIn<engine::TweenColor>(screen.Root(), "UI/GuildEmblem/" + name);
    }
};

// The guild starts with back colour 103, which is animated, and front colour 101, a gradient, so
// both kinds are seen before the change.
TEST_F(GuildEmblemTest, AnEmblemChangeIsStoredAndSwitchesTheAnimatedLayerToAGradient) {
    MakeMember(4); // a sub-master may change the emblem
    OpenGuild();
    ASSERT_TRUE(screen.Active("UI/GuildEmblem"));
    EXPECT_EQ(Layer("Back").spriteName, "emblem_back_01");
    EXPECT_EQ(Layer("Front").spriteName, "emblem_front_07");
    EXPECT_TRUE(Tween("Back").Enabled()) << "colour 103 is animated";
    EXPECT_FALSE(Layer("Back").gradient);
    EXPECT_TRUE(Layer("Front").gradient) << "colour 101 is a gradient";
    EXPECT_EQ(Layer("Front").gradientTop, engine::Color::FromRgba(0xFF0000FF));

    // Changing an emblem reuses the create form with ModifyControls in place of CreateControls.
    ASSERT_TRUE(screen.Click(G("GuildView/EmblemButton")));
    ASSERT_TRUE(screen.Active(G("Create/ModifyControls")));
    EXPECT_FALSE(screen.Active(G("Create/CreateControls")));
    ASSERT_TRUE(screen.Click(G("Create/TabBack")));
    ASSERT_TRUE(screen.Click(G("Create/TabBack/ColorBack")));
    ASSERT_TRUE(screen.Active(G("Create/ColorLayer")));
    // Rows count up from colour 100, so 103 is Row3 and Row0 below is 100.
    EXPECT_TRUE(screen.Active(G("Create/ColorLayer/ColorGrid/Row3/Select"))) << "the stored colour 103 is picked";
    ASSERT_TRUE(screen.Click(G("Create/ColorLayer/ColorGrid/Row0"))); // colour 100
    // The colour takes two confirmations: ColorApply in the colour layer, then ModifyButton, after
    // which the change is found stored.
    ASSERT_TRUE(screen.Click(G("Create/ColorLayer/ColorApply")));
    ASSERT_TRUE(screen.Click(G("Create/ModifyControls/ModifyButton")));
    Settle();
    EXPECT_EQ(Toast(), "성공적으로 변경 되었습니다.");
    EXPECT_TRUE(screen.Active(G("Create"))) << "the editor stays open";
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->guild_mark_back_color, 100);
    const Json world = server.GuildWorld();
    EXPECT_EQ(world["guilds"][0].value("guild_mark_back_color", 0), 100);

    CloseGuild(); // the lobby badge is drawn again
    // Colour 100 is a gradient, so the tween that ran for 103 must be stopped as well as the
    // gradient switched on.
    EXPECT_FALSE(Tween("Back").Enabled());
    EXPECT_TRUE(Layer("Back").gradient);
    EXPECT_EQ(Layer("Back").gradientBottom, engine::Color::FromRgba(0xC0C0C0FF));
}

// Leaving has to clear the server's member row, the client's guild data and the badge together.
TEST_F(GuildEmblemTest, LeavingTheGuildHidesTheLobbyBadge) {
    MakeMember(1);
    OpenGuild();
    EXPECT_TRUE(screen.Active("UI/GuildEmblem"));
    ASSERT_TRUE(screen.Click(G("GuildView/Leave")));
    ASSERT_TRUE(screen.Click(G("GuildView/LeaveConfirm/LeaveYes")));
    Settle();
    EXPECT_EQ(Toast(), "길드 탈퇴에 성공 하였습니다.");
    EXPECT_TRUE(MemberRow(kPlayer).is_null());
    EXPECT_TRUE(screen.Active(G("NoneGuild")));
    EXPECT_FALSE(screen.Active("UI/GuildEmblem"));
    EXPECT_FALSE(GX::pd->GetMyGuildInfoData());
}

// With "~" as parameter, being in a guild is enough. A number is a minimum level: "3" opens at
// level 3, "4" does not. An "event" entry stays locked even at level 5.
TEST_F(GuildEmblemTest, TheUnlockRuleOfShapesAndColours) {
    struct Case {
        const char* code;
        const char* param;
        int guildLevel; ///< 0: no guild
        bool unlocked;
    };
    for (const Case& c : {Case{"open", "~", 0, true}, Case{"guild_level", "~", 0, false},
                          Case{"guild_level", "~", 1, true}, Case{"guild_level", "3", 3, true},
                          Case{"guild_level", "4", 3, false}, Case{"event", "~", 5, false}}) {
        T_WEB_GUILD_INFO g;
        g.guild_level = c.guildLevel;
        // The rule takes only code and parameter and reads the guild from the player data, so each
        // case has to set or clear it first.
        GX::pd->SetMyGuildInfoData(c.guildLevel ? &g : nullptr);
        EXPECT_EQ(guild::IsEmblemUnlocked(c.code, c.param), c.unlocked) << c.code << " " << c.param << " " << c.guildLevel;
    }
}

TEST_F(GuildEmblemTest, AColourCodeThatDoesNotParseLeavesTheLayer) {
    auto& object = engine.GetScenes().Active().CreateObject("Layer");
    auto& sprite = object.AddComponent<engine::Sprite>();
    auto& tween = object.AddComponent<engine::TweenColor>();
    // Known values set before the call, so the checks afterwards can tell that the layer was left
    // as it was.
    sprite.gradient = true;
    sprite.gradientTop = engine::Color::Black();
    GuildEmblemColorDB bad;
    bad.guildemblem_id = 555;
    bad.top_color_code = "XYZ";
    bad.bottom_color_code = "000000";
    bad.effect = 1;
    GuildEmblemController::SetEmblemColor(&sprite, &tween, bad);
    EXPECT_TRUE(sprite.gradient);
    EXPECT_EQ(sprite.gradientTop, engine::Color::Black());
    // The log entry carries the id of the colour row, which is how a bad table entry can be found.
    EXPECT_EQ(LogCount("emblem colour 555"), 1);
}

} // namespace
