// The client as it ships opens the collection book from the lobby: the preview outfit and the
// costume card's default pieces come from the shipped equipment table, so the book logs no
// error and posts no client log; a costume set's card shows its costumes.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "client/ClientScript.h"
#include "engine/render/Material.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "screens/hero/UI_SetCostume.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using CollectionScriptTest = ScriptTest;

TEST_F(CollectionScriptTest, OpeningTheBookAndItsCostumeTabLogsNoError) {
    const std::string_view newPlayer = client::NewPlayerScript();
    std::string script(newPlayer.substr(0, newPlayer.find("click MainScene/UI/Menu/Zone")));
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script))) << runner.Failure();
    engine.AdvanceSeconds(1.5);
    server.ClearReceived();

    platform::LogCapture log;
    ASSERT_TRUE(runner.Run(client::ParseScript(R"(click MainScene/UI/Menu/Collect
shown MainScene/Popups/PopCollection
)"))) << runner.Failure();
    // The preview outfit wears the default rows' textures, with the base wing.
    const UI_SetCostume& rig = *GX::gd->GetMainSceneComponent()->ui_setCostume;
    auto texture = [](const engine::MaterialPtr& material) { return material->MainTexture().value_or(""); };
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/W_BASE");
    EXPECT_EQ(texture(rig.mat_sub), "Textures/Equip/Sub/WS_BASE");
    EXPECT_EQ(texture(rig.mat_muffler), "Textures/Equip/Muffler/MUFFL_BASE");
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE");
    EXPECT_EQ(texture(rig.mat_headTail), "Textures/Equip/HeadTail/HT_EMPTY");
    EXPECT_EQ(texture(rig.mat_armor), "Textures/Equip/Armor/A_BASE");
    EXPECT_EQ(texture(rig.mat_body), "Textures/Equip/Body/B_BASE");
    EXPECT_EQ(texture(rig.mat_wing), "Textures/Equip/Wing/WING_BASE");
    EXPECT_EQ(texture(rig.mat_backDeco), "Textures/Equip/BackDeco/BD_EMPTY");

    ASSERT_TRUE(runner.Run(client::ParseScript(R"(click MainScene/Popups/PopCollection/BottomTabs/Avatar
click MainScene/Popups/PopCollection/BottomTabs/Equip
)"))) << runner.Failure();
    engine.AdvanceSeconds(0.5);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.type, platform::LogType::Error) << line.text;
    const auto received = server.Received();
    EXPECT_TRUE(std::none_of(received.begin(), received.end(),
                             [](const auto& r) { return r.path == "VHApi/InsertClientLog"; }))
        << "no client log is posted";
}

// The costume tab's rank-three page shows the shipped knight set, whose card shows one icon
// per costume of the set.
TEST_F(CollectionScriptTest, TheKnightSetsCardShowsItsCostumesIcons) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Collect
click MainScene/Popups/PopCollection/BottomTabs/Avatar
click MainScene/Popups/PopCollection/Avatar/RankTabs/Rank3
shown MainScene/Popups/PopCollection/Avatar/Card/Set/Piece3
)");
    if (HasFatalFailure()) return;
    std::vector<std::string> icons;
    for (int i = 0; i < 5; ++i)
        if (const engine::GameObject* piece =
                engine.FindObject("MainScene/Popups/PopCollection/Avatar/Card/Set/Piece" + std::to_string(i) + "/spr_icon"))
            icons.push_back(piece->GetComponent<engine::Sprite>()->spriteName);
    EXPECT_EQ(icons, (std::vector<std::string>{"AV_A_W01", "AV_A_S01", "AV_A_H01", "AV_A_R01"}));
}

// On first opening, the costume tab stands on rank five and the companion tab on its top grade,
// and each card reads the first shipped piece of its page: the heavenly set's crown and the
// immortal paladin.
TEST_F(CollectionScriptTest, TheCostumeAndCompanionCardsOpenFilled) {
    const std::string avatar = "MainScene/Popups/PopCollection/Avatar/";
    const std::string card = "MainScene/Popups/PopCollection/Friend/Card/";
    PlayFromTheLobby("click MainScene/UI/Menu/Collect\n"
                     "click MainScene/Popups/PopCollection/BottomTabs/Avatar\n"
                     "text " + avatar + "Card/ItemName 천상의 관\n"
                     "text " + avatar + "Card/RankName 레전더리 아바타\n"
                     "text " + avatar + "Card/SetName 천상 세트\n"
                     "shown " + avatar + "Card/Star\n"
                     "click MainScene/Popups/PopCollection/BottomTabs/Friend\n"
                     "text " + card + "Name 불멸의 성기사\n"
                     "text " + card + "GradeText 불멸 동료\n"
                     "text " + card + "Desc 불멸의 맹세로 동료를 지키는 성기사입니다.\n"
                     "text " + card + "Attr/Att/txt_num1 100%\n"
                     "text " + card + "Attr/Def/txt_num1 60%\n"
                     "text " + card + "Attr/Hp/txt_num1 220%\n");
    if (HasFatalFailure()) return;
    const auto sprite = [&](const std::string& path) {
        const engine::GameObject* o = engine.FindObject(path);
        return o ? o->GetComponent<engine::Sprite>()->spriteName : std::string("(none)");
    };
    EXPECT_EQ(sprite("MainScene/Popups/PopCollection/Friend/List/SlotTemplate: 0x0/Icon"), "F_008");
}

} // namespace
