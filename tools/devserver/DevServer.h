#pragma once
// Local game server for tests and for running the client on one machine. It
// speaks the client's protocol: a POST whose form field "vhsm" holds the
// enciphered JSON request, answered by an enciphered JSON envelope. It binds
// 127.0.0.1 only, checks each request's common keys and session, answers from
// JSON fixture files, keeps the account's play progress (zones, dungeons, tower,
// gold, experience), rotates the session (keeping the last few good), records what it received, and can be
// told per path to misbehave (fault knobs) so tests reach every failure path.
//
// Requests are handled one at a time (one lock), so receipts and sessions follow
// the order in which requests arrive.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

/// How the server misbehaves on one path. Every knob is off by default.
struct Fault {
    std::optional<int> rcode; ///< answer with this RCODE (not 0: a server error)
    bool with_error = true;   ///< an error reply carries ERROR
    int error_index = -1;
    int error_level = 2;
    std::string error_message = "서버 오류가 발생했습니다.";
    std::string refresh_session;                 ///< REFRESH_SESSION of an error reply
    std::optional<int> http_status;              ///< answer with this HTTP status (500, ...)
    bool body_not_base64 = false;                ///< a reply body that is not Base64
    bool bad_json = false;                       ///< a valid cipher text over text that is not JSON
    bool no_rdata = false;                       ///< an envelope without RDATA
    std::optional<nlohmann::ordered_json> rdata; ///< RDATA in place of the route's (resolved like it)
    std::optional<int> pid;                      ///< answer with this PID instead of the route's
    std::vector<std::string> server_messages;    ///< SM of the reply
    bool hold = false;                           ///< keep the reply until ReleaseHeld (or Stop)
    bool drop_connection = false;                ///< cut the connection after the headers, unapplied
    bool close_before_reply = false;             ///< apply the request, then close before any byte
    /// The body cut after this many bytes, its whole length announced: a protocol reply, or a
    /// patch download (GET "patch/<version>/<platform>/<name>"), for which `http_status`
    /// answers with that status, and
    std::optional<std::size_t> cut_after;
    bool wrong_bytes = false;                       ///< a body that misses its manifest hash
    std::optional<nlohmann::ordered_json> manifest; ///< the manifest asset in place of the real one
};

/// One request as the server received it.
struct Receipt {
    std::string path;
    std::string json;              ///< the deciphered request text (empty when it did not decipher)
    std::vector<std::string> keys; ///< body keys in the order they were sent
    std::string violation;         ///< why the request broke the protocol, empty when sound
};

struct Options {
    int port = 0;               ///< 0 picks a free port
    std::string fixtures;       ///< folder of routes.json and account.json
    std::string levelTable;     ///< the hero level table (default: the game data's)
    bool rotate_session = true; ///< a new session with every successful reply
    bool new_player = false;    ///< the account starts without a hero: no name, no kingdom
    bool veteran =
        false; ///< the account is veteran.json over account.json: a player who reached the dungeons
    bool champion = false; ///< champion.json over the veteran's account: level 45, the tower cleared, every set worn
    bool hoarder = false; ///< the veteran's account with hoarder.json over it: its box storage over-full
    bool beginner = false; ///< beginner.json over the account: a hero below level 5, the skills still locked
    bool maintenance = false; ///< maintenance.json over the account: the service is down for maintenance
    bool outdated = false;    ///< outdated.json over the account: the client must update from the store
    /// Seeds the rolls that decide the enhancement tries no test scripted: one seed gives the
    /// same outcomes on every run and machine.
    std::uint64_t enhance_seed = 1;
};

class DevServer {
public:
    /// How many of the last issued sessions a request may carry. Requests the client sends
    /// side by side carry one session while each reply brings a new one, and the client
    /// keeps the session of the reply it handled last, which need not be the newest issued.
    static constexpr std::size_t kLiveSessions = 64;

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// Binds 127.0.0.1 and serves on a background thread; false when it cannot bind. A
    /// start after a `Stop` binds the port of the first start again.
    bool Start();
    void Stop();

    [[nodiscard]] int Port() const { return port_; }
    /// "http://127.0.0.1:<port>/": the base address requests are posted under.
    [[nodiscard]] std::string BaseUrl() const;
    /// The connectivity probe address, answering 204 unless told otherwise.
    [[nodiscard]] std::string ProbeUrl() const { return BaseUrl() + "generate_204"; }

    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();
    /// The outcomes of the next enhancement tries, in order ("SUCCESS", "FAIL", "DOWN",
    /// "DESTROY", "REPAIR"); a try past the list is rolled by its row's rates.
    void SetEnhanceOutcomes(std::vector<std::string> outcomes);
    /// The outcomes of the next enhancement transfers, in order ("SUCCESS", "DOWN",
    /// "FAIL"); a transfer past the list succeeds.
    void SetOdinPowerOutcomes(std::vector<std::string> outcomes);
    /// Probe answer: a status (204 by default), or std::nullopt to drop the connection.
    void SetProbeStatus(std::optional<int> status);
    void SetRotateSession(bool rotate);
    /// The epoch seconds the server tells the time with and stamps records by; empty (the
    /// default) reads the wall clock. Set before Start: the serving thread calls it. The
    /// fixtures' dates were written on the fixture day (kFixtureDay); the server serves each
    /// of them moved by the whole days from that day to its clock's day when the clock is set
    /// (or at construction, on the wall clock), so they keep their distance to now.
    void SetClock(std::function<std::int64_t()> clock);
    /// 2026-12-29 00:00:00 UTC: the day the fixtures' dates are written for.
    static constexpr std::int64_t kFixtureDay = 1798502400;
    /// Moves the absolute dates of `fixture` by `days`: members named as dates (…datetime,
    /// …date, …_time, …timestamp, …_end) holding epoch seconds or a "YYYY-MM-DD[ HH:MM:SS]"
    /// text of a plausible date (2020 to 2036); durations, counters and far-future sentinels
    /// stay.
    static void ShiftFixtureDates(nlohmann::ordered_json& fixture, std::int64_t days);
    [[nodiscard]] std::int64_t Now() const;
    /// Moves the server's clock on by `seconds` (a player who comes back later), on top of
    /// the clock it tells the time with; the fixtures' dates stay where they are, so the
    /// server's day boundaries pass: the daily resets, the passes' time left, the tower's
    /// free entries. Callable while serving.
    void MoveClock(std::int64_t seconds);
    /// Changes the account the replies show (lobby state: "new_mail_count",
    /// "tbl_global_guild_list", "tbl_global_guild_member_list", "tbl_server_message",
    /// "guild_request_user_count", "guild_last_chatting_index"; the patch version in
    /// "server_information"), under the server's lock.
    void UpdateAccount(const std::function<void(nlohmann::ordered_json& account)>& change);
    /// The patch version the server information announces.
    void SetPatchVersion(int version);
    /// Lets every held reply go, and those that arrive later, until the next hold is set.
    void ReleaseHeld();

    /// Issues a new session as a login would, and returns it.
    std::string IssueSession();
    /// Issues a session of another account of the guild fixtures (a second player).
    std::string IssueSessionFor(int userIndex);
    /// The guilds, members, requests, history and chat as the server keeps them.
    [[nodiscard]] nlohmann::ordered_json GuildWorld() const;
    /// Sets a field of the account's user record (goods, level) as a test arranges it.
    void SetUserValue(const std::string& key, nlohmann::ordered_json value);
    /// Off: the guild paths answer from their fixed routes (tests of the wire alone).
    void SetGuildState(bool on);
    /// Off: the box and random-box paths answer from their fixed routes (tests of the wire alone).
    void SetBoxState(bool on);
    /// Off: the PVP paths answer from their fixed routes (tests of the wire alone).
    void SetPvpState(bool on);
    /// Off: the equipment and costume paths answer from their fixed routes (tests of the wire alone).
    void SetEquipState(bool on);
    /// Off: the vehicle screen's paths answer from their fixed routes (tests of the wire alone).
    void SetVehicleState(bool on);
    /// Off: the companion screens' paths answer from their fixed routes (tests of the wire alone).
    void SetFriendState(bool on);
    /// Off: the profile and hero creation paths answer from their fixed routes (tests of the wire alone).
    void SetProfileState(bool on);
    /// Whether the companion sale, lock, rank-up, rebirth and reforge paths keep state (on by default).
    void SetFriendUpgradeState(bool on);
    /// Off: the expedition paths answer from their fixed routes (tests of the wire alone).
    void SetExpeditionState(bool on);
    /// Off: the costume paths answer from their fixed routes (tests of the wire alone).
    void SetAvatarState(bool on);
    [[nodiscard]] std::string Session() const;
    [[nodiscard]] std::vector<Receipt> Received() const;
    void ClearReceived();
    /// Changes the account the server keeps (the social fixture merged in first).
    void EditAccount(const std::function<void(nlohmann::ordered_json& account)>& edit);
    /// A copy of the account the server keeps.
    [[nodiscard]] nlohmann::ordered_json Account() const;

    /// Handles one request body of a path (the HTTP layer's work, callable directly).
    struct Reply {
        int status = 200;
        std::string body;
        bool drop = false;
        bool close = false;             ///< the body is computed (the request applied) but never sent
        std::optional<std::size_t> cut; ///< the body cut after this many bytes, its length announced
        bool hold = false;
    };
    /// Never throws: a handler's exception becomes an error envelope and a line on stderr.
    Reply Handle(const std::string& path, const std::string& formValue);

    /// Request checks of the protocol: empty when sound, else what is wrong.
    [[nodiscard]] static std::string CheckRequest(const std::string& path,
                                                  const std::vector<std::string>& keys,
                                                  const nlohmann::ordered_json& body,
                                                  const std::string& session);

    [[nodiscard]] std::string Encipher(const std::string& text) const;
    [[nodiscard]] std::optional<std::string> Decipher(const std::string& base64) const;

private:
    Reply HandleLocked(const std::string& path, const std::string& formValue, Receipt& receipt);
    nlohmann::ordered_json Resolve(const nlohmann::ordered_json& v,
                                   const nlohmann::ordered_json& request) const;
    std::string NewSessionLocked();
    /// The session a request is checked against: the one it carries while that is
    /// still live, else the newest.
    std::string ExpectedSessionLocked(const nlohmann::ordered_json& request) const;
    /// Whether the path is one of the play areas whose replies come from the account state.
    [[nodiscard]] static bool IsPlayPath(const std::string& path);
    /// Applies a play request to the account and fills its reply's record; the reason it
    /// was refused, empty when taken. In DevServerPlay.cpp.
    std::string PlayLocked(const std::string& path, const nlohmann::ordered_json& request,
                           nlohmann::ordered_json& rdata);
    /// Stores an uploaded relic row, charging a paid level; in DevServerRelic.cpp.
    std::string RelicLocked(const nlohmann::ordered_json& request, nlohmann::ordered_json& rdata);
    /// Gives the account a portrait or portrait edge at level 1 (kept worn when worn) and
    /// returns its relic row as stored; null when `rid` names no portrait or edge. In
    /// DevServerRelic.cpp.
    nlohmann::ordered_json GivePortraitLocked(const std::string& rid);
    /// The alchemy and collection requests (and the purchase of an alchemy-tab shop row);
    /// in DevServerRelicScreens.cpp.
    [[nodiscard]] static bool IsRelicScreenPath(const std::string& path);
    [[nodiscard]] static bool IsAlchemyShopPurchase(const std::string& path, const nlohmann::ordered_json& request);
    std::string RelicScreensLocked(const std::string& path, const nlohmann::ordered_json& request,
                                   nlohmann::ordered_json& rdata);
    std::string RewardCollectionLocked(nlohmann::ordered_json& account, const nlohmann::ordered_json& request,
                                       nlohmann::ordered_json& rdata);
    /// Whether the path is one of the social areas answered from the account, and their
    /// handler (refusal reason, empty when taken). In DevServerSocial.cpp.
    [[nodiscard]] static bool IsSocialPath(const std::string& path);
    [[nodiscard]] static bool IsPvpPath(const std::string& path);
    std::string PvpLocked(const std::string& path, const nlohmann::ordered_json& request,
                          nlohmann::ordered_json& rdata);
    /// The player's ranking row, with the results against the offered opponents.
    nlohmann::ordered_json PvpOwnRowLocked();
    /// The ranking row of another account; null when it has none.
    nlohmann::ordered_json PvpRowOfLocked(std::int64_t userIndex);
    std::string SocialLocked(const std::string& path, const nlohmann::ordered_json& request,
                             nlohmann::ordered_json& rdata);
    /// Merges the social fixture and the reward tables into the account, once.
    void LoadSocialLocked();
    /// At a login on a later day than the account's last attendance: the next day of its
    /// attendance group, with today's reward waiting and one more accumulated day.
    void NewAttendanceDayLocked();
    /// At every request: the account as it stands at the server's clock. The tower's free
    /// entries come back at its reset time; and
    /// once a day boundary (00:00 UTC) has passed since the last request, the day's counters
    /// start over: the passes' daily goods, the PVP list refreshes, wins and win reward, the
    /// daily purchase limits (the weekly ones on Monday, the monthly ones on the 1st) and
    /// every guild member's attendance. In DevServerDays.cpp.
    void TurnDayLocked();
    /// The boxes the offline reward grants, once: the account's "offline_reward_boxes" put
    /// into its box storage and listed in the reply's change bundle. In DevServerDays.cpp.
    void GrantOfflineBoxesLocked(nlohmann::ordered_json& rdata);
    /// At a login or a lobby refresh once the account's dungeon reset time has passed: the
    /// day's free dungeon entries back, no paid entry counted today, and the next reset at
    /// the coming 00:00 UTC. In DevServerDungeon.cpp.
    void NewDungeonDayLocked();
    /// At a login or a lobby refresh: once the account's tower season has ended, the next one
    /// runs and a player who climbed the tower is owed its standing's season reward. In
    /// DevServerDungeon.cpp.
    void EndTowerSeasonLocked();
    /// The tower season reward owed, paid once: the standing and the goods. In DevServerDungeon.cpp.
    std::string TowerSeasonRewardLocked(nlohmann::ordered_json& rdata);
    /// At a login: the account's bonus events recur weekly, so one whose end has passed ends
    /// at the same time of the first week still to come and the server keeps running it.
    void RollBonusEventsLocked();
    /// Whether the path is answered from the guild state; in DevServerGuild.cpp.
    [[nodiscard]] static bool IsGuildPath(const std::string& path);
    /// Applies a guild request of an account to the guild state and fills its reply's record;
    /// the reason it was refused, empty when taken. In DevServerGuild.cpp.
    std::string GuildLocked(const std::string& path, const nlohmann::ordered_json& request, int user,
                            nlohmann::ordered_json& rdata);
    void LoadGuildsLocked();
    /// The account a request acts for: its session's, else the fixture account's (0).
    [[nodiscard]] int SessionUserLocked(const nlohmann::ordered_json& request) const;
    /// The rename, the client-option update and account switching, as PlayLocked
    /// (the switching target is kept as "switched_to_login_id"). In DevServerOption.cpp.
    [[nodiscard]] static bool IsOptionPath(const std::string& path);
    std::string OptionLocked(const std::string& path, const nlohmann::ordered_json& request,
                             nlohmann::ordered_json& rdata);
    /// The companion sale, lock, rank-up, rebirth and reforge paths answered from the account,
    /// as PlayLocked. In DevServerFriendUpgrade.cpp.
    [[nodiscard]] static bool IsFriendUpgradePath(const std::string& path);
    std::string FriendUpgradeLocked(const std::string& path, const nlohmann::ordered_json& request,
                                    nlohmann::ordered_json& rdata);
    /// The equipment screen's requests (loadout, page, inventory pages, lock), as PlayLocked.
    /// In DevServerEquip.cpp.
    [[nodiscard]] static bool IsEquipPath(const std::string& path);
    std::string EquipLocked(const std::string& path, const nlohmann::ordered_json& request,
                            nlohmann::ordered_json& rdata);
    /// The item reforge paths (the start with its roll, the choice), as PlayLocked. In
    /// DevServerReforge.cpp.
    [[nodiscard]] static bool IsReforgePath(const std::string& path);
    std::string ReforgeLocked(const std::string& path, const nlohmann::ordered_json& request,
                              nlohmann::ordered_json& rdata);
    /// The enhancement paths (one try, a run to a target), as PlayLocked. In
    /// DevServerEnhance.cpp.
    [[nodiscard]] static bool IsEnhancePath(const std::string& path);
    std::string EnhanceLocked(const std::string& path, const nlohmann::ordered_json& request,
                              nlohmann::ordered_json& rdata);
    /// The enhancement transfer, as PlayLocked. In DevServerOdinPower.cpp.
    [[nodiscard]] static bool IsOdinPowerPath(const std::string& path);
    std::string OdinPowerLocked(const nlohmann::ordered_json& request, nlohmann::ordered_json& rdata);
    /// The jewel paths (set, remove, sell, make), as PlayLocked. In DevServerJewel.cpp.
    [[nodiscard]] static bool IsJewelPath(const std::string& path);
    std::string JewelLocked(const std::string& path, const nlohmann::ordered_json& request,
                            nlohmann::ordered_json& rdata);
    /// The companion screens' requests (party pages, companion inventory pages), as
    /// PlayLocked. In DevServerFriend.cpp.
    [[nodiscard]] static bool IsFriendPath(const std::string& path);
    std::string FriendLocked(const std::string& path, const nlohmann::ordered_json& request,
                             nlohmann::ordered_json& rdata);
    /// The hero screens' requests (skill unlocks, equipped skill lists), as PlayLocked. In
    /// DevServerHero.cpp.
    [[nodiscard]] static bool IsHeroPath(const std::string& path);
    std::string HeroLocked(const std::string& path, const nlohmann::ordered_json& request,
                           nlohmann::ordered_json& rdata);
    /// The vehicle screen's requests (purchase and rank-up, equip), as PlayLocked. In
    /// DevServerVehicle.cpp.
    [[nodiscard]] static bool IsVehiclePath(const std::string& path);
    std::string VehicleLocked(const std::string& path, const nlohmann::ordered_json& request,
                              nlohmann::ordered_json& rdata);
    /// The profile and hero creation requests (name, kingdom, nation, worn title), as
    /// PlayLocked. In DevServerProfile.cpp.
    [[nodiscard]] static bool IsProfilePath(const std::string& path);
    std::string ProfileLocked(const std::string& path, const nlohmann::ordered_json& request,
                              nlohmann::ordered_json& rdata);
    /// The shop requests answered from the account, as PlayLocked. In DevServerShop.cpp.
    [[nodiscard]] static bool IsShopPath(const std::string& path);
    std::string ShopLocked(const std::string& path, const nlohmann::ordered_json& request,
                           nlohmann::ordered_json& rdata);
    std::string ShopAnswer(const std::string& path, const nlohmann::ordered_json& request,
                           nlohmann::ordered_json& rdata);
    /// The box storage, break-down and random-box paths answered from the account, as
    /// PlayLocked. In DevServerBox.cpp.
    [[nodiscard]] static bool IsBoxPath(const std::string& path);
    std::string BoxLocked(const std::string& path, const nlohmann::ordered_json& request,
                          nlohmann::ordered_json& rdata);
    /// The expedition board's paths (board, refreshes, send, finish), as PlayLocked. In
    /// DevServerExpedition.cpp.
    [[nodiscard]] static bool IsExpeditionPath(const std::string& path);
    std::string ExpeditionLocked(const std::string& path, const nlohmann::ordered_json& request,
                                 nlohmann::ordered_json& rdata);
    /// The costume paths (loadout, shape transfer, magic options), as PlayLocked. In
    /// DevServerAvatar.cpp.
    [[nodiscard]] static bool IsAvatarPath(const std::string& path);
    std::string AvatarLocked(const std::string& path, const nlohmann::ordered_json& request,
                             nlohmann::ordered_json& rdata);
    /// Whether the lobby refresh or the guild chat poll, answered from the account.
    [[nodiscard]] static bool IsLobbyPath(const std::string& path);
    /// The reply record of a lobby path from the account and the route's record. In
    /// DevServerLobby.cpp, as are the patch downloads.
    nlohmann::ordered_json LobbyLocked(const std::string& path, const nlohmann::ordered_json& request,
                                       nlohmann::ordered_json rdata);
    /// A patch download: the status, the body and where the body is cut (none: whole).
    struct PatchFile {
        int status = 200;
        std::string body;
        std::optional<std::size_t> cut;
    };
    PatchFile PatchLocked(const std::string& path);
    /// The dungeon and tower screens' paths answered from the account. In DevServerDungeon.cpp.
    [[nodiscard]] static bool IsDungeonPath(const std::string& path);
    std::string DungeonLocked(const std::string& path, const nlohmann::ordered_json& request,
                              nlohmann::ordered_json& rdata);
    /// Every dungeon of the game's table open, on the schedule of `rdata`'s first open row.
    static void OpenEveryDungeon(nlohmann::ordered_json& rdata);
    /// Takes a dungeon or tower entry's free entry or price; the reason it was refused, empty
    /// when taken (`paid` tells which). In DevServerDungeon.cpp.
    std::string ChargeEntryLocked(const std::string& path, const nlohmann::ordered_json& request, bool& paid);
    /// Gives a cleared tower floor its reward text (each random equipment box an item, each
    /// random jewel box jewels of its level, money into the user record) and adds what it gave
    /// to the clear's change bundle; the reason it cannot be given, empty when given.
    std::string PayTowerReward(const std::string& rewardText, nlohmann::ordered_json& goods);
    void Record(Receipt receipt);
    static constexpr std::size_t kMaxReceipts = 4096; // long runs by hand stay bounded
    void WaitHeld();

    Options options_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false}; ///< the accept loop has returned
    int port_ = 0;

    nlohmann::ordered_json routes_;
    nlohmann::ordered_json account_;
    std::string key_, iv_;

    std::function<std::int64_t()> clock_;
    std::int64_t fixtureDays_ = 0; ///< the days the served fixture dates have been moved by
    std::atomic<std::int64_t> clockMoved_{0}; ///< seconds MoveClock has put on the clock

    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::optional<int> probeStatus_ = 204;
    std::vector<Receipt> received_;
    std::string session_;
    /// The account of each issued session; sessions absent here are the fixture account's.
    std::map<std::string, int> sessionUser_;
    nlohmann::ordered_json guilds_;        ///< the guild state (fixtures/guilds.json, then kept)
    nlohmann::ordered_json guildTables_;   ///< grade permissions and guild prices of the game data
    bool guildState_ = true;
    /// Sessions a request may still carry, oldest first (at most kLiveSessions).
    std::deque<std::string> liveSessions_;
    std::uint64_t sessionCounter_ = 0;
    std::int64_t boxCounter_ = 90000000000; ///< ids of the boxes the play areas add
    /// Hero level and the experience it needs, from the game's level table.
    std::vector<std::pair<std::int32_t, std::int64_t>> heroLevels_;
    /// The table files the patch bundles pack, by name (read on the first download).
    std::map<std::string, std::string> patchTables_;

    std::mutex holdMutex_;
    std::condition_variable holdCv_;
    bool holdOpen_ = false; ///< held replies go once released, until a new hold is set
    bool stopping_ = false;
    /// The error index an area gives its refusal (-1: the general one); read once.
    int refusedIndex_ = -1;
    bool boxState_ = true;
    bool pvpState_ = true;
    bool equipState_ = true;
    std::deque<std::string> enhanceOutcomes_; ///< scripted enhancement outcomes, next first
    std::uint64_t enhanceRolls_ = 0;          ///< the state of the enhancement rolls (Options::enhance_seed)
    std::deque<std::string> odinPowerOutcomes_; ///< scripted transfer outcomes, next first
    bool vehicleState_ = true;
    bool friendState_ = true;
    bool profileState_ = true;
    bool friendUpgradeState_ = true;
    bool expeditionState_ = true;
    std::uint64_t expeditionRolls_ = 0; ///< the success rolls made so far
    bool avatarState_ = true;
    std::uint64_t magicSeed_ = 0x35B; ///< the draws of unscripted magic rolls
};

} // namespace devserver
