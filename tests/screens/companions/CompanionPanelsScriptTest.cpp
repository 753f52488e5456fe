// The panels of a companion's detail card by taps against the local server: the detailed
// stat panel opened, read and closed, and the rebirth panel, whose rebirth uses up the spare
// copy the veteran keeps and redraws the card; the party's stat card while a party slot is
// held, the party pages' names kept on the device, the party slots' icons (each companion's
// grade frame and rank mark) and the companion tap popup on the shipped screen.
#include "../ScriptFixture.h"
#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/SettingsStore.h"
#include "screens/companions/PopClickFriend.h"
#include "support/ScreenHarness.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::int64_t kHealer = 70000000106; ///< F_006, grade 6, in the party
constexpr std::int64_t kSpare = 70000000107;  ///< its spare copy at level 10, outside every party

using CompanionPanelsScriptTest = VeteranScriptTest;

TEST_F(CompanionPanelsScriptTest, TheCardOpensTheDetailedStatsAndTheRebirthThatUsesUpTheSpareCopy) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Friend
click MainScene/Popups/PopFriend/GradeTabs/Tab3
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 1x0"
text MainScene/Popups/PopFriend/PopFriendInfo/Name 신성 치유사
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Stats
shown MainScene/Popups/PopFriend/PopFriendInfo/DetailedStat
textnot MainScene/Popups/PopFriend/PopFriendInfo/DetailedStat/att
click MainScene/Popups/PopFriend/PopFriendInfo/DetailedStat/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopFriend/PopFriendInfo/DetailedStat"));
    EXPECT_TRUE(Shown("MainScene/Popups/PopFriend/PopFriendInfo")) << "the card stays";
    ASSERT_TRUE(GX::pd->GetFriendData(kHealer));
    ASSERT_EQ(GX::pd->GetFriendData(kHealer)->unit_rebirth_level, 0);

    // The card in the second cell is the party's healer (level 30); its spare copy, listed first, is
    // the one candidate.
    server.ClearReceived();
    Play(R"(click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Rebirth
shown MainScene/Popups/PopFriend/PopRebirthFriend
click MainScene/Popups/PopFriend/PopRebirthFriend/Candidates/C0
click MainScene/Popups/PopFriend/PopRebirthFriend/Rebirth
settle
)");
    if (HasFatalFailure()) return;
    std::size_t sent = 0;
    for (const auto& r : server.Received())
        if (r.path == "VHFriend/RebirthUserFriend") {
            ++sent;
            const auto body = nlohmann::json::parse(r.json, nullptr, false);
            EXPECT_EQ(body.value("unit_uid", std::int64_t{0}), kHealer);
            EXPECT_EQ(body.value("uid_list", ""), "0;" + std::to_string(kSpare) + ";0;0;");
        }
    EXPECT_EQ(sent, 1u);
    ASSERT_TRUE(GX::pd->GetFriendData(kHealer));
    EXPECT_EQ(GX::pd->GetFriendData(kHealer)->unit_rebirth_level, 1);
    EXPECT_FALSE(GX::pd->GetFriendData(kSpare)) << "the material copy is used up";
    EXPECT_FALSE(Shown("MainScene/Popups/PopFriend/PopRebirthFriend")) << "the panel closes";
    EXPECT_TRUE(Shown("MainScene/Popups/PopFriend/PopFriendInfo"));
}

TEST_F(CompanionPanelsScriptTest, HoldingAPartySlotShowsTheCompanionsStatCardUntilTheFingerLifts) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Friend
shown MainScene/Popups/PopFriend/Party/Slot0/Info
)");
    if (HasFatalFailure()) return;
    const auto first = GX::pd->GetEquippedFriend_current_page(0);
    ASSERT_TRUE(first);
    const FriendDB* row = GX::gd->dicUnitFriendDB.Find(first->UnitId);
    ASSERT_NE(row, nullptr);
    testing_support::ScreenHarness hands(engine, engine.FindObject("MainScene/Popups/PopFriend"));
    EXPECT_FALSE(hands.Active("ToolTip"));
    ASSERT_TRUE(hands.Press("Party/Slot0", true));
    EXPECT_TRUE(hands.Active("ToolTip"));
    EXPECT_EQ(hands.Text("ToolTip/Name"), row->data_name);
    EXPECT_NE(hands.Text("ToolTip/Stats/Attack"), "");
    ASSERT_TRUE(hands.Press("Party/Slot0", false));
    EXPECT_FALSE(hands.Active("ToolTip"));
    EXPECT_FALSE(Shown("MainScene/Popups/PopFriend/PopFriendInfo")) << "a hold is no tap";
}

TEST_F(CompanionPanelsScriptTest, APartyPageKeepsTheNameTypedForItAndAnUnnamedPageReadsItsNumber) {
    const std::string name = "MainScene/Popups/PopFriend/Party/Name";
    PlayFromTheLobby("click MainScene/UI/Menu/Friend\nshown " + name + "\n");
    if (HasFatalFailure()) return;
    const auto input = [&] { return engine.FindObject(name)->GetComponent<engine::TextInput>()->value; };
    const int page = GX::pd->current_ui_slot_page_friend;
    EXPECT_EQ(input(), "파티구성." + std::to_string(page + 1));
    Play("type " + name + " 정예 파티\nsubmit " + name + "\nclick MainScene/Popups/PopFriend/Party/Next\nsettle\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(platform::SettingsStore::Current().GetString("MyFriends" + std::to_string(page), ""), "정예 파티");
    EXPECT_EQ(input(), "파티구성." + std::to_string((page + 1) % 5 + 1));
    Play("click MainScene/Popups/PopFriend/Party/Prev\nsettle\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(input(), "정예 파티");
}

TEST_F(CompanionPanelsScriptTest, ThePartySlotsDrawEachCompanionsGradeFrameAndRankMark) {
    // The veteran's party: F_001 to F_006 at rank 3. A grade-1 companion has no frame, the
    // others their grade's, and the unique healer F_006 the unique frame.
    PlayFromTheLobby("click MainScene/UI/Menu/Friend\nshown MainScene/Popups/PopFriend/Party/Slot5/Info/Icon\n");
    if (HasFatalFailure()) return;
    const char* frames[] = {"", "GRADE_2", "GRADE_3", "GRADE_4", "GRADE_5", "GRADE_EX"};
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string icon = "MainScene/Popups/PopFriend/Party/Slot" + std::to_string(slot) + "/Info/Icon/";
        const engine::GameObject* portrait = engine.FindObject(icon + "Portrait");
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->GetComponent<engine::Sprite>()->spriteName, "F_00" + std::to_string(slot + 1));
        const engine::GameObject* frame = engine.FindObject(icon + "Grade");
        EXPECT_EQ(frame != nullptr, *frames[slot] != '\0');
        if (frame) {
            EXPECT_EQ(frame->GetComponent<engine::Sprite>()->spriteName, frames[slot]);
        }
        for (int rank = 1; rank <= 6; ++rank)
            EXPECT_EQ(Shown(icon + "Rank/Rank" + std::to_string(rank)), rank == 3) << "rank mark " << rank;
    }
}

TEST_F(CompanionPanelsScriptTest, TheTapPopupShowsTheCompanionsIconAndNameAndItsButtonClosesIt) {
    // The popup ships in the companion screen and no screen fills it: filled here with the
    // veteran's healer as its caller would, then closed by its own button.
    PlayFromTheLobby("click MainScene/UI/Menu/Friend\nshown MainScene/Popups/PopFriend\n");
    if (HasFatalFailure()) return;
    engine::GameObject* root = GX::gd->GetMainSceneComponent()->Owner().Find("Popups/PopFriend/PopClickFriend");
    ASSERT_NE(root, nullptr);
    const auto healer = GX::pd->GetFriendData(kHealer);
    ASSERT_TRUE(healer && !healer->Name.empty());
    root->GetComponent<PopClickFriend>()->SetData(healer);
    const std::string pop = "MainScene/Popups/PopFriend/PopClickFriend/";
    Play("shown " + pop + "Icon/Rank/R2\ntext " + pop + "Name " + healer->Name + "\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine.FindObject(pop + "Icon/Portrait")->GetComponent<engine::Sprite>()->spriteName, "F_006");
    EXPECT_EQ(engine.FindObject(pop + "Icon/Grade")->GetComponent<engine::Sprite>()->spriteName, "GRADE_EX");
    Play("click " + pop + "Close\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(Shown("MainScene/Popups/PopFriend")) << "the screen stays";
}

} // namespace
