/*
 * Connects a game client to a local server on the engine's virtual clock and drives it with text
 * scripts. The constructor routes progress lines into `said` and wraps the HTTP transport, so a
 * snapshot joins `clears` as a clear report leaves. A test calls `StartServer` first, then `Boot`
 * or a method that boots, because `Play` needs the runner made there. The helpers act by playing
 * short scripts and reading engine components in between. The checks afterwards compare `said`,
 * `clears` and the requests the server received.
 */
#include "StagePlayFixture.h"

#include <algorithm>
#include <cmath>

#include "app/AppLog.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "battle/Rsc.h"
#include "client/DungeonScripts.h"
#include "client/Roads.h"
#include "data/ReadOnly.h"
#include "data/ZoneTables.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "platform/SourceDir.h"
#include "rules/display/EquipSetSlot.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "state/EquipData.h"
#include "state/PStageClear.h"
#include "state/PTestManager.h"
#include "state/RelicManager.h"
#include "ui/PopAnimCtrl.h"
#include "support/JsonText.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <nlohmann/json.hpp>

namespace stageplay {
namespace {

/// Passes every request to the real transport; a zone clear report is noted first.
class SnoopingTransport : public platform::HttpTransport {
public:
    // Keeps references to the fixture's engine and `clears`, so it must not be used after either
    // is gone.
    SnoopingTransport(engine::Engine& engine, std::vector<ClearSnapshot>& clears)
        : engine_(engine), clears_(clears), inner_(platform::MakeCurlTransport()) {}
    void Start(const platform::HttpRequestPtr& request) override {
        // The snapshot comes before the request starts, while the counters still hold what the
        // report was built from. Matching the end of the URL leaves out the server's address.
        if (request->url.ends_with("VHZone/ClearZone")) Note();
        inner_->Start(request);
    }
    void Poll() override { inner_->Poll(); }
    void Wait(int timeoutMs) override { inner_->Wait(timeoutMs); }
    [[nodiscard]] std::size_t Pending() const override { return inner_->Pending(); }

private:
    // Adds one snapshot per report even when the counters, the stage or the reward row are absent;
    // those amounts then stay 0. The size of `clears` therefore equals the number of clear reports
    // started.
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
            // Uses the stage's own calculation, so a test can add this to the counted gold and
            // expect exactly the reported sum.
            s.bossGold = gm->GetGoldCalc(reward->boss_gold);
            s.bossExp = gm->GetExpCalc(reward->boss_exp);
        }
        clears_.push_back(s);
    }
    engine::Engine& engine_;
    std::vector<ClearSnapshot>& clears_;
    std::unique_ptr<platform::HttpTransport> inner_;
};

} // namespace

StagePlayTest::StagePlayTest() {
    TitleConnection::Install(nullptr); // the game server protocol
    ResetBattleHolders();
    // Each line is stamped with the game time at which it arrives, which lets tests measure gaps
    // such as the 2 s between a stage's beginning and its first wave.
    app::ProgressSink() = [this](const std::string& line) { said.push_back({engine.GetTime().Now(), line}); };
    platform::HttpClient::Instance().SetTransport(std::make_unique<SnoopingTransport>(engine, clears));
    client::InstallStage(engine);
}

StagePlayTest::~StagePlayTest() {
    runner.reset();
    report.reset();
    // The client's connections go first, so the server stops without waiting them out.
    platform::HttpClient::Instance().SetTransport(nullptr);
    if (server) server->Stop();
    platform::DeploymentSettings::Reset();
    ResetBattleHolders();
}

// Runs before and after each test, since these statics outlive a fixture and would carry one
// test's state into the next.
void StagePlayTest::ResetBattleHolders() {
    PopAnimCtrl::isAnimLock = false; // a popup tween a previous test left running holds every tap
    RelicManager::ResetInstance();
    ReadOnly::ResetInstance();
    PTestManager::ResetInstance();
    Rsc::RemoveAll();
}

// With `edit`, the shipped account is only read: the changed copy and its companion files go to
// the temporary folder, which replaces whatever `options.fixtures` held. Without it the options
// pass through untouched.
void StagePlayTest::StartServer(const std::function<void(nlohmann::ordered_json& account)>& edit,
                                devserver::Options options) {
    if (edit) {
        const std::string shipped = std::string(platform::SourceDir()) + "/tools/devserver/fixtures/";
        std::ifstream in(shipped + "account.json");
        auto account = testing_support::ParseOrderedJson(in);
        edit(account);
        // The other fixtures as they ship: the routes and the accounts laid over this one.
        for (const char* name : {"routes.json", "veteran.json", "champion.json", "hoarder.json"}) {
            std::ifstream file(shipped + name);
            fixtures.Write(name, std::string(std::istreambuf_iterator<char>(file), {}));
        }
        fixtures.Write("account.json", testing_support::DumpJson(account));
        options.fixtures = fixtures.Path().string();
    }
    server = std::make_unique<devserver::DevServer>(options);
    // The clock is tied to the server before it starts, and the client is pointed at it only once
    // the start has succeeded.
    serverClock = testing_support::ServeOnVirtualClock(engine, *server);
    ASSERT_TRUE(server->Start());
    testing_support::PointClientAt(*server, true);
}

// The report and runner exist before the first scene loads. Booting again replaces both.
void StagePlayTest::Boot() {
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
}

void StagePlayTest::EnterStage() {
    Boot();
    const std::string_view script = client::NewPlayerScript();
    // Cuts the script just before its wait for the first clear, leaving the stage running. If that
    // text were absent, `find` would give `npos` and the whole script would play.
    Play(script.substr(0, script.find("said clear 1")));
}

void StagePlayTest::ToTheLobby() {
    Boot();
    Play(client::ToTheLobbyScript());
}

// Returns the script without playing it. The server option and `choice.newHero` both describe an
// account without a hero and must agree. An unknown road gives a test failure and an empty string.
std::string StagePlayTest::NewAccountRoad(std::string_view name) {
    devserver::Options newAccount;
    newAccount.new_player = true;
    StartServer(nullptr, newAccount);
    Boot();
    client::RoadChoice choice;
    choice.newHero = true;
    std::optional<std::string> road = client::RoadScript(name, choice);
    EXPECT_TRUE(road) << name;
    return road.value_or(std::string());
}

// A failed script ends only this function; a caller that must not go on has to check
// `HasFatalFailure()` itself.
void StagePlayTest::Play(std::string_view script) {
    const bool passed = runner->Run(client::ParseScript(script));
    ASSERT_TRUE(passed) << runner->Failure();
}

// `seconds` adds up the waits asked for, not measured time: 1 s is about twenty steps. The last
// check after the loop catches a condition met during the final step, and with 0 s it is the only
// check.
bool StagePlayTest::PlayUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
        if (done()) return true;
        Play("wait 0.05\n");
    }
    return done();
}

// Also returns true when the taps run out before `dashes` is reached. With 3 dashes, at most 12
// taps are made.
bool StagePlayTest::DashIntoMonsters(int dashes, const std::function<bool()>& done, bool& dashing) {
    const UnitCamp* camp = engine.FindComponent<UnitCamp>();
    HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
    if (!hero) return false;
    const float reach = 1.5f;
    const auto monsterAhead = [&] { return hero->CheckCollisionOne(hero->GetShotPos(), reach, false) != nullptr; };
    // A tap while the dash button still fills starts none; those taps are bounded too.
    for (int dash = 0, taps = 0; dash < dashes && taps < 4 * dashes && !done(); ++taps) {
        // Waiting for the previous dash to end matters: `isDash` seen after the click then belongs
        // to this tap.
        if (!PlayUntil([&] { return !hero->isDash && monsterAhead(); }, 60)) return false;
        Play("click GameScene/UIManager/Dynamic_Low_Panel/Bottom/Dash\n");
        if (!hero->isDash) {
            Play("wait 0.5\n"); // the dash button still filling
            continue;
        }
        ++dash;
        // Raised only while the half second plays, so a frame hook sharing the flag can tell dash
        // frames from others.
        dashing = true;
        Play("wait 0.5\n");
        dashing = false;
    }
    return true;
}

// Measures along x only and on both sides of the hero; a monster exactly at `reach` does not
// count. `slot` is not range-checked.
bool StagePlayTest::SkillReadyWithAMonsterWithin(int slot, float reach) {
    const auto* hero = engine.FindComponent<HeroUnit>();
    if (!hero || hero->isDead || hero->elapsed_skill_cool_time[slot] < hero->skill_cool_time[slot]) return false;
    const float x = hero->GetTransform().Position().x;
    for (const BaseUnit* unit : engine.FindComponents<BaseUnit>())
        if (unit->unitType == E_UnitType::MONSTER && !unit->isDead &&
            std::abs(unit->GetTransform().Position().x - x) < reach)
            return true;
    return false;
}

void StagePlayTest::WearFromTheBag(const std::string& equipId) {
    std::string cell;
    // Cells that are not on show are passed over, and the object's name becomes part of the click
    // path below.
    for (const EquipItem* item : engine.FindComponents<EquipItem>())
        if (item->equipData && item->equipData->EquipId == equipId && item->Owner().ActiveInHierarchy())
            cell = item->Owner().Name();
    ASSERT_FALSE(cell.empty()) << "the bag shows " << equipId;
    Play("click MainScene/Popups/PopEquip/Equip/Grid/" + cell +
         "\nclick MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Equip\nwait 1\n");
}

std::vector<std::string> StagePlayTest::LitSetStepsOfWorn(const std::string& equipId) {
    std::string path;
    // Climbs from the slot to the root, putting each parent in front: `Slot` becomes `Panel/Slot`,
    // and so on up to the full path a click needs.
    for (const EquippedSlot_equip* slot : engine.FindComponents<EquippedSlot_equip>())
        if (slot->equipData && slot->equipData->EquipId == equipId && slot->Owner().ActiveInHierarchy())
            for (const engine::GameObject* at = &slot->Owner(); at; at = at->Parent())
                path = at->Name() + (path.empty() ? "" : "/") + path;
    if (path.empty()) {
        ADD_FAILURE() << "the equipment screen shows no worn " << equipId;
        return {};
    }
    // The set card's steps are read only after this tap and wait.
    Play("click " + path + "\nwait 1\n");
    std::vector<std::string> lit;
    for (const EquipSetSlot* step : engine.FindComponents<EquipSetSlot>())
        if (step->Owner().ActiveInHierarchy() && step->bActive && step->lb_desc.Get())
            lit.push_back(step->lb_desc.Get()->text);
    return lit;
}

// The pointer refers into `said`, so a line added by a later `Play` can invalidate it; look it up
// again afterwards. Punctuation in the prefix counts: `wave 1,` matches neither `wave 10,` nor
// `wave 1 down`.
const Said* StagePlayTest::Find(const std::string& prefix, double from) const {
    for (const Said& s : said)
        if (s.at >= from && s.line.rfind(prefix, 0) == 0) return &s;
    return nullptr;
}

void StagePlayTest::ExpectEveryMemberDealtDamage(std::size_t members) const {
    std::size_t lines = 0;
    for (const Said& s : said) {
        if (s.line.rfind("stage ", 0) != 0 || s.line.find(": clear ") == std::string::npos) continue;
        ++lines;
        const auto damage = DamageNamed(s.line);
        EXPECT_EQ(damage.size(), members) << s.line;
        if (!damage.empty()) {
            EXPECT_EQ(damage.front().first, "hero") << s.line;
        }
        for (const auto& [member, amount] : damage)
            EXPECT_GT(amount, 0) << member << " dealt nothing: " << s.line;
    }
    // Without this, a run that never cleared a stage would pass with nothing checked.
    EXPECT_GT(lines, 0u) << "no clear was said";
}

// Items are split at comma plus space, while thousands commas have no space after them. `; damage
// hero 85,350, F_001 15,210` gives hero 85350 and F_001 15210. A line without the damage part
// gives an empty list.
std::vector<std::pair<std::string, std::int64_t>> DamageNamed(const std::string& line) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    const auto at = line.find("; damage ");
    if (at == std::string::npos) return out;
    // 9 is the length of `; damage `.
    std::string rest = line.substr(at + 9);
    while (!rest.empty()) {
        const auto end = rest.find(", ");
        const std::string item = rest.substr(0, end);
        const auto space = item.find(' ');
        std::string digits;
        for (const char c : item.substr(space == std::string::npos ? item.size() : space + 1))
            if (c != ',') digits += c;
        // An item without an amount becomes -1, which fails a check for damage above 0 instead of
        // passing unnoticed.
        out.emplace_back(item.substr(0, space), digits.empty() ? -1 : std::stoll(digits));
        rest = end == std::string::npos ? std::string() : rest.substr(end + 2);
    }
    return out;
}

// The path must match exactly, and the server must have been started.
std::vector<nlohmann::json> StagePlayTest::Received(const std::string& path) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : server->Received())
        if (r.path == path) out.push_back(testing_support::ParseJson(r.json));
    return out;
}

std::size_t StagePlayTest::SaidCount(const std::string& line) const {
    return static_cast<std::size_t>(
        std::count_if(said.begin(), said.end(), [&](const Said& s) { return s.line == line; }));
}

// Builds the list to expect; it does not look at what the client opened.
std::vector<std::string> StagePlayTest::OpenedCommunity(bool opened) const {
    if (!opened) return {};
    return {server->BaseUrl() + "community"};
}

// `rcode` is the same for each refusal; callers vary only the level, index and message.
devserver::Fault Refusal(int level, int index, std::string message) {
    devserver::Fault fault;
    fault.rcode = 5;
    fault.error_level = level;
    fault.error_index = index;
    fault.error_message = std::move(message);
    return fault;
}

// The text "250" and the number 250 both give 250. A missing key or text that does not start with
// a number throws. Sums here can pass 32 bits, as with an account holding 9,000,000,000 gold.
std::int64_t Whole(const nlohmann::json& body, const char* key) {
    const auto& v = body.at(key);
    return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<std::int64_t>();
}

devserver::Options Veteran() { return testing_support::VeteranOptions(); }

// Like the two builders below, sets one flag on default options; a test may change other fields
// before handing them to `StartServer`.
devserver::Options Champion() {
    devserver::Options options;
    options.champion = true;
    return options;
}

devserver::Options Hoarder() {
    devserver::Options options;
    options.hoarder = true;
    return options;
}

devserver::Options Beginner() {
    devserver::Options options;
    options.beginner = true;
    return options;
}

} // namespace stageplay
