/*
 * Runs a loopback HTTP server that answers enciphered client requests from JSON fixtures and from
 * account state kept in memory. A protocol POST goes to Handle, which holds mutex_ for the whole
 * request, and on to HandleLocked, which deciphers it, checks it, lets the areas for its path
 * change the account, and enciphers one reply envelope. Faults set per path bend that reply,
 * either in its content or in how the connection carries it. Held replies wait on holdMutex_ after
 * mutex_ is released, so other requests still get answers. Fixture dates are moved by whole days
 * to follow the server's clock.
 */
#include "DevServer.h"
#include "DevServerShopKit.h"
#include "RefusalSentences.h"
#include "JsonMembers.h"

#include "platform/Crypto.h"
#include "platform/DeploymentSettings.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"
#include "platform/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <httplib.h>
#include <initializer_list>
#include <iostream>
#include <netinet/in.h>
#include <sstream>
#include <string_view>
#include <sys/socket.h>
#include <utility>

namespace devserver {

// The edits of JsonMembers.h stay out of line even when a unity batch puts their callers in this
// translation unit: inlining them back at every call would undo the saving.
[[gnu::noinline]] void SetMember(nlohmann::ordered_json& object, const char* key, nlohmann::ordered_json value) {
    // An existing key keeps its place in the ordered object, and a new key goes to the end.
    object[key] = std::move(value);
}

[[gnu::noinline]] nlohmann::ordered_json ObjectOf(
    std::initializer_list<std::pair<const char*, nlohmann::ordered_json>> members) {
    // Starting from an explicit object makes an empty list give {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // The elements of an initializer list are const, so each value is copied. Of duplicate keys
    // the first wins: a=1 followed by a=2 leaves a at 1.
    for (const auto& [key, value] : members)
        if (!object.contains(key)) object[key] = value;
    return object;
}

[[gnu::noinline]] nlohmann::ordered_json ArrayOf(nlohmann::ordered_json value) {
    // Wraps the value even when it is an array itself: [1,2] becomes [[1,2]].
    return nlohmann::ordered_json::array({std::move(value)});
}

namespace {
constexpr std::size_t kSpareAccountMembers = 64; // more than the areas of one request add
} // namespace

// An ordered_json object stores its members in a vector, so adding one may move the others and
// leave references to them dangling. Reserving first keeps references taken afterwards valid for
// up to 64 new members: an account of 200 gets room for 264. The reserve itself may move members,
// so call it before taking references. It covers the top level only, not nested objects.
void MakeRoom(nlohmann::ordered_json& account) {
    if (account.is_object())
        account.get_ref<nlohmann::ordered_json::object_t&>().reserve(account.size() + kSpareAccountMembers);
}

// Copying does not promise to carry spare capacity over, so the copy needs its own reserve before
// anyone holds references into it.
nlohmann::ordered_json EditableCopy(const nlohmann::ordered_json& account) {
    nlohmann::ordered_json copy = account;
    MakeRoom(copy);
    return copy;
}

using Json = nlohmann::ordered_json;

namespace {

Json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    // A file that cannot be opened counts as an empty object, so overlays and tables that are
    // absent simply add nothing. Malformed text is different: the parser is told to throw.
    if (!in) return Json::object();
    return platform::ParseOrderedJson(in, /*allowExceptions=*/true, /*ignoreComments=*/true);
}

/// Lays `patch` over the account: each member replaces the account's member of that name,
/// and an object over an object merges member by member. Keys starting with "_" are notes.
void MergeAccount(Json& account, const Json& patch) {
    if (!patch.is_object()) return;
    for (const auto& [key, value] : patch.items()) {
        if (key.starts_with('_')) continue;
        // Creates a null member when the account lacks the key; null is no object, so the patch
        // value is then taken whole. The merge goes one level deep: {"a":{"x":1,"y":2}} under
        // {"a":{"y":3}} gives x 1 and y 3, but an object inside "a" would be replaced, not merged.
        Json& target = account[key];
        if (value.is_object() && target.is_object())
            for (const auto& [member, v] : value.items())
                target[member] = v;
        else
            target = value;
    }
}

// Requests that carry a version but no session: CheckRequest refuses a session_id on them, and
// HandleLocked does not rotate the session for them.
bool IsVersionOnly(const std::string& path) {
    return path == "VHServer/GetServerInformation" || path == "VHServer/GetServerList" ||
           path == "VHServer/GetServerNotice";
}

// Knobs left out keep the defaults of Fault. A knob of an unfitting type, such as a text for
// rcode, throws, and the /_dev/fault handler answers that with status 400.
Fault FaultFromJson(const Json& j) {
    Fault f;
    // Set only when present, because a given 0 differs from none: with rcode 0 arranged, a path
    // without a route is not refused as unknown.
    if (j.contains("rcode")) f.rcode = j["rcode"].get<int>();
    f.with_error = j.value("with_error", f.with_error);
    f.error_index = j.value("error_index", f.error_index);
    f.error_level = j.value("error_level", f.error_level);
    f.error_message = j.value("error_message", f.error_message);
    f.refresh_session = j.value("refresh_session", f.refresh_session);
    if (j.contains("http_status")) f.http_status = j["http_status"].get<int>();
    f.body_not_base64 = j.value("body_not_base64", false);
    f.bad_json = j.value("bad_json", false);
    f.no_rdata = j.value("no_rdata", false);
    if (j.contains("rdata")) f.rdata = j["rdata"];
    if (j.contains("pid")) f.pid = j["pid"].get<int>();
    f.server_messages = j.value("server_messages", std::vector<std::string>{});
    f.hold = j.value("hold", false);
    f.drop_connection = j.value("drop_connection", false);
    f.close_before_reply = j.value("close_before_reply", false);
    if (j.contains("cut_after")) f.cut_after = j["cut_after"].get<std::size_t>();
    f.wrong_bytes = j.value("wrong_bytes", false);
    if (j.contains("manifest")) f.manifest = j["manifest"];
    return f;
}

/// An error record: the sentence the client shows, and the reason in English.
Json ErrorRecord(int index, int level, std::string_view shown, const std::string& reason) {
    return ObjectOf({{"error_index", index},
                     {"error_level", level},
                     {"error_message_kr", std::string(shown)},
                     {"error_message_en", reason},
                     {"error_message_cn", nullptr}});
}

/// Shuts the accepted connection from `peerPort` down at once, so its client reads not one
/// byte of a reply. The HTTP library hands no socket to a handler: the connection is the
/// process's socket whose two ends are this server's port and the peer's (loopback only).
void ShutConnection(int serverPort, int peerPort) {
    // With an error code passed in, a directory that cannot be opened yields an empty range, and
    // the function does nothing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{}, peer{};
        socklen_t size = sizeof local;
        // Descriptors that are files or pipes fail here, since they are no sockets. The listening
        // socket passes but has no peer, so getpeername below sorts it out.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
            continue;
        size = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
        // Both ports must match in this direction. A client in the same process holds the other
        // end, with local and peer port swapped, and is left alone. shutdown ends the traffic but
        // leaves the descriptor open for the HTTP library, which still owns it.
        if (ntohs(local.sin_port) == serverPort && ntohs(peer.sin_port) == peerPort) shutdown(fd, SHUT_RDWR);
    }
}

/// A body that announces its whole length and ends after `cut` bytes: the connection drops there.
void SetCutContent(httplib::Response& res, std::string body, std::size_t cut, const char* type) {
    // A cut past the end is clamped to the whole body, which then arrives complete.
    cut = std::min(cut, body.size());
    // Read before the capture below moves the body away.
    const std::size_t length = body.size();
    res.set_content_provider(length, type,
                             [body = std::move(body), cut](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset >= cut) return false;
                                 sink.write(body.data() + offset, cut - offset);
                                 return true;
                             });
}

constexpr auto kLogPath = "VHApi/InsertClientLog";
constexpr auto kLoginPath = "VHAccount/Login";
constexpr auto kHoldLimit = std::chrono::seconds(60); // a forgotten hold never wedges a test run


constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kEarliestDate = 1'600'000'000; // 2020-09: older numbers are no dates
constexpr std::int64_t kLatestDate = 2'100'000'000;   // 2036-07: later ones are "never" sentinels

// Looks at the ending alone, so a key like "update" passes too; ShiftDates therefore also tests
// the value before it moves anything.
bool NamesADate(std::string_view key) {
    for (std::string_view end : {"datetime", "date", "_time", "timestamp", "_end"})
        if (key.ends_with(end)) return true;
    return false;
}

bool IsPlausibleDate(std::int64_t seconds) {
    return seconds >= kEarliestDate && seconds <= kLatestDate;
}

/// A "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" text moved by `seconds`, in its own form; the text
/// itself when it is neither or no plausible date.
std::string ShiftDateText(const std::string& text, std::int64_t seconds) {
    // 10 characters are a date and 19 a date with time; every other length is returned untouched.
    const bool withTime = text.size() == 19;
    if (text.size() != 10 && !withTime) return text;
    std::tm tm{};
    char rest = 0;
    // The trailing %c catches text left over after the last number: "2024-1-5xx" has 10 characters
    // but reads 4 items instead of 3 and is rejected.
    const int read = withTime ? std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon,
                                            &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &rest)
                              : std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &rest);
    if (read != (withTime ? 6 : 3) || text[4] != '-' || text[7] != '-') return text;
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm reads the fields as UTC, as gmtime_r does on the way back, so the machine's time zone
    // and its clock changes cannot shift a day. "2024-02-28" moved by 172800 seconds gives
    // "2024-03-01", as 2024 is a leap year.
    const std::int64_t at = timegm(&tm);
    if (!IsPlausibleDate(at)) return text;
    const auto moved = static_cast<std::time_t>(at + seconds);
    std::tm out{};
    gmtime_r(&moved, &out);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, withTime ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d", &out);
    return buffer;
}

// Walks the whole tree and moves the members whose key names a date. Plain values directly inside
// an array have no key of their own and stay as they are.
void ShiftDates(Json& value, std::int64_t seconds) {
    if (value.is_array()) {
        for (Json& e : value) ShiftDates(e, seconds);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, member] : value.items()) {
        // Nested objects and arrays are entered whatever their key is called.
        if (member.is_structured()) {
            ShiftDates(member, seconds);
        } else if (!NamesADate(key)) {
            continue;
        } else if (member.is_number_integer()) {
            // The bounds are tested on the value before the move, so 0 and far-future sentinels
            // keep their exact number.
            if (const auto at = member.get<std::int64_t>(); IsPlausibleDate(at)) member = at + seconds;
        } else if (member.is_string()) {
            member = ShiftDateText(member.get_ref<const std::string&>(), seconds);
        }
    }
}

/// The whole days from the fixture day to the day of `now` (negative before it).
std::int64_t DaysSinceFixtureDay(std::int64_t now) {
    const std::int64_t since = now - DevServer::kFixtureDay;
    // Integer division rounds toward zero, so times before the fixture day are rounded away from
    // zero by hand. One second before gives -1, 86400 seconds before still gives -1, and 86401
    // give -2.
    return since >= 0 ? since / kDaySeconds : -((-since + kDaySeconds - 1) / kDaySeconds);
}

} // namespace

// The move is relative to the dates as they stand, so a caller passes only the days not yet
// applied.
void DevServer::ShiftFixtureDates(Json& fixture, std::int64_t days) {
    if (days != 0) ShiftDates(fixture, days * kDaySeconds);
}

void DevServer::SetClock(std::function<std::int64_t()> clock) {
    std::lock_guard lock(mutex_);
    // Set before Now() is called below, so that the day count already comes from the new clock.
    // Seconds added by MoveClock still count on top of it.
    clock_ = std::move(clock);
    const std::int64_t days = DaysSinceFixtureDay(Now());
    // Only the difference is applied: fixtures already moved by 100 days and a clock at day 103
    // move by 3 more.
    for (Json* fixture : {&routes_, &account_, &guilds_})
        ShiftFixtureDates(*fixture, days - fixtureDays_);
    fixtureDays_ = days;
    account_.erase("server_day"); // served from the new clock's day on
    TurnDayLocked();
}

DevServer::DevServer(Options options) : options_(std::move(options)), enhanceRolls_(options_.enhance_seed) {
    if (options_.fixtures.empty())
        options_.fixtures = std::string(platform::SourceDir()) + "/tools/devserver/fixtures";
    routes_ = ReadJsonFile(options_.fixtures + "/routes.json");
    account_ = ReadJsonFile(options_.fixtures + "/account.json");
    // The champion and hoarder overlays lie on top of the veteran one, so any of the three options
    // loads it first. Later overlays win over earlier ones for the members they share.
    if (options_.veteran || options_.champion || options_.hoarder)
        MergeAccount(account_, ReadJsonFile(options_.fixtures + "/veteran.json"));
    if (options_.champion) MergeAccount(account_, ReadJsonFile(options_.fixtures + "/champion.json"));
    if (options_.hoarder) MergeAccount(account_, ReadJsonFile(options_.fixtures + "/hoarder.json"));
    if (options_.beginner) MergeAccount(account_, ReadJsonFile(options_.fixtures + "/beginner.json"));
    if (options_.maintenance) MergeAccount(account_, ReadJsonFile(options_.fixtures + "/maintenance.json"));
    if (options_.outdated) MergeAccount(account_, ReadJsonFile(options_.fixtures + "/outdated.json"));
    // Runs after the overlays, so none of them can put a name back. The contains test keeps
    // operator[] from creating a tbl_user the fixtures do not have.
    if (options_.new_player && account_.contains("tbl_user")) {
        SetMember(account_["tbl_user"], "hero_name", "");
        SetMember(account_["tbl_user"], "user_kingdom", "");
    }
    if (options_.levelTable.empty())
        options_.levelTable = std::string(platform::SourceDir()) + "/Data/Json/HeroLevelData.json";
    // An absent table reads as an empty object, not an array, and leaves heroLevels_ empty. Rows
    // lacking a field count it as 0.
    if (const Json levels = ReadJsonFile(options_.levelTable); levels.is_array())
        for (const auto& row : levels)
            if (row.is_object())
                heroLevels_.emplace_back(row.value("hero_level", 0), row.value("hero_exp", std::int64_t{0}));
    const auto& settings = platform::DeploymentSettings::Instance();
    key_ = settings.Require("protocol_key");
    iv_ = settings.Require("protocol_iv");
    // guilds_ is among the fixtures moved below, so the guilds are loaded before the shift. No
    // lock is needed for the Locked methods here, as no serving thread exists yet.
    LoadGuildsLocked();
    // Remembers how far the dates have been moved; SetClock subtracts it to find the remaining
    // shift.
    fixtureDays_ = DaysSinceFixtureDay(Now());
    for (Json* fixture : {&routes_, &account_, &guilds_})
        ShiftFixtureDates(*fixture, fixtureDays_);
    TurnDayLocked(); // the day the account is served on, before any request
}

DevServer::~DevServer() {
    // The handlers capture this, and destroying a thread that is still joinable ends the process,
    // so the thread must be joined before the members go.
    Stop();
}

// Builds a fresh HTTP server with its routes, binds it, and returns once its accept loop runs.
// Returns false when the port cannot be bound, leaving http_ empty so that Stop has nothing to do.
bool DevServer::Start() {
    http_ = std::make_unique<httplib::Server>();
    // Sends small replies at once instead of letting the kernel gather them, which would distort
    // round-trip times.
    http_->set_tcp_nodelay(true);
    // The same round trip without the protocol, for the benchmark's baseline.
    // Answers with the request body, or with ?bytes=N characters.
    http_->Post("/_dev/plain", [](const httplib::Request& req, httplib::Response& res) {
        if (req.has_param("bytes")) {
            // Capped at 1 MiB: bytes=5000000 yields 1048576 characters.
            const auto n = std::min<std::size_t>(std::stoul(req.get_param_value("bytes")), 1 << 20);
            res.set_content(std::string(n, 'x'), "text/plain");
        } else {
            res.set_content(req.body, "text/plain");
        }
    });
    http_->Get("/generate_204", [this](const httplib::Request&, httplib::Response& res) {
        std::optional<int> status;
        {
            // The status is copied under the lock, which is released before the reply is built.
            std::lock_guard lock(mutex_);
            status = probeStatus_;
        }
        if (!status) {
            // Without a status the probe fails in transit: 128 bytes are announced and the
            // provider refuses the first of them, so the client sees a broken connection. Any
            // length above zero would serve.
            res.set_content_provider(128, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = *status;
    });
    // Patch downloads: the bundles of the announced patch version.
    http_->Get(R"(/(patch/.+))", [this](const httplib::Request& req, httplib::Response& res) {
        PatchFile file;
        {
            std::lock_guard lock(mutex_);
            // The file is returned by value, so the download runs without mutex_ and does not
            // block protocol requests.
            file = PatchLocked(req.matches[1]);
        }
        res.status = file.status;
        if (!file.cut) {
            res.set_content(file.body, "application/octet-stream");
            return;
        }
        SetCutContent(res, std::move(file.body), *file.cut, "application/octet-stream");
    });
    // Control paths for running the server by hand (tests call the methods directly).
    http_->Get("/_dev/received", [this](const httplib::Request&, httplib::Response& res) {
        Json list = Json::array();
        // Received() hands out a copy made under the lock, so requests arriving meanwhile cannot
        // disturb the loop.
        for (const auto& r : Received())
            list.push_back(ObjectOf({{"path", r.path}, {"json", r.json}, {"violation", r.violation}}));
        res.set_content(platform::DumpJson(list), "application/json");
    });
    http_->Delete("/_dev/faults", [this](const httplib::Request&, httplib::Response&) { ClearFaults(); });
    // POST /_dev/fault?path=VHItem/LockItem with a JSON body of knobs, and the release of held replies.
    http_->Post("/_dev/fault", [this](const httplib::Request& req, httplib::Response& res) {
        try {
            // The path is matched exactly and without a leading slash, the form in which the
            // protocol route below passes it to Handle.
            SetFault(req.get_param_value("path"), FaultFromJson(platform::ParseOrderedJson(req.body)));
        } catch (const std::exception& e) {
            res.status = 400;
            res.set_content(e.what(), "text/plain");
        }
    });
    http_->Post("/_dev/release", [this](const httplib::Request&, httplib::Response&) { ReleaseHeld(); });
    // Every other POST is a protocol request; registered last, as routes match in order.
    http_->Post(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        if (path.starts_with("_dev/")) { // an unknown control path
            res.status = 404;
            return;
        }
        Reply reply = Handle(path, req.has_param("vhsm") ? req.get_param_value("vhsm") : std::string());
        // Waits after Handle has released mutex_. The request is by then recorded and its changes
        // are made; only the reply is late, and a hold can be combined with any of the endings
        // below.
        if (reply.hold) WaitHeld();
        if (reply.drop) {
            res.set_content_provider(128, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (reply.close) {
            // The peer's port tells this connection apart from others to the same server port.
            ShutConnection(port_, req.remote_port);
            return;
        }
        res.status = reply.status;
        if (reply.cut)
            SetCutContent(res, std::move(reply.body), *reply.cut, "text/plain");
        else
            res.set_content(reply.body, "text/plain");
    });

    // A restart listens where the first start did, so a client keeps its address.
    const int wanted = options_.port != 0 ? options_.port : port_;
    // With no port set, the first start has nothing to keep and takes any free port. A failed
    // start leaves -1 in port_, so the next one without a fixed port again takes any.
    port_ = wanted <= 0 ? http_->bind_to_any_port("127.0.0.1")
                        : (http_->bind_to_port("127.0.0.1", wanted) ? wanted : -1);
    if (port_ <= 0) {
        http_.reset();
        return false;
    }
    {
        std::lock_guard lock(holdMutex_);
        // Stop leaves this set; without the reset every hold after a restart would pass straight
        // through.
        stopping_ = false;
    }
    // Cleared before the thread starts, so a loop that ends at once is still noticed by the wait
    // below.
    listenEnded_ = false;
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listenEnded_ = true;
    });
    // A stop before the accept loop runs is lost and leaves the loop running for good:
    // return only once it runs (or has already ended), however long a loaded machine
    // takes to schedule the thread.
    while (!http_->is_running() && !listenEnded_)
        std::this_thread::yield();
    return true;
}

// May be called repeatedly, as a second call finds no server. port_ is kept so that a later Start
// can listen on the same address.
void DevServer::Stop() {
    if (!http_) return;
    {
        std::lock_guard lock(holdMutex_);
        // Held handlers are woken before the join; otherwise stopping would wait for them until
        // kHoldLimit runs out.
        stopping_ = true;
    }
    holdCv_.notify_all();
    http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

// clock_ is replaced under mutex_, so callers on serving threads hold that lock, as Handle does.
std::int64_t DevServer::Now() const {
    const std::int64_t moved = clockMoved_.load();
    if (clock_) return clock_() + moved;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
               .count() +
           moved;
}

void DevServer::MoveClock(std::int64_t seconds) {
    // Leaves the fixture dates alone, unlike SetClock: time passes for the account, and the next
    // request that has a route and is not refused turns the day.
    clockMoved_ += seconds;
}

std::string DevServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void DevServer::SetFault(const std::string& path, Fault fault) {
    // Closes the gate that an earlier ReleaseHeld left open, so the new hold really holds. The two
    // mutexes are taken one after the other, not nested.
    if (fault.hold) {
        std::lock_guard lock(holdMutex_);
        holdOpen_ = false;
    }
    std::lock_guard lock(mutex_);
    // Replaces the path's former fault as a whole. It applies to every later request on the path
    // until it is replaced or cleared.
    faults_[path] = std::move(fault);
}

// Also puts the probe back to 204. Replies already held stay held until ReleaseHeld, Stop or the
// time limit.
void DevServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    probeStatus_ = 204;
}

void DevServer::SetProbeStatus(std::optional<int> status) {
    std::lock_guard lock(mutex_);
    probeStatus_ = status;
}

void DevServer::SetRotateSession(bool rotate) {
    std::lock_guard lock(mutex_);
    options_.rotate_session = rotate;
}

void DevServer::ReleaseHeld() {
    {
        std::lock_guard lock(holdMutex_);
        // The gate stays open, so later requests on a held path pass without waiting until
        // SetFault arranges another hold.
        holdOpen_ = true;
    }
    holdCv_.notify_all();
}

void DevServer::WaitHeld() {
    std::unique_lock lock(holdMutex_);
    // The predicate covers a release that came before the wait as well as spurious wakeups. The
    // result is ignored: after the time limit the reply goes out as if released.
    holdCv_.wait_for(lock, kHoldLimit, [&] { return stopping_ || holdOpen_; });
}

std::string DevServer::NewSessionLocked() {
    auto random = platform::ToHex(platform::RandomBytes(8));
    // The counter keeps ids distinct within one server, and the 8 random bytes add 16 hex digits,
    // as in "S3-" followed by those digits.
    session_ = "S" + std::to_string(++sessionCounter_) + "-" + random;
    liveSessions_.push_back(session_);
    // Beyond kLiveSessions the oldest session is forgotten together with its user, so sessionUser_
    // does not keep entries for dead sessions.
    if (liveSessions_.size() > kLiveSessions) {
        sessionUser_.erase(liveSessions_.front());
        liveSessions_.pop_front();
    }
    return session_;
}

// Picks the id that CheckRequest compares with. Any live session sent by the client is its own
// expectation, so a request that crossed a rotation still passes; for an unknown, missing or
// non-text id the newest session is returned and the comparison fails.
std::string DevServer::ExpectedSessionLocked(const Json& request) const {
    if (!request.is_object()) return session_;
    const auto it = request.find("session_id");
    if (it == request.end() || !it->is_string()) return session_;
    const auto& sent = it->get_ref<const std::string&>();
    return std::find(liveSessions_.begin(), liveSessions_.end(), sent) != liveSessions_.end() ? sent
                                                                                              : session_;
}

std::string DevServer::IssueSession() {
    std::lock_guard lock(mutex_);
    return NewSessionLocked();
}

std::string DevServer::Session() const {
    std::lock_guard lock(mutex_);
    return session_;
}

std::vector<Receipt> DevServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void DevServer::ClearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

void DevServer::Record(Receipt receipt) {
    // Drops the oldest receipt when full, so a long run keeps only the latest kMaxReceipts. The
    // caller holds mutex_.
    if (received_.size() >= kMaxReceipts) received_.erase(received_.begin());
    received_.push_back(std::move(receipt));
}

std::string DevServer::Encipher(const std::string& text) const {
    auto cipher =
        platform::AesCbcEncrypt(platform::AsBytes(key_), platform::AsBytes(iv_), platform::AsBytes(text));
    return cipher ? platform::Base64Encode(*cipher) : std::string();
}

// Gives nothing both for text that is not base64 and for bytes that do not decrypt; HandleLocked
// records either as the same violation.
std::optional<std::string> DevServer::Decipher(const std::string& base64) const {
    auto bytes = platform::Base64Decode(platform::TrimSpace(base64));
    if (!bytes) return std::nullopt;
    auto plain = platform::AesCbcDecrypt(platform::AsBytes(key_), platform::AsBytes(iv_), *bytes);
    if (!plain) return std::nullopt;
    return platform::AsText(*plain);
}

// Returns the first rule the request breaks, or an empty text when it keeps them all. The keys
// come in the order they were sent, because position is part of the protocol.
std::string DevServer::CheckRequest(const std::string& path, const std::vector<std::string>& keys,
                                    const Json& body, const std::string& session) {
    auto has = [&](const char* k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    if (path == kLogPath) {
        if (has("version") || has("session_id"))
            return "the client log carries neither version nor session_id";
        for (const char* k : {"error_category", "error_version", "error_key", "error_message"})
            if (!has(k)) return std::string("the client log lacks ") + k;
        return {};
    }
    if (path == kLoginPath) {
        // The index counts from 0, so keys[7] is the eighth key; the size test comes first to keep
        // it in range.
        if (keys.size() < 8 || keys[7] != "version") return "the login carries version as its eighth key";
        if (has("session_id")) return "the login carries no session_id";
        return {};
    }
    if (keys.empty() || keys[0] != "version") return "version must be the first key";
    // body is const, and reading a missing key through a const operator[] is undefined, so this
    // line relies on the key test above. The same holds for session_id further down.
    if (!body["version"].is_string()) return "version must be a text";
    if (IsVersionOnly(path)) {
        if (has("session_id")) return "this request carries no session_id";
        return {};
    }
    if (keys.size() < 2 || keys[1] != "session_id") return "session_id must be the second key";
    const auto& sent = body["session_id"];
    if (session.empty()) return "no session was issued";
    if (!sent.is_string() || sent.get<std::string>() != session)
        return "session_id is not the issued session";
    return {};
}

// Builds a copy of a fixture value with its placeholders filled in; the fixture itself stays a
// template. "$request.", "$account." and "$now" count only as the start or whole of a text, while
// "{base}" may stand anywhere in it.
Json DevServer::Resolve(const Json& v, const Json& request) const {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s.starts_with("$request.")) {
            // Both prefixes are 9 characters long. The request's value is inserted as it is, with
            // its type, and is not resolved again; a name it lacks becomes null.
            auto it = request.find(s.substr(9));
            return it == request.end() ? Json(nullptr) : *it;
        }
        if (s.starts_with("$account.")) {
            // Account values are resolved in turn: they may hold "{base}".
            auto it = account_.find(s.substr(9));
            // An account member must not lead back to itself through these references, or the
            // recursion would not end.
            return it == account_.end() ? Json(nullptr) : Resolve(*it, request);
        }
        // Becomes a number of seconds, not a text.
        if (s == "$now") return Now();
        std::string out = s;
        for (std::size_t at; (at = out.find("{base}")) != std::string::npos;)
            out.replace(at, 6, BaseUrl());
        return out;
    }
    if (v.is_object()) {
        Json o = Json::object();
        for (const auto& [k, e] : v.items())
            o[k] = Resolve(e, request);
        return o;
    }
    if (v.is_array()) {
        Json a = Json::array();
        for (const auto& e : v)
            a.push_back(Resolve(e, request));
        return a;
    }
    return v;
}

DevServer::Reply DevServer::Handle(const std::string& path, const std::string& formValue) {
    // Held for the whole request, so requests take effect one after another and the areas may
    // change shared state without locks of their own.
    std::lock_guard lock(mutex_);
    const shopkit::RequestTime requestTime(Now()); // the goods bookkeeping stamps by this server's clock
    Receipt receipt;
    receipt.path = path;
    Reply reply;
    try {
        // The receipt is filled by reference, so what was read before an exception is still
        // recorded below.
        reply = HandleLocked(path, formValue, receipt);
    } catch (const std::exception& e) {
        // A fault of a handler is the server's error, never the end of the serving thread.
        std::cerr << "vh_devserver: " << path << " failed: " << e.what() << std::endl;
        Json envelope = ObjectOf({{"PID", -1}, {"RCODE", -1}, {"REFRESH_SESSION", ""}});
        envelope["ERROR"] =
            ErrorRecord(-1, 2, RefusalSentence(RefusalKind::ServerFailure), "server error on " + path);
        reply = Reply{};
        reply.body = Encipher(platform::DumpJson(envelope, -1, platform::JsonBadUtf8::Replace));
    }
    Record(std::move(receipt));
    return reply;
}

DevServer::Reply DevServer::HandleLocked(const std::string& path, const std::string& formValue,
                                         Receipt& receipt) {
    Json request;
    if (auto plain = Decipher(formValue)) {
        receipt.json = *plain;
        try {
            request = platform::ParseOrderedJson(*plain);
            // The ordered parser keeps the keys as the client sent them, which the position rules
            // of CheckRequest need.
            if (request.is_object())
                for (const auto& [k, e] : request.items())
                    receipt.keys.push_back(k);
        } catch (const std::exception&) {
            receipt.violation = "the request is not JSON";
        }
        if (receipt.violation.empty() && !request.is_object())
            receipt.violation = "the request is not an object";
    } else {
        receipt.violation = "the form field vhsm does not decipher";
    }
    // Runs only on a well-formed object, which CheckRequest takes for granted when it reads
    // members.
    if (receipt.violation.empty()) {
        const std::string expected = ExpectedSessionLocked(request);
        receipt.violation = CheckRequest(path, receipt.keys, request, expected);
    }

    Fault fault;
    // A copy, because the refusals below write into it and must not alter the arranged fault.
    if (auto it = faults_.find(path); it != faults_.end()) fault = it->second;
    Reply reply;
    // Set before the early returns, so that broken replies can be held as well.
    reply.hold = fault.hold;
    // The faults from here to bad_json replace the whole reply and return before any area runs, so
    // the account stays unchanged while the receipt is still recorded. If several are set, the
    // first in this order wins.
    if (fault.drop_connection) {
        reply.drop = true;
        return reply;
    }
    if (fault.http_status) {
        reply.status = *fault.http_status;
        reply.body = "Internal Server Error";
        return reply;
    }
    if (fault.body_not_base64) {
        reply.body = "<html>not a cipher text</html>";
        return reply;
    }
    if (fault.bad_json) {
        // Cut-off JSON that is properly enciphered, so the client gets through deciphering and
        // fails only in its parser.
        reply.body = Encipher("{\"PID\": 1, \"RCODE\": 0,");
        return reply;
    }

    // A route is an object under a path; keys starting with "_" (the file's comments) are none.
    const Json* route = nullptr;
    if (auto it = routes_.find(path); it != routes_.end() && !path.starts_with('_') && it->is_object())
        route = &*it;
    Json envelope = Json::object();
    SetMember(envelope, "PID", fault.pid ? *fault.pid : (route ? route->value("pid", -1) : -1));

    int rcode = fault.rcode.value_or(0);
    // A fault a test arranged shows its own message; the server's refusals their sentence.
    std::string shown = fault.error_message;
    if (!receipt.violation.empty()) {
        // A violation overrides the code a test arranged, so a malformed request cannot pass as
        // the expected fault.
        rcode = -1;
        fault.with_error = true;
        fault.error_index = -1;
        fault.error_level = 2;
        fault.error_message = receipt.violation;
        shown = RefusalSentence(RefusalKind::Violation);
    } else if (!route && !fault.rcode) {
        rcode = -1;
        fault.error_message = "unknown path " + path;
        shown = RefusalSentence(RefusalKind::UnknownPath);
    }
    // The areas that keep state for the path, in order: each applies the request and fills
    // its part of the reply record (the lobby refresh is answered by several); the first
    // refusal ends the request. The guild paths act for the account of the request's session.
    Json played;
    // Skipped for refused requests and unknown paths, which therefore leave the day's state alone.
    if (rcode == 0 && route) TurnDayLocked();
    if (path == kLoginPath && rcode == 0 && route) {
        NewAttendanceDayLocked();
        RollBonusEventsLocked();
    }
    // The dungeon entry screen asks for the lobby refresh once the reset time has passed.
    if ((path == kLoginPath || path == "VHAccount/RefreshLobby") && rcode == 0 && route) {
        NewDungeonDayLocked();
        EndTowerSeasonLocked();
    }
    // Looked up before a new session is issued, which may push the old one out of the live list;
    // the new session then inherits this user.
    const int user = SessionUserLocked(request);
    // The list is filled first and run later, in the order of insertion. The lambdas refer to
    // locals of this call and must not outlive it.
    std::vector<std::function<std::string(Json&)>> areas;
    if (IsSocialPath(path)) areas.emplace_back([&](Json& rdata) { return SocialLocked(path, request, rdata); });
    if (pvpState_ && IsPvpPath(path))
        areas.emplace_back([&](Json& rdata) {
            LoadSocialLocked();
            return PvpLocked(path, request, rdata);
        });
    if (IsPlayPath(path)) areas.emplace_back([&](Json& rdata) { return PlayLocked(path, request, rdata); });
    if (IsHeroPath(path)) areas.emplace_back([&](Json& rdata) { return HeroLocked(path, request, rdata); });
    if (vehicleState_ && IsVehiclePath(path)) areas.emplace_back([&](Json& rdata) { return VehicleLocked(path, request, rdata); });
    if (profileState_ && IsProfilePath(path)) areas.emplace_back([&](Json& rdata) { return ProfileLocked(path, request, rdata); });
    if (IsOptionPath(path)) areas.emplace_back([&](Json& rdata) { return OptionLocked(path, request, rdata); });
    if (friendUpgradeState_ && IsFriendUpgradePath(path))
        areas.emplace_back([&](Json& rdata) { return FriendUpgradeLocked(path, request, rdata); });
    if (equipState_ && IsEquipPath(path)) areas.emplace_back([&](Json& rdata) { return EquipLocked(path, request, rdata); });
    if (equipState_ && IsEnhancePath(path)) areas.emplace_back([&](Json& rdata) { return EnhanceLocked(path, request, rdata); });
    if (equipState_ && IsOdinPowerPath(path)) areas.emplace_back([&](Json& rdata) { return OdinPowerLocked(request, rdata); });
    if (equipState_ && IsJewelPath(path)) areas.emplace_back([&](Json& rdata) { return JewelLocked(path, request, rdata); });
    if (equipState_ && IsReforgePath(path)) areas.emplace_back([&](Json& rdata) { return ReforgeLocked(path, request, rdata); });
    if (friendState_ && IsFriendPath(path)) areas.emplace_back([&](Json& rdata) { return FriendLocked(path, request, rdata); });
    if (boxState_ && IsBoxPath(path)) areas.emplace_back([&](Json& rdata) { return BoxLocked(path, request, rdata); });
    if (expeditionState_ && IsExpeditionPath(path))
        areas.emplace_back([&](Json& rdata) { return ExpeditionLocked(path, request, rdata); });
    if (avatarState_ && IsAvatarPath(path)) areas.emplace_back([&](Json& rdata) { return AvatarLocked(path, request, rdata); });
    // The lobby learns of a tower season reward owed from its data at login and its refreshes.
    if (path == "VHAccount/InitLobbyData" || path == "VHAccount/RefreshLobby")
        areas.emplace_back([&](Json& rdata) {
            SetMember(rdata, "challenge_tower_reward", account_.contains("tower_season_rank") ? 1 : 0);
            return std::string();
        });
    if (path == "VHAccount/OfflineReward")
        areas.emplace_back([&](Json& rdata) {
            GrantOfflineBoxesLocked(rdata);
            return std::string();
        });
    // The automation flag is kept in the user record, so the reply and later logins carry it.
    if (path == "VHAccount/SetMacroUser")
        areas.emplace_back([&](Json& rdata) {
            const auto flag = request.find("macro_flag");
            int value = 0;
            // The flag is accepted as text or number, so "1" and 1 both give 1; a missing flag or
            // a text that does not start with a number gives 0.
            if (flag != request.end() && flag->is_string()) value = std::atoi(flag->get<std::string>().c_str());
            if (flag != request.end() && flag->is_number_integer()) value = flag->get<int>();
            SetMember(account_["tbl_user"], "user_macro_flag", value);
            SetMember(rdata, "tbl_user", account_["tbl_user"]);
            return std::string();
        });
    if (guildState_ && IsGuildPath(path))
        areas.emplace_back([&](Json& rdata) { return GuildLocked(path, request, user, rdata); });
    // Last: what a test arranged in the account's lobby keys stands over the areas' answers.
    if (IsLobbyPath(path))
        areas.emplace_back([&](Json& rdata) {
            rdata = LobbyLocked(path, request, std::move(rdata));
            return std::string();
        });
    // Arranged data, or arranged lack of it, bypasses the areas, so such a reply does not change
    // their state.
    if (rcode == 0 && route && !areas.empty() && !fault.rdata && !fault.no_rdata) {
        // The areas hold references into the account while they add members.
        MakeRoom(account_);
        // The route's own data is the starting record, which the areas then fill or overwrite.
        played = route->contains("rdata") ? Resolve((*route)["rdata"], request) : Json::object();
        for (const auto& area : areas) {
            std::string refused = area(played);
            if (refused.empty()) continue;
            // The record built so far is not sent, since RDATA goes out only with code 0.
            rcode = -1;
            fault.with_error = true;
            // An area may leave an index for its refusal here; it is put back to -1 at once so
            // that it cannot leak into the next one.
            fault.error_index = refusedIndex_;
            refusedIndex_ = -1;
            fault.error_level = IsGuildPath(path) ? 0 : 2; // a guild refusal is a message to the player
            fault.error_message = refused;
            shown = RefusalSentence(RefusalKind::Rule, refused);
            break;
        }
    }
    SetMember(envelope, "RCODE", rcode);
    if (rcode != 0) {
        // A failed request issues no session; the client gets only what the fault arranged.
        SetMember(envelope, "REFRESH_SESSION", fault.refresh_session);
        if (fault.with_error) {
            envelope["ERROR"] = ErrorRecord(fault.error_index, fault.error_level, shown, fault.error_message);
        }
    } else {
        std::string session;
        // A login always starts a new session. Other paths do so only with rotate_session on, and
        // not the client log or the version-only requests, which carry no session to replace.
        if (path == kLoginPath || (options_.rotate_session && path != kLogPath && !IsVersionOnly(path)))
            session = NewSessionLocked();
        if (user != 0 && !session.empty()) sessionUser_[session] = user;
        SetMember(envelope, "REFRESH_SESSION", session);
        // Arranged data goes before the route's.
        const Json* rdata = fault.rdata                         ? &*fault.rdata
                            : route && route->contains("rdata") ? &(*route)["rdata"]
                                                                : nullptr;
        // Null means that no area ran; then the arranged or route data is resolved here instead.
        if (!played.is_null())
            SetMember(envelope, "RDATA", std::move(played));
        else if (!fault.no_rdata && rdata)
            SetMember(envelope, "RDATA", Resolve(*rdata, request));
    }
    // Server messages accompany successes and errors alike.
    if (!fault.server_messages.empty()) {
        Json sm = Json::array();
        for (const auto& m : fault.server_messages)
            sm.push_back(ObjectOf({{"message", m}}));
        SetMember(envelope, "SM", sm);
    }
    // The error text may quote a path or a request that is not UTF-8: replace such bytes.
    reply.body = Encipher(platform::DumpJson(envelope, -1, platform::JsonBadUtf8::Replace));
    // These two act only after the request was fully processed, so the account has changed
    // although the client never reads the complete reply. That lets a test check how the client
    // recovers from a lost answer.
    reply.close = fault.close_before_reply;
    reply.cut = fault.cut_after;
    return reply;
}

} // namespace devserver
