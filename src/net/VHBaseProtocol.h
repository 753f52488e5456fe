#pragma once
// The reply envelope every game-server reply shares, and the per-reply envelope
// whose one member RDATA holds that reply's record. One reply JSON is read
// twice: once as VHBaseProtocol (the checks and the dispatch by PID) and once as
// the envelope of its PID; each reading takes only the members it declares.

#include "wire/Wire.h"

#include <optional>
#include <string>
#include <vector>

/// The server error of a reply whose RCODE is not 0.
struct VHProtocolError {
    int error_index = 0;
    int error_level = 0; ///< a VHDEFINE::EWebErrorLevel value
    std::string error_message_kr;
    std::string error_message_en;
    std::string error_message_cn;
};
VH_WIRE_RECORD(VHProtocolError, error_index, error_level, error_message_kr, error_message_en,
               error_message_cn)

/// One server message of a reply; only the first of a reply is shown.
struct VHServerMessage {
    std::string message;
};
VH_WIRE_RECORD(VHServerMessage, message)

struct VHBaseProtocol {
    int PID = -1;                ///< reply id: selects the handler
    int RCODE = -1;              ///< 0 is success; anything else, absence included, is a server error
    std::string REFRESH_SESSION; ///< a new session text; empty leaves the session as it is
    std::optional<VHProtocolError> ERROR;
    std::optional<std::vector<VHServerMessage>> SM;
};
VH_WIRE_RECORD(VHBaseProtocol, PID, RCODE, REFRESH_SESSION, ERROR, SM)

/// The envelope of one reply type: `Web` + area + action names an alias of it.
template <class Record>
struct WebEnvelope {
    std::optional<Record> RDATA;
};
template <class Record, class Visitor>
inline void VisitWireFields(WebEnvelope<Record>& e, Visitor&& visit) {
    visit("RDATA", e.RDATA);
}
template <class Record, class Visitor>
inline void VisitWireFields(const WebEnvelope<Record>& e, Visitor&& visit) {
    visit("RDATA", e.RDATA);
}
