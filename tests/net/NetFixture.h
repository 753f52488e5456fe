#pragma once
// A client wired to an in-process local game server on a free port: the sender
// and dispatcher are fresh for each test, the server address and the probe
// address point at the local server, and frames are driven by hand.

#include "DevServer.h"
#include "net/NetServicesInterim.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"

#include <functional>
#include <gtest/gtest.h>

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        auto settings = platform::DeploymentSettings::Instance();
        settings.Set("probe_url", server.ProbeUrl());
        platform::DeploymentSettings::Override(settings);
        VHSendManager::ResetInstance();
        VHRecvManager::ResetInstance();
        VHSendManager::Instance().realClock = [this] { return realNow; };
        net::g_interim = {};
        net::g_interim.server = server.BaseUrl();
    }
    void TearDown() override {
        platform::HttpClient::Instance().SetTransport(nullptr);
        platform::NetworkReachability::Override(std::nullopt);
        server.Stop();
        VHSendManager::ResetInstance();
        VHRecvManager::ResetInstance();
        platform::DeploymentSettings::Reset();
    }

    /// Logs in: the server issues a session and the client holds it.
    std::string LogIn() {
        auto s = server.IssueSession();
        net::g_interim.session = s;
        return s;
    }

    /// Runs frames of `dt` scaled seconds until `done` holds (bounded).
    bool Frames(const std::function<bool()>& done, float dt = 0.0f) {
        auto& http = platform::HttpClient::Instance();
        for (int i = 0; i < 400; ++i) {
            VHSendManager::Instance().Update(dt);
            if (done()) return true;
            http.Wait(10);
        }
        return false;
    }
    /// Runs frames until nothing is pending any more: every exchange has ended.
    void Settle() {
        ASSERT_TRUE(Frames([] { return platform::HttpClient::Instance().Pending() == 0; }));
        VHSendManager::Instance().Update(0.0f);
    }

    [[nodiscard]] std::vector<devserver::Receipt> Received(const std::string& path) const {
        std::vector<devserver::Receipt> out;
        for (auto& r : server.Received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    [[nodiscard]] std::vector<std::string> ClientLogMessages() const {
        std::vector<std::string> out;
        for (auto& r : Received("VHApi/InsertClientLog"))
            out.push_back(nlohmann::json::parse(r.json).value("error_message", ""));
        return out;
    }

    // What the player sees.
    [[nodiscard]] const std::vector<net::InterimRecord::Popup>& Popups() const {
        return net::g_interim.popups;
    }
    [[nodiscard]] const std::vector<net::InterimRecord::Toast>& Toasts() const {
        return net::g_interim.toasts;
    }
    [[nodiscard]] bool OverlayShown() const { return net::g_interim.overlay; }
    [[nodiscard]] std::optional<std::string> HeldSession() const { return net::g_interim.session; }

    devserver::DevServer server{devserver::Options{}};
    double realNow = 1000.0;
};
