#pragma once
// Small JSON edits the local server's areas make in many places, compiled once (in
// DevServer.cpp) instead of inlined at every call: each inlined `object["key"] = value`,
// `{{"key", value}, ...}` object or one-element array costs the compiler a member lookup,
// temporaries, an insertion and a move.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <utility>

namespace devserver {

/// object[key] = value.
void SetMember(nlohmann::ordered_json& object, const char* key, nlohmann::ordered_json value);
/// An object of the members in order, as the JSON library's `{{"key", value}, ...}` builds it: a
/// repeated key keeps its first value.
[[nodiscard]] nlohmann::ordered_json ObjectOf(
    std::initializer_list<std::pair<const char*, nlohmann::ordered_json>> members);
/// A one-element array: nlohmann::ordered_json::array({value}).
[[nodiscard]] nlohmann::ordered_json ArrayOf(nlohmann::ordered_json value);
/// Room in an account object for the members one request may add. The object keeps its
/// members in one vector, so adding a member to a full one moves every record, and a handler
/// that holds a reference into the account while a helper adds a member would be left with a
/// dangling one.
void MakeRoom(nlohmann::ordered_json& account);
/// A copy of an account that a request changes, with that room made.
[[nodiscard]] nlohmann::ordered_json EditableCopy(const nlohmann::ordered_json& account);

} // namespace devserver
