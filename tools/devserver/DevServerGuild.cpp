// The guilds the local server keeps: guilds with their members and join requests (a
// member row of grade -1), the guild history and the guild chat, for the fixture
// account and the other accounts of fixtures/guilds.json: its applicants apply to each
// guild the account founds, and a mate answers the account's chat message at the next
// poll. Each request acts for the account of its session and applies the server's rules
// (grade permissions and order, join type and capacity, prices from the game's guild
// table taken from the account, unique names); a refused request changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

// Answers the guild requests from one JSON world, guilds_, which LoadGuildsLocked fills from the
// fixtures and brings into shape, with the grade and price tables beside it. A session leads to a
// user index, and GuildLocked acts for that user: it finds the user's member row and guild, serves
// the paths open to players without a guild, then those of members. A handler returns an empty
// string after filling rdata, or the reason of a refusal. Member rows carry the state in
// user_grade: -1 is a join request, 1 and up a member, 5 the master. The functions named Locked
// take no mutex, so their caller has to hold it.
Json ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return Json();
    return platform::ParseOrderedJson(in, /*allowExceptions=*/false, /*ignoreComments=*/true);
}

// Reads a whole number sent as a number or as text. The text must be used up entirely: "12" and
// "-1" read, while "", "12a", "+5", " 12" and a number too large for 64 bits give nothing. A JSON
// number with a fraction gives nothing either.
std::optional<std::int64_t> Number(const Json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A missing field, a field that is not text and an empty text all come back as empty; callers that
// need a value test for that.
std::string GuildText(const Json& request, const char* key) {
    const auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Formats seconds since 1970 in UTC, independent of the machine's time zone: 86400 gives
// "1970-01-02 00:00:00".
std::string GuildDate(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

/// Characters of a UTF-8 text.
std::size_t Length(const std::string& text) {
    // Counts the bytes that start a character and skips the continuation bytes (binary 10xxxxxx):
    // "né" has three bytes and counts as 2. The name and chat limits are thus in characters, not
    // bytes.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

bool DevServer::IsGuildPath(const std::string& path) {
    // The lobby refresh is an account path but reports guild data, so it is named on its own.
    return path.starts_with("VHGuild/") || path == "VHAccount/RefreshLobby";
}

void DevServer::LoadGuildsLocked() {
    guilds_ = ReadFile(options_.fixtures + "/guilds.json");
    // A missing or unreadable file leaves an empty world instead of stopping the server.
    if (!guilds_.is_object()) guilds_ = Json::object();
    // A missing list, or one of another type, becomes an empty array, so GuildLocked can loop over
    // these and append to them without testing.
    for (const char* list : {"guilds", "members", "history", "chat"})
        if (!guilds_[list].is_array()) guilds_[list] = Json::array();
    if (!guilds_["users"].is_object()) guilds_["users"] = Json::object();
    if (!guilds_["attended"].is_object()) guilds_["attended"] = Json::object(); // user index: day claimed
    const std::string data = std::string(platform::SourceDir()) + "/Data/Json/";
    // A missing table file leaves null, over which the lookups find nothing: permissions are then
    // refused and prices come back empty.
    guildTables_ = ObjectOf({{"grades", ReadFile(data + "GuildMemberGrade.json")},
                    {"info", ReadFile(data + "GuildInfoData.json")}});
}

// Gives the user index of a request's session. 0 stands for a missing or unknown session, and
// GuildLocked takes 0 as the fixture account.
int DevServer::SessionUserLocked(const Json& request) const {
    if (!request.is_object()) return 0;
    const auto it = request.find("session_id");
    if (it == request.end() || !it->is_string()) return 0;
    const auto found = sessionUser_.find(it->get<std::string>());
    return found == sessionUser_.end() ? 0 : found->second;
}

std::string DevServer::IssueSessionFor(int userIndex) {
    // One lock covers both steps, so no request can meet the new session before it has its user.
    std::lock_guard lock(mutex_);
    std::string session = NewSessionLocked();
    sessionUser_[session] = userIndex;
    return session;
}

void DevServer::SetGuildState(bool on) {
    std::lock_guard lock(mutex_);
    guildState_ = on;
}

// Returns a copy made under the lock, so the caller can read it while requests go on, and changes
// to it do not reach the server.
Json DevServer::GuildWorld() const {
    std::lock_guard lock(mutex_);
    return guilds_;
}

void DevServer::SetUserValue(const std::string& key, Json value) {
    std::lock_guard lock(mutex_);
    // Adds the field when the user record lacks it and replaces it, whatever its type, when it is
    // there.
    account_["tbl_user"][key] = std::move(value);
}

// Handles one request for the user of its session; user 0 is the fixture account. Changes go
// straight into the live records, without a working copy, so each branch has to make its refusals
// before its first write.
std::string DevServer::GuildLocked(const std::string& path, const Json& request, int user, Json& rdata) {
    Json& account = account_["tbl_user"];
    const int me = user != 0 ? user : account.value("user_index", 0);
    const bool isAccount = me == account.value("user_index", 0);
    Json& guilds = guilds_["guilds"];
    Json& members = guilds_["members"];
    Json& users = guilds_["users"];

    // ---- lookups -----------------------------------------------------------------------
    auto userRecord = [&](int index) -> Json& {
        if (index == account.value("user_index", 0)) return account;
        return users[std::to_string(index)];
    };
    auto heroName = [&](int index) { return userRecord(index).value("hero_name", std::string()); };
    // The attendance reward is a player's once a day, in whichever guild it is by then: a member
    // row made on the day of a claim (the player left and joined again) starts claimed.
    Json& attended = guilds_["attended"];
    // Whole days since 1970 in UTC, so a new attendance day starts at midnight UTC: second 86399
    // is day 0, second 86400 is day 1.
    const std::int64_t today = Now() / 86400;
    // 1 when the player may still claim today, else 0. A player without a recorded claim reads as
    // day -1, which matches no real day.
    auto attendable = [&](int index) {
        return attended.value(std::to_string(index), std::int64_t{-1}) == today ? 0 : 1;
    };
    // The field user_kingdom wins when the record has it; otherwise kingdom is read.
    auto kingdomOf = [&](int index) {
        Json& u = userRecord(index);
        return u.contains("user_kingdom") ? u.value("user_kingdom", std::string()) : u.value("kingdom", std::string());
    };
    auto guildOf = [&](std::int64_t uid) -> Json* {
        for (auto& g : guilds)
            if (g.value("guild_uid", 0) == uid) return &g;
        return nullptr;
    };
    // Returns the first row of the user. One row is enough because joining and founding remove an
    // open request before they add a row. The pointer leads into the members array and no longer
    // holds once rows are added or removed.
    auto rowOf = [&](int index) -> Json* { // the account's membership or pending request
        for (auto& m : members)
            if (m.value("user_index", 0) == index) return &m;
        return nullptr;
    };
    // Join requests, of grade -1, are not counted and take no place in the guild.
    auto countOf = [&](int guild) {
        return static_cast<int>(std::count_if(members.begin(), members.end(), [&](const Json& m) {
            return m.value("guild_uid", 0) == guild && m.value("user_grade", 0) >= 1;
        }));
    };
    auto guildRecord = [&](const Json& g) {
        // Works on a copy, so the member count and the master's name are worked out for each reply
        // and do not go stale in the stored guild.
        Json out = g;
        const int uid = g.value("guild_uid", 0);
        SetMember(out, "join_guild_member_count", countOf(uid));
        // Stays empty when the guild has no row of grade 5.
        SetMember(out, "master_hero_name", std::string());
        for (const auto& m : members)
            if (m.value("guild_uid", 0) == uid && m.value("user_grade", 0) == 5)
                SetMember(out, "master_hero_name", heroName(m.value("user_index", 0)));
        return out;
    };
    auto memberRecord = [&](const Json& m) {
        // Name and level are filled into a copy from the user's record, so a stored row need not
        // follow their changes.
        Json out = m;
        const int index = m.value("user_index", 0);
        SetMember(out, "shard_db_name", "dev");
        SetMember(out, "hero_name", heroName(index));
        SetMember(out, "user_level", userRecord(index).value("user_level", 1));
        // The defaults apply just where the row has no value of its own.
        if (!out.contains("user_portrait")) out["user_portrait"] = "~";
        if (!out.contains("portrait_edge")) out["portrait_edge"] = "~";
        if (!out.contains("connecting_tick")) out["connecting_tick"] = -1;
        return out;
    };
    auto simpleRecord = [&](const Json& m) {
        const Json full = memberRecord(m);
        Json out = Json::object();
        // The lookup in the constant record needs the key to exist. memberRecord supplies the
        // name, level, portraits and tick; the index, grade and both exp fields have to be in the
        // stored row.
        for (const char* k : {"user_index", "user_grade", "guild_add_exp", "guild_total_add_exp", "hero_name",
                              "user_level", "user_portrait", "portrait_edge", "connecting_tick"})
            out[k] = full[k];
        return out;
    };
    auto gradeRow = [&](int grade) -> const Json* {
        // The default of -100 keeps a table row without a grade from matching a grade in use, such
        // as 0 or -1.
        for (const auto& row : guildTables_["grades"])
            if (row.value("grade", -100) == grade) return &row;
        return nullptr;
    };
    // A missing member row, a grade the table does not list and a permission other than 1 all mean
    // no.
    auto allowed = [&](const Json* row, const char* permission) {
        if (!row) return false;
        const Json* grade = gradeRow(row->value("user_grade", 0));
        return grade && grade->value(permission, 0) == 1;
    };
    // Gives param1 as text and param2 as a number from the table row of a code. For a cost these
    // are the goods kind and the amount; an unknown code gives an empty kind, which callers have
    // to test before charging.
    auto price = [&](const char* code) -> std::pair<std::string, std::int64_t> {
        for (const auto& row : guildTables_["info"])
            if (row.value("guild_code", std::string()) == code)
                return {row.value("param1", std::string()), row.value("param2", std::int64_t{0})};
        return {};
    };
    // Goods kinds of the guild prices and their fields in the user record.
    auto goodsField = [](const std::string& kind) { return "user_" + kind; };
    // The row names the player who acts, while the message carries the name of the player
    // concerned, who may be another. Type 1 is a new member, 2 a changed grade, 3 a member who
    // left or was removed.
    auto history = [&](int guild, int type, const std::string& message) {
        guilds_["history"].push_back(
            ObjectOf({{"guild_uid", guild}, {"user_index", me}, {"message_type", type}, {"message", message}, {"regdate", GuildDate(Now())}}));
    };
    auto lastChat = [&](int guild) {
        // -1 says that the guild has no message yet.
        std::int64_t last = -1;
        for (const auto& c : guilds_["chat"])
            if (c.value("guild_uid", 0) == guild) last = std::max(last, c.value("chat_uid", std::int64_t{0}));
        return last;
    };
    // Pages count from 1: page 2 with 10 per page gives entries 10 to 19 counted from 0. A page
    // past the end, or a page or size below 1, gives an empty array.
    auto page = [](const std::vector<Json>& all, std::int64_t number, std::int64_t per) {
        Json out = Json::array();
        if (number < 1 || per < 1) return out;
        for (std::size_t i = static_cast<std::size_t>((number - 1) * per); i < all.size() && out.size() < static_cast<std::size_t>(per); ++i)
            out.push_back(all[i]);
        return out;
    };
    // Looks the membership up anew, so it has to run after the change it should show. For the
    // fixture account it also stores the guild uid in the account; other users get a record with
    // the guild uid alone.
    auto userBundle = [&]() { // what the account's record looks like now
        Json u = isAccount ? account : Json::object();
        // An open join request does not make the player a guild's member, so it reports uid 0.
        if (Json* row = rowOf(me); row && row->value("user_grade", 0) >= 1)
            SetMember(u, "guild_uid", row->value("guild_uid", 0));
        else
            SetMember(u, "guild_uid", 0);
        if (isAccount) account["guild_uid"] = u["guild_uid"];
        return u;
    };

    // Null when the player has neither a guild nor an open request. An applicant has a row here,
    // yet member is false and myGuild null.
    Json* mine = rowOf(me);
    const bool member = mine && mine->value("user_grade", 0) >= 1;
    Json* myGuild = member ? guildOf(mine->value("guild_uid", 0)) : nullptr;

    if (path == "VHAccount/RefreshLobby") {
        SetMember(rdata, "tbl_global_guild_list", myGuild ? ArrayOf(guildRecord(*myGuild)) : Json::array());
        // An applicant gets the pending row too, together with an empty guild list.
        SetMember(rdata, "tbl_global_guild_member_list", mine ? ArrayOf(memberRecord(*mine)) : Json::array());
        // The number of open requests is told to those who may answer them; for others it stays 0.
        int waiting = 0;
        if (myGuild && allowed(mine, "join_accept_permission"))
            for (const auto& m : members)
                if (m.value("guild_uid", 0) == mine->value("guild_uid", 0) && m.value("user_grade", 0) == -1) ++waiting;
        SetMember(rdata, "guild_request_user_count", waiting);
        SetMember(rdata, "last_chatting_index", myGuild ? lastChat(myGuild->value("guild_uid", 0)) : -1);
        return {};
    }
    if (path == "VHGuild/GuildLobby" || path == "VHGuild/GetGuildList" || path == "VHGuild/SearchGuildList") {
        const bool lobby = path == "VHGuild/GuildLobby";
        const auto per = Number(request, "per_page");
        // The lobby opens on the first page of the player's own kingdom, so it needs no page
        // number, while the other two paths send theirs.
        const auto number = lobby ? std::optional<std::int64_t>(1) : Number(request, "request_guild_list_page");
        if (!per || !number) return "the page numbers are not whole numbers";
        const std::string kingdom = lobby ? kingdomOf(me) : GuildText(request, "guild_kingdom");
        const std::string search = GuildText(request, "search_name");
        if (path == "VHGuild/SearchGuildList" && search.empty()) return "search_name is empty";
        std::vector<Json> listed;
        // An empty search text is found in any name, so without one the whole kingdom is listed.
        // The name match is by part and by exact letters.
        for (const auto& g : guilds)
            if (g.value("guild_kingdom", std::string()) == kingdom &&
                g.value("guild_name", std::string()).find(search) != std::string::npos)
                listed.push_back(guildRecord(g));
        if (lobby) {
            SetMember(rdata, "have_guild", member ? 1 : 0);
            SetMember(rdata, "last_chatting_index", myGuild ? lastChat(myGuild->value("guild_uid", 0)) : -1);
            // The totals count the whole list, before the page is cut from it.
            SetMember(rdata, "guild_total_count", static_cast<int>(listed.size()));
            SetMember(rdata, "current_guild_list_page", 1);
            SetMember(rdata, "guild_list_per_page", *per);
            // A member sees the own guild here; a player without one gets the first page of guilds
            // to choose from.
            SetMember(rdata, "tbl_global_guild_list", myGuild ? ArrayOf(guildRecord(*myGuild)) : page(listed, 1, *per));
            SetMember(rdata, "tbl_global_guild_member_list", mine ? ArrayOf(memberRecord(*mine)) : Json::array());
        } else {
            SetMember(rdata, "guild_total_count", static_cast<int>(listed.size()));
            SetMember(rdata, "request_guild_list_page", *number);
            SetMember(rdata, "tbl_global_guild_list", page(listed, *number, *per));
        }
        return {};
    }
    if (path == "VHGuild/RequestJoinGuild" || path == "VHGuild/RequestJoinCancelGuild") {
        const auto uid = Number(request, "guild_uid");
        Json* guild = uid ? guildOf(*uid) : nullptr;
        if (!guild) return "no such guild";
        if (path == "VHGuild/RequestJoinCancelGuild") {
            // The request must belong to the guild named, so a late cancel cannot remove a request
            // made elsewhere since.
            if (!mine || mine->value("guild_uid", 0) != *uid) return "no join request for this guild";
            if (mine->value("user_grade", 0) >= 1) { // admitted meanwhile
                SetMember(rdata, "tbl_global_guild_member_list", ArrayOf(memberRecord(*mine)));
                return {};
            }
            // The distance from the first row turns the pointer into an index for the erase. After
            // it, mine must not be used.
            members.erase(members.begin() + (mine - &members[0]));
            SetMember(rdata, "tbl_global_guild_member_list", Json::array());
            return {};
        }
        if (member) return "already a member of a guild";
        if (guild->value("guild_kingdom", std::string()) != kingdomOf(me)) return "a guild of another kingdom";
        // Flag 0 admits at once, 1 leaves a request to be answered, and any other value closes the
        // guild.
        const int flag = guild->value("join_flag", 0);
        if (flag != 0 && flag != 1) return "the guild takes no members";
        if (countOf(*uid) >= guild->value("max_guild_member_count", 0)) return "the guild is full";
        // Has to come before the new row is added: growing the array may move its rows and leave
        // mine pointing nowhere.
        if (mine) members.erase(members.begin() + (mine - &members[0])); // one request at a time
        // With flag 0 the row starts at grade 1 and may claim attendance unless the player did so
        // today. With flag 1 it starts at -1 and cannot claim.
        members.push_back(ObjectOf({{"guild_uid", *uid}, {"user_index", me}, {"user_grade", flag == 0 ? 1 : -1},
                           {"is_attend", flag == 0 ? attendable(me) : 0}, {"guild_add_exp", 0}, {"guild_total_add_exp", 0},
                           {"regdate", GuildDate(Now())}, {"connecting_tick", -1}}));
        // A request is no event for the history yet; that entry follows when it is accepted.
        if (flag == 0) history(static_cast<int>(*uid), 1, heroName(me));
        SetMember(rdata, "tbl_global_guild_list", ArrayOf(guildRecord(*guildOf(*uid))));
        SetMember(rdata, "tbl_global_guild_member_list", ArrayOf(memberRecord(members.back())));
        return {};
    }
    if (path == "VHGuild/GuildCreate") {
        if (member) return "already a member of a guild";
        const std::string name = GuildText(request, "guild_name");
        if (Length(name) < 2 || Length(name) > 8) return "the guild name must have 2 to 8 characters";
        // The name must be new among the guilds of all kingdoms, not just the founder's.
        for (const auto& g : guilds)
            if (g.value("guild_name", std::string()) == name) return "the guild name is taken";
        const auto level = price("guild_create_level");
        // The required level stands as text in param1. Without a table row it stays 0, which a
        // user without a level also meets.
        int needed = 0;
        std::from_chars(level.first.data(), level.first.data() + level.first.size(), needed);
        if (userRecord(me).value("user_level", 0) < needed) return "the hero level is too low";
        const auto [kind, cost] = price("guild_create_cost");
        if (kind.empty()) return "no creation price";
        Json& payer = userRecord(me);
        // A user record without this kind of goods counts as holding 0.
        if (payer.value(goodsField(kind), std::int64_t{0}) < cost) return "not enough goods";
        // The emblem numbers are gathered before the payment, so a bad one refuses the request
        // while the price is still untouched.
        Json marks = Json::object();
        for (const char* k : {"guild_mark_front", "guild_mark_line", "guild_mark_back", "guild_mark_front_color",
                              "guild_mark_line_color", "guild_mark_back_color"}) {
            const auto id = Number(request, k);
            if (!id) return std::string(k) + " is not a whole number";
            marks[k] = *id;
        }
        // The first write of the founding; the tests that can refuse it all stand above.
        payer[goodsField(kind)] = payer.value(goodsField(kind), std::int64_t{0}) - cost;
        if (mine) members.erase(members.begin() + (mine - &members[0]));
        // Numbering starts at 100 unless the world brings its own counter. The counter moves on
        // with each founding, so the uid of a disbanded guild is not given out again.
        const int uid = guilds_.value("next_guild_uid", 100);
        SetMember(guilds_, "next_guild_uid", uid + 1);
        Json guild = ObjectOf({{"guild_uid", uid}, {"guild_name", name}});
        for (const auto& [k, v] : marks.items())
            guild[k] = v;
        // The starting values of a new guild: level 1, 30 places and join flag 0, which admits
        // players without asking.
        guild.update(ObjectOf({{"max_guild_member_count", 30}, {"guild_exp", 0}, {"guild_level", 1}, {"guild_contribute_point", 0},
                      {"guild_coin", 0}, {"guild_notice", ""}, {"join_flag", 0}, {"guild_kingdom", kingdomOf(me)}}));
        guilds.push_back(guild);
        members.push_back(ObjectOf({{"guild_uid", uid}, {"user_index", me}, {"user_grade", 5}, {"is_attend", attendable(me)},
                           {"guild_add_exp", 0}, {"guild_total_add_exp", 0}, {"regdate", GuildDate(Now())}, {"connecting_tick", -1}}));
        // Taken now, because the applicants added next would be the last row instead and may move
        // the founder's.
        const Json founder = memberRecord(members.back());
        // The players of the world who look for a guild apply to a new one of their kingdom.
        for (const auto& applicant : guilds_["applicants"]) {
            // An entry that is not a whole number becomes 0 and is skipped.
            const int index = applicant.is_number_integer() ? applicant.get<int>() : 0;
            // Players with a row of any kind, member or applicant, are left out, which keeps one
            // row per user.
            if (index == 0 || index == me || rowOf(index) || kingdomOf(index) != kingdomOf(me)) continue;
            members.push_back(ObjectOf({{"guild_uid", uid}, {"user_index", index}, {"user_grade", -1}, {"is_attend", 0},
                               {"guild_add_exp", 0}, {"guild_total_add_exp", 0}, {"regdate", GuildDate(Now())},
                               {"connecting_tick", -1}}));
        }
        // Made after the founder's row is in, so it reports the new guild's uid along with the
        // reduced goods.
        const Json user = userBundle();
        SetMember(rdata, "tbl_user", user);
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}}));
        SetMember(rdata, "tbl_global_guild_list", ArrayOf(guildRecord(guilds.back())));
        SetMember(rdata, "tbl_global_guild_member_list", ArrayOf(founder));
        return {};
    }

    // The lobby's chat poll: a player without a guild (who sends "-1") has no guild chat.
    if (path == "VHGuild/GetGuildLastChattingIndex" && !myGuild) {
        SetMember(rdata, "last_chatting_index", 0);
        // A value already placed in rdata is kept; 0 just fills the gap.
        if (!rdata.contains("last_view_message")) rdata["last_view_message"] = 0;
        return {};
    }

    // ---- the paths below are the members' ------------------------------------------------
    if (!myGuild) return "not a member of a guild";
    // Uid and grade are kept as plain values, as they are still needed after an erase has made the
    // pointers useless.
    const int guildUid = myGuild->value("guild_uid", 0);
    const int myGrade = mine->value("user_grade", 0);
    auto guildList = [&] { return ArrayOf(guildRecord(*guildOf(guildUid))); };
    // Finds a row within the player's own guild alone, so a uid from another guild counts as
    // unknown. Open requests are found as well, and callers have to test the grade.
    auto rowIn = [&](std::int64_t index) -> Json* {
        for (auto& m : members)
            if (m.value("user_index", 0) == index && m.value("guild_uid", 0) == guildUid) return &m;
        return nullptr;
    };

    if (path == "VHGuild/GuildLeft" || path == "VHGuild/GuildDestroy") {
        if (path == "VHGuild/GuildLeft") {
            // The guild would be left without a master. A master first hands grade 5 over or
            // disbands.
            if (myGrade == 5) return "the master cannot leave";
            history(guildUid, 3, heroName(me));
            members.erase(members.begin() + (mine - &members[0]));
        } else {
            if (myGrade != 5) return "only the master disbands";
            // The master is one of those counted, so 2 means that somebody else is still there.
            if (countOf(guildUid) >= 2) return "the guild still has members";
            // Rebuilds the list without the guild's entries, moving the others over in their
            // order. The pointers into that list no longer hold afterwards.
            auto drop = [&](Json& list) {
                Json kept = Json::array();
                for (auto& e : list)
                    if (e.value("guild_uid", 0) != guildUid) kept.push_back(std::move(e));
                list = std::move(kept);
            };
            drop(members); // the pending requests too
            drop(guilds);
        }
        // Runs after the row is gone and so reports guild uid 0.
        SetMember(rdata, "tbl_user", userBundle());
        SetMember(rdata, "tbl_global_guild_member_list", Json::array());
        return {};
    }
    if (path == "VHGuild/GetGuildMemberList" || path == "VHGuild/GetRequestJoinUserList") {
        const bool requests = path == "VHGuild/GetRequestJoinUserList";
        if (requests && !allowed(mine, "join_accept_permission")) return "no permission to see join requests";
        const auto number = Number(request, "request_guild_member_list_page");
        const auto per = Number(request, "per_page");
        if (!number || !per) return "the page numbers are not whole numbers";
        std::vector<Json> listed;
        for (const auto& m : members)
            if (m.value("guild_uid", 0) == guildUid && (requests ? m.value("user_grade", 0) == -1 : m.value("user_grade", 0) >= 1))
                listed.push_back(m);
        const auto sort = request.value("sort_type", 0);
        // Sort type 1 puts the highest guild_add_exp first, any other the highest grade. Equal
        // entries keep their stored order, so join requests, all of grade -1, stay in the order
        // they came.
        std::stable_sort(listed.begin(), listed.end(), [&](const Json& a, const Json& b) {
            if (!requests && sort == 1) return a.value("guild_add_exp", 0) > b.value("guild_add_exp", 0);
            return a.value("user_grade", 0) > b.value("user_grade", 0);
        });
        std::vector<Json> simple;
        for (const auto& m : listed)
            simple.push_back(simpleRecord(m));
        // The full count, from which the number of pages can be worked out; the list itself holds
        // one page.
        SetMember(rdata, "member_total_count", static_cast<int>(simple.size()));
        SetMember(rdata, "request_guild_member_list_page", *number);
        SetMember(rdata, "per_page", *per);
        SetMember(rdata, "tbl_global_guild_member_simple_list", page(simple, *number, *per));
        return {};
    }
    if (path == "VHGuild/RequestJoinUserProcessing") {
        if (!allowed(mine, "join_accept_permission")) return "no permission to answer join requests";
        const auto target = Number(request, "target_user_uid");
        const auto grade = Number(request, "target_user_grade");
        Json* row = target ? rowIn(*target) : nullptr;
        // Testing for -1 keeps this path from changing somebody who is already a member.
        if (!row || row->value("user_grade", 0) != -1) return "no such join request";
        // 1 admits the applicant, -5 turns the request down.
        if (!grade || (*grade != 1 && *grade != -5)) return "the answer is 1 or -5";
        if (*grade == 1) {
            // Places may have filled up since the request was made. Turning an applicant down
            // works in a full guild too.
            if (countOf(guildUid) >= myGuild->value("max_guild_member_count", 0)) return "the guild is full";
            SetMember(*row, "user_grade", 1);
            // An applicant who claimed today in an earlier guild starts without a claim.
            SetMember(*row, "is_attend", attendable(static_cast<int>(*target)));
            // The membership counts from the acceptance, not from the day of the request.
            SetMember(*row, "regdate", GuildDate(Now()));
            history(guildUid, 1, heroName(static_cast<int>(*target)));
        } else {
            members.erase(members.begin() + (row - &members[0]));
        }
        SetMember(rdata, "process_user_uid", *target);
        SetMember(rdata, "process_user_grade", *grade);
        SetMember(rdata, "tbl_global_guild_list", guildList());
        return {};
    }
    if (path == "VHGuild/ModifyMemberGrade") {
        if (!allowed(mine, "kick_permission")) return "no permission to change grades";
        const auto target = Number(request, "target_user_uid");
        const auto grade = Number(request, "target_user_grade");
        Json* row = target ? rowIn(*target) : nullptr;
        // Open requests are excluded, and so is the player's own row; leaving has its own path.
        if (!row || row->value("user_grade", 0) < 1 || *target == me) return "no such member";
        // A grade can be changed from above only: grade 4 may act on grades 1 to 3, and not on
        // another 4.
        if (row->value("user_grade", 0) >= myGrade) return "the member's grade is not below yours";
        // -3 removes the member, 1 to 5 set the grade.
        if (!grade || (*grade != -3 && (*grade < 1 || *grade > 5))) return "no such grade";
        // Below the master a player may give grades under the own one: grade 4 can raise somebody
        // to 3, not to 4. The master may give any, and 5 hands the guild over.
        if (*grade != -3 && myGrade != 5 && *grade >= myGrade) return "the new grade is not below yours";
        const int targetIndex = static_cast<int>(*target);
        const std::string name = heroName(targetIndex);
        Json changed;
        if (*grade == -3) {
            // The reply needs the row after it is erased, so it is copied first. The grade -3
            // appears in this copy alone and is not stored.
            changed = memberRecord(*row);
            SetMember(changed, "user_grade", -3);
            members.erase(members.begin() + (row - &members[0]));
            // The erase may have shifted the player's own row, and the reply below reads it.
            mine = rowOf(me);
            history(guildUid, 3, name);
        } else {
            SetMember(*row, "user_grade", *grade);
            // Lowers the old master to 4 in the same step, so the guild keeps exactly one.
            if (*grade == 5) (*rowOf(me))["user_grade"] = 4; // the hand-over
            mine = rowOf(me);
            changed = memberRecord(*rowIn(*target));
            // The message joins name and new grade, for example "Ann/3".
            history(guildUid, 2, name + "/" + std::to_string(*grade));
        }
        SetMember(rdata, "process_user_uid", *target);
        SetMember(rdata, "process_user_grade", *grade);
        SetMember(rdata, "tbl_global_guild_list", guildList());
        SetMember(rdata, "tbl_global_guild_member_list", ArrayOf(changed));
        SetMember(rdata, "tbl_global_guild_my_member_list", ArrayOf(memberRecord(*mine)));
        return {};
    }
    if (path == "VHGuild/ModifyGuildJoinType") {
        if (!allowed(mine, "join_accept_permission")) return "no permission to change the join type";
        const auto type = Number(request, "join_type");
        if (!type || *type < 0 || *type > 2) return "the join type is 0, 1 or 2";
        // 0 admits at once, 1 asks first and 2 closes the guild to new requests. Requests already
        // open stay as they are.
        SetMember(*myGuild, "join_flag", *type);
        SetMember(rdata, "tbl_global_guild_list", guildList());
        return {};
    }
    if (path == "VHGuild/ModifyGuildNotice") {
        if (!allowed(mine, "notice_modify_permission")) return "no permission to change the notice";
        // A missing or non-text update_string clears the notice.
        SetMember(*myGuild, "guild_notice", GuildText(request, "update_string"));
        SetMember(rdata, "tbl_global_guild_list", guildList());
        return {};
    }
    if (path == "VHGuild/ModifyGuildName") {
        if (!allowed(mine, "name_change_permission")) return "no permission to rename the guild";
        const std::string name = GuildText(request, "update_string");
        if (Length(name) < 2 || Length(name) > 8) return "the guild name must have 2 to 8 characters";
        // The guild's present name is among those compared, so renaming it to the same name is
        // refused before anything is paid.
        for (const auto& g : guilds)
            if (g.value("guild_name", std::string()) == name) return "the guild name is taken";
        const auto [kind, cost] = price("guild_namechange");
        if (kind.empty()) return "no renaming price";
        Json& payer = userRecord(me);
        if (payer.value(goodsField(kind), std::int64_t{0}) < cost) return "not enough goods";
        // Taken after the last refusal, just before the new name is written.
        payer[goodsField(kind)] = payer.value(goodsField(kind), std::int64_t{0}) - cost;
        SetMember(*myGuild, "guild_name", name);
        SetMember(rdata, "tbl_global_guild_list", guildList());
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", userBundle()}}));
        return {};
    }
    if (path == "VHGuild/ModifyGuildEmblem") {
        if (!allowed(mine, "emblem_change_permission")) return "no permission to change the emblem";
        // The six numbers are read in full before the first is stored, so a bad last field cannot
        // leave a half-changed emblem.
        Json marks = Json::object();
        for (const char* k : {"guild_mark_front", "guild_mark_line", "guild_mark_back", "guild_mark_front_color",
                              "guild_mark_line_color", "guild_mark_back_color"}) {
            const auto id = Number(request, k);
            if (!id) return std::string(k) + " is not a whole number";
            marks[k] = *id;
        }
        for (const auto& [k, v] : marks.items())
            (*myGuild)[k] = v;
        SetMember(rdata, "tbl_global_guild_list", guildList());
        return {};
    }
    if (path == "VHGuild/GuildAttendReward") {
        // The row's flag is what decides; the day stored below comes into play when a new row is
        // made.
        if (mine->value("is_attend", 0) != 1) return "the attendance reward was claimed";
        SetMember(*mine, "is_attend", 0);
        // Kept apart from the member row, because that row disappears when the player leaves,
        // while the claim has to last for the day.
        SetMember(attended, std::to_string(me).c_str(), today);
        constexpr int kGuildExp = 10;
        constexpr std::int64_t kGold = 1000;
        // One claim gives 10 exp to the guild and the same 10 to both counters of the member, plus
        // 1000 gold to the player.
        SetMember(*myGuild, "guild_exp", myGuild->value("guild_exp", 0) + kGuildExp);
        SetMember(*mine, "guild_add_exp", mine->value("guild_add_exp", 0) + kGuildExp);
        SetMember(*mine, "guild_total_add_exp", mine->value("guild_total_add_exp", 0) + kGuildExp);
        Json& payer = userRecord(me);
        SetMember(payer, "user_gold", payer.value("user_gold", std::int64_t{0}) + kGold);
        // Built after the writes so that the records show the new totals. Here the guild and
        // member lists stand inside goods_data rather than beside it.
        rdata["goods_data"] = ObjectOf({{"tbl_user", userBundle()},
                               {"client_goods_data",
                                ObjectOf({{"add_goods", Json::array({"guildexp:0:" + std::to_string(kGuildExp),
                                                            "gold:0:" + std::to_string(kGold)})}})},
                               {"tbl_global_guild_list", guildList()},
                               {"tbl_global_guild_member_list", ArrayOf(memberRecord(*mine))}});
        return {};
    }
    if (path == "VHGuild/GetGuildHistory") {
        const auto number = Number(request, "request_guild_history_list_page");
        const auto per = Number(request, "per_page");
        if (!number || !per) return "the page numbers are not whole numbers";
        std::vector<Json> listed;
        // The history is appended in order of time, so inserting at the front turns it round.
        for (const auto& h : guilds_["history"])
            if (h.value("guild_uid", 0) == guildUid) listed.insert(listed.begin(), h); // newest first
        SetMember(rdata, "history_total_count", static_cast<int>(listed.size()));
        SetMember(rdata, "request_guild_history_list_page", *number);
        SetMember(rdata, "per_page", *per);
        SetMember(rdata, "tbl_global_guild_history_list", page(listed, *number, *per));
        return {};
    }
    // The answer to the account's last message, from the guild's first other member.
    if (isAccount && guilds_.value("$mate_answers", 0) == guildUid && path != "VHGuild/InsertGuildChatting" &&
        (path == "VHGuild/GetGuildChattingList" || path == "VHGuild/GetGuildLastChattingIndex")) {
        // Removed before the answer is made, so one poll uses it up even when no answer follows.
        // Several messages sent before a poll share a single answer.
        guilds_.erase("$mate_answers");
        const std::string answer = guilds_.value("mate_answer", std::string());
        const auto mate = std::find_if(members.begin(), members.end(), [&](const Json& m) {
            return m.value("guild_uid", 0) == guildUid && m.value("user_grade", 0) >= 1 && m.value("user_index", 0) != me;
        });
        // Without an answer text, or with the account alone in the guild, nothing is written.
        if (!answer.empty() && mate != members.end()) {
            const int index = mate->value("user_index", 0);
            // Answers draw from the same counter as posted messages, so theirs is the higher uid
            // and clients asking for newer messages receive them.
            const std::int64_t uid = guilds_.value("next_chat_uid", std::int64_t{1});
            SetMember(guilds_, "next_chat_uid", uid + 1);
            guilds_["chat"].push_back(ObjectOf({{"chat_uid", uid}, {"guild_uid", guildUid}, {"user_index", index},
                                       {"user_grade", mate->value("user_grade", 1)}, {"portrait_edge", "~"},
                                       {"user_portrait", "~"}, {"hero_name", heroName(index)}, {"chat_value", answer},
                                       {"regdate", GuildDate(Now())}}));
        }
    }
    if (path == "VHGuild/GetGuildChattingList" || path == "VHGuild/InsertGuildChatting") {
        // The last message the client has; the reply holds those with a higher uid. After 7,
        // messages 8 and 9 come back as 9, 8, and -1 brings the whole chat.
        const auto after = Number(request, "last_chat_index");
        if (!after) return "last_chat_index is not a whole number";
        if (path == "VHGuild/InsertGuildChatting") {
            const std::string value = GuildText(request, "chat_value");
            if (Length(value) < 2) return "a chat message has at least 2 characters";
            const std::int64_t uid = guilds_.value("next_chat_uid", std::int64_t{1});
            SetMember(guilds_, "next_chat_uid", uid + 1);
            guilds_["chat"].push_back(ObjectOf({{"chat_uid", uid}, {"guild_uid", guildUid}, {"user_index", me},
                                       {"user_grade", myGrade}, {"portrait_edge", "~"}, {"user_portrait", "~"},
                                       {"hero_name", heroName(me)}, {"chat_value", value}, {"regdate", GuildDate(Now())}}));
            // A mate answers the account's message: it arrives with the chat's next poll.
            if (isAccount) SetMember(guilds_, "$mate_answers", guildUid);
        }
        // Collected after the insert, so a player who posts gets the new message back in the same
        // reply.
        Json list = Json::array();
        for (const auto& c : guilds_["chat"])
            if (c.value("guild_uid", 0) == guildUid && c.value("chat_uid", std::int64_t{0}) > *after)
                list.insert(list.begin(), c); // newest first
        SetMember(rdata, "tbl_global_guild_chatting_list", list);
        return {};
    }
    if (path == "VHGuild/GetGuildLastChattingIndex") {
        const auto uid = Number(request, "guild_uid");
        // The uid has to be the player's own guild, so the state of another guild's chat is not
        // told.
        if (!uid || *uid != guildUid) return "not the guild of the player";
        SetMember(rdata, "last_chatting_index", lastChat(guildUid));
        if (!rdata.contains("last_view_message")) rdata["last_view_message"] = 0;
        return {};
    }
    // Reached by members alone; a player without a guild is turned away earlier with the message
    // about membership.
    return "unknown guild path " + path;
}

} // namespace devserver
