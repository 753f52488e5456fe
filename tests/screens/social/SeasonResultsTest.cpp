// The season-end results: queued results shown in turn, then hidden.
#include "screens/social/PopRankResult.h"

#include "SocialFixture.h"
#include "data/GameData.h"
#include "data/tables/GoodsTables.h"
#include "state/GX.h"

namespace {

class SeasonResultsTest : public SocialTest {};

// Both results are queued before anything is shown. Make() brings up the first, and each Close
// moves on by itself, so the test never calls Make() for the second.
TEST_F(SeasonResultsTest, ResultsShowInQueueOrderThenTheQueueEmpties) {
    Lobby();
    GX::gd->dicConvertNameDB.TryAdd("oracle", ConvertNameDB{"오라클", "oracle", 0});
    auto& result = *Pop().cPopRankResult;
    result.SetChallengeTowerReward({"oracle:0:500", "honorcoin:0:1000", "gold:0:1", "gold:0:2"}, 1234);
    // An empty reward list is queued second on purpose: it must hide the three slots the tower
    // result filled.
    result.SetDungeonReward({}, 3);
    EXPECT_TRUE(result.CheckOpenUI());
    result.Make();
    const std::string root = "Popups/PopRankResult/";
    EXPECT_EQ(screen.Text(root + "TopTitle"), "도전의탑 시즌 종료");
    EXPECT_EQ(screen.SpriteName(root + "LeftIcon"), "chellenge_icon1");
    EXPECT_EQ(screen.Text(root + "Rank"), "1234위");
    // Slots count from 0, so Slot2 is the third and last place; the fourth good has none.
    EXPECT_TRUE(screen.Active(root + "Rewards/Slot2")) << "three goods of four are shown";
    EXPECT_EQ(screen.SpriteName(root + "Rewards/Slot0/Icon"), "oracle");
    EXPECT_FALSE(result.CheckOpenUI()) << "a result is on screen";
    result.Make(); // already shown: nothing

    EXPECT_TRUE(screen.Click(root + "Close"));
    EXPECT_EQ(screen.Text(root + "TopTitle"), "던전 랭킹 시즌 종료");
    EXPECT_EQ(screen.Text(root + "Rank"), "3위");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(screen.Active(root + "Rewards/Slot" + std::to_string(i)));
    // Nothing is queued any more, so this Close hides the popup and must also leave the popup
    // stack empty.
    EXPECT_TRUE(screen.Click(root + "Close"));
    EXPECT_FALSE(screen.Active("Popups/PopRankResult"));
    EXPECT_FALSE(result.CheckList());
    EXPECT_TRUE(PopStack::IsEmpty());
}

} // namespace
