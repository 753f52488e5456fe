#pragma once
// Developer requests kept for test servers: a test reply id, a test login that
// bypasses the account load, a stage clear with chosen rewards, and request stubs.
// They exist only in development builds (CMake option VH_DEVELOPER_REQUESTS, off by
// default); in a product build the slots, senders and reply table are empty.

#include "wire/DevRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>

#if defined(VH_DEVELOPER_REQUESTS)

using WebAccountTestLogin = WebEnvelope<T_WEB_ACCOUNT_TEST_LOGIN>;
using WebVHTest = WebEnvelope<int>;

/// The error texts of the empty error-report stub.
struct T_LOG_ERROR_DATA {
    T_LOG_ERROR_DATA(std::string admin, std::string system)
        : admin_message(std::move(admin)), system_message(std::move(system)) {}
    std::string admin_message;
    std::string system_message;
};

struct VHDevSlots {
    CallbackSlot<T_WEB_ACCOUNT_TEST_LOGIN> callback_test_account_login; ///< never set by a screen
};

struct VHAccountTestLoginBody {
    std::string login_type;
    std::string os_version;
    std::string os_type;
    std::string platform;
    std::string login_id;
    std::string device_id;
    std::string country;
    std::string version;
};
VH_WIRE_FIELDS(VHAccountTestLoginBody, login_type, os_version, os_type, platform, login_id, device_id,
               country, version)

struct VHTestStageClearBody {
    wire::DecimalText<int> stage_no;
    wire::DecimalText<std::int64_t> exp;
    wire::DecimalText<std::int64_t> gold;
    wire::DecimalText<int> soul;
};
VH_WIRE_FIELDS(VHTestStageClearBody, stage_no, exp, gold, soul)

void VHTestArrived(const int& value);
void VHAccountTestLoginArrived(const T_WEB_ACCOUNT_TEST_LOGIN& record);
/// Writes the whole reply to the log: it is not read as an envelope.
void VHTestStageClearArrived(const WireJson& reply);

namespace VHRequests {
inline constexpr VHRequest<NoBody, int> VHTest{.path = "", .pid = 1000, .handler = &VHTestArrived};
inline constexpr VHRequest<VHAccountTestLoginBody, T_WEB_ACCOUNT_TEST_LOGIN, VHDevSlots> AccountTestLogin{
    .path = "VHAccount/TestLogin",
    .pid = 1017,
    .lead = BodyLead::None,
    .handler = &VHAccountTestLoginArrived};
inline constexpr VHRequest<VHTestStageClearBody, WireJson> TestStageClear{
    .path = "VHtest/TestStageClear/", .pid = 9001, .handler = &VHTestStageClearArrived};
} // namespace VHRequests

/// Developer senders and stubs (no screen calls them).
struct VHDevSenders {
    void VHAccountTestLogin();
    /// Sends only while a session is held.
    void VHTestStageClear(int nStageNo, std::int64_t lExp, std::int64_t lGold, int nSoul);
    /// Stubs that post a command without an address: the sender refuses it.
    void SCGetAuthVersionCommand();
    void SLobinServerInfoCommand();
    void SCLoginToServer();
    void SCCommonErrorSendCommand(const T_LOG_ERROR_DATA&) {}
    /// The test result stub, posted to the setting "dev_test_command_url".
    void SCTestommand();
};

#else

struct VHDevSlots {};
struct VHDevSenders {};

#endif
