#pragma once
// The request sender: one method per request (from the areas' sender structs it
// derives from), the list of requests in flight with its 20-second watchdog,
// and the exchange of each request: show the overlay, post, wait for the reply,
// then verify and dispatch it, or after a transport failure probe the network,
// post the failure once as a client log line and open the restart popup.
//
// Everything runs on the frame loop: `Update` runs once per frame (a hook on the
// current engine's frame, attached on first use) with the frame's scaled time; it
// polls the HTTP client and advances every exchange.

#include "engine/Signal.h"
#include "net/AccountRequests.h"
#include "net/ApiRequests.h"
#include "net/AvatarRequests.h"
#include "net/ClientLogPolicy.h"
#include "net/DevRequests.h"
#include "net/FriendRequests.h"
#include "net/GuildRequests.h"
#include "net/ItemRequests.h"
#include "net/LoginRequests.h"
#include "net/PvpRequests.h"
#include "net/RelicRequests.h"
#include "net/ShopRequests.h"
#include "net/StageRequests.h"
#include "net/UserOptionRequests.h"
#include "net/VHRequest.h"
#include "platform/HttpClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VHSendCommand;
using VHSendCommandPtr = std::shared_ptr<VHSendCommand>;

class VHSendManager : public VHApiSenders,
                      public VHAccountSenders,
                      public VHItemSenders,
                      public VHAvatarSenders,
                      public VHFriendSenders,
                      public VHUserOptionSenders,
                      public VHRelicSenders,
                      public VHGuildSenders,
                      public VHPvpSenders,
                      public VHShopSenders,
                      public VHStageSenders,
                      public VHDevSenders,
                      public VHLoginSenders {
public:
    static constexpr float kWatchdogSeconds = 20.0f;

    /// The process-wide sender, created on first use.
    static VHSendManager& Instance();
    /// Drops the process-wide sender with its in-flight list and flags (tests).
    static void ResetInstance();

    void Init();

    /// Builds and sends one described request (defined in net/VHSendRequest.h).
    template <class Body, class Reply, class Slots>
    void Send(const VHRequest<Body, Reply, Slots>& request, const Body& body = {});

    void AddWWWProcessList(const VHSendCommandPtr& xWWW);
    /// Removes exactly this command (by identity) from the in-flight list.
    void DeleteWWWProcessList(const VHSendCommandPtr& xWWW);
    void ClearListWWW();
    [[nodiscard]] const std::vector<VHSendCommandPtr>& ListWWW() const { return m_listWWW; }

    /// True while a listed command was sent with the overlay.
    [[nodiscard]] bool IsConnecting() const;
    /// Overlay exchanges still waiting for their reply.
    [[nodiscard]] int PendingOverlayExchanges() const { return m_nPendingOverlay; }

    /// Sends a built command; `bShowUIConnection` shows the request overlay.
    void SetWebEvent(VHSendCommandPtr xSendCommand, bool bShowUIConnection);
    /// The network-failure popup.
    void ShowUIReboot();
    /// Checks and applies one completed reply.
    void VerificationWWW(const VHSendCommandPtr& recvWWW);

    /// Once per frame with the frame's scaled seconds.
    void Update(float scaledDeltaSeconds);
    /// Runs Update from the current engine's frames (done by Init and by sending).
    void AttachToEngine();

    /// The built-in base address of the server-information request, by edition.
    [[nodiscard]] static std::string GetServerURL();

    /// Raised when an exchange ends without reaching its handler: the request was
    /// refused before posting, the transport failed, the reply did not verify or
    /// read, or the server answered with an error. The account load listens.
    engine::Signal<const VHSendCommand&> onExchangeFailed;

    /// Real seconds for the client log's rate limit (tests pin it).
    std::function<double()> realClock;

    float m_fDelayTime = 0;
    bool isWebError = false; ///< the transport-failure line was posted this run
    std::vector<T_WEB_USER_BOX_STAGE_CLEAR> m_listJsonBox;
    std::vector<T_WEB_USER_ACHIEVEMENT_STAGE_CLEAR> m_listJsonAchievement;
    std::vector<T_WEB_USER_RELIC_STAGE_CLEAR> m_listJsonRelic;

private:
    friend struct VHApiSenders;

    struct Exchange {
        VHSendCommandPtr command;
        bool overlay = false;
        platform::HttpRequestPtr probe;
        bool finished = false;
    };

    [[nodiscard]] RequestContext Context(BaseAddress base) const;
    void PostClientLog(std::string line);
    void ReplyArrived(Exchange& exchange);
    void ProbeAnswered(Exchange& exchange);
    void OverlayExchangeEnded(const Exchange& exchange);
    /// A reply a player may be waiting on failed: log it, and popup when waited.
    void FailedReply(const VHSendCommand& command, const std::string& line);

    std::vector<VHSendCommandPtr> m_listWWW;
    std::vector<std::unique_ptr<Exchange>> m_exchanges;
    int m_nPendingOverlay = 0;
    ClientLogPolicy m_logPolicy;
    const void* m_attachedEngine = nullptr;
    engine::Connection m_frameHook;
};
