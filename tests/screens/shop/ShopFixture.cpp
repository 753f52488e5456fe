/*
 * Extends the lobby fixture's setup with shop state held in the globals GX::gd and GX::pd, which
 * must exist once the base SetUp returns. Tests adjust balances, open the shop through OpenShop,
 * then compare what the screen shows with what the server's account holds. The money and purchase
 * readers ask the server, while the toast helpers read the main scene's message line.
 */
#include "ShopFixture.h"

#include "app/wiring/ShopLinksInstall.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "ui/LineMsg.h"

#include <utility>

ShopTest::ShopTest() = default;
ShopTest::~ShopTest() = default;

void ShopTest::SetUp() {
    LobbyTest::SetUp();
    app::InstallShopLinks();
    VHGoblinHunterCooldownManager::ResetInstance();
    auto& gd = *GX::gd;
    gd.SetNewShopData(gd.GetJsonData("NewShopData.json"));
    gd.SetPackageData(gd.GetJsonData("PackageData.json"));
    gd.SetAvatarShopData(gd.GetJsonData("AvatarShopData.json"));
    gd.SetAvatarDB(gd.GetJsonData("AvatarDB.json"));
    gd.SetEquipDB(gd.GetJsonData("EquipDB.json"));
    gd.SetJewelData(gd.GetJsonData("JewelData.json"));
    gd.SetRewardData(gd.GetJsonData("RewardData.json"));
    gd.SetConvertNameDB(gd.GetJsonData("ConvertNameDB.json"));
    gd.SetMatInfoData(gd.GetJsonData("MatInfoData.json"));
    gd.SetUnitFriendData(gd.GetJsonData("UnitFriendData.json"));
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    // The account's open inventory pages, as its login applies them.
    const auto option = server.Account()["tbl_user_option"];
    auto& pd = *GX::pd;
    // A missing index counts as 0, but tbl_user_option itself must be an object, or value()
    // throws.
    pd.openEquipInvenNum = option.value("open_equip_inven_index", 0);
    pd.openFriendInvenNum = option.value("open_friend_inven_index", 0);
    // A purse for several paid rows in one test: more oracle than either shipped account holds
    // (20 new, 1000 veteran), and gold well below the cap a gold row may not pass.
    SetBalance("oracle", "user_oracle", 5000);
    SetBalance("gold", "user_gold", 1000000);
}

// kind picks the client's field and field the server's key, so both must name the same currency.
// Any kind besides the four below changes the server alone.
void ShopTest::SetBalance(const std::string& kind, const std::string& field, std::int64_t amount) {
    server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user"][field] = amount; });
    auto& pd = *GX::pd;
    // Gold is assigned unnarrowed; the other three are cast to 32 bits, so their amounts must stay
    // within 2,147,483,647.
    if (kind == "oracle") pd.oracle = static_cast<std::int32_t>(amount);
    if (kind == "gold") pd.gold = amount;
    if (kind == "vippoint") pd.vipUsePoint = static_cast<std::int32_t>(amount);
    if (kind == "immortal_coin") pd.immortal_coin = static_cast<std::int32_t>(amount);
}

std::int64_t ShopTest::ServerMoney(const std::string& field) const {
    return server.Account()["tbl_user"].value(field, std::int64_t{0});
}

int ShopTest::ServerBought(int row) const {
    const auto account = server.Account();
    if (!account.contains("tbl_server_shop_limit_list")) return -1;
    // The first record of the row wins. One without user_buy_count gives 0, which differs from the
    // -1 for no record.
    for (const auto& r : account.at("tbl_server_shop_limit_list"))
        if (r.value("newshop_index", 0) == row) return r.value("user_buy_count", 0);
    return -1;
}

std::string ShopTest::Toast() const { return Line().lastMsg; }
float ShopTest::ToastSeconds() const { return Line().lastSeconds; }
// Only the text is cleared; ToastSeconds still returns the earlier duration.
void ShopTest::ClearToast() { Line().lastMsg.clear(); }
LineMsg& ShopTest::Line() const { return *GX::gd->GetMainSceneComponent()->cLineMsg; }

PopShop& ShopTest::OpenShop(const std::string& button) {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    // A failed click is recorded but does not stop here, because ASSERT_TRUE cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(screen.Click(button));
    Settle();
    engine.AdvanceSeconds(0.5); // the opening tween, which plays once the limits arrive
    return *Pop().cPopShop;
}

std::string ShopTest::Text(const std::string& path) { return screen.Text(path); }
bool ShopTest::Active(const std::string& path) { return screen.Active(path); }
// Cell(0) ends in "Cells/Cell0"; the path starts at Popups, without the MainScene prefix that the
// tap scripts use.
std::string ShopTest::Cell(int i) { return "Popups/PopShop/List/Cells/Cell" + std::to_string(i); }
std::size_t ShopTest::Purchases() const { return Received("VHShop/BuyShopItem").size(); }
