// A tower season ends on the local server by itself, on Monday 00:00 UTC: the veteran signs in a
// minute before the end, and when it comes back two days later its next login shows the ended
// season's standing and pays the standing's reward once.

#include "StagePlayFixture.h"
#include "support/AccountScripts.h"
#include "support/LocalServer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace stageplay {
namespace {

const std::string kLogOutAndBackIn =
    std::string(testing_support::kLogOutScript) + testing_support::kGuestSignInScript;

TEST_F(StagePlayTest, TheTowerSeasonThatEndsWhileTheVeteranIsAwayShowsItsStandingAndPaysAtTheNextLogin) {
    constexpr std::int64_t kMonday = 1799020800; // 2027-01-04 00:00 UTC, a tower season's end
    constexpr std::int64_t kDay = 86400;
    auto now = std::make_shared<std::atomic<std::int64_t>>(kMonday - 60);
    server = std::make_unique<devserver::DevServer>(Veteran());
    server->SetClock([now] { return now->load(); });
    ASSERT_TRUE(server->Start());
    testing_support::PointClientAt(*server, true);
    ToTheLobby();
    Play("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\nsettle\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server->Account().value("tower_season_end", std::int64_t{0}), kMonday) << "the season it plays in";
    const std::int64_t coins = server->Account()["tbl_user"].value("user_immortal_coin", std::int64_t{0});

    now->store(kMonday + 2 * kDay);
    // The veteran stands fifth in the tower's ranking: ranks 2 to 10 take 150 immortal coins.
    Play(std::string(kLogOutAndBackIn) + R"(click MainScene/Popups/PopOfflineMode/Close
text MainScene/Popups/PopRankResult/TopTitle 도전의탑 시즌 종료
text MainScene/Popups/PopRankResult/Rank 5위
shown MainScene/Popups/PopRankResult/Rewards/Slot0
click MainScene/Popups/PopRankResult/Close
settle
)");
    if (HasFatalFailure()) return;
    const auto account = server->Account();
    EXPECT_EQ(account["tbl_user"].value("user_immortal_coin", std::int64_t{0}), coins + 150);
    EXPECT_FALSE(account.contains("tower_season_rank")) << "paid once";
    EXPECT_EQ(account.value("tower_season_end", std::int64_t{0}), kMonday + 7 * kDay) << "the next season runs";
    EXPECT_EQ(Received("VHChallengeTower/RankRewardChallengeTower").size(), 1u);

    // A third login in the same season owes nothing.
    Play(std::string(kLogOutAndBackIn) + "click MainScene/Popups/PopOfflineMode/Close\nsettle\nwait 2\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(Received("VHChallengeTower/RankRewardChallengeTower").size(), 1u);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_immortal_coin", std::int64_t{0}), coins + 150);
}

} // namespace
} // namespace stageplay
