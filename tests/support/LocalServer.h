#pragma once
// Points the client at a local game server (include only from tests that link the server).

#include "DevServer.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"

#include <functional>

namespace testing_support {

/// Overrides the deployment settings so the client's connection probe, and with
/// `serverInfo` also its server-information addresses, reach `server`.
inline void PointClientAt(const devserver::DevServer& server, bool serverInfo = false) {
    auto settings = platform::DeploymentSettings::Instance();
    if (serverInfo) {
        settings.Set("server_info_url", server.BaseUrl());
        settings.Set("server_info_url_global", server.BaseUrl());
    }
    settings.Set("probe_url", server.ProbeUrl());
    platform::DeploymentSettings::Override(settings);
}

/// Runs frames until `done` holds (at most 400), waiting up to 10 ms for the sockets
/// between frames so the server's replies arrive.
inline bool FramesUntil(engine::Engine& engine, const std::function<bool()>& done) {
    auto& http = platform::HttpClient::Instance();
    for (int i = 0; i < 400; ++i) {
        engine.Frame();
        if (done()) return true;
        http.Wait(10);
    }
    return false;
}

} // namespace testing_support
