// The goblin hunter by counted uses, as a player gets and spends them against the local
// server: a watched advert in the shop grants hunts, and the goblins that come by in a zone
// are caught by themselves, each wave taking one hunt.

#include "StagePlayFixture.h"
#include "battle/NpcUnit.h"
#include "engine/Engine.h"
#include "platform/PhoneServices.h"
#include "support/JsonText.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace stageplay {
namespace {

TEST_F(StagePlayTest, AWatchedAdvertsHuntsCatchTheGoblinsThatComeByOneWaveAHunt) {
    StartServer();
    ToTheLobby();
    ASSERT_FALSE(GX::pd->IsGoblinHunterOn()) << "no hunts before the advert";
    platform::PhoneServices::Current().ApplyScript(
        testing_support::ParseJson(R"({"adverts": {"loaded": true, "outcome": "finished"}})")); // the phone has an advert
    // The gold tab's third row is the advert-paid goblin hunter; the advert plays to its end.
    Play(R"(click MainScene/UI/Menu/_shop_gold
shown MainScene/Popups/PopShop/List
text MainScene/Popups/PopShop/List/Cells/Cell2/Content/Name 고블린 사냥꾼
click MainScene/Popups/PopShop/List/Cells/Cell2
click MainScene/Popups/PopShop/BuySingle/Yes
settle
click MainScene/Popups/PopShop/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 10);
    EXPECT_EQ(server->Account()["tbl_user_option"].value("potion_time", std::string()), "10/0/0");
    // In the zone the hunter's count shows on the HUD; the first goblin wave is caught by
    // itself and takes one hunt.
    const std::string_view road = client::NewPlayerScript();
    Play(road.substr(road.find("click MainScene/UI/Menu/Zone"), road.find("said clear 1") - road.find("click MainScene/UI/Menu/Zone")));
    Play(R"(text GameScene/UIManager/Static_High_Panel/Top/Goblin/Num 10
text GameScene/UIManager/Static_High_Panel/Top/Goblin/Num 9
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 9);
    const auto goblins = engine.FindComponents<NpcUnit>();
    ASSERT_FALSE(goblins.empty());
    for (const NpcUnit* goblin : goblins) EXPECT_TRUE(goblin->isGoblinHunting) << "caught by the hunter";
}

} // namespace
} // namespace stageplay
