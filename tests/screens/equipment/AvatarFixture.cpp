/*
 * Sets up costume tests by writing the same costumes and options into the local server's account
 * and into the client's player data, so that a screen and the requests it sends start from equal
 * states. The give helpers replace what was there before, so they belong ahead of opening the tab.
 * The tap helpers find a cell by its position in the equipment screen's current view lists, which
 * therefore needs the right grid to be open. The server readers work on a fresh account reading,
 * to compare with the client after a request.
 */
#include "AvatarFixture.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "screens/hero/HeroFigureLinks.h"
#include "state/AvatarAddingOption.h"
#include "state/MgrTime.h"
#include "wire/AccountRecords.h"
#include "wire/AvatarRecords.h"

#include <initializer_list>
#include <utility>

AvatarTest::AvatarTest() = default;
AvatarTest::~AvatarTest() = default;

// The base set-up runs first because the tables are loaded into the game data reached through
// GX::gd.
void AvatarTest::SetUp() {
    EquipTest::SetUp();
    app::InstallHeroFigureLinks();
    auto& gd = *GX::gd;
    gd.SetOptionDB(gd.GetJsonData("OptionData.json"));
    gd.SetOptionDescDB(gd.GetJsonData("OptionDescDB.json"));
    gd.SetCustomMotionDB(gd.GetJsonData("CustomMotionDB.json"));
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
}

// The event and the figure links live outside the fixture, so they are cleared here or they would
// carry over into the next test. The base is torn down last.
void AvatarTest::TearDown() {
    MgrTime::Instance().SetEndTime_hot_time_event(nullptr);
    HeroFigureLinks::Reset();
    EquipTest::TearDown();
}

void AvatarTest::GiveAvatars(const std::vector<Owned>& avatars) {
    std::vector<T_WEB_USER_AVATAR> rows;
    auto list = nlohmann::ordered_json::array();
    for (const auto& a : avatars) {
        // The row takes the look before the options, while Owned declares them the other way
        // round.
        rows.push_back({1001, a.id, a.look, a.options});
        list.push_back({{"user_index", 1001}, {"avatar_id", a.id}, {"s_avatar_id", a.look},
                        {"avatar_option_list", a.options}});
    }
    server.EditAccount([&](nlohmann::ordered_json& account) {
        account["tbl_user_avatar_list"] = list;
        // The server's page keys count from 1 to 5. They are emptied along with the PVP list, so
        // no page names a costume that the player no longer has.
        for (int page = 1; page <= 5; ++page)
            account["tbl_user_option"]["equip_avatar_list_" + std::to_string(page)] = "";
        account["tbl_user_option"]["pvp_avatar_list"] = "";
    });
    auto& pd = *GX::pd;
    // Both the list and the lookup are emptied before loading, so earlier costumes do not stay
    // beside the new ones.
    pd.avatarItemList.clear();
    pd.avatarItemOwnDic.clear();
    pd.SetUserAvatarList_Web(&rows);
    for (auto& page : pd.equipped_slot_avatar) page.fill(nullptr);
    pd.equipped_pvp_avatar.fill(nullptr);
    // Cleared after the load, so that nothing the load may add to it remains.
    GX::gd->newAvatarItemList.clear();
}

void AvatarTest::GiveOptions(const std::vector<Loose>& options) {
    std::vector<T_WEB_USER_AVATAR_OPTION> rows;
    auto list = nlohmann::ordered_json::array();
    for (const auto& o : options) {
        rows.push_back({1001, o.uid, o.type, o.options});
        list.push_back({{"user_index", 1001}, {"option_uid", o.uid}, {"option_type", o.type},
                        {"avatar_option_list", o.options}});
    }
    server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user_avatar_option_list"] = list; });
    auto& pd = *GX::pd;
    // The call below adds to the inventory, so both containers are emptied first to make this a
    // replacement.
    pd.avatarOptionList.clear();
    pd.dicServerAvatarOptionList.clear();
    pd.AddUserAvatarOptionToInven(&rows);
}

void AvatarTest::AddClientOptions(int count, int type) {
    for (int i = 0; i < count; ++i) {
        auto o = std::make_shared<AvatarAddingOption>();
        o->type = type;
        // Ids run from 500000 within one call, three options giving 500000 to 500002; a second
        // call starts at the same number again.
        o->option_uid = 500000 + i;
        GX::pd->avatarOptionList.push_back(o);
    }
}

PopEquip& AvatarTest::OpenAvatarTab() {
    PopEquip& equip = OpenEquip();
    TapStatTab(PopEquip::E_UI_PopEquip_Stat_Tab::AVATAR);
    return equip;
}

void AvatarTest::TapAvatar(PopEquip& equip, const std::string& id) {
    const auto& list = equip.list_inventory_view_avatar_data;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->AvatarId == id) return TapCell(equip.grid_avatar_inven.Get(), static_cast<int>(i));
    // Records a failure but does not stop the test, which goes on without a tap.
    ADD_FAILURE() << "the costume grid lists no " << id;
}

void AvatarTest::TapOption(PopEquip& equip, const std::shared_ptr<AvatarAddingOption>& option) {
    const auto& list = equip.list_inventory_view_avatarOption;
    // Matches the shared object itself, so two options with equal contents are still told apart.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == option) return TapCell(equip.grid_avatar_option.Get(), static_cast<int>(i));
    ADD_FAILURE() << "the option grid lists no such option";
}

PopAvatarInfo& AvatarTest::Detail(PopEquip& equip, const std::string& id) {
    TapAvatar(equip, id);
    // An expectation rather than an assertion, because a fatal assertion cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(equip.cPopAvatarInfo->Owner().ActiveSelf()) << id;
    return *equip.cPopAvatarInfo;
}

void AvatarTest::TapDetail(const std::string& button) { Tap("Popups/PopEquip/PopAvatarInfo/" + button); }

std::shared_ptr<AvatarData> AvatarTest::Costume(const std::string& id) { return GX::pd->GetAvatarData(id); }

nlohmann::ordered_json AvatarTest::ServerAvatar(const std::string& id) const {
    // The account is held in a local so that the rows stay alive while the loop walks them; the
    // row found is returned as a copy.
    const auto account = server.Account();
    for (const auto& row : account["tbl_user_avatar_list"])
        if (row.value("avatar_id", std::string()) == id) return row;
    return nullptr;
}

std::int64_t AvatarTest::ServerOracle() const {
    return server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
}

void AvatarTest::RunEvent(const std::string& kind, int rate) {
    T_WEB_SERVER_ADD_GOODS_EVENT e;
    e.event_index = 9;
    // The end is counted from the client's clock at this call, so a test that sets the clock
    // should do so before it.
    e.end_datetime = MgrTime::Instance().GetCurrentTime() + 3600;
    e.goods_type = kind;
    e.goods_add_rate = rate;
    const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT> events{e};
    MgrTime::Instance().SetEndTime_hot_time_event(&events);
}
