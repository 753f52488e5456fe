#include "SocialFixture.h"

#include "app/SocialLinksInstall.h"
#include "screens/social/SocialLinks.h"
#include "state/MgrAchieve.h"
#include "wire/AccountReplyRecords.h"

SocialTest::SocialTest() = default;
SocialTest::~SocialTest() = default;

void SocialTest::SetUp() {
    LobbyTest::SetUp();
    MgrAchieve::ResetInstance();
    app::InstallSocialLinks();
    // The lobby's links, plus records of the popups the lobby does not have yet.
    social::LobbyLinks links = social::Links();
    links.openMoneyView = [this](const std::string& kind, std::int64_t count) {
        moneyViews.push_back(kind + ":" + std::to_string(count));
    };
    links.openNewItemView = [this](const std::shared_ptr<EquipData>& item) { itemViews.push_back(item); };
    links.openOtherHero = [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& info) {
        heroes.push_back(info.tbl_user_other_info ? info.tbl_user_other_info->hero_name : "");
    };
    social::InstallLobbyLinks(links);
    auto& pd = *GX::pd;
    pd.user_index = 1001;
    pd.openEquipInvenNum = 40;
    pd.openBoxInvenNum = 20;
    pd.openFriendInvenNum = 20;
    for (const char* key : {"TXT_LACK_EQUIP_INVEN", "TXT_LACK_FRIEND_INVEN", "TXT_LACK_BOX_INVEN", "TXT_TAKE_REWARD",
                            "TXT_UNLIMIT", "TXT_MAX_ACHIEVEMENT", "TXT_NEED_GET_ATTEND_REWARD",
                            "TXT_ALREADY_GET_ATTEND_REWARD"})
        GX::gd->GlobalTextDBList.TryAdd(key, std::string("<") + key + ">");
}

MainScene& SocialTest::Lobby() {
    MainScene& root = Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    Settle();
    return root;
}

std::string SocialTest::Toast() { return screen.Text("UI/LineMsg/Text"); }
void SocialTest::Wait() { Settle(); }
