/*
 * Defines the codecs of the shared reply members and takes RDATA out of an envelope for the reply
 * table, which passes in a type-erased record and the function that knows its type.
 */
#include "net/VHBaseProtocol.h"

#include "net/VHRequest.h"
#include "wire/Wire.h"

VH_WIRE_RECORD(VHProtocolError, error_index, error_level, error_message_kr, error_message_en,
               error_message_cn)

VH_WIRE_RECORD(VHServerMessage, message)

VH_WIRE_RECORD(VHBaseProtocol, PID, RCODE, REFRESH_SESSION, ERROR, SM)

VH_WIRE_EMPTY_CODEC(NoReply)

const WireJson* EnvelopeRecord(const WireJson& envelope) {
    if (!envelope.is_object()) wire::detail::Fail(envelope, "an object");
    auto it = envelope.find("RDATA");
    if (it == envelope.end() || it->is_null()) return nullptr;
    return &*it;
}

void ReadReplyValue(const WireJson& json, int& value) {
    wire::ReadValue(json, value);
}

bool ReadEnvelopeRecord(const WireJson& envelope, void* record, void (*read)(const WireJson& rdata, void* record)) {
    const WireJson* rdata = EnvelopeRecord(envelope);
    if (!rdata) return false;
    try {
        // `record` must point to the type `read` expects; the void pointer hides a mismatch from
        // the compiler.
        read(*rdata, record);
    } catch (const wire::ReadError& e) {
        throw wire::ReadError(std::string("RDATA: ") + e.what());
    }
    return true;
}
