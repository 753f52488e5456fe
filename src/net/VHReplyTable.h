#pragma once
// The entries of the dispatcher's reply table: each reads its reply's envelope and
// hands the record to the request's handler or slot. Included by the units that
// register an area's replies. An entry reads the envelope's record with the
// record's own codec, so these units need no JSON library.

#include "net/VHRecvManager.h"

#include <tuple>
#include <type_traits>
#include <utility>

template <class... Requests>
void VHRecvManager::RegisterAll(const std::tuple<Requests...>& requests) {
    std::apply([this](const auto&... r) { (this->Register(r), ...); }, requests);
}

namespace vh_reply_table {
/// Reads a reply record of one type; the part of an entry ReadEnvelopeRecord cannot do.
template <class Reply>
void ReadRecordOf(const WireJson& rdata, void* record) {
    if constexpr (wire::CodecRecord<Reply>)
        ReadWire(rdata, *static_cast<Reply*>(record));
    else
        ReadReplyValue(rdata, *static_cast<Reply*>(record));
}
} // namespace vh_reply_table

template <class Body, class Reply, class Slots>
void VHRecvManager::Register(const VHRequest<Body, Reply, Slots>& request) {
    if (request.pid == 0) return; // a reply that is never examined
    handlers_[request.pid] = [self = this, request](const WireJson& json) {
        (void)self; // unused by requests whose replies go to no slot
        if constexpr (std::is_same_v<Reply, WireJson>) {
            // A reply not read as an envelope: its handler takes the whole text.
            if (request.handler) request.handler(json);
            return Dispatch::Handled;
        } else {
            Reply record{};
            // A record without members is never read, so its absence is no failure.
            if (!ReadEnvelopeRecord(json, &record, &vh_reply_table::ReadRecordOf<Reply>) && !std::is_empty_v<Reply>)
                return Dispatch::MissingRecord;
            if (request.handler) {
                request.handler(record);
            } else if constexpr (!std::is_same_v<Slots, NoSlots>) {
                if (request.slot) (static_cast<Slots&>(*self).*request.slot).Invoke(record);
            }
            return Dispatch::Handled;
        }
    };
}
