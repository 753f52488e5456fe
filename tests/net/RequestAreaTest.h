#pragma once
// One request area against the local server: every sender of a table of cases
// posts exactly its golden body (key order, numbers against texts of digits),
// and the reply of every described request with a slot reaches that slot.

#include "NetFixture.h"
#include "net/RequestLists.h"
#include "net/VHRecvManager.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

class RequestAreaTest : public NetFixture {
protected:
    struct Case {
        const char* path;
        std::function<void(VHSendManager&)> send;
        const char* body; ///< the keys after "version" and "session_id" (empty when none)
    };

    template <class... Requests, std::size_t N>
    void ExpectGoldenBodies(const std::tuple<Requests...>& area, const Case (&cases)[N]) {
        LogIn();
        auto& recv = VHRecvManager::Instance();
        std::map<std::string, int> reached; ///< by the path sent last: slots may be shared
        std::string current;
        std::set<std::string> described, slotted;
        std::apply(
            [&](const auto&... request) {
                auto store = [&](const auto& r) {
                    if (!r.path.empty()) described.emplace(r.path); // replies no request asks for
                    if (!r.slot) return;
                    slotted.emplace(r.path);
                    (recv.*r.slot).Set([&](const auto&) { ++reached[current]; });
                };
                (store(request), ...);
            },
            area);

        // One at a time: every reply hands out the session the next request must carry.
        auto& sender = VHSendManager::Instance();
        std::set<std::string> covered;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            covered.emplace(c.path);
            current = c.path;
            reached.erase(current);
            const auto session = GX::pd->strRefreshSession;
            c.send(sender);
            Settle();
            const auto got = Received(c.path);
            ASSERT_EQ(got.size(), 1u);
            server.ClearReceived();
            EXPECT_EQ(got[0].violation, "");
            EXPECT_EQ(got[0].json, std::string(R"({"version":"1.0.0","session_id":")") + session + "\"" +
                                       (*c.body ? std::string(",") + c.body : std::string()) + "}");
            EXPECT_EQ(reached[c.path], slotted.count(c.path) ? 1 : 0);
        }
        EXPECT_EQ(covered, described); // every described request has its case
        EXPECT_FALSE(popup->isOpen);
    }
};
