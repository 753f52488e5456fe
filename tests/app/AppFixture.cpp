#include "app/AppFixture.h"

#include "net/VHRecvManager.h"

AppFixture::AppFixture() {
    ResetHolders();
    GX::gd->SetSystemSettingInfo(); // as the boot scene does
    TitleConnection::Install(std::make_unique<RecordingConnection>(&requests));
    app::ProgressSink() = [this](const std::string& line) { progress.push_back(line); };
    app::InstallClient(engine);
    scenesLoaded =
        engine.GetScenes().onLoaded.Connect([this](engine::Scene& s) { scenes.push_back(s.Name()); });
}

AppFixture::~AppFixture() {
    app::ProgressSink() = nullptr;
    TitleConnection::Install(nullptr);
    ResetHolders();
}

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
