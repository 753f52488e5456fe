// A player redeems a coupon by taps, from boot on against the local server: the settings'
// coupon button opens the entry, the welcome code brings its mail, which the mailbox pays out;
// the same code typed again is refused and brings nothing.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace {

using CouponScriptTest = ScriptTest;

constexpr const char* kRedeem = R"(click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/Buttons/OnClickCoupon
shown MainScene/Popups/PopCoupon
type MainScene/Popups/PopCoupon/Input WELCOME2027
click MainScene/Popups/PopCoupon/Ok
settle
)";

TEST_F(CouponScriptTest, TheWelcomeCodeBringsItsMailOnceAndTheMailboxPaysIt) {
    const auto oracle = [&] { return server.Account()["tbl_user"].value("user_oracle", std::int64_t{0}); };
    PlayFromTheLobby("");
    if (HasFatalFailure()) return;
    const std::int64_t before = oracle();
    const std::size_t mails = server.Account()["tbl_user_mail_list"].size();
    Play(kRedeem);
    if (HasFatalFailure()) return;
    const LineMsg& toast = *GX::gd->GetMainSceneComponent()->cLineMsg;
    EXPECT_EQ(toast.lastMsg, "쿠폰 사용을 성공 하였습니다 메일함을 확인해주세요.");
    const nlohmann::ordered_json list = server.Account()["tbl_user_mail_list"];
    ASSERT_EQ(list.size(), mails + 1);
    EXPECT_EQ(list.back().value("message_title", std::string()), "쿠폰 보상");

    // Used once: the second try, once the settings have closed, is refused and no mail comes.
    Play(std::string("wait 1\n") + kRedeem);
    if (HasFatalFailure()) return;
    EXPECT_EQ(toast.lastMsg, "쿠폰 사용에 실패 하였습니다.");
    EXPECT_EQ(server.Account()["tbl_user_mail_list"].size(), mails + 1);

    Play("click MainScene/UI/Menu/Post\n"
         "text MainScene/Popups/PopPost/Count 읽지 않은 우편 " + std::to_string(mails + 1) + "통\n"
         "click MainScene/Popups/PopPost/ReceiveAll\n"
         "text MainScene/Popups/PopPost/Count 읽지 않은 우편 0통\n");
    if (HasFatalFailure()) return;
    // The new account's own mails pay 400 oracle (an oracle mail and a bundle's), the coupon's 100.
    EXPECT_EQ(oracle(), before + 400 + 100);
    EXPECT_EQ(GX::pd->oracle, oracle());
}

} // namespace
