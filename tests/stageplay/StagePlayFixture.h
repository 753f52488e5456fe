#pragma once
// The client against the local game server on loopback, on the virtual clock: a new
// player's way from boot through the lobby and the zone picker into the stage, after
// which the battle runs on its own. The fixture keeps every progress line with the
// game time it was said at, and what the stage counted at the moment each zone clear
// report went out, to hold against what the server received.

#include "DevServer.h"
#include "app/AppFixture.h"
#include "battle/Rsc.h"
#include "battle/GameManager.h"
#include "client/ClientScript.h"
#include "client/StageReport.h"
#include "client/StageScene.h"
#include "data/ReadOnly.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "state/RelicManager.h"
#include "state/PStageClear.h"
#include "support/LocalServer.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace stageplay {

/// What the stage held when a zone clear report went out.
struct ClearSnapshot {
    std::string zone;
    std::int64_t gold = 0, exp = 0, oracle = 0; ///< the stage counters
    std::int64_t clientExp = 0;                 ///< the experience snapshot of the last clear reply
    std::int64_t bossGold = 0, bossExp = 0;     ///< the zone's boss pay through the stage's bonuses
};

/// Passes every request to the real transport; a zone clear report is noted first.
class SnoopingTransport : public platform::HttpTransport {
public:
    SnoopingTransport(engine::Engine& engine, std::vector<ClearSnapshot>& clears)
        : engine_(engine), clears_(clears), inner_(platform::MakeCurlTransport()) {}
    void Start(const platform::HttpRequestPtr& request) override {
        if (request->url.ends_with("VHZone/ClearZone")) Note();
        inner_->Start(request);
    }
    void Poll() override { inner_->Poll(); }
    void Wait(int timeoutMs) override { inner_->Wait(timeoutMs); }
    [[nodiscard]] std::size_t Pending() const override { return inner_->Pending(); }

private:
    void Note() {
        ClearSnapshot s;
        s.zone = GX::pd->current_zone_id;
        if (const PStageClear* counters = GX::pd->pStageClear.get()) {
            s.gold = counters->gold;
            s.exp = counters->addheroexp;
            s.oracle = counters->oracle;
            s.clientExp = counters->client_exp;
        }
        const GameManager* gm = engine_.FindComponent<GameManager>();
        if (const ZoneRewardDB* reward = GX::gd->GetZoneRewardDB(s.zone); gm && reward) {
            s.bossGold = gm->GetGoldCalc(reward->boss_gold);
            s.bossExp = gm->GetExpCalc(reward->boss_exp);
        }
        clears_.push_back(s);
    }
    engine::Engine& engine_;
    std::vector<ClearSnapshot>& clears_;
    std::unique_ptr<platform::HttpTransport> inner_;
};

struct Said {
    double at = 0; ///< game time of the frame
    std::string line;
};

/// The client of the app tests, talking to the game server, with the stage installed.
class StagePlayTest : public AppFixture {
protected:
    StagePlayTest() {
        TitleConnection::Install(nullptr); // the game server protocol
        ResetBattleHolders();
        app::ProgressSink() = [this](const std::string& line) {
            said.push_back({engine.GetTime().Now(), line});
        };
        platform::HttpClient::Instance().SetTransport(std::make_unique<SnoopingTransport>(engine, clears));
        client::InstallStage(engine);
    }
    ~StagePlayTest() override {
        runner.reset();
        report.reset();
        // The client's connections go first, so the server stops without waiting them out.
        platform::HttpClient::Instance().SetTransport(nullptr);
        if (server) server->Stop();
        platform::DeploymentSettings::Reset();
        ResetBattleHolders();
    }

    /// The battle's process-wide holders, besides the client's.
    static void ResetBattleHolders() {
        RelicManager::ResetInstance();
        ReadOnly::ResetInstance();
        PTestManager::ResetInstance();
        Rsc::RemoveAll();
    }

    /// Starts the server on the shipped account, changed by `edit` when given (its
    /// fixtures then live in a folder of the test's own).
    void StartServer(const std::function<void(nlohmann::ordered_json& account)>& edit = nullptr) {
        devserver::Options options;
        if (edit) {
            const std::string shipped = std::string(VH_SOURCE_DIR) + "/tools/devserver/fixtures/";
            std::ifstream routes(shipped + "routes.json"), in(shipped + "account.json");
            auto account = nlohmann::ordered_json::parse(in);
            edit(account);
            fixtures.Write("routes.json", std::string(std::istreambuf_iterator<char>(routes), {}));
            fixtures.Write("account.json", account.dump());
            options.fixtures = fixtures.Path().string();
        }
        server = std::make_unique<devserver::DevServer>(options);
        serverClock = testing_support::ServeOnVirtualClock(engine, *server);
        ASSERT_TRUE(server->Start());
        testing_support::PointClientAt(*server, true);
    }

    /// Boots and plays the new player's way until the stage scene runs.
    void EnterStage() {
        report = std::make_unique<client::StageReport>(engine);
        runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
        engine.GetScenes().Load("LogoScene");
        const std::string_view script = client::NewPlayerScript();
        Play(script.substr(0, script.find("said clear 1")));
    }

    /// Plays more of a script on the same runner (a `said` sees every line since the start).
    void Play(std::string_view script) {
        const bool passed = runner->Run(client::ParseScript(script));
        ASSERT_TRUE(passed) << runner->Failure();
    }

    /// The first line said at or after `from` that starts with `prefix`.
    [[nodiscard]] const Said* Find(const std::string& prefix, double from = 0) const {
        for (const Said& s : said)
            if (s.at >= from && s.line.rfind(prefix, 0) == 0) return &s;
        return nullptr;
    }

    /// The requests the server received on a path, as sent.
    [[nodiscard]] std::vector<nlohmann::json> Received(const std::string& path) const {
        std::vector<nlohmann::json> out;
        for (const auto& r : server->Received())
            if (r.path == path) out.push_back(nlohmann::json::parse(r.json));
        return out;
    }

    std::vector<Said> said;
    std::vector<ClearSnapshot> clears;
    testing_support::TempDir fixtures{"vh-stageplay"};
    std::unique_ptr<devserver::DevServer> server;
    engine::Connection serverClock;
    std::unique_ptr<client::StageReport> report;
    std::unique_ptr<client::ScriptRunner> runner;
};

/// A whole number sent as a number or as decimal text.
inline std::int64_t Whole(const nlohmann::json& body, const char* key) {
    const auto& v = body.at(key);
    return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<std::int64_t>();
}

} // namespace stageplay
