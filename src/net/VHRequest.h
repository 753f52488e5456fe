#pragma once
// The description of one request type, written once per request: its path, how
// its body starts, its own body fields (a wire record whose members are the body
// keys in order, their C++ types fixing the value kinds), the overlay flag, the
// reply id with the reply record, and where the reply goes (a callback slot of
// the dispatcher, or a handler of its own). The sender builds commands from it
// and the dispatcher derives its reply table from it; see docs/net.md.
//
// Each request area has one header holding the envelope names of its replies, the
// struct of its callback slots (the dispatcher derives from it), its request
// descriptions and the struct of its sender methods (the request sender derives
// from it); its reply records are in wire/<Area>Records.h. The command building
// is in net/VHSendRequest.h, the reply table's entries in net/VHReplyTable.h:
// only the units that send or register include them (and the JSON library).

#include "net/CallbackSlot.h"
#include "net/VHBaseProtocol.h"
#include "wire/WireRecord.h"

#include <optional>
#include <string>
#include <string_view>

/// The common keys a request body starts with.
enum class BodyLead {
    None,           ///< no common keys (the client log, the login that places "version" itself)
    Version,        ///< "version" only (server information, list and notice)
    VersionSession, ///< "version", then "session_id" (every request after login)
};

/// Where the request is posted.
enum class BaseAddress {
    Server,  ///< the held server information's server_url (every request but one)
    BuiltIn, ///< the built-in address of the server-information request
};

/// A body without fields of its own.
struct NoBody {};
VH_WIRE_EMPTY_RECORD(NoBody)

/// A reply that is never read.
struct NoReply {};
VH_WIRE_DECLARE(NoReply)

/// The slots holder of requests whose replies go to no slot.
struct NoSlots {};

template <class Body, class Reply, class Slots = NoSlots>
struct VHRequest {
    using BodyType = Body;
    using ReplyType = Reply;
    using Envelope = WebEnvelope<Reply>;
    using SlotsType = Slots;

    std::string_view path;
    int pid = 0; ///< the reply id; 0 for a request whose reply is never examined
    bool overlay = true;
    BodyLead lead = BodyLead::VersionSession;
    /// The slot the reply record goes to, when the reply has no handler of its own.
    CallbackSlot<Reply> Slots::*slot = nullptr;
    /// A handler of its own (the account-load chain), replacing the slot call.
    void (*handler)(const Reply&) = nullptr;
    /// A player waits on this exchange even without the overlay (chain links):
    /// a failed reply ends in the error popup instead of only a log line.
    bool waited = false;
    BaseAddress base = BaseAddress::Server;
};

/// The common keys' values at the moment a command is built.
struct RequestContext {
    std::string baseUrl;
    std::string version;
    std::optional<std::string> session; ///< null before the first session was received
};
