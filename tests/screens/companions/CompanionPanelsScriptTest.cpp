// The panels of a companion's detail card by taps against the local server: the detailed
// stat panel opened, read and closed, and the rebirth panel, whose rebirth uses up the spare
// copy the veteran keeps and redraws the card.
#include "../ScriptFixture.h"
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

} // namespace
