// The lobby menu's achievement and gallery buttons by taps against the local server: a new
// player takes the reached daily chain's reward, and steps through the illustrations and skips.
#include "../ScriptFixture.h"

#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

namespace {

using AchieveGalleryScriptTest = ScriptTest;

TEST_F(AchieveGalleryScriptTest, TheAchievementButtonOpensTheScreenWhoseReachedChainIsClaimed) {
    const std::int64_t gold = server.Account()["tbl_user"].value("user_gold", std::int64_t{0});
    // The shipped account has killed the daily chain's 100 monsters: its first row waits.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Achieve
shown MainScene/Popups/PopAchieve/Content
click MainScene/Popups/PopAchieve/Tabs/Tab_01_1
shown MainScene/Popups/PopAchieve/Contents/Row0/Get
text MainScene/Popups/PopAchieve/Contents/Row0/Target 100/100
click MainScene/Popups/PopAchieve/Contents/Row0/Get
settle
)");
    if (HasFatalFailure()) return;
    std::vector<std::string> claimed;
    for (const auto& r : server.Received())
        if (r.path == "VHAchievement/RewardAchievement")
            claimed.push_back(nlohmann::json::parse(r.json, nullptr, false).value("achievement_id", ""));
    EXPECT_EQ(claimed, std::vector<std::string>{"KILLMN_0001"});
    EXPECT_EQ(server.Account()["tbl_user"]["user_gold"], gold + 1000);
    EXPECT_EQ(GX::pd->gold, gold + 1000);
    EXPECT_EQ(GX::pd->GetAchieveLevel("KILLMN_0001"), 2) << "the chain moved on";
}

TEST_F(AchieveGalleryScriptTest, TheGalleryButtonShowsTheIllustrationsWhichStepRoundAndSkip) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Gallery
shown MainScene/Popups/PopGallery
text MainScene/Popups/PopGallery/Credit Illustrated by 하늘
click MainScene/Popups/PopGallery/Right
text MainScene/Popups/PopGallery/Credit Illustrated by 바다
click MainScene/Popups/PopGallery/Left
click MainScene/Popups/PopGallery/Left
text MainScene/Popups/PopGallery/Credit Illustrated by 숲
click MainScene/Popups/PopGallery/Skip
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopGallery")) << "skip closes the gallery";
}

} // namespace
