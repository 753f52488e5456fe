#pragma once
// The client against the local game server on loopback, on the virtual clock: a new
// player's way from boot through the lobby and the zone picker into the stage, after
// which the battle runs on its own. The fixture keeps every progress line with the
// game time it was said at, and what the stage counted at the moment each zone clear
// report went out, to hold against what the server received.

#include "DevServer.h"
#include "app/AppFixture.h"
#include "client/ClientScript.h"
#include "client/StageReport.h"
#include "client/StageScene.h"
#include "support/LocalServer.h"
#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stageplay {

/// The lobby's hero skill screen and the stage's skill buttons.
inline constexpr const char* kSkills = "MainScene/Popups/PopSkill/";
inline constexpr const char* kSkillBar = "GameScene/UIManager/Dynamic_Low_Panel/Bottom/Skills/";

/// What the stage held when a zone clear report went out.
struct ClearSnapshot {
    std::string zone;
    std::int64_t gold = 0, exp = 0, oracle = 0; ///< the stage counters
    std::int64_t clientExp = 0;                 ///< the experience snapshot of the last clear reply
    std::int64_t bossGold = 0, bossExp = 0;     ///< the zone's boss pay through the stage's bonuses
};

struct Said {
    double at = 0; ///< game time of the frame
    std::string line;
};

/// The client of the app tests, talking to the game server, with the stage installed.
class StagePlayTest : public AppFixture {
protected:
    StagePlayTest();
    ~StagePlayTest() override;

    /// The battle's process-wide holders, besides the client's.
    static void ResetBattleHolders();

    /// Starts the server on the shipped account (the veteran's with `options.veteran`),
    /// changed by `edit` when given (its fixtures then live in a folder of the test's own).
    void StartServer(const std::function<void(nlohmann::ordered_json& account)>& edit = nullptr,
                     devserver::Options options = {});

    /// Makes the report and the script runner and loads the logo scene.
    void Boot();

    /// Boots and plays the new player's way until the stage scene runs.
    void EnterStage();

    /// Boots and plays until the lobby shows with its door open.
    void ToTheLobby();

    /// Starts the server on a new account, without a hero, and boots: the whole script of
    /// the named road for it, its hero named in the lobby on the way.
    [[nodiscard]] std::string NewAccountRoad(std::string_view name);

    /// Plays more of a script on the same runner (a `said` sees every line since the start).
    void Play(std::string_view script);
    /// Plays on in short steps until `done` holds; false after `seconds`.
    bool PlayUntil(const std::function<bool()>& done, double seconds);
    /// In the stage: taps the HUD's dash button each time the stage's hero stands before a
    /// monster and is not dashing, then lets the dash's half second pass with `dashing` set,
    /// until `done` holds or `dashes` dashes have started; false when no monster came ahead.
    bool DashIntoMonsters(int dashes, const std::function<bool()>& done, bool& dashing);
    /// In the stage: whether the hero's skill in `slot` has cooled down and a living monster
    /// stands within `reach` of the hero along the field.
    [[nodiscard]] bool SkillReadyWithAMonsterWithin(int slot, float reach);
    /// On the equipment screen: taps the bag's cell of an item of that equipment id and its
    /// equip button (the class follows a weapon put on so).
    void WearFromTheBag(const std::string& equipId);
    /// On the equipment screen: taps the worn item's slot and returns the texts of the lit
    /// steps of its set card.
    [[nodiscard]] std::vector<std::string> LitSetStepsOfWorn(const std::string& equipId);

    /// The first line said at or after `from` that starts with `prefix`.
    [[nodiscard]] const Said* Find(const std::string& prefix, double from = 0) const;

    /// Checks every clear line said so far: it names `members` party members, the hero
    /// first, and each dealt damage in the stage.
    void ExpectEveryMemberDealtDamage(std::size_t members) const;

    /// The requests the server received on a path, as sent.
    [[nodiscard]] std::vector<nlohmann::json> Received(const std::string& path) const;
    /// How many progress lines said so far are exactly `line`.
    [[nodiscard]] std::size_t SaidCount(const std::string& line) const;
    /// The addresses the client opened: the server's community page once, or none.
    [[nodiscard]] std::vector<std::string> OpenedCommunity(bool opened) const;

    std::vector<Said> said;
    std::vector<ClearSnapshot> clears;
    testing_support::TempDir fixtures{"vh-stageplay"};
    std::unique_ptr<devserver::DevServer> server;
    engine::Connection serverClock;
    std::unique_ptr<client::StageReport> report;
    std::unique_ptr<client::ScriptRunner> runner;
};

/// The damage by party member a clear or defeat line names: "...; damage hero 85,350, F_001 15,210".
std::vector<std::pair<std::string, std::int64_t>> DamageNamed(const std::string& line);

/// The server's options for the veteran account.
devserver::Options Veteran();
/// The server's options for the hoarder: the veteran with its box storage over-full.
devserver::Options Hoarder();

/// The server's options for the beginner: a hero below level 5, the skills, the companions and
/// the guild still locked.
devserver::Options Beginner();

/// The server's options for the champion account: the veteran at level 45 with the tower
/// cleared, wearing the second and third sets.
devserver::Options Champion();

/// A server error reply of that level, code and message.
devserver::Fault Refusal(int level, int index, std::string message);

/// A whole number sent as a number or as decimal text.
std::int64_t Whole(const nlohmann::json& body, const char* key);

} // namespace stageplay
