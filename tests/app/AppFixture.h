#pragma once
// A fresh client on a fresh engine: the start-up classes and scenes installed, the
// process-wide holders reset, the phone services scripted by the test, and the
// progress lines collected. The title's connection is a recorder the test answers
// the way the protocol's reply handlers do.

#include "app/AppLog.h"
#include "app/AppRuntime.h"
#include "data/LangMgr.h"
#include "app/Loading.h"
#include "app/LogoScene.h"
#include "app/PatchManager.h"
#include "app/PlatformGlue.h"
#include "app/PopReboot.h"
#include "app/TitlePopups.h"
#include "app/TitleRecords.h"
#include "app/TitleScene.h"
#include "data/GameData.h"
#include "state/PTestManager.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "net/VHSendManager.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "support/EngineTest.h"
#include "support/ScreenHarness.h"
#include "ui/PopEscapeKey.h"
#include "ui/PopStack.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// Records what the title asks of the server; the test answers.
class RecordingConnection : public TitleConnection {
public:
    explicit RecordingConnection(std::vector<std::string>* calls) : calls_(calls) {}
    void GetServerInformation() override { calls_->push_back("GetServerInformation"); }
    void GetServerNotice() override { calls_->push_back("GetServerNotice"); }
    void InsertClientLog(const std::string& text) override { calls_->push_back("InsertClientLog:" + text); }

private:
    std::vector<std::string>* calls_;
};

class AppFixture : public testing_support::EngineTest {
protected:
    AppFixture();
    ~AppFixture() override;

    static void ResetHolders();

    platform::SettingsStore& Store() { return platform::SettingsStore::Current(); }
    platform::PhoneServices& Phone() { return platform::PhoneServices::Current(); }

    TitleScene& LoadTitle() {
        engine.GetScenes().Load("TitleScene");
        auto* title = engine.FindComponent<TitleScene>();
        if (!title) throw std::runtime_error("no title root");
        harness.SetRoot(title->Owner());
        return *title;
    }
    TitleScene& Title() { return *engine.FindComponent<TitleScene>(); }

    /// The server information reply, as the protocol handles it: stored, and when it
    /// lets the client on, the server list request follows.
    void AnswerServerInformation(int state, const std::string& notice = "점검 중") {
        auto info = std::make_shared<T_WEB_SERVER_INFORMATION>();
        info->state = state;
        info->notice_kr = notice;
        info->server_url = "http://127.0.0.1:1/";
        info->community_url = "https://forum.example.invalid/";
        if (GX::pd->SetServerInformation(info)) requests.push_back("GetServerList");
        engine.Frame();
    }
    /// The server list reply.
    void AnswerServerList(std::vector<std::shared_ptr<T_WEB_SERVER_LIST>> rows) {
        GX::pd->tServerList = std::move(rows);
        Title().SetUIMessage("");
        Title().ReceiveServerList();
        engine.Frame();
    }
    /// The notice reply, the login and the whole account chain.
    void AnswerNoticeAndChain(std::shared_ptr<T_WEB_SERVER_NOTICE> notice = nullptr) {
        std::vector<T_WEB_SERVER_NOTICE> rows;
        if (notice) rows.push_back(*notice);
        GX::pd->SetServerNotice(&rows);
        GX::gd->bReceivedAllInfo = true;
        engine.Frame();
    }

    static std::shared_ptr<T_WEB_SERVER_LIST> Server(int index, const std::string& stats = "open",
                                                     int users = 100, int isNew = 0) {
        auto row = std::make_shared<T_WEB_SERVER_LIST>();
        row->server_index = index;
        row->server_name = "서버" + std::to_string(index);
        row->server_url = "http://127.0.0.1:1/s" + std::to_string(index) + "/";
        row->server_stats = stats;
        row->user_count = users;
        row->server_new_flag = isNew;
        return row;
    }

    std::vector<std::string> requests;
    std::vector<std::string> progress;
    std::vector<std::string> scenes;
    engine::Connection scenesLoaded;
    testing_support::ScreenHarness harness{engine};
};
