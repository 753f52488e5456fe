#pragma once
// The reply envelope every game-server reply shares, and the per-reply envelope
// whose one member RDATA holds that reply's record. One reply JSON is read
// twice: once as VHBaseProtocol (the checks and the dispatch by PID) and once as
// the envelope of its PID; each reading takes only the members it declares.

#include "wire/WireRecord.h"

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
VH_WIRE_DECLARE(VHProtocolError)

/// One server message of a reply; only the first of a reply is shown.
struct VHServerMessage {
    std::string message;
};
VH_WIRE_DECLARE(VHServerMessage)

struct VHBaseProtocol {
    int PID = -1;                ///< reply id: selects the handler
    int RCODE = -1;              ///< 0 is success; anything else, absence included, is a server error
    std::string REFRESH_SESSION; ///< a new session text; empty leaves the session as it is
    std::optional<VHProtocolError> ERROR;
    std::optional<std::vector<VHServerMessage>> SM;
};
VH_WIRE_DECLARE(VHBaseProtocol)

/// The record member RDATA of a reply envelope; null when it is absent or JSON
/// null. Throws wire::ReadError when the envelope is not an object.
[[nodiscard]] const WireJson* EnvelopeRecord(const WireJson& envelope);
/// Reads a reply record that is a plain number (the developer test reply).
void ReadReplyValue(const WireJson& json, int& value);
/// Reads the record RDATA of a reply envelope with `read` (into `record`); false when the envelope
/// has none. A read error comes back as wire::ReadError with "RDATA: " before its text. The
/// reply-table entries of every record type share it; only `read` knows the type.
bool ReadEnvelopeRecord(const WireJson& envelope, void* record, void (*read)(const WireJson& rdata, void* record));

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
