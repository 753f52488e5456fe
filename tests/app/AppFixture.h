#pragma once
// A fresh client on a fresh engine: the start-up classes and scenes installed, the
// process-wide holders reset, the phone services scripted by the test, and the
// progress lines collected. The title's connection is a recorder the test answers
// the way the protocol's reply handlers do.

#include "app/TitleScene.h"
#include "engine/ui/WidgetTweens.h"
#include "net/VHSendManager.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

struct T_WEB_SERVER_LIST;
struct T_WEB_SERVER_NOTICE;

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

    TitleScene& LoadTitle();
    TitleScene& Title();

    /// The server information reply, as the protocol handles it: stored, and when it
    /// lets the client on, the server list request follows.
    void AnswerServerInformation(int state, const std::string& notice = "점검 중");
    /// The server list reply.
    void AnswerServerList(std::vector<std::shared_ptr<T_WEB_SERVER_LIST>> rows);
    /// The notice reply, the login and the whole account chain.
    void AnswerNoticeAndChain(std::shared_ptr<T_WEB_SERVER_NOTICE> notice = nullptr);

    static std::shared_ptr<T_WEB_SERVER_LIST> Server(int index, const std::string& stats = "open",
                                                     int users = 100, int isNew = 0);

    std::vector<std::string> requests;
    std::vector<std::string> progress;
    std::vector<std::string> scenes;
    engine::Connection scenesLoaded;
    testing_support::ScreenHarness harness{engine};
};
