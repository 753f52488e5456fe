#pragma once
// Area VHApi: the client log line.

#include "net/VHRequest.h"


struct VHApiInsertClientLogBody {
    std::string error_category = "~";
    std::string error_version;
    std::string error_key;
    std::string error_message;
};
VH_WIRE_FIELDS(VHApiInsertClientLogBody, error_category, error_version, error_key, error_message)

namespace VHRequests {
/// Posted without the overlay, without "version" and "session_id"; its reply is never examined.
inline constexpr VHRequest<VHApiInsertClientLogBody, NoReply> ApiInsertClientLog{
    .path = "VHApi/InsertClientLog", .pid = 0, .overlay = false, .lead = BodyLead::None};
} // namespace VHRequests

/// Sender methods of the area (VHSendManager derives from it).
struct VHApiSenders {
    void VHApiInsertClientLog(const std::string& strMessage);
};
