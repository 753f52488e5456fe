// A companion sold by taps against the local server on the veteran's account: the spare copy
// of the healer, outside every party, is put on the sale list from its card; being above grade
// 3 the sale asks first, and the yes sells it for its grade's gold on both sides.
#include "../ScriptFixture.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::int64_t kPartyHealer = 70000000106; ///< F_006, grade 6, in the party
constexpr std::int64_t kSpareHealer = 70000000107; ///< its spare copy, outside every party

using CompanionSaleScriptTest = VeteranScriptTest;

TEST_F(CompanionSaleScriptTest, TheSpareCopyIsSoldFromItsCardAfterTheHighGradeWarning) {
    const std::int64_t gold = server.Account()["tbl_user"].value("user_gold", std::int64_t{0});
    // The grade-6 tab lists the spare copy first.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Friend
click MainScene/Popups/PopFriend/GradeTabs/Tab3
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 0x0"
click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Sell
text MainScene/Popups/PopFriend/PopFriendSell/Num 1/100
)");
    if (HasFatalFailure()) return;
    server.ClearReceived();
    Play(R"(click MainScene/Popups/PopFriend/PopFriendSell/Sell
shown MainScene/Popups/PopHighGrade
)");
    if (HasFatalFailure()) return;
    for (const auto& r : server.Received())
        EXPECT_NE(r.path, "VHFriend/Disassemble") << "not before the yes";
    Play(R"(click MainScene/Popups/PopHighGrade/Yes
settle
)");
    if (HasFatalFailure()) return;
    std::vector<std::string> sold;
    for (const auto& r : server.Received())
        if (r.path == "VHFriend/Disassemble")
            sold.push_back(nlohmann::json::parse(r.json, nullptr, false).value("friend_list", ""));
    EXPECT_EQ(sold, std::vector<std::string>{std::to_string(kSpareHealer)});
    const auto account = server.Account();
    bool held = false;
    for (const auto& unit : account["tbl_user_friend_list"])
        held = held || unit.value("unit_uid", std::int64_t{0}) == kSpareHealer;
    EXPECT_FALSE(held) << "the server no longer holds it";
    EXPECT_FALSE(GX::pd->GetFriendData(kSpareHealer));
    EXPECT_TRUE(GX::pd->GetFriendData(kPartyHealer)) << "only the pick goes";
    EXPECT_EQ(server.Account()["tbl_user"].value("user_gold", std::int64_t{0}), gold + 6000)
        << "1,000 a grade";
    EXPECT_EQ(GX::pd->gold, gold + 6000);
    EXPECT_FALSE(Shown("MainScene/Popups/PopFriend/PopFriendSell"));
}

} // namespace
