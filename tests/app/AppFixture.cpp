/*
 * Assembles a client for each test and plays the server's part by hand. The constructor clears the
 * shared holders, then installs the recorder and the client; the destructor undoes this in time
 * for the next test. The Answer methods write a reply into the shared state and run one frame so
 * that the title can react to it.
 */
#include "app/AppFixture.h"

#include "app/AppLog.h"
#include "app/AppRuntime.h"
#include "app/PatchManager.h"
#include "app/PlatformGlue.h"
#include "data/GameData.h"
#include "data/LangMgr.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "state/PTestManager.h"
#include "state/PersistData.h"
#include "support/ClientHooks.h"
#include "ui/PopStack.h"
#include "wire/AccountRecords.h"
#include "wire/LoginRecords.h"

#include <stdexcept>

AppFixture::AppFixture() {
    ResetHolders();
    // Has to follow the reset, which would otherwise discard the settings just read.
    GX::gd->SetSystemSettingInfo(); // as the boot scene does
    TitleConnection::Install(std::make_unique<RecordingConnection>(&requests));
    app::ProgressSink() = [this](const std::string& line) { progress.push_back(line); };
    app::InstallClient(engine);
    scenesLoaded =
        engine.GetScenes().onLoaded.Connect([this](engine::Scene& s) { scenes.push_back(s.Name()); });
}

AppFixture::~AppFixture() {
    // The sink captures this fixture, so it must be cleared before the fixture is gone.
    app::ProgressSink() = nullptr;
    TitleConnection::Install(nullptr);
    ResetHolders();
    testing_support::ResetClientHooks(); // the tests after this one see only what they install
}

// Static because it touches only process-wide state. It runs at both ends of a test, so neither
// earlier leftovers nor this test's changes carry over.
void AppFixture::ResetHolders() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    VHSendManager::ResetInstance();
    VHRecvManager::ResetInstance();
    LangMgr::ResetInstance();
    data::PatchFiles().clear();
    VHSocialLogin::ResetInstance();
    VHPushMessage::ResetInstance();
    platform::PhoneServices::ResetCurrent();
    PopStack::popList.clear();
    PTestManager::bDirectLogin = false;
    PTestManager::bGuestLoginTest = false;
    VHRecvManager::lb_logoscene_message = nullptr;
}

TitleScene& AppFixture::LoadTitle() {
    engine.GetScenes().Load("TitleScene");
    auto* title = engine.FindComponent<TitleScene>();
    if (!title) throw std::runtime_error("no title root");
    harness.SetRoot(title->Owner());
    return *title;
}

// Dereferences without a check, so it may be called only while the title scene is loaded.
TitleScene& AppFixture::Title() { return *engine.FindComponent<TitleScene>(); }

void AppFixture::AnswerServerInformation(int state, const std::string& notice) {
    auto info = std::make_shared<T_WEB_SERVER_INFORMATION>();
    info->state = state;
    info->notice_kr = notice;
    info->server_url = "http://127.0.0.1:1/";
    info->community_url = "https://forum.example.invalid/";
    // A true result means the client may go on, and the request that would follow is recorded here
    // by hand.
    if (GX::pd->SetServerInformation(info)) requests.push_back("GetServerList");
    engine.Frame();
}

void AppFixture::AnswerServerList(std::vector<std::shared_ptr<T_WEB_SERVER_LIST>> rows) {
    GX::pd->tServerList = std::move(rows);
    Title().SetUIMessage("");
    Title().ReceiveServerList();
    engine.Frame();
}

void AppFixture::AnswerNoticeAndChain(std::shared_ptr<T_WEB_SERVER_NOTICE> notice) {
    std::vector<T_WEB_SERVER_NOTICE> rows;
    // Without a notice the reply is an empty list, not a missing one.
    if (notice) rows.push_back(*notice);
    GX::pd->SetServerNotice(&rows);
    // Setting this flag stands in for the whole login and account chain.
    GX::gd->bReceivedAllInfo = true;
    engine.Frame();
}

// Index 2, for example, gives the name "서버2" and an address ending in "/s2/".
std::shared_ptr<T_WEB_SERVER_LIST> AppFixture::Server(int index, const std::string& stats, int users, int isNew) {
    auto row = std::make_shared<T_WEB_SERVER_LIST>();
    row->server_index = index;
    row->server_name = "서버" + std::to_string(index);
    row->server_url = "http://127.0.0.1:1/s" + std::to_string(index) + "/";
    row->server_stats = stats;
    row->user_count = users;
    row->server_new_flag = isNew;
    return row;
}
