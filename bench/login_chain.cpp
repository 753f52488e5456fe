// Wall time of one whole login and account load on loopback: the server
// information, the list and the notice, the login, every account link, the side
// requests and the end of the load, for the fixture account of the local server
// (target: under 30 ms). The frame loop is the benchmark's own: it polls the
// sender between waits for socket activity, as the game's frames would.
#include "DevServer.h"
#include "net/LoginChain.h"
#include "net/VHSendManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "state/GX.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMaxPolls = 4000;

void LoginChain(benchmark::State& state) {
    devserver::DevServer server{devserver::Options{}};
    if (!server.Start()) {
        state.SkipWithError("the local server does not bind");
        return;
    }
    auto settings = platform::DeploymentSettings::Instance();
    settings.Set("server_info_url", server.BaseUrl());
    platform::DeploymentSettings::Override(settings);
    GX::gd->strClientVersion = "1.0.0";

    auto& sender = VHSendManager::Instance();
    auto& http = platform::HttpClient::Instance();
    auto& chain = VHLoginChain::Instance();
    VHLoginChain::Callbacks callbacks;
    callbacks.onServerList = [&] { chain.ConnectServer(); };
    int links = 0;
    for (auto _ : state) {
        GX::gd->bReceivedAllInfo = false;
        server.ClearReceived();
        chain.Start(callbacks);
        for (int i = 0; i < kMaxPolls && (chain.IsRunning() || http.Pending() > 0); ++i) {
            sender.Update(0.0f);
            if (chain.IsRunning() || http.Pending() > 0) http.Wait(5);
        }
        if (chain.GetState() != VHLoginChain::State::Done || !GX::gd->bReceivedAllInfo) {
            state.SkipWithError("the load did not end");
            break;
        }
        links = static_cast<int>(server.Received().size());
    }
    state.counters["requests"] = links;
    VHLoginChain::ResetInstance();
    http.SetTransport(nullptr);
    server.Stop();
    platform::DeploymentSettings::Reset();
}
BENCHMARK(LoginChain)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
