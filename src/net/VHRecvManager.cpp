/*
 * Routes a reply by id to its registered handler, turns server errors into popups, toasts or
 * callbacks, and forwards engine errors to the client log. Text replies are parsed first and then
 * take the same path as parsed ones. The handlers capture the dispatcher's address, so they are
 * valid only as long as that instance.
 */
#include "net/VHRecvManager.h"

#include "net/NetServices.h"
#include "net/VHSendManager.h"
#include "platform/JsonText.h"
#include "wire/Wire.h"

#include <memory>

namespace {

std::unique_ptr<VHRecvManager>& RecvSlot() {
    static std::unique_ptr<VHRecvManager> instance;
    return instance;
}

constexpr const char* kNullRewardBoxText = "오류 : 열 수 없는 상자가 있습니다.";

} // namespace

// Static, so the label callback survives ResetInstance, unlike the slots.
std::function<void(const std::string&)> VHRecvManager::lb_logoscene_message;

VHRecvManager& VHRecvManager::Instance() {
    auto& instance = RecvSlot();
    if (!instance) instance = std::make_unique<VHRecvManager>();
    return *instance;
}

void VHRecvManager::ResetInstance() {
    RecvSlot().reset();
}

void VHRecvManager::Init() {
    net::DebugLog("VHRecvManager Init");
}

void VHRecvManager::SetUI_logoscene_message(const std::string& strMessage) {
    if (lb_logoscene_message) lb_logoscene_message(strMessage);
}

VHRecvManager::Dispatch VHRecvManager::RecvDataProcess(int nPindex, const WireJson& json,
                                                       std::string* error) {
    auto it = handlers_.find(nPindex);
    if (it == handlers_.end()) {
        net::DebugLog("알수없는 PID");
        return Dispatch::UnknownPid;
    }
    try {
        // Only wire::ReadError becomes ReadFailed; any other exception from a handler or callback
        // passes through to the caller.
        return it->second(json);
    } catch (const wire::ReadError& e) {
        if (error) *error = e.what();
        return Dispatch::ReadFailed;
    }
}

VHRecvManager::Dispatch VHRecvManager::RecvDataProcess(int nPindex, std::string_view strJson,
                                                       std::string* error) {
    WireJson json;
    try {
        json = platform::ParseOrderedJson(strJson);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return Dispatch::ReadFailed;
    }
    return RecvDataProcess(nPindex, json, error);
}

void VHRecvManager::HandlingError(const VHProtocolError& error) {
    // Indexes listed here bypass the level handling: -80001 with level 3 shows just the toast,
    // with no reboot popup and no stage pause.
    switch (error.error_index) {
    case -19030201:
    case -19020201:
        VHErrorDuplicatedOpenBox(error);
        break;
    case -10050201:
        VHErrorThereisNoUser(error);
        break;
    case -80001:
    case -80000:
        VHErrorNullRewardOpenBox(error);
        break;
    default:
        HandlingErrorLevel(error);
        break;
    }
}

void VHRecvManager::HandlingErrorLevel(const VHProtocolError& error) {
    // Level 8 or -1 opens no popup, but the pause call below still receives the level.
    if (error.error_level >= 0 && error.error_level <= 7)
        net::OpenRebootPopup("안내", error.error_message_kr, error.error_level);
    net::PauseStageForError(error.error_level);
}

void VHRecvManager::VHErrorThereisNoUser(const VHProtocolError& error) {
    callback_error_there_is_no_user.Invoke(error);
}

void VHRecvManager::VHErrorDuplicatedOpenBox(const VHProtocolError& error) {
    callback_error_duplicated_open_box.Invoke(error);
}

void VHRecvManager::VHErrorNullRewardOpenBox(const VHProtocolError&) {
    net::ShowLobbyToast(kNullRewardBoxText, 1.0f);
}

void VHRecvManager::HandleLog(const std::string& logString, const std::string& stackTrace,
                              platform::LogType type) {
    // Checked before anything is built: without a server address there is nowhere to post, and a
    // line logged during the post re-enters here and must stop.
    if (!net::HasServerAddress() || inLogHook_) return;
    if (type != platform::LogType::Exception && type != platform::LogType::Error &&
        type != platform::LogType::Assert)
        return;
    inLogHook_ = true; // an error while posting the line is not posted again
    VHSendManager::Instance().VHApiInsertClientLog(logString + "\n" + stackTrace);
    inLogHook_ = false;
}

void VHRecvManager::RegisterLogHook() {
    // A nonzero id means this instance already listens; a second listener would post each error
    // twice.
    if (logHookId_ != 0) return;
    logHookId_ = platform::Log::AddListener(
        [this](const platform::LogLine& line) { HandleLog(line.text, line.stack, line.type); });
}
