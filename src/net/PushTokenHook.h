#pragma once
// The push service's registration token, which travels with the login request.
// The client's start-up installs its source (app::InstallNetHooks); without one
// the token is empty.

#include <functional>
#include <string>

namespace net {

/// Replaces the source of the push registration token.
void SetPushTokenSource(std::function<std::string()> source);
/// The latest registration token; empty when no source is installed.
[[nodiscard]] std::string PushToken();

} // namespace net
