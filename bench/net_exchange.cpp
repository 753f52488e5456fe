// Cost of one exchange on loopback, in one run:
// - PlainRoundTrip: a form POST of the same size to the local server and a reply
//   of the same size, without the protocol (the baseline);
// - ProtocolExchange: the same through the client's protocol: build the request,
//   encipher, post, receive, decipher, read the envelope and the record, and call
//   the screen's callback (the local server deciphers and enciphers too);
// - ClientProtocolCpu: the client's protocol work alone, without the network;
// - ServerProtocolWork: the local server's share of an exchange (decipher, check,
//   build the reply, encipher), which the real time of ProtocolExchange includes.
// The client's overhead is ProtocolExchange - PlainRoundTrip - ServerProtocolWork
// in real time (target: at most 100 µs per exchange); the CPU columns, which count
// the benchmark's own thread only, show the client's share directly. Every loop is bounded by the benchmark's
// iterations and each wait by a poll limit.
#include "DevServer.h"
#include "net/NetServices.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "net/VHSendRequest.h"
#include "platform/HttpClient.h"
#include "state/GX.h"
#include "wire/Wire.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kMaxPolls = 2000;

struct Loopback {
    Loopback() {
        // The client is made first so that it is destroyed after this holder, whose end uses it.
        (void)platform::HttpClient::Instance();
        server.SetRotateSession(false);
        server.Start();
        GX::pd->SetServerURL(server.BaseUrl());
        GX::gd->strClientVersion = "1.0.0";
        GX::pd->strRefreshSession = server.IssueSession();
    }
    ~Loopback() {
        platform::HttpClient::Instance().SetTransport(nullptr);
        server.Stop();
    }
    devserver::DevServer server{devserver::Options{}};
};

Loopback& Server() {
    static Loopback loopback;
    return loopback;
}

void WaitDone(const platform::HttpRequestPtr& r) {
    auto& http = platform::HttpClient::Instance();
    for (int i = 0; i < kMaxPolls && !r->done; ++i) {
        http.Poll();
        if (!r->done) http.Wait(5);
    }
}

void PlainRoundTrip(benchmark::State& state) {
    auto& loopback = Server();
    // A body of the protocol's size: the enciphered lock request.
    const std::string form =
        "vhsm=" +
        platform::HttpClient::UrlEncode(loopback.server.Encipher(
            R"({"version":"1.0.0","session_id":"S1-0123456789abcdef","item_uid":50000000001,"lock_flag":1})"));
    // A reply of the protocol's reply size.
    const std::size_t replyBytes =
        loopback.server
            .Handle("VHItem/LockItem", loopback.server.Encipher(R"({"version":"1.0.0","session_id":")" +
                                                                loopback.server.Session() +
                                                                R"(","item_uid":50000000001,"lock_flag":1})"))
            .body.size();
    const std::string url = loopback.server.BaseUrl() + "_dev/plain?bytes=" + std::to_string(replyBytes);
    for (auto _ : state) {
        auto r = platform::HttpClient::Instance().PostForm(url, form);
        WaitDone(r);
        if (r->error) state.SkipWithError(r->errorText.c_str());
        benchmark::DoNotOptimize(r->text);
    }
}
BENCHMARK(PlainRoundTrip)->UseRealTime();

void ProtocolExchange(benchmark::State& state) {
    Server();
    auto& sender = VHSendManager::Instance();
    auto& recv = VHRecvManager::Instance();
    int received = 0;
    recv.callback_item_lock_item.Set([&](const T_WEB_ITEM_LOCK_ITEM& r) { received += r.item_uid != 0; });
    auto& http = platform::HttpClient::Instance();
    for (auto _ : state) {
        const int before = received;
        sender.VHItemLockItem(50000000001, 1);
        for (int i = 0; i < kMaxPolls && received == before && !sender.ListWWW().empty(); ++i) {
            sender.Update(0.0f);
            if (received == before) http.Wait(5);
        }
        if (received == before) state.SkipWithError("no reply");
    }
    recv.callback_item_lock_item.Clear();
}
BENCHMARK(ProtocolExchange)->UseRealTime();

void ClientProtocolCpu(benchmark::State& state) {
    auto& loopback = Server();
    const std::string reply =
        loopback.server
            .Handle("VHItem/LockItem", loopback.server.Encipher(R"({"version":"1.0.0","session_id":")" +
                                                                loopback.server.Session() +
                                                                R"(","item_uid":50000000001,"lock_flag":1})"))
            .body;
    for (auto _ : state) {
        auto command =
            BuildCommand(VHRequests::ItemLockItem, {50000000001, 1},
                         RequestContext{loopback.server.BaseUrl(), "1.0.0", "S1-0123456789abcdef"});
        auto form = "vhsm=" + platform::HttpClient::UrlEncode(net::Encipher(command->BodyText()));
        benchmark::DoNotOptimize(form);
        auto json = WireJson::parse(net::Decipher(reply));
        auto envelope = wire::Read<VHBaseProtocol>(json);
        auto record = wire::Read<WebItemLockItem>(json);
        benchmark::DoNotOptimize(envelope);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(ClientProtocolCpu);

void ServerProtocolWork(benchmark::State& state) {
    auto& loopback = Server();
    const std::string request =
        loopback.server.Encipher(R"({"version":"1.0.0","session_id":")" + loopback.server.Session() +
                                 R"(","item_uid":50000000001,"lock_flag":1})");
    for (auto _ : state)
        benchmark::DoNotOptimize(loopback.server.Handle("VHItem/LockItem", request));
}
BENCHMARK(ServerProtocolWork);

} // namespace

BENCHMARK_MAIN();
