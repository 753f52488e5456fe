#pragma once
// The reply dispatcher: routes a verified reply by its reply id to the handler of
// that reply type, which reads the reply's record and hands it to the callback
// stored in the slot of that type. Also the server-error handling and the hook
// that forwards the engine's errors to the client log.
//
// The reply table is derived from the request descriptions of every area (each
// area's unit registers its own, net/ReplyTables.h); the slots are the members of
// the areas' slot structs this class derives from.

#include "net/AccountRequests.h"
#include "net/ApiRequests.h"
#include "net/AvatarRequests.h"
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
#include "net/VHBaseProtocol.h"
#include "net/VHRequest.h"
#include "platform/Log.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

class VHRecvManager : public VHAccountSlots,
                      public VHItemSlots,
                      public VHAvatarSlots,
                      public VHFriendSlots,
                      public VHUserOptionSlots,
                      public VHRelicSlots,
                      public VHGuildSlots,
                      public VHPvpSlots,
                      public VHShopSlots,
                      public VHStageSlots,
                      public VHDevSlots,
                      public VHLoginSlots {
public:
    /// The process-wide dispatcher, created on first use.
    static VHRecvManager& Instance();
    /// Drops the process-wide dispatcher and its slots (tests, process restart).
    static void ResetInstance();

    VHRecvManager();
    ~VHRecvManager();
    VHRecvManager(const VHRecvManager&) = delete; // deleted on purpose: the log hook points at it
    VHRecvManager& operator=(const VHRecvManager&) = delete;

    void Init();

    /// How one dispatch went.
    enum class Dispatch {
        Handled,       ///< the handler ran (a slot may have been empty)
        UnknownPid,    ///< no handler for the reply id: dropped
        ReadFailed,    ///< the envelope or its record did not read
        MissingRecord, ///< RDATA was absent or null where the handler needs it
    };

    /// Dispatches one verified reply by its id. `error` receives why a read failed.
    Dispatch RecvDataProcess(int nPindex, const WireJson& json, std::string* error = nullptr);
    Dispatch RecvDataProcess(int nPindex, std::string_view strJson, std::string* error = nullptr);

    /// Adds the handler of one request's reply to the reply table (defined in
    /// net/VHReplyTable.h, with RegisterAll).
    template <class Body, class Reply, class Slots>
    void Register(const VHRequest<Body, Reply, Slots>& request);
    /// Adds the handlers of every request of a tuple of descriptions.
    template <class... Requests>
    void RegisterAll(const std::tuple<Requests...>& requests);

    // Server errors.
    void HandlingError(const VHProtocolError& error);
    void HandlingErrorLevel(const VHProtocolError& error);
    void VHErrorThereisNoUser(const VHProtocolError& error);
    void VHErrorDuplicatedOpenBox(const VHProtocolError& error);
    void VHErrorNullRewardOpenBox(const VHProtocolError& error);

    /// The hook on the engine's log: errors, assertions and exceptions become
    /// client log lines (the message, a newline and the stack text).
    void HandleLog(const std::string& logString, const std::string& stackTrace, platform::LogType type);
    /// Registers HandleLog on the engine's log once per process run.
    void RegisterLogHook();

    /// The title screen's status label, set by the title scene while it is shown.
    static std::function<void(const std::string&)> lb_logoscene_message;
    static void SetUI_logoscene_message(const std::string& strMessage);

    CallbackSlot<VHProtocolError> callback_error_there_is_no_user;
    CallbackSlot<VHProtocolError> callback_error_duplicated_open_box;

    /// Applies the relic rows of the reply to the first portrait's equip request
    /// (stored in `callback_relic_set_relic` by the relic bookkeeping at the end of
    /// the account load).
    static void Callback_equip_portrait(const T_WEB_RELIC_SET_RELIC& record);

    /// Past dungeon-ranking rows from the account-load chain.
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;

private:
    using Handler = std::function<Dispatch(const WireJson&)>;
    std::unordered_map<int, Handler> handlers_;
    int logHookId_ = 0;
    bool inLogHook_ = false; ///< a line posted by the hook may itself log
};
