// The road back from a stage that cannot go on, as a player takes it against the local
// server: a zone clear report the server refuses, answers with a broken reply or never
// answers (the server stopped), and a return to the app after a long suspension, each
// open the stage's restart popup over the halted battle; its button goes back to the
// title, whose login reaches the lobby, and the next stage is cleared. A refusal that only
// informs, or shows nothing, returns the stage to the lobby instead.

#include "StagePlayFixture.h"
#include "app/PopReboot.h"
#include "battle/GameManager.h"
#include "client/DungeonScripts.h"
#include "data/GameData.h"
#include "state/GX.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace stageplay {
namespace {

constexpr const char* kPopup = "GameScene/UIManager/PopReboot";

struct ClearFault {
    const char* name;
    std::function<void(devserver::Fault&)> fault; ///< none: the server stops during the first wave
    const char* popupText;
};

const ClearFault kClearFaults[] = {
    {"ServerErrorLevel2", [](auto& f) { f.rcode = 5, f.error_level = 2, f.error_message = "정산 오류"; },
     "정산 오류"},
    {"Http500", [](auto& f) { f.http_status = 500; }, "Web Error 입니다. 문의해주세요."},
    {"CipherTextNotJson", [](auto& f) { f.bad_json = true; }, "Web Error 입니다. 문의해주세요."},
    {"TruncatedBody", [](auto& f) { f.cut_after = 10; }, "네트워크 연결을 확인해주세요."},
    {"ClosedBeforeTheReply", [](auto& f) { f.close_before_reply = true; }, "네트워크 연결을 확인해주세요."},
    {"ServerStopped", nullptr, "네트워크 연결을 확인해주세요."},
};

class StageErrorRoadTest : public StagePlayTest {
protected:
    /// The stage's restart popup, once it shows.
    const PopReboot* AwaitPopup() {
        Play(std::string("shown ") + kPopup + "\n");
        const PopReboot* popup = engine.FindObject(kPopup)->GetComponent<PopReboot>();
        EXPECT_TRUE(popup && popup->isOpen);
        return popup;
    }

    /// The popup's button, the title's login (the server and sign-in remembered), the lobby
    /// and the zone picker, and the first stage's clear.
    void RestartAndClearAZone() {
        const std::string_view newPlayer = client::NewPlayerScript();
        const std::size_t notice = newPlayer.find("click TitleScene/PopNotice");
        Play(std::string("click ") + kPopup + "/BtnOk\nsaid scene TitleScene\nclick TitleScene/BtnLogin\n");
        EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f) << "the restart sets the time scale back";
        Play(newPlayer.substr(notice, newPlayer.find("said clear 2") - notice));
        EXPECT_NE(Find("stage ZN_001: clear 1"), nullptr);
    }
};

class StageClearFaultRoadTest : public StageErrorRoadTest, public testing::WithParamInterface<ClearFault> {};

TEST_P(StageClearFaultRoadTest, AFailedClearOpensTheRestartPopupWhoseButtonLeadsToTheLobbyAndAClear) {
    const ClearFault& row = GetParam();
    StartServer();
    EnterStage();
    if (row.fault) {
        devserver::Fault fault;
        row.fault(fault);
        server->SetFault("VHZone/ClearZone", fault);
    } else {
        Play("said stage ZN_001: wave 1,\n");
        server->Stop();
    }
    const PopReboot* popup = AwaitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->strContent, row.popupText);
    EXPECT_EQ(popup->strSubTitle, "게임 재시작");
    EXPECT_EQ(Find("stage ZN_001: clear"), nullptr) << "the refused clear does not clear the stage";
    // The server is well again.
    if (row.fault)
        server->ClearFaults();
    else
        ASSERT_TRUE(server->Start());

    RestartAndClearAZone();
    EXPECT_EQ(Received("VHAccount/Login").size(), 2u) << "the title logged in again";
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

INSTANTIATE_TEST_SUITE_P(FaultKinds, StageClearFaultRoadTest, testing::ValuesIn(kClearFaults),
                         [](const testing::TestParamInfo<ClearFault>& info) { return std::string(info.param.name); });

/// A refusal that only informs (levels 0 and 1) or a code that shows nothing in a stage.
struct StageRefusal {
    const char* name;
    const char* path;
    int level;
    int index;
    const char* popupText; ///< none: the code shows nothing
    bool opensCommunity = false;
    const char* leave = nullptr; ///< the taps that leave the battle, sending the report; none: the boss
};

constexpr const char* kGiveUp = "click GameScene/UIManager/Static_High_Panel/Top/Pause\n"
                                "click GameScene/UIManager/PopPause/GoMain\n";

const StageRefusal kStageRefusals[] = {
    {"ClearAtLevel0", "VHZone/ClearZone", 0, -1, "이미 정산된 구역입니다."},
    {"ClearAtLevel1", "VHZone/ClearZone", 1, -1, "정산할 수 없습니다. 공지를 확인해 주세요.", true},
    {"ClearWithACodeThatShowsNothing", "VHZone/ClearZone", 0, -80000, nullptr},
    {"GiveUpReportAtLevel0", "VHZone/ClearZone", 0, -1, "이미 정산된 구역입니다.", false, kGiveUp},
    {"NextZoneEntryAtLevel0", "VHZone/EnterZone", 0, -1, "입장할 수 없는 구역입니다."},
};

class StageRefusalRoadTest : public StageErrorRoadTest, public testing::WithParamInterface<StageRefusal> {};

// The reply the stage waits on never comes, so the stage cannot go on from where it stands:
// once the popup is closed (at once without one) it returns to the lobby, whose zone picker
// enters again, and the zone clears.
TEST_P(StageRefusalRoadTest, TheStageReturnsToTheLobbyOnceThePopupIsClosedAndTheZonePickerPlaysOn) {
    const StageRefusal& row = GetParam();
    StartServer();
    EnterStage(); // the zone picker's own entry is not refused
    const std::size_t sentBefore = Received(row.path).size();
    server->SetFault(row.path, Refusal(row.level, row.index, row.popupText ? row.popupText : "표시되지 않는 오류"));
    if (row.leave) Play(std::string("said stage ZN_001: wave 1,\n") + row.leave);
    if (row.popupText) {
        const PopReboot* popup = AwaitPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->strContent, row.popupText);
        EXPECT_EQ(popup->strSubTitle, "안내");
        Play("wait 2\n");
        EXPECT_EQ(engine.GetScenes().ActiveName(), "GameScene") << "the stage waits for the popup's button";
        Play(std::string("click ") + kPopup + "/BtnOk\n");
    } else {
        Play("said stage ZN_001: wave 6 (boss)\n");
    }
    Play("scene MainScene\nsaid lobby: the door is open\n");
    EXPECT_EQ(runner->OpenErrorPopup(), "");
    EXPECT_EQ(Received(row.path).size(), sentBefore + 1) << "nothing is sent again on the way";
    if (std::string_view(row.path) == "VHZone/ClearZone") {
        EXPECT_EQ(Find("stage ZN_001: clear"), nullptr) << "the refused clear does not clear the stage";
    }
    EXPECT_EQ(engine.GetApplication().OpenedUrls(), OpenedCommunity(row.opensCommunity));

    server->ClearFaults();
    Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\nsaid : clear \n");
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

INSTANTIATE_TEST_SUITE_P(Refusals, StageRefusalRoadTest, testing::ValuesIn(kStageRefusals),
                         [](const testing::TestParamInfo<StageRefusal>& info) { return std::string(info.param.name); });

/// A report or entry of the veteran's dungeon or tower run that the server refuses at level 0.
struct RunRefusal {
    const char* name;
    const char* path;
    std::string_view (*road)(); ///< the road whose stage is played, from the lobby
    const char* leave = nullptr; ///< the taps on the stage that send the refused request; none: the boss
};

const RunRefusal kRunRefusals[] = {
    {"RaidClear", "VHStage/DungeonClear", &client::DungeonRoadScript},
    {"TowerFloorClear", "VHChallengeTower/ClearChallengeTower", &client::TowerRoadScript},
    {"TowerNextFloorEntry", "VHChallengeTower/EnterChallengeTower", &client::TowerRoadScript,
     "said clear 1\nclick GameScene/UIManager/PopClear/Buttons/Next\nclick GameScene/UIManager/PopAskConfirm/Yes\n"},
};

class RunRefusalRoadTest : public StageErrorRoadTest, public testing::WithParamInterface<RunRefusal> {};

TEST_P(RunRefusalRoadTest, TheStageReturnsToTheLobbyOnceThePopupIsClosed) {
    const RunRefusal& row = GetParam();
    StartServer(nullptr, Veteran());
    ToTheLobby();
    const std::string_view road = row.road();
    const std::string_view stage = "scene GameScene\n";
    Play(road.substr(0, road.find(stage) + stage.size()));
    server->SetFault(row.path, Refusal(0, -1, "이미 정산된 기록입니다."));
    if (row.leave) Play(row.leave);
    const PopReboot* popup = AwaitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->strContent, "이미 정산된 기록입니다.");
    server->ClearFaults();
    Play(std::string("click ") + kPopup + "/BtnOk\nscene MainScene\nsaid lobby: the door is open\n");
    EXPECT_EQ(runner->OpenErrorPopup(), "");
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

INSTANTIATE_TEST_SUITE_P(Refusals, RunRefusalRoadTest, testing::ValuesIn(kRunRefusals),
                         [](const testing::TestParamInfo<RunRefusal>& info) { return std::string(info.param.name); });

TEST_F(StageErrorRoadTest, ResumingAfterTheLongPauseOpensTheRestartPopupAndAShorterPauseDoesNot) {
    StartServer();
    EnterStage();
    Play("said stage ZN_001: wave 1,\n");
    const double longPause = GX::gd->GetGlobalFloat(97);
    ASSERT_GT(longPause, 1.0);

    Play("suspend " + std::to_string(longPause - 1.0) + "\nwait 1\n");
    EXPECT_EQ(engine.FindObject(kPopup), nullptr) << "a shorter pause resumes the battle";
    EXPECT_GT(engine.GetTime().TimeScale(), 0.0f);

    Play("suspend " + std::to_string(longPause) + "\n");
    const PopReboot* popup = AwaitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->strTitle, "안내");
    EXPECT_EQ(popup->strContent, "장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.");
    EXPECT_EQ(popup->strSubTitle, "게임 재시작");
    const GameManager* stage = GX::gd->GetGameManagerComponent();
    EXPECT_TRUE(stage && stage->IsPause()) << "the battle is held under the popup";
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    RestartAndClearAZone();
}

} // namespace
} // namespace stageplay
