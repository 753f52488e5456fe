// The lobby's own operations by taps against the local server: the hero panel's rebirth,
// confirmed, sends the rebirth at the highest stage reached and redraws the top bar; the
// guild screen's management button says it is not open yet.
#include "../ScriptFixture.h"

#include "app/MainScene.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

namespace {

using LobbyControlsScriptTest = ScriptTest;

std::vector<std::int64_t> RebirthStages(const devserver::DevServer& server) {
    std::vector<std::int64_t> stages;
    for (const auto& r : server.Received())
        if (r.path == "VHAccount/Rebirth")
            stages.push_back(nlohmann::json::parse(r.json, nullptr, false).value("client_clear_stage", std::int64_t{-1}));
    return stages;
}

std::string LabelText(const engine::Engine& engine, std::string_view path) {
    const engine::GameObject* object = engine.FindObject(path);
    const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : std::string();
}

TEST_F(LobbyControlsScriptTest, TheHeroPanelsRebirthIsConfirmedSentAtTheHighestStageAndRedrawsTheLobby) {
    // The shipped account has reached stage 12; the server pays 100 gold a stage and a fifth more.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Info
shown MainScene/Popups/PopHeroInfo
click MainScene/Popups/PopHeroInfo/Rebirth
shown MainScene/Popups/PopConfirm
text MainScene/Popups/PopConfirm/Desc 12 스테이지에서 환생하시겠습니까?
)");
    if (HasFatalFailure()) return;
    const std::string goldShown = LabelText(engine, "MainScene/UI/TopBar/Gold");
    const std::int64_t gold = GX::pd->gold;
    EXPECT_TRUE(RebirthStages(server).empty()) << "nothing is sent before the confirm";
    Play(R"(click MainScene/Popups/PopConfirm/Yes
said lobby: rebirth at stage 12
settle
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(RebirthStages(server), std::vector<std::int64_t>{12});
    EXPECT_EQ(server.Account()["tbl_user"].value("rebirth_count", 0), 1);
    EXPECT_EQ(GX::pd->gold, gold + 1440);
    EXPECT_NE(LabelText(engine, "MainScene/UI/TopBar/Gold"), goldShown) << "the top bar is redrawn";
}

TEST_F(LobbyControlsScriptTest, TheGuildScreensManagementButtonSaysItIsNotOpenYet) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Guild
click MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join
shown MainScene/Popups/PopGuild/GuildView
click MainScene/Popups/PopGuild/GuildView/Manage
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg, GX::gd->GetTxt("TXT_UPDATING"));
}

} // namespace
