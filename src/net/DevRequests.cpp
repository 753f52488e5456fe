// Developer requests of development builds.
#include "net/DevRequests.h"

#if defined(VH_DEVELOPER_REQUESTS)

#include "net/VHSendRequest.h"

#include <nlohmann/json.hpp>
#include "state/MgrTime.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "net/NetServices.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"

namespace {

// The downcast is valid only when the VHDevSenders object is the base part of a VHSendManager; a
// free-standing VHDevSenders must not be passed.
VHSendManager& DevSender(VHDevSenders& self) {
    return static_cast<VHSendManager&>(self);
}

// Gives an empty string while no engine exists, so a request can still be built then.
std::string PlatformName() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? std::string(engine::ToString(e->GetApplication().Facts().platform)) : std::string();
}

std::string OperatingSystem() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->GetApplication().Facts().operatingSystem : std::string();
}

/// A command with neither address nor body: the sender refuses it, and the player
/// sees the network popup a failed post brings.
void SendEmptyCommand(VHSendManager& sender) {
    net::DebugLog("eee");
    auto command = std::make_shared<VHSendCommand>();
    command->SetWaited(true);
    sender.SetWebEvent(command, true);
}

} // namespace

void VHTestArrived(const int& value) {
    net::DebugLog("VHTest OK");
    net::DebugLog("Success VHTest : " + std::to_string(value));
}

void VHAccountTestLoginArrived(const T_WEB_ACCOUNT_TEST_LOGIN& record) {
    // The server time is set before the callback runs, so the callback already sees the new time.
    // With an empty slot the time is still updated and Invoke just returns false.
    MgrTime::Instance().SetServerTime(record.server_tick);
    VHRecvManager::Instance().callback_test_account_login.Invoke(record);
}

void VHTestStageClearArrived(const WireJson& reply) {
    platform::Log::Message(platform::DumpJson(reply));
}

void VHDevSenders::VHAccountTestLogin() {
    const std::string name = PlatformName();
    // The values follow the member order of VHAccountTestLoginBody: the platform name fills
    // login_type, os_type and platform. GX::pd must be valid here because login_id is read through
    // it. The country falls back to "KR" when "user_nation" is not set.
    DevSender(*this).Send(VHRequests::AccountTestLogin,
                       {name, OperatingSystem(), name, name, GX::pd->login_id, net::DeviceId(),
                        platform::SettingsStore::Current().GetString("user_nation", "KR"),
                        net::ClientVersion()});
}

void VHDevSenders::VHTestStageClear(int nStageNo, std::int64_t lExp, std::int64_t lGold, int nSoul) {
    // Without a session the call ends silently: nothing is sent and no reply will come.
    if (!net::Session()) return;
    // Each inner pair of braces builds one wire::DecimalText member, in the order stage_no, exp,
    // gold, soul.
    DevSender(*this).Send(VHRequests::TestStageClear, {{nStageNo}, {lExp}, {lGold}, {nSoul}});
}

void VHDevSenders::SCGetAuthVersionCommand() {
    SendEmptyCommand(DevSender(*this));
}

void VHDevSenders::SLobinServerInfoCommand() {
    SendEmptyCommand(DevSender(*this));
}

void VHDevSenders::SCLoginToServer() {
    SendEmptyCommand(DevSender(*this));
}

void VHDevSenders::SCTestommand() {
    auto command = std::make_shared<VHSendCommand>();
    // An absent setting gives an empty base, which leaves only the relative path as the URL. The
    // two parts are joined without a separator, so the setting has to end with a slash.
    const auto base = platform::DeploymentSettings::Instance().Find("dev_test_command_url").value_or("");
    command->SetUrl(base + "VHtest/TestResult/");
    command->SetPath("VHtest/TestResult/");
    command->AddField("user_index", net::DeviceId());
    command->AddField("version", "VERSITON11111");
    command->SetWaited(true);
    // This command goes straight to SetWebEvent with hand-added fields, so no VHRequest constant,
    // and with it no handler or slot, is named for its reply.
    DevSender(*this).SetWebEvent(command, true);
}

#endif
