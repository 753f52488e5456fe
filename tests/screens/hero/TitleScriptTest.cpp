// The profile's titles by taps against the local server on the veteran's account: the
// skilled adventurer's title asks for hero level 30, which the veteran has, and is worn from
// the title tab; the account and the lobby's badge then carry it.
#include "../ScriptFixture.h"
#include "data/tables/AchievementTables.h"
#include "engine/Engine.h"
#include "screens/hero/TitleSlotItem.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

namespace {

using TitleScriptTest = VeteranScriptTest;

TEST_F(TitleScriptTest, TheLevelThirtyTitleIsWornFromTheProfileAndBadgesTheLobby) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Info
click MainScene/Popups/PopHeroInfo/Tabs/Title
click MainScene/Popups/PopHeroInfo/Titles/Grid/title_1102
click MainScene/Popups/PopHeroInfo/Titles/Wear
settle
text MainScene/UI/LineMsg/Text 칭호를 장착했습니다.
shown MainScene/Popups/PopHeroInfo/Titles/Grid/title_1102/Equip
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user"].value("user_title", 0), 1102);
    EXPECT_EQ(GX::pd->user_title, 1102);
    const engine::GameObject* badge = engine.FindObject("MainScene/UI/Identity/Title");
    ASSERT_TRUE(badge && badge->ChildCount() >= 1);
    const auto* slot = badge->Child(badge->ChildCount() - 1)->GetComponent<TitleSlotItem>();
    ASSERT_TRUE(slot && slot->GetSpec());
    EXPECT_EQ(slot->GetSpec()->title_id, 1102) << "the lobby badge shows the worn title";
}

} // namespace
