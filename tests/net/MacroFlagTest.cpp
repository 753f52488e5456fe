// The automation lock's request: the local server keeps the flag in the user record,
// so the reply and later exchanges carry it.
#include "NetFixture.h"
#include "net/VHRecvManager.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

class MacroFlagTest : public NetFixture {};

// The request is followed from the client's sender to the server and back through the reply slot.
TEST_F(MacroFlagTest, TheLockRequestStoresTheFlagForTheReplyAndLaterExchanges) {
    LogIn();
    int replies = 0;
    // The slot sets the client's flag itself, so the later check of it proves that the reply
    // arrived, not that its contents were applied.
    VHRecvManager::Instance().callback_account_set_macro_user.Set([&](const T_WEB_ACCOUNT_SET_MACRO_USER&) {
        GX::pd->user_macro_flag = 1;
        ++replies;
    });
    VHSendManager::Instance().VHAccountSetMacroUser(1);
    Settle();
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(GX::pd->user_macro_flag, 1);
    ASSERT_EQ(Received("VHAccount/SetMacroUser").size(), 1u);
    EXPECT_EQ(testing_support::ParseOrderedJson(Received("VHAccount/SetMacroUser")[0].json)["macro_flag"], "1");

    // This exchange goes straight to the server's handler, past the client, so a flag in its user
    // record can only come from what the server stored.
    const Json request{{"version", "1.0.0"}, {"session_id", server.Session()}};
    const auto reply = server.Handle("VHAccount/RefreshLobby", server.Encipher(testing_support::DumpJson(request)));
    const Json envelope = testing_support::ParseOrderedJson(*server.Decipher(reply.body));
    EXPECT_EQ(envelope["RDATA"]["tbl_user"]["user_macro_flag"], 1) << "a later exchange carries the flag";
}

} // namespace
