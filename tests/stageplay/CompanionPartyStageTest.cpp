// A companion placed through the companion screen in the lobby takes the field in the next
// zone stage.

#include "StagePlayFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "battle/FriendUnit.h"
#include "battle/UnitCamp.h"
#include "screens/companions/PopFriend.h"
#include "state/FriendData.h"

namespace stageplay {
namespace {

constexpr std::int64_t kPlacedUid = 70000000002;

TEST_F(StagePlayTest, ACompanionPlacedThroughTheScreenFightsInTheNextStage) {
    StartServer([](nlohmann::ordered_json& account) {
        account["tbl_user_friend_list"].push_back(
            {{"user_index", 1001},      {"unit_uid", kPlacedUid}, {"unit_id", "F_002"},  {"unit_level", 5},
             {"unit_rank", 1},          {"unit_is_lock", 0},      {"unit_rebirth_level", 0},
             {"unit_attack", 120},      {"unit_attack_delay", 1}, {"unit_defense", 30},   {"unit_health", 900},
             {"unit_reforge_count", 0}, {"unit_wait_reforge_value", ""}});
        account["tbl_user_option"]["equip_friend_list_1"] = "";
    });
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    const std::string_view script = client::NewPlayerScript();
    const auto lobby = script.find("click MainScene/UI/Menu/Zone");
    Play(script.substr(0, lobby));

    MainScene* root = GX::gd->GetMainSceneComponent();
    ASSERT_NE(root, nullptr);
    PopFriend* screen = root->pop->cPopFriend.Get();
    ASSERT_NE(screen, nullptr);
    screen->Owner().SetActive(true);
    Play("wait 1\n");
    screen->OnClickToPartyPositioning();
    screen->OnClickInventorySlot(kPlacedUid);
    screen->OnClickPartySlot(nullptr, 0);
    Play("wait 1\n");
    ASSERT_EQ(Received("VHFriend/SetEquip").size(), 1u);
    ASSERT_TRUE(GX::pd->GetEquippedFriend_current_page(0));
    EXPECT_EQ(GX::pd->GetEquippedFriend_current_page(0)->unit_uid, kPlacedUid);
    screen->OnClickExitPartyPositioning();
    screen->OnClickClose();
    Play("wait 1\n");

    Play(std::string(script.substr(lobby, script.find("said clear 1") - lobby)) + "said stage ZN_001: wave 1,\n");
    const auto* camp = engine.FindComponent<UnitCamp>();
    ASSERT_NE(camp, nullptr);
    const auto fielded = camp->GetFriendUnits();
    ASSERT_EQ(fielded.size(), 1u);
    EXPECT_EQ(fielded[0]->statData.UnitId(), "F_002");
    EXPECT_EQ(fielded[0]->partyIndex, 0);
}

} // namespace
} // namespace stageplay
