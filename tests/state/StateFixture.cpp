/*
 * Gives each state test freshly reset singletons, a clock it can set and a network that never
 * sends. SetUp resets the shared objects before it installs the scene links and upload hooks, then
 * puts in a transport that only stores requests. Commands therefore stay in the send manager's
 * list, where SentPaths reads their paths. TearDown removes the transport and the forced
 * reachability.
 */
#include "StateFixture.h"
#include "app/wiring/SceneLinksInstall.h"
#include "data/ReadOnly.h"
#include "net/AccountSyncInstall.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "state/MgrAchieve.h"
#include "state/OpenManager.h"
#include "state/RelicManager.h"

#include "net/VHRecvManager.h"

/// Keeps every request pending: nothing leaves the process.
class StateTest::HeldTransport final : public platform::HttpTransport {
public:
    void Start(const platform::HttpRequestPtr& request) override { held.push_back(request); }
    void Poll() override {}
    void Wait(int) override {}
    [[nodiscard]] std::size_t Pending() const override { return held.size(); }
    std::vector<platform::HttpRequestPtr> held;
};

void StateTest::SetUp() {
    PersistData::ResetInstance();
    GameData::ResetInstance();
    ReadOnly::ResetInstance();
    OpenManager::ResetInstance();
    platform::SettingsStore::ResetCurrent();
    RelicManager::ResetInstance();
    VHSendManager::ResetInstance();
    VHRecvManager::ResetInstance();
    MgrAchieve::ResetInstance();
    app::InstallSceneLinks();   // the lobby toasts and the error-level popup
    net::InstallAccountSync(); // the uploads of the player state
    platform::HttpClient::Instance().SetTransport(std::make_unique<HeldTransport>());
    platform::NetworkReachability::Override(true);
    PersistData::GetInstance().SetServerURL("http://127.0.0.1:9/");
    // Reads the fixture's member on each call, so a test moves time by changing that value.
    MgrTime::Instance().realSeconds = [this] { return realNow; };
    // The device clock shows the server's time: date texts convert without a gap.
    MgrTime::Instance().deviceLocalSeconds = [this] { return deviceNow; };
    SetServerNow(1'000'000);
}

void StateTest::TearDown() {
    // Drops the waiting commands before the transport that holds their requests goes away.
    VHSendManager::ResetInstance();
    platform::HttpClient::Instance().SetTransport(nullptr);
    platform::NetworkReachability::Override(std::nullopt);
}

// Paths come in list order.
std::vector<std::string> StateTest::SentPaths() {
    std::vector<std::string> paths;
    for (const auto& command : VHSendManager::Instance().ListWWW())
        paths.push_back(command->GetPath());
    return paths;
}
