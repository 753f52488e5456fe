// The veteran's season mails of ten kinds, claimed all at once by taps against the local server:
// the many-materials result shows them, gold and oracle in their totals, and closes by its button.
#include "../ScriptFixture.h"

#include "state/GX.h"
#include "state/PersistData.h"

namespace {

using MailRewardsScriptTest = VeteranScriptTest;

TEST_F(MailRewardsScriptTest, ClaimingTenKindsOfMailShowsTheManyMaterialsResult) {
    const std::int64_t gold = server.Account()["tbl_user"].value("user_gold", std::int64_t{0});
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Post
shown MainScene/Popups/PopPost
click MainScene/Popups/PopPost/ReceiveAll
shown MainScene/Popups/PopMultiMatResult
text MainScene/Popups/PopMultiMatResult/Gold 20,000
text MainScene/Popups/PopMultiMatResult/Oracle 500
)");
    if (HasFatalFailure()) return;
    // Eight kinds besides gold and oracle, one slot each; the slot after them stays empty.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Shown("MainScene/Popups/PopMultiMatResult/Slots/Slot" + std::to_string(i))) << i;
    EXPECT_FALSE(Shown("MainScene/Popups/PopMultiMatResult/Slots/Slot8"));
    EXPECT_FALSE(Shown("MainScene/Popups/PopGetReward")) << "not the short list";
    EXPECT_EQ(server.Account()["tbl_user"]["user_gold"], gold + 20000);
    EXPECT_TRUE(server.Account()["tbl_user_mail_list"].empty());
    Play("click MainScene/Popups/PopMultiMatResult/Ok\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopMultiMatResult"));
}

} // namespace
