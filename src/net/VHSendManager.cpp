/*
 * Carries requests from a sender call to a dispatched reply, advancing them from a per-frame
 * engine hook. Send builds a command for SetWebEvent, which refuses it or posts it and records an
 * Exchange. Update later passes finished HTTP requests to ReplyArrived, which verifies and
 * dispatches the reply or, after a transport error, starts a probe that ProbeAnswered concludes.
 * m_exchanges drives this work, while m_listWWW only feeds IsConnecting and the watchdog, so
 * emptying the list cancels no request.
 */
#include "net/VHSendManager.h"

#include "engine/Engine.h"
#include "net/NetServices.h"
#include "net/VHRecvManager.h"
#include "net/VHSendRequest.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

std::unique_ptr<VHSendManager>& SendSlot() {
    static std::unique_ptr<VHSendManager> instance;
    return instance;
}

constexpr const char* kNoticeTitle = "안내";
constexpr const char* kNetworkText = "네트워크 연결을 확인해주세요.";
constexpr const char* kHeaderErrorText = "Http Header Error";
constexpr const char* kWebErrorText = "Web Error 입니다. 문의해주세요.";
constexpr int kGotoTitleScene = 2; // VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE
constexpr int kPlatformGoogleGlobal = 5;
constexpr std::string_view kClientLogPath = "VHApi/InsertClientLog";

bool IsHttpOrHttps(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

VHSendManager& VHSendManager::Instance() {
    auto& instance = SendSlot();
    if (!instance) instance = std::make_unique<VHSendManager>();
    return *instance;
}

void VHSendManager::ResetInstance() {
    SendSlot().reset();
}

void VHSendManager::Init() {
    m_listWWW.clear();
    AttachToEngine();
    net::DebugLog("VHSendManager Init");
}

void VHSendManager::AttachToEngine() {
    auto* current = engine::Engine::CurrentOrNull();
    // Does nothing without an engine or when this one is already hooked, so it can be called
    // before each send. A different current engine gets a new hook that reads its own delta time.
    if (!current || current == m_attachedEngine) return;
    m_attachedEngine = current;
    m_frameHook = current->AddFrameHook(engine::FramePhase::AfterUpdate,
                                        [this, current] { Update(current->GetTime().DeltaTime()); });
}

std::string VHSendManager::GetServerURL() {
    const auto& settings = platform::DeploymentSettings::Instance();
    return settings.Require(net::PlatformType() == kPlatformGoogleGlobal ? "server_info_url_global"
                                                                         : "server_info_url");
}

RequestContext VHSendManager::Context(BaseAddress base) const {
    // Read anew for each request, so a session stored from one reply goes out with the next. A
    // BuiltIn request takes its address from the deployment settings and does not need
    // net::ServerUrl().
    return {base == BaseAddress::BuiltIn ? GetServerURL() : net::ServerUrl(), net::ClientVersion(),
            net::Session()};
}

void VHSendManager::AddWWWProcessList(const VHSendCommandPtr& xWWW) {
    m_listWWW.push_back(xWWW);
    // Restarts the watchdog for the whole list: with one command added at 0 s and another at 15 s
    // of scaled time, the list is cleared just after 35 s, not 20 s.
    m_fDelayTime = 0;
}

void VHSendManager::DeleteWWWProcessList(const VHSendCommandPtr& xWWW) {
    auto it = std::find(m_listWWW.begin(), m_listWWW.end(), xWWW);
    if (it != m_listWWW.end()) m_listWWW.erase(it);
}

void VHSendManager::ClearListWWW() {
    // The exchanges hold their own shared pointers to the commands, so a reply that comes after
    // this is still verified and dispatched.
    m_listWWW.clear();
}

bool VHSendManager::IsConnecting() const {
    return std::any_of(m_listWWW.begin(), m_listWWW.end(), [](const auto& c) { return c->bBlockTouch(); });
}

void VHSendManager::SetWebEvent(VHSendCommandPtr xSendCommand, bool bShowUIConnection) {
    if (!xSendCommand) return;
    if (!xSendCommand->DuplicateKey().empty()) {
        // A programming error of the sender: the request is not sent.
        platform::Log::Error("request " + xSendCommand->GetPath() + " adds the body key \"" +
                             xSendCommand->DuplicateKey() + "\" twice; not sent");
        return;
    }
    if (!IsHttpOrHttps(xSendCommand->GetUrl())) {
        // Only http and https base addresses are used, whatever the server sent.
        platform::Log::Error("request " + xSendCommand->GetPath() +
                             " has no http or https address; not sent");
        if (xSendCommand->IsWaited()) net::OpenRebootPopup(kNoticeTitle, kWebErrorText, kGotoTitleScene);
        onExchangeFailed.Emit(*xSendCommand);
        return;
    }
    if (!platform::NetworkReachability::IsReachable()) {
        ShowUIReboot();
        onExchangeFailed.Emit(*xSendCommand);
        return;
    }
    // Init may have run before an engine existed. Attaching again covers that case, since an
    // exchange makes progress only through Update.
    AttachToEngine();
    auto exchange = std::make_unique<Exchange>();
    exchange->command = std::move(xSendCommand);
    exchange->overlay = bShowUIConnection;
    if (bShowUIConnection) {
        ++m_nPendingOverlay;
        net::ShowConnecting();
    }
    exchange->command->MakeSendWWW(bShowUIConnection);
    m_exchanges.push_back(std::move(exchange));
}

void VHSendManager::Update(float scaledDeltaSeconds) {
    platform::HttpClient::Instance().Poll();

    // Advance the exchanges whose HTTP request finished, in the order they finished.
    std::vector<Exchange*> ready;
    // Plain pointers can be collected because each Exchange has its own heap object: a handler
    // that sends a new request may make m_exchanges reallocate, but the objects stay where they
    // are.
    for (auto& e : m_exchanges) {
        // Once a probe exists it stands in for the original request, which remains done and would
        // otherwise have its failure handled again on the next frame.
        const auto& r = e->probe ? e->probe : e->command->www();
        if (!e->finished && r && r->done) ready.push_back(e.get());
    }
    std::sort(ready.begin(), ready.end(), [](const Exchange* a, const Exchange* b) {
        const auto& ra = a->probe ? a->probe : a->command->www();
        const auto& rb = b->probe ? b->probe : b->command->www();
        return ra->completion < rb->completion;
    });
    for (Exchange* e : ready) {
        if (e->probe)
            ProbeAnswered(*e);
        else
            ReplyArrived(*e);
    }
    // Erasing waits until the loop is over, since ready points at these objects. An exchange that
    // has just started its probe is not finished and stays.
    std::erase_if(m_exchanges, [](const auto& e) { return e->finished; });

    if (!m_listWWW.empty()) {
        m_fDelayTime += scaledDeltaSeconds;
        if (m_fDelayTime > kWatchdogSeconds) ClearListWWW();
    }
}

void VHSendManager::OverlayExchangeEnded(const Exchange& exchange) {
    // With two overlay exchanges out, the first to end takes the count from 2 to 1 and the overlay
    // stays; the second takes it to 0 and hides it.
    if (exchange.overlay && m_nPendingOverlay > 0) --m_nPendingOverlay;
    if (m_nPendingOverlay == 0) net::HideConnecting();
}

void VHSendManager::ReplyArrived(Exchange& exchange) {
    const auto& www = exchange.command->www();
    if (!www->error) {
        exchange.finished = true;
        OverlayExchangeEnded(exchange);
        VerificationWWW(exchange.command);
        return;
    }
    std::string probeUrl = platform::DeploymentSettings::Instance().Find("probe_url").value_or("");
    // The exchange stays open, its overlay still counted, until the probe ends. That is handled in
    // the next Update at the earliest, because ready was filled before this call.
    exchange.probe = platform::HttpClient::Instance().Get(probeUrl);
}

void VHSendManager::ProbeAnswered(Exchange& exchange) {
    exchange.finished = true;
    const auto& failed = *exchange.command->www();
    // A 204 shows that the network itself works, so the failure lies with the request or its
    // server and is worth a log line. Without it the log is skipped, but the popup opens either
    // way.
    const std::string* status = exchange.probe->error ? nullptr : exchange.probe->FindHeader("STATUS");
    if (status && status->find("204") != std::string::npos) {
        std::string sent = platform::HttpClient::UrlDecode(exchange.command->wwwfrom());
        // For "vhsm=abc" the five-character prefix is cut and "abc" is deciphered. If that yields
        // nothing, sent keeps the URL-decoded text with its prefix.
        std::string form = sent.starts_with("vhsm=") ? sent.substr(5) : sent;
        if (std::string plain = net::Decipher(form); !plain.empty()) sent = plain;
        std::string line = "WWW Error ON - Error Messasge :  " + failed.errorText + " Url : " + failed.url +
                           " SendParam : " + sent +
                           " WebText : " + std::string(platform::TrimSpace(failed.text));
        if (!isWebError) {
            // Set before posting: the log line is itself a request whose transport failure would
            // end up here, and the flag keeps that from posting yet another line.
            isWebError = true;
            VHApiInsertClientLog(line);
        }
    }
    DeleteWWWProcessList(exchange.command);
    OverlayExchangeEnded(exchange);
    ShowUIReboot();
    onExchangeFailed.Emit(*exchange.command);
}

void VHSendManager::ShowUIReboot() {
    net::PauseForNetworkFailure();
    net::OpenRebootPopup(kNoticeTitle, kNetworkText, kGotoTitleScene);
}

void VHSendManager::FailedReply(const VHSendCommand& command, const std::string& line) {
    VHApiInsertClientLog(line);
    if (command.IsWaited()) net::OpenRebootPopup(kNoticeTitle, kWebErrorText, kGotoTitleScene);
    onExchangeFailed.Emit(command);
}

void VHSendManager::VerificationWWW(const VHSendCommandPtr& recvWWW) {
    // Replies to client log posts end here unread. The refusals below post a log line themselves,
    // so one bad log reply could otherwise cause the next log post.
    if (recvWWW->GetPath() == kClientLogPath) {
        DeleteWWWProcessList(recvWWW);
        return;
    }
    const auto& www = *recvWWW->www();
    const std::string* status = www.FindHeader("STATUS");
    // A reply refused below is done with: its error popup is the player's way on, and a
    // command left listed would hold the back key (IsConnecting) until the watchdog, for
    // good while a paused battle stops scaled time.
    if (!status) {
        VHApiInsertClientLog("http header error");
        net::OpenRebootPopup(kNoticeTitle, kHeaderErrorText, kGotoTitleScene);
        DeleteWWWProcessList(recvWWW);
        onExchangeFailed.Emit(*recvWWW);
        return;
    }
    const std::string body(platform::TrimSpace(www.text));
    if (status->find("HTTP/1.1 200") == std::string::npos) {
        VHApiInsertClientLog("http error - " + body);
        net::OpenRebootPopup(kNoticeTitle, kWebErrorText, kGotoTitleScene);
        DeleteWWWProcessList(recvWWW);
        onExchangeFailed.Emit(*recvWWW);
        return;
    }
    const std::string json = net::Decipher(body);
    if (json.empty()) {
        VHApiInsertClientLog("http error - " + body);
        net::OpenRebootPopup(kNoticeTitle, kWebErrorText, kGotoTitleScene);
        DeleteWWWProcessList(recvWWW);
        onExchangeFailed.Emit(*recvWWW);
        return;
    }

    WireJson parsed;
    VHBaseProtocol envelope;
    std::string error;
    // Either step may throw: the text may not be JSON or may not fit the envelope. FailedReply
    // opens a popup only for a waited command, whereas the refusals above open one regardless.
    try {
        parsed = platform::ParseOrderedJson(json);
        envelope = wire::Read<VHBaseProtocol>(parsed);
    } catch (const std::exception& e) {
        FailedReply(*recvWWW, "reply read error - " + std::string(e.what()) + " Url : " + recvWWW->GetUrl());
        DeleteWWWProcessList(recvWWW);
        return;
    }

    // A non-zero RCODE returns before the session, the toast and the dispatch below, so none of
    // these are applied from an error reply.
    if (envelope.RCODE != 0) {
        if (envelope.ERROR) {
            VHRecvManager::Instance().HandlingError(*envelope.ERROR);
            onExchangeFailed.Emit(*recvWWW);
        } else {
            FailedReply(*recvWWW, "reply error without ERROR - PID " + std::to_string(envelope.PID) +
                                      " RCODE " + std::to_string(envelope.RCODE) +
                                      " Url : " + recvWWW->GetUrl());
        }
        DeleteWWWProcessList(recvWWW);
        return;
    }

    // Stored before the dispatch, because a handler may send the next request at once and Context
    // reads the session at that moment.
    if (!envelope.REFRESH_SESSION.empty()) net::SetSession(envelope.REFRESH_SESSION);
    if (envelope.SM && !envelope.SM->empty()) net::ShowToast(envelope.SM->front().message, 3.0f);

    switch (VHRecvManager::Instance().RecvDataProcess(envelope.PID, parsed, &error)) {
    case VHRecvManager::Dispatch::ReadFailed:
        FailedReply(*recvWWW, "reply read error - " + error + " Url : " + recvWWW->GetUrl());
        break;
    case VHRecvManager::Dispatch::MissingRecord:
        FailedReply(*recvWWW, "reply without RDATA - PID " + std::to_string(envelope.PID) +
                                  " Url : " + recvWWW->GetUrl());
        break;
    case VHRecvManager::Dispatch::UnknownPid:
        onExchangeFailed.Emit(*recvWWW); // dropped without a popup, but no handler ran
        break;
    case VHRecvManager::Dispatch::Handled:
        break;
    }
    DeleteWWWProcessList(recvWWW);
}

void VHSendManager::PostClientLog(std::string line) {
    if (!net::HasServerAddress()) return;
    // Real monotonic seconds by default, so neither a paused game nor a changed system clock
    // disturbs the rate limit.
    const double now =
        realClock
            ? realClock()
            : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // Masking comes before Admit, so the policy judges the same text that is sent.
    line = ClientLogPolicy::MaskSecrets(line);
    if (!m_logPolicy.Admit(line, now)) return;
    std::string hero = net::HeroName();
    VHApiInsertClientLogBody body;
    body.error_version = net::ClientVersion();
    body.error_key = hero.empty() ? ClientLogPolicy::MaskDeviceId(net::DeviceId()) : hero;
    body.error_message = std::move(line);
    Send(VHRequests::ApiInsertClientLog, body);
}

void VHApiSenders::VHApiInsertClientLog(const std::string& strMessage) {
    // The cast is valid only when this struct is the base part of a VHSendManager; on a standalone
    // sender struct it would be undefined behaviour. The same holds for the senders below.
    static_cast<VHSendManager&>(*this).PostClientLog(strMessage);
}

void VHAccountSenders::VHAccountSetMacroUser(int macro_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AccountSetMacroUser, {{macro_flag}});
}

void VHItemSenders::VHItemLockItem(std::int64_t equip_item_uid, int lock_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemLockItem, {equip_item_uid, lock_flag});
}
