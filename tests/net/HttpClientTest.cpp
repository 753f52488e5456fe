/*
 * Exercises the HTTP client against a local server that is started afresh for each fixture test.
 * PostForm and Get return a request object at once, and the exchange advances only while the
 * client is polled, so the tests pass that object to a bounded polling helper and then read the
 * error flag, status, headers and text from it. The client is one shared instance, so its
 * transport is dropped after each of these tests. The URL encoding test needs no server and runs
 * without the fixture.
 */
#include "platform/HttpClient.h"

#include "DevServer.h"

#include <gtest/gtest.h>

namespace {

using platform::HttpClient;
using platform::HttpRequestPtr;

class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no request goes to
    // a server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    // Dropping the transport closes its kept-alive connections, so the server stops at once.
    void TearDown() override {
        // The client still takes requests after this call, as the refused probe further down
        // shows.
        HttpClient::Instance().SetTransport(nullptr);
        server.Stop();
    }

    // Polls like the frame loop until the request completes (bounded).
    static void Complete(const HttpRequestPtr& r) {
        // At most 400 rounds with waits of up to 25 ms, so a request that never completes fails
        // after about 10 seconds instead of hanging.
        for (int i = 0; i < 400 && !r->done; ++i) {
            HttpClient::Instance().Poll();
            // The second look at the flag avoids a needless wait when the poll just finished the
            // request.
            if (!r->done) HttpClient::Instance().Wait(25);
        }
        ASSERT_TRUE(r->done) << r->url;
    }

    // Builds the form body: the enciphered JSON is URL-encoded, because a bare plus sign in a form
    // value would be read as a space.
    std::string Post(const std::string& path, const std::string& json) {
        return "vhsm=" + HttpClient::UrlEncode(server.Encipher(json));
    }

    devserver::DevServer server{devserver::Options{}};
};

TEST_F(HttpClientTest, CompletedRepliesExposeStatusLineAndBody) {
    auto r = HttpClient::Instance().PostForm(server.BaseUrl() + "VHServer/GetServerList",
                                             Post("VHServer/GetServerList", R"({"version":"1"})"));
    EXPECT_FALSE(r->done); // nothing happens until the frame polls
    Complete(r);
    EXPECT_FALSE(r->error) << r->errorText;
    // The whole status line is stored as a header named STATUS. The assertion guards the
    // dereference that follows.
    ASSERT_NE(r->FindHeader("STATUS"), nullptr);
    EXPECT_EQ(*r->FindHeader("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_NE(r->FindHeader("content-type"), nullptr);
    auto plain = server.Decipher(r->text);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->find("\"PID\":2304"), std::string::npos);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].json, R"({"version":"1"})");
    EXPECT_EQ(server.Received()[0].violation, "");
}

// Separates two outcomes: a 500 is a completed reply with its error flag clear, while a dropped or
// refused connection sets the flag.
TEST_F(HttpClientTest, ErrorStatusIsAReplyAndTransportFailureIsAnError) {
    devserver::Fault http500;
    http500.http_status = 500;
    server.SetFault("VHItem/LockItem", http500);
    devserver::Fault drop;
    drop.drop_connection = true;
    server.SetFault("VHItem/SellJewel", drop);

    // All three requests are started before the first is completed, so they are outstanding
    // together and one failing must not disturb the others.
    auto status500 = HttpClient::Instance().PostForm(server.BaseUrl() + "VHItem/LockItem", "vhsm=x");
    auto dropped = HttpClient::Instance().PostForm(server.BaseUrl() + "VHItem/SellJewel", "vhsm=x");
    auto probe = HttpClient::Instance().Get(server.ProbeUrl());
    Complete(status500);
    Complete(dropped);
    Complete(probe);

    EXPECT_FALSE(status500->error);
    EXPECT_EQ(status500->status, 500);
    EXPECT_EQ(*status500->FindHeader("STATUS"), "HTTP/1.1 500 Internal Server Error");
    EXPECT_TRUE(dropped->error);
    EXPECT_FALSE(dropped->errorText.empty());
    EXPECT_FALSE(probe->error);
    EXPECT_EQ(probe->status, 204);
    EXPECT_NE(probe->FindHeader("STATUS")->find("204"), std::string::npos);

    // TearDown repeats this pair of calls, so both have to tolerate being run twice.
    HttpClient::Instance().SetTransport(nullptr);
    server.Stop(); // nothing listens on the port any more
    auto refused = HttpClient::Instance().Get(server.ProbeUrl());
    Complete(refused);
    EXPECT_TRUE(refused->error);
}

TEST_F(HttpClientTest, FaultKnobsCanBeSetOverHttpForRunsByHand) {
    // The query names the path to affect and the body holds the knobs as plain JSON, not as an
    // enciphered form.
    auto set = HttpClient::Instance().PostForm(server.BaseUrl() + "_dev/fault?path=VHItem/LockItem",
                                               R"({"http_status":503})");
    Complete(set);
    EXPECT_EQ(set->status, 200);
    auto r = HttpClient::Instance().PostForm(server.BaseUrl() + "VHItem/LockItem", "vhsm=x");
    Complete(r);
    EXPECT_EQ(r->status, 503);
    auto bad = HttpClient::Instance().PostForm(server.BaseUrl() + "_dev/fault?path=x", "{not json");
    Complete(bad);
    EXPECT_EQ(bad->status, 400);
}

TEST(HttpClientForm, UrlEncodingRoundTripsBase64AndText) {
    const std::string texts[] = {"a+b/c==", "김철수 & =", "%zz%4"};
    for (const auto& t : texts)
        EXPECT_EQ(HttpClient::UrlDecode(HttpClient::UrlEncode(t)), t);
    // Letters stay as they are, while plus, slash and equals become their hex codes 2B, 2F and 3D.
    EXPECT_EQ(HttpClient::UrlEncode("a+b/="), "a%2Bb%2F%3D");
    EXPECT_EQ(HttpClient::UrlDecode("%zz%4"), "%zz%4"); // malformed escapes stay as they are
}

} // namespace
