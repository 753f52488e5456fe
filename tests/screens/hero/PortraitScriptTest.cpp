// The profile's portraits and edges by taps against the local server on the veteran's account,
// which owns the knight's portrait (its griffon rider's), the mage's portrait (its level 30's)
// and the silver edge (its level 30's): the portraits are listed in the relic table's order and
// a tap shows one and its name; a portrait and an edge picked in the profile go to the server
// when it closes, and the lobby and the profile opened again show them worn.
#include "../ScriptFixture.h"
#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "support/JsonText.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kPortraitProfile = "MainScene/Popups/PopHeroInfo/";

class PortraitScriptTest : public VeteranScriptTest {
protected:
    /// Boots into the lobby and opens the profile until the object at `cell` below it shows.
    void OpenTheProfileUntil(const std::string& cell) {
        PlayFromTheLobby("settle\nclick MainScene/UI/Menu/Info\nshown " + std::string(kPortraitProfile) + cell + "\n");
    }
    [[nodiscard]] std::string SpriteAt(const std::string& path) const {
        const engine::GameObject* object = engine.FindObject(path);
        const engine::Sprite* s = object ? object->GetComponent<engine::Sprite>() : nullptr;
        return s ? s->spriteName : std::string("no sprite at ") + path;
    }
    /// The relic wears the profile sent, in order: "relic_id is_equip".
    [[nodiscard]] std::vector<std::string> Wears(std::size_t from) const {
        std::vector<std::string> out;
        const auto received = server.Received();
        for (std::size_t i = from; i < received.size(); ++i) {
            if (received[i].path != "VHRelic/SetRelic") continue;
            const auto body = testing_support::ParseOrderedJson(received[i].json);
            out.push_back(body.value("relic_id", std::string()) + " " + testing_support::DumpJson(body["is_equip"]));
        }
        return out;
    }
    /// Whether the server's record of the relic is worn.
    [[nodiscard]] bool WornOnServer(const std::string& relic) {
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_relic_list"])
            if (row.value("relic_id", std::string()) == relic) return row.value("is_equip", 0) == 1;
        return false;
    }
};

TEST_F(PortraitScriptTest, TheEarnedPortraitsAreListedInTableOrderAndAPickIsShown) {
    OpenTheProfileUntil("Scroll/Portraits/Cell1/Icon");
    if (HasFatalFailure()) return;
    EXPECT_EQ(SpriteAt(std::string(kPortraitProfile) + "Scroll/Portraits/Cell0/Icon"), "icon_R_8001");
    EXPECT_EQ(SpriteAt(std::string(kPortraitProfile) + "Scroll/Portraits/Cell1/Icon"), "icon_R_8002");
    EXPECT_FALSE(Shown(std::string(kPortraitProfile) + "Scroll/Portraits/Cell2/Icon")) << "the basic portrait is no relic held";
    Play(std::string("click ") + kPortraitProfile + "Scroll/Portraits/Cell1\n" + "text " + kPortraitProfile +
         "PortraitName 마법사 초상화\n" + "shown " + kPortraitProfile + "Scroll/Portraits/Cell1/Selected\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(SpriteAt(std::string(kPortraitProfile) + "Portrait"), "icon_R_8002");
}

TEST_F(PortraitScriptTest, APortraitAndAnEdgePickedInTheProfileAreWornOnClosingAndKept) {
    // The login wears the first portrait held, the knight's, as the account wears none.
    OpenTheProfileUntil("Scroll/Portraits/Cell0/Selected");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WornOnServer("R_8001"));
    const std::size_t opened = server.Received().size();
    const std::string p = kPortraitProfile;
    Play("click " + p + "Scroll/Portraits/Cell1\n" + "text " + p + "PortraitName 마법사 초상화\n" + "click " + p +
         "Tabs/Edge\n" + "shown " + p + "Scroll/Edges/Cell0\n" + "click " + p + "Scroll/Edges/Cell0\n" + "text " + p +
         "EdgeName 은빛 테두리\n" + "shown " + p + "Portrait/EdgeRoot/icon_R_9002\n");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Wears(opened).empty()) << "a pick sends nothing before the close";
    Play("click " + p + "Close\nsettle\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Wears(opened), (std::vector<std::string>{"R_8001 0", "R_8002 1", "R_9002 1"}));
    EXPECT_FALSE(Shown("MainScene/Popups/PopHeroInfo")) << "the chain's end closes the profile";
    EXPECT_FALSE(WornOnServer("R_8001"));
    EXPECT_TRUE(WornOnServer("R_8002"));
    EXPECT_TRUE(WornOnServer("R_9002"));
    EXPECT_EQ(SpriteAt("MainScene/UI/Identity/Portrait"), "icon_R_8002");
    EXPECT_NE(engine.FindObject("MainScene/UI/Identity/Edge/icon_R_9002"), nullptr) << "the lobby's edge";

    // Opened again, the profile starts from what the server keeps: nothing more goes out on
    // a close without a change.
    Play("click MainScene/UI/Menu/Info\n" "text " + p + "PortraitName 마법사 초상화\n" + "text " + p +
         "EdgeName 은빛 테두리\n" + "shown " + p + "Scroll/Edges/Cell0/Selected\n" + "click " + p +
         "Tabs/Portrait\n" + "shown " + p + "Scroll/Portraits/Cell1/Selected\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown(p + "Scroll/Portraits/Cell0/Selected"));
    Play("click " + p + "Close\nsettle\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopHeroInfo"));
    EXPECT_EQ(Wears(opened).size(), 3u);
}

} // namespace
