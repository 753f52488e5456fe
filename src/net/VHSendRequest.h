#pragma once
// Sending a described request: the command built from its description and body,
// and VHSendManager::Send. Included by the units that send (they write JSON).

#include "net/VHRequest.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "wire/Wire.h"

#include <memory>
#include <string>

template <class V>
void VHSendCommand::AddField(std::string_view key, const V& obj) {
    AddJson(key, wire::WriteValue(obj));
}

template <wire::Record Body>
void VHSendCommand::AddFields(const Body& body) {
    VisitWireFields(body, [this](const char* name, const auto& member) { this->AddField(name, member); });
}

/// Builds the command of one request: address, common keys, then the body's own
/// fields in declared order.
template <class Body, class Reply, class Slots>
[[nodiscard]] VHSendCommandPtr BuildCommand(const VHRequest<Body, Reply, Slots>& request, const Body& body,
                                            const RequestContext& context) {
    auto command = std::make_shared<VHSendCommand>();
    command->SetUrl(context.baseUrl + std::string(request.path));
    command->SetPath(request.path);
    if (request.lead != BodyLead::None) command->AddField("version", context.version);
    if (request.lead == BodyLead::VersionSession) command->AddField("session_id", context.session);
    command->AddFields(body);
    command->SetWaited(request.overlay || request.waited);
    return command;
}

template <class Body, class Reply, class Slots>
void VHSendManager::Send(const VHRequest<Body, Reply, Slots>& request, const Body& body) {
    SetWebEvent(BuildCommand(request, body, Context(request.base)), request.overlay);
}
