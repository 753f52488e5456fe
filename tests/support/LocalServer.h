#pragma once
// Points the client at a local game server (include only from tests that link the server).

#include "DevServer.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace testing_support {

/// The server's options for the veteran's account: veteran.json over account.json, a player
/// who has reached the dungeons.
[[nodiscard]] inline devserver::Options VeteranOptions() {
    devserver::Options options;
    options.veteran = true;
    return options;
}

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

/// Sets `server` (before its Start) to tell the time on the engine's virtual clock, the
/// one the client's clock runs on: the wall clock's epoch seconds of now plus the
/// engine's real-time seconds, so ages and countdowns between the server's stamps and
/// the client's clock do not depend on how fast the machine runs the frames. The
/// serving thread reads a copy each frame leaves; the returned hook must outlive the
/// server's use.
[[nodiscard]] inline engine::Connection ServeOnVirtualClock(engine::Engine& engine, devserver::DevServer& server) {
    const auto epoch = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    auto now = std::make_shared<std::atomic<std::int64_t>>(
        epoch + static_cast<std::int64_t>(engine.GetTime().Realtime()));
    server.SetClock([now] { return now->load(); });
    return engine.AddFrameHook(engine::FramePhase::BeforeUpdate, [now, epoch, &engine] {
        now->store(epoch + static_cast<std::int64_t>(engine.GetTime().Realtime()));
    });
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
