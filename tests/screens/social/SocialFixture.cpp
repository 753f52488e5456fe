/*
 * Prepares a lobby test for the social screens and reads back what their popups show. The base
 * setup has to run first, since the steps after it use the server, the player data and the game
 * data. A test then calls Lobby() before it touches the screen. The readers check that their popup
 * is active and give an empty string or null otherwise.
 */
#include "SocialFixture.h"

#include "app/wiring/SocialLinksInstall.h"
#include "screens/equipment/PopEquipView.h"
#include "ui/MoneyView.h"
#include "state/MgrAchieve.h"
#include "wire/AccountRecords.h"
#include "wire/Wire.h"

#include <utility>

SocialTest::SocialTest() = default;
SocialTest::SocialTest(devserver::Options options) : LobbyTest(std::move(options)) {}
SocialTest::~SocialTest() = default;

void SocialTest::SetUp() {
    LobbyTest::SetUp();
    MgrAchieve::ResetInstance();
    app::InstallSocialLinks();
    auto& pd = *GX::pd;
    // Own records in ranking replies are matched by this index.
    pd.user_index = 1001;
    // The account's option record as the login's option link stores it (inventory sizes,
    // attendance, the hero's skills).
    pd.SetUserOption(wire::Read<T_WEB_USER_OPTION>(server.Account()["tbl_user_option"]));
    GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
}

MainScene& SocialTest::Lobby() {
    MainScene& root = Enter();
    Settle();
    // Running time on can start new exchanges, hence the second Settle().
    engine.AdvanceSeconds(1.5);
    Settle();
    return root;
}

std::string SocialTest::Toast() { return screen.Text("UI/LineMsg/Text"); }

std::string SocialTest::MoneyViewShown() {
    if (!screen.Active("Popups/PopMoneyView")) return "";
    const auto* view = screen.Find("Popups/PopMoneyView")->GetComponent<MoneyView>();
    return view->MoneyName() + ":" + screen.Text("Popups/PopMoneyView/Count");
}

std::shared_ptr<EquipData> SocialTest::ItemCardShown() {
    if (!screen.Active("Popups/PopEquipView")) return nullptr;
    return screen.Find("Popups/PopEquipView")->GetComponent<PopEquipView>()->equipData;
}

std::string SocialTest::HeroViewerShown() {
    return screen.Active("Popups/PopRankHeroInfo") ? screen.Text("Popups/PopRankHeroInfo/Name") : "";
}
void SocialTest::Wait() { Settle(); }

void SocialTest::WaitTween() { engine.AdvanceSeconds(0.5); }
