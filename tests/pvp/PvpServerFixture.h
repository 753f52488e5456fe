#pragma once
// The PVP scene against the local server on the virtual clock: the fixture account boots to
// the lobby, loads its PVP data and its own account as the lobby does, and enters the scene.

#include "client/StageScene.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/dungeon/DungeonLinks.h"
#include "stageplay/StagePlayFixture.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

#include <functional>

class PvpServerTest : public stageplay::StagePlayTest {
protected:
    PvpServerTest() { client::InstallPvpScene(engine); }
    ~PvpServerTest() override { platform::NetworkReachability::Override(std::nullopt); }

    bool Until(const std::function<bool()>& done) { return testing_support::FramesUntil(engine, done); }

    /// Boots to the lobby, loads the PVP data and the own account, and enters the PVP scene;
    /// `edit` changes the shipped account first.
    void EnterPvp(const std::function<void(nlohmann::ordered_json& account)>& edit = nullptr) {
        StartServer();
        if (edit) server->EditAccount(edit);
        report = std::make_unique<client::StageReport>(engine);
        runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
        engine.GetScenes().Load("LogoScene");
        const std::string_view script = client::NewPlayerScript();
        Play(script.substr(0, script.find("click MainScene/UI/Menu/Zone")));
        bool data = false, own = false;
        VHRecvManager::Instance().callback_pvp_get_pvp_data.Set([&](const T_WEB_PVP_GET_PVP_DATA& r) {
            GX::pd->SetPvpGetPvpData(&r);
            data = true;
        });
        VHSendManager::Instance().VHPvpGetPvpData();
        ASSERT_TRUE(Until([&] { return data; }));
        VHRecvManager::Instance().callback_account_other_user_info.Set(
            [&](const T_WEB_ACCOUNT_OTHER_USER_INFO& r) {
                GX::pd->SetPvpPlayer_UserInfo(&r);
                own = true;
            });
        VHSendManager::Instance().VHAccountOtherUserInfo(GX::pd->user_index, "");
        ASSERT_TRUE(Until([&] { return own; }));
        DungeonLinks::Current().loadPvpScene();
        ASSERT_TRUE(Until([&] { return Manager() != nullptr; }));
        engine.AdvanceSeconds(1.5); // the door opens and the lobby panels slide in
    }

    PVPGameManager* Manager() { return engine.FindComponent<PVPGameManager>(); }
    PVPUIManager& Ui() { return *Manager()->cUIManager.Get(); }

};
