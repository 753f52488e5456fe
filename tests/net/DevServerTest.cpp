// The local game server is the other side of every exchange test: its request
// checks and session keeping must be right for those tests to mean anything.
#include "DevServer.h"

#include "platform/HttpClient.h"
#include "support/JsonText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// Lists the member names in the order they were sent, which the request check needs because it
// judges order as well as presence.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items())
        keys.push_back(k);
    return keys;
}

// The check is called directly, without a server, with S as the only valid session.
TEST(DevServerChecks, CommonKeysAndSessionAsTheProtocolFixesThem) {
    struct Case {
        const char* path;
        const char* body;
        bool sound;
    };
    // Three shapes of request appear: most paths need version and then session_id, the server list
    // and the login go without a session, and the client log carries neither. A member that does
    // not belong is refused just like one that is missing.
    const Case cases[] = {
        {"VHItem/LockItem", R"({"version":"1","session_id":"S","item_uid":1})", true},
        {"VHItem/LockItem", R"({"session_id":"S","version":"1"})", false},
        {"VHItem/LockItem", R"({"version":"1","session_id":"OLD"})", false},
        {"VHItem/LockItem", R"({"version":"1","session_id":null})", false},
        {"VHItem/LockItem", R"({"version":"1","item_uid":1})", false},
        {"VHServer/GetServerList", R"({"version":"1"})", true},
        {"VHServer/GetServerList", R"({"version":"1","session_id":"S"})", false},
        {"VHAccount/Login",
         R"({"login_type":"a","os_version":"b","os_type":"c","platform":"d","login_id":"e","device_id":"f","country":"KR","version":"1","fcm_token":"t"})",
         true},
        {"VHAccount/Login", R"({"version":"1","login_type":"a"})", false},
        {"VHApi/InsertClientLog",
         R"({"error_category":"~","error_version":"1","error_key":"k","error_message":"m"})", true},
        {"VHApi/InsertClientLog",
         R"({"version":"1","error_category":"~","error_version":"1","error_key":"k","error_message":"m"})",
         false},
    };
    for (const auto& c : cases) {
        // Parsed into the ordered Json; a sorted one would put session_id before version and make
        // the first case fail.
        Json body = testing_support::ParseOrderedJson(c.body);
        // An empty text means the request is sound; otherwise it names the violation.
        auto violation = devserver::DevServer::CheckRequest(c.path, Keys(body), body, "S");
        EXPECT_EQ(violation.empty(), c.sound) << c.path << " " << c.body << ": " << violation;
    }
}

// The expected text was made by another implementation, so an error shared by both directions here
// cannot hide.
TEST(DevServerChecks, DeciphersWhatOpensslEnciphered) {
    devserver::DevServer server{devserver::Options{}};
    // printf '{"version":"1.0.0"}' | openssl enc -aes-256-cbc -K <key> -iv <iv> -base64 -A
    EXPECT_EQ(server.Decipher("Sv6aDTtqQzhjcZMErqYqb/XROYmz4npFeADhJ3XrUcc=\n"), R"({"version":"1.0.0"})");
    // The result has no line feed at its end, while the deciphering above accepts one.
    EXPECT_EQ(server.Encipher(R"({"version":"1.0.0"})"), "Sv6aDTtqQzhjcZMErqYqb/XROYmz4npFeADhJ3XrUcc=");
}

// Runs through one session's life: replaced by a success, kept through a fault, and refused once
// enough newer ones exist.
TEST(DevServerReplies, SessionRotatesOnSuccessOnlyAndFaultsShapeTheEnvelope) {
    devserver::DevServer server{devserver::Options{}};
    auto call = [&](const std::string& path, const Json& body) {
        auto reply = server.Handle(path, server.Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server.Decipher(reply.body));
    };
    std::string s1 = server.IssueSession();
    Json ok =
        call("VHItem/LockItem", {{"version", "1"}, {"session_id", s1}, {"item_uid", 7}, {"lock_flag", 1}});
    EXPECT_EQ(ok["RCODE"], 0);
    EXPECT_EQ(ok["PID"], 1206);
    EXPECT_EQ(ok["RDATA"]["item_uid"], 7);
    // The session in the reply must also be the one the server now holds, or the client's next
    // request would carry a wrong one.
    std::string s2 = ok["REFRESH_SESSION"];
    EXPECT_NE(s2, s1);
    EXPECT_EQ(server.Session(), s2);

    // A failing reply that still offers a new session: the server must not adopt it, and the
    // messages must arrive although both ERROR and RDATA are absent.
    devserver::Fault fault;
    fault.rcode = 5;
    fault.with_error = false;
    fault.refresh_session = "SHOULD-NOT-STICK";
    fault.server_messages = {"점검 예정"};
    server.SetFault("VHItem/LockItem", fault);
    // The session is valid here, so the code 5 can come only from the fault.
    Json err = call("VHItem/LockItem", {{"version", "1"}, {"session_id", s2}});
    EXPECT_EQ(err["RCODE"], 5);
    EXPECT_FALSE(err.contains("ERROR"));
    EXPECT_FALSE(err.contains("RDATA"));
    EXPECT_EQ(err["SM"][0]["message"], "점검 예정");
    EXPECT_EQ(server.Session(), s2);

    // With the fault still set, the stale request could answer 5 and not the -1 that is to be
    // seen.
    server.ClearFaults();
    // This many newer sessions push s1 out of those the server still accepts.
    for (std::size_t i = 0; i < devserver::DevServer::kLiveSessions; ++i)
        server.IssueSession();
    Json stale = call("VHItem/LockItem", {{"version", "1"}, {"session_id", s1}});
    EXPECT_EQ(stale["RCODE"], -1);
    EXPECT_EQ(stale["ERROR"]["error_level"], 2);
    EXPECT_FALSE(server.Received().back().violation.empty());
}

TEST(DevServerReplies, ASessionStaysGoodForTheRepliesStillInFlight) {
    // Requests sent side by side carry one session; each reply brings a new one, and the
    // client keeps whichever reply it handled last.
    devserver::DevServer server{devserver::Options{}};
    // Sends one request and reports whether the server recorded a violation for it. An accepted
    // request also brings a new session, so each call ages the older ones.
    auto sound = [&](const std::string& session) {
        server.Handle("VHItem/LockItem",
                      server.Encipher(testing_support::DumpJson(Json{{"version", "1"}, {"session_id", session}})));
        return server.Received().back().violation.empty();
    };
    const std::string s1 = server.IssueSession();
    EXPECT_TRUE(sound(s1));
    const std::string s2 = server.Session();
    EXPECT_TRUE(sound(s1)); // sent before the client read the reply that brought s2
    const std::string s3 = server.Session();
    EXPECT_TRUE(sound(s3));
    EXPECT_TRUE(sound(s2)); // the reply that brought s2 was handled after the one of s3
    // A session the server has long moved past is refused.
    for (std::size_t i = 0; i + 1 < devserver::DevServer::kLiveSessions; ++i)
        EXPECT_TRUE(sound(server.Session()));
    // Four accepted requests before the loop and kLiveSessions - 1 in it have each brought a
    // session, so s1 now has more than kLiveSessions newer ones.
    EXPECT_FALSE(sound(s1));
    // Never issued at all, so it is refused whatever its age.
    EXPECT_FALSE(sound("S0-forged"));
}

} // namespace

namespace {

/// A sentence the Korean client can show: not empty, no Latin letter, ending in a full stop.
bool IsKoreanSentence(const Json& text) {
    // Asked first because get throws when the value is no string, for instance when the member is
    // missing and reads as null.
    if (!text.is_string()) return false;
    const std::string s = text.get<std::string>();
    // The test for empty must precede back(), which is undefined on an empty string. Looking at
    // single bytes is enough: in UTF-8 the bytes of a Korean letter are all 0x80 or above and
    // never fall into the Latin ranges.
    return !s.empty() && s.back() == '.' &&
           std::none_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

TEST(DevServerReplies, EveryKindOfRefusalShowsAKoreanSentenceAndKeepsItsReasonInEnglish) {
    devserver::DevServer server{devserver::Options{}};
    const std::string session = server.IssueSession();
    // The members are pasted in behind the session, so they must begin with a comma; an empty text
    // leaves just the two common keys.
    auto withSession = [&](const std::string& members) {
        return R"({"version":"1.0.0","session_id":")" + session + "\"" + members + "}";
    };
    struct Case {
        const char* name;
        const char* path;
        std::string body;
        const char* shown;  ///< the sentence, or null when only its kind is checked
        const char* reason; ///< the start of the English reason
    };
    // One session serves all rows, since a refusal does not replace it. The name of one letter
    // falls below the minimum of 2.
    const Case cases[] = {
        {"a protocol violation", "VHItem/LockItem", R"({"version":"1.0.0"})",
         "잘못된 요청입니다. 게임을 다시 시작해 주세요.", ""},
        {"an unknown path", "VHNowhere/Nothing", withSession(""), "지원하지 않는 요청입니다.",
         "unknown path VHNowhere/Nothing"},
        {"a rule the player can meet", "VHGuild/GuildCreate", withSession(R"(,"guild_name":"닫힌문")"),
         "이미 사용 중인 길드 이름입니다.", "the guild name is taken"},
        {"a rule written for the player", "VHGuild/GuildCreate", withSession(R"(,"guild_name":"가")"),
         "길드 이름은 2글자 이상 8글자 이하로 입력해 주세요.", "the guild name must have"},
        {"a rule the client checks first", "VHMail/RewardMail", withSession(R"(,"mail_uid":987654321)"),
         "요청을 처리할 수 없습니다.", "no such mail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plain = server.Decipher(server.Handle(c.path, server.Encipher(c.body)).body);
        // Ends the test before the empty result would be dereferenced.
        ASSERT_TRUE(plain);
        const Json envelope = testing_support::ParseOrderedJson(*plain);
        ASSERT_NE(envelope["RCODE"], 0) << *plain;
        const Json& error = envelope["ERROR"];
        EXPECT_EQ(error["error_message_kr"], c.shown) << *plain;
        EXPECT_TRUE(IsKoreanSentence(error["error_message_kr"]));
        EXPECT_TRUE(error["error_message_en"].get<std::string>().starts_with(c.reason)) << *plain;
        // The first case gives an empty start, which any text matches, so this line is what
        // demands a reason there.
        EXPECT_FALSE(error["error_message_en"].get<std::string>().empty());
    }
}

// A lone byte 0x90 is not valid UTF-8, and the Json library throws by default when asked to write
// such a string, so quoting the path unchanged would leave no reply.
TEST(DevServerReplies, ARequestThatIsNotUtf8GetsAnErrorReply) {
    devserver::DevServer server{devserver::Options{}};
    // The unknown path is quoted in the error text.
    const std::string session = server.IssueSession();
    // The escape ends at the Z, which is no hex digit; a letter from A to F there would be read as
    // part of it.
    const auto reply = server.Handle(
        "VHZone/\x90Zone", server.Encipher(R"({"version":"1.0.0","session_id":")" + session + R"("})"));
    const auto plain = server.Decipher(reply.body);
    ASSERT_TRUE(plain);
    const Json envelope = testing_support::ParseOrderedJson(*plain);
    EXPECT_EQ(envelope["RCODE"], -1);
    // Only the part before the bad byte is compared, which leaves open how that byte is shown.
    EXPECT_NE(envelope["ERROR"]["error_message_en"].get<std::string>().find("unknown path VHZone/"),
              std::string::npos);
}

// Goes through a real HTTP exchange, to see that a handler's exception becomes an envelope and
// does not break the connection.
TEST(DevServerReplies, PathsThatAreNoRouteAndFailingHandlersGetErrorEnvelopesOverHttp) {
    devserver::DevServer server{devserver::Options{}};
    ASSERT_TRUE(server.Start());
    const std::string session = server.IssueSession();
    // A value of the wrong kind in the account makes the guild handler throw.
    server.SetUserValue("user_index", "not a number");
    struct Case {
        const char* path;
        const char* message; // the start of the error text
    };
    // The first three are refused for want of a route; the last has one, and its handler fails on
    // the account value set above.
    const Case cases[] = {
        {"_comment", "unknown path _comment"}, // the comment key of the route file
        {"_nothing", "unknown path _nothing"},
        {"VHNowhere/Nothing", "unknown path VHNowhere/Nothing"},
        {"VHGuild/GetGuildList", "server error on VHGuild/GetGuildList"},
    };
    auto& http = platform::HttpClient::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string body = R"({"version":"5.0.0","session_id":")" + session + R"("})";
        // Base64 can contain plus, slash and equals signs, which have a meaning of their own in a
        // form body, so the text is encoded first.
        auto r = http.PostForm(server.BaseUrl() + c.path,
                               "vhsm=" + platform::HttpClient::UrlEncode(server.Encipher(body)));
        // Poll drives the transfer, so the loop must keep calling it; the limit of 400 rounds
        // turns a reply that never comes into a failure and not a hang.
        for (int i = 0; i < 400 && !r->done; ++i) {
            http.Poll();
            if (!r->done) http.Wait(25);
        }
        ASSERT_TRUE(r->done);
        ASSERT_FALSE(r->error) << r->errorText;
        // Errors of the game travel inside the envelope, so the HTTP status stays 200 even for an
        // unknown path.
        EXPECT_EQ(r->status, 200);
        const auto plain = server.Decipher(r->text);
        ASSERT_TRUE(plain) << r->text;
        const Json envelope = testing_support::ParseOrderedJson(*plain);
        EXPECT_EQ(envelope["RCODE"], -1);
        ASSERT_TRUE(envelope.contains("ERROR")) << *plain;
        EXPECT_TRUE(envelope["ERROR"]["error_message_en"].get<std::string>().starts_with(c.message))
            << *plain;
        EXPECT_TRUE(IsKoreanSentence(envelope["ERROR"]["error_message_kr"])) << *plain;
        EXPECT_EQ(envelope["ERROR"]["error_level"], 2);
    }
    EXPECT_EQ(server.Received().size(), std::size(cases)); // each request is recorded once
    http.SetTransport(nullptr);
    server.Stop();
}

} // namespace
