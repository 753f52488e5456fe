#pragma once
// The entries of the dispatcher's reply table: each reads its reply's envelope and
// hands the record to the request's handler or slot. Included by the units that
// register an area's replies. An entry reads the envelope's record with the
// record's own codec, so these units need no JSON library.

#include "net/VHRecvManager.h"

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

template <class... Requests>
void VHRecvManager::RegisterAll(const std::tuple<Requests...>& requests) {
    std::apply([this](const auto&... r) { (this->Register(r), ...); }, requests);
}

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
            std::optional<Reply> record;
            if (const WireJson* rdata = EnvelopeRecord(json)) {
                Reply value{};
                try {
                    if constexpr (wire::CodecRecord<Reply>)
                        ReadWire(*rdata, value);
                    else
                        ReadReplyValue(*rdata, value);
                } catch (const wire::ReadError& e) {
                    throw wire::ReadError(std::string("RDATA: ") + e.what());
                }
                record = std::move(value);
            }
            // A record without members is never read, so its absence is no failure.
            if (!record && !std::is_empty_v<Reply>) return Dispatch::MissingRecord;
            if (!record) record.emplace();
            if (request.handler) {
                request.handler(*record);
            } else if constexpr (!std::is_same_v<Slots, NoSlots>) {
                if (request.slot) (static_cast<Slots&>(*self).*request.slot).Invoke(*record);
            }
            return Dispatch::Handled;
        }
    };
}
