// The achievement chains whose progress the client counts from the account, played by taps
// against the local server: a new player's free companion draw moves the companion chain; the
// veteran's VIP 2 reaches the VIP chain, the brave's sword relic it activates the relic chain,
// and the helmet that chain's reward brings completes the trainee's collection, which the set
// chain and the grade-2 parts chain then count. The new player's level stands on the hero
// chain, whose reached step the server pays.
#include "../ScriptFixture.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "data/tables/RelicTables.h"
#include "screens/relics/PopRelic.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* kRows = "MainScene/Popups/PopAchieve/Contents/";

using AchieveCompanionScriptTest = ScriptTest;

TEST_F(AchieveCompanionScriptTest, AFreeCompanionDrawMovesTheCompanionChain) {
    // The new player holds only the grade-1 apprentice: the set chain and the companion chain
    // are both under way, in table order.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Achieve
shown MainScene/Popups/PopAchieve/Content
click MainScene/Popups/PopAchieve/Tabs/Tab_05_5
text MainScene/Popups/PopAchieve/Contents/Row1/Name 동료 수집 1
text MainScene/Popups/PopAchieve/Contents/Row1/Target 0/1
text MainScene/Popups/PopAchieve/Contents/Row0/Target 0/1
click MainScene/Popups/PopAchieve/Close
)");
    if (HasFatalFailure()) return;
    // The companion box's free draw brings the grade-2 forest archer.
    Play(R"(click MainScene/UI/Menu/Randombox
click MainScene/Popups/PopRandomBox/Main/Tabs/Friend
click MainScene/Popups/PopRandomBox/Main/Panels/Friend/Cell0/FreeBtn
click MainScene/Popups/PopRandomBox/Buy/Yes
settle
click MainScene/Popups/PopRandomBox/PopOpenRandomBox/Boxes/Box0
click MainScene/Popups/PopRandomBox/PopOpenRandomBox/Close
click MainScene/Popups/PopRandomBox/Main/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(GX::pd->IsFriendCollected("F_002"));
    Play(R"(click MainScene/UI/Menu/Achieve
click MainScene/Popups/PopAchieve/Tabs/Tab_05_5
text MainScene/Popups/PopAchieve/Contents/Row0/Name 동료 수집 1
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/1
shown MainScene/Popups/PopAchieve/Contents/Row0/Get
click MainScene/Popups/PopAchieve/Contents/Row0/Get
settle
text MainScene/Popups/PopAchieve/Contents/Row0/Name 세트 완성
text MainScene/Popups/PopAchieve/Contents/Row1/Name 동료 수집 2
text MainScene/Popups/PopAchieve/Contents/Row1/Target 1/3
)");
    if (HasFatalFailure()) return;
    // The server counted the same companion: it paid the step.
    EXPECT_EQ(GX::pd->GetAchieveLevel("COLFRD_0001"), 2);
}

using AchieveHeroLevelScriptTest = ScriptTest;

TEST_F(AchieveHeroLevelScriptTest, TheHerosLevelReachesTheHeroChainAndTheServerPaysItsStep) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Achieve
shown MainScene/Popups/PopAchieve/Content
click MainScene/Popups/PopAchieve/Tabs/Tab_02_2
)");
    if (HasFatalFailure()) return;
    // The shown row of a chain step, by its name.
    const auto row = [&](const std::string& name) -> std::string {
        if (const engine::GameObject* rows = engine.FindObject("MainScene/Popups/PopAchieve/Contents"))
            for (std::size_t i = 0; i < rows->ChildCount(); ++i)
                if (const engine::GameObject* r = rows->Child(i);
                    r->ActiveSelf() && r->Find("Name")->GetComponent<engine::Label>()->text == name)
                    return std::string(kRows) + r->Name();
        return {};
    };
    const std::int64_t level = server.Account()["tbl_user"].value("user_level", std::int64_t{0});
    ASSERT_GE(level, 10) << "the shipped new player is past the first step";
    const std::string first = row("영웅 성장 1");
    ASSERT_FALSE(first.empty()) << "the hero chain's first step is listed";
    const std::int64_t oracle = server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    // A reached step reads its target, capped.
    Play("text " + first + "/Target 10/10\nshown " + first + "/Get\nclick " + first +
         "/Get\nsettle\n");
    if (HasFatalFailure()) return;
    const std::string second = row("영웅 성장 2");
    ASSERT_FALSE(second.empty()) << "the chain moved on";
    Play("text " + second + "/Target " + std::to_string(level) + "/30\n");
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", std::int64_t{0}), oracle + 10);
    EXPECT_EQ(GX::pd->GetAchieveLevel("HEROLV_0001"), 2);
}

using AchieveRelicScriptTest = VeteranScriptTest;

TEST_F(AchieveRelicScriptTest, ActivatingARelicReachesTheRelicChainWhoseHelmetCompletesACollection) {
    // Before: the brave's sword relic is not obtained, the trainee's collection lacks two parts.
    PlayFromTheLobbyPastItsPopups(R"(click MainScene/UI/Menu/Achieve
click MainScene/Popups/PopAchieve/Tabs/Tab_04_4
text MainScene/Popups/PopAchieve/Contents/Row0/Name 유물 성장 1
text MainScene/Popups/PopAchieve/Contents/Row0/Target 0/1
click MainScene/Popups/PopAchieve/Tabs/Tab_05_5
text MainScene/Popups/PopAchieve/Contents/Row1/Name 세트 완성
text MainScene/Popups/PopAchieve/Contents/Row1/Target 0/1
click MainScene/Popups/PopAchieve/Tabs/Tab_07_7
text MainScene/Popups/PopAchieve/Contents/Row0/Name VIP 성장 1
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/2
click MainScene/Popups/PopAchieve/Tabs/Tab_03_3
text MainScene/Popups/PopAchieve/Contents/Row0/Name 장비 수집
text MainScene/Popups/PopAchieve/Contents/Row0/Target 3/5
click MainScene/Popups/PopAchieve/Close
)");
    if (HasFatalFailure()) return;
    // Two gold pouches lift the veteran to VIP 2, which the VIP chain counts and which opens
    // the sword.
    Play(BuyTwoGoldPouchesScript());
    Play(R"(click MainScene/UI/Menu/Achieve
click MainScene/Popups/PopAchieve/Tabs/Tab_07_7
text MainScene/Popups/PopAchieve/Contents/Row0/Target 2/2
shown MainScene/Popups/PopAchieve/Contents/Row0/Get
click MainScene/Popups/PopAchieve/Close
)");
    Play("click MainScene/UI/Menu/Relic\nshown MainScene/Popups/PopRelic\nsettle\n");
    if (HasFatalFailure()) return;
    // The sword's cell, wherever the list puts it.
    std::string cell;
    if (const engine::GameObject* items = engine.FindObject("MainScene/Popups/PopRelic/Items"))
        for (std::size_t i = 0; i < items->ChildCount(); ++i)
            if (const auto* item = items->Child(i)->GetComponent<RelicItem>();
                item && item->baseRelicDB && item->baseRelicDB->relic_id == "R_4501")
                cell = "MainScene/Popups/PopRelic/Items/" + items->Child(i)->Name();
    ASSERT_FALSE(cell.empty()) << "the sword has no cell";
    Play("click " + cell + R"(
click MainScene/Popups/PopRelic/Detail/Buy
click MainScene/Popups/PopRelic/BuyRelic/Yes
settle
click MainScene/Popups/PopRelic/Close
click MainScene/UI/Menu/Achieve
click MainScene/Popups/PopAchieve/Tabs/Tab_04_4
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/1
click MainScene/Popups/PopAchieve/Contents/Row0/Get
settle
text MainScene/Popups/PopAchieve/Contents/Row0/Name 유물 성장 2
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/3
click MainScene/Popups/PopAchieve/Tabs/Tab_05_5
text MainScene/Popups/PopAchieve/Contents/Row0/Name 세트 완성
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/1
shown MainScene/Popups/PopAchieve/Contents/Row0/Get
click MainScene/Popups/PopAchieve/Tabs/Tab_03_3
text MainScene/Popups/PopAchieve/Contents/Row0/Target 4/5
)");
    if (HasFatalFailure()) return;
    // The step's leather helmet was the trainee's collection's missing fourth part.
    EXPECT_TRUE(GX::pd->IsCollectionCompleted("COL_BASIC"));
    const nlohmann::ordered_json account = server.Account();
    bool helmet = false;
    for (const auto& item : account["tbl_user_item_list"])
        helmet = helmet || item.value("item_id", std::string()) == "H_0_1";
    EXPECT_TRUE(helmet);
}

} // namespace
