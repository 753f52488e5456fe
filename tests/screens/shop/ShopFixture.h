#pragma once
// The lobby from its template against the local server, with the shop's tables loaded
// from the game's sources and the player's balances set alike on both sides, and helpers
// that read the server's account.

#include "app/ShopLinksInstall.h"
#include "lobby/LobbyFixture.h"
#include "screens/shop/PopShop.h"
#include "state/VHGoblinHunterCooldownManager.h"

#include <nlohmann/json.hpp>

class ShopTest : public LobbyTest {
protected:
    void SetUp() override {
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
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"TXT_SHOP_BUY", " 구매 완료"},
                 {"TXT_CANT_BUY", "구매할 수 없습니다"},
                 {"TXT_MAX_MONEYS", "보유 한도를 넘습니다"},
                 {"TXT_LACK_EQUIP_INVEN", "장비 인벤토리가 부족합니다"},
                 {"TXT_LACK_FRIEND_INVEN", "동료 인벤토리가 부족합니다"},
                 {"TXT_NOT_ENOUGH_MONEY", "이(가) 부족합니다"},
                 {"TXT_DONT_READY", "아직 준비되지 않았습니다"},
                 {"TXT_DONT_READY_SYSTEM", "광고를 불러올 수 없습니다"},
                 {"TXT_CANT_RECEIVE_TODAY", "오늘은 이미 받았습니다"},
                 {"TXT_RECEIVED_MONTH", "오늘의 보상을 받았습니다"},
                 {"TXT_BOUGHT", "을(를) 구입했습니다"},
                 {"TXT_PUB_FREE", "아직 갱신할 수 없습니다"},
                 {"TXT_SHOW_ADS", "광고 보기"},
                 {"TXT_SEC", "초"}})
            gd.GlobalTextDBList.TryAdd(key, text);
        auto& pd = *GX::pd;
        pd.openEquipInvenNum = 40;
        pd.openFriendInvenNum = 20;
        SetBalance("oracle", "user_oracle", 5000);
        SetBalance("gold", "user_gold", 1000000);
    }

    /// Sets a balance on the client and on the server alike.
    void SetBalance(const std::string& kind, const std::string& field, std::int64_t amount) {
        server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user"][field] = amount; });
        auto& pd = *GX::pd;
        if (kind == "oracle") pd.oracle = static_cast<std::int32_t>(amount);
        if (kind == "gold") pd.gold = amount;
        if (kind == "vippoint") pd.vipUsePoint = static_cast<std::int32_t>(amount);
        if (kind == "immortal_coin") pd.immortal_coin = static_cast<std::int32_t>(amount);
    }
    [[nodiscard]] std::int64_t ServerMoney(const std::string& field) const {
        return server.Account()["tbl_user"].value(field, std::int64_t{0});
    }
    /// The server's purchase count of a row; -1 without a record.
    [[nodiscard]] int ServerBought(int row) const {
        const auto account = server.Account();
        if (!account.contains("tbl_server_shop_limit_list")) return -1;
        for (const auto& r : account.at("tbl_server_shop_limit_list"))
            if (r.value("newshop_index", 0) == row) return r.value("user_buy_count", 0);
        return -1;
    }
    /// The last toast, and how long it shows.
    [[nodiscard]] std::string Toast() const { return Line().lastMsg; }
    [[nodiscard]] float ToastSeconds() const { return Line().lastSeconds; }
    /// Forgets the last toast.
    void ClearToast() { Line().lastMsg.clear(); }
    [[nodiscard]] LineMsg& Line() const { return *GX::gd->GetMainSceneComponent()->cLineMsg; }

    /// The lobby with its door open and the shop opened through a menu button.
    PopShop& OpenShop(const std::string& button = "UI/Menu/Shop") {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        EXPECT_TRUE(screen.Click(button));
        Settle();
        return *Pop().cPopShop;
    }
    std::string Text(const std::string& path) { return screen.Text(path); }
    bool Active(const std::string& path) { return screen.Active(path); }
    static std::string Cell(int i) { return "Popups/PopShop/List/Cells/Cell" + std::to_string(i); }
    /// How many purchase requests the server received.
    [[nodiscard]] std::size_t Purchases() const { return Received("VHShop/BuyShopItem").size(); }
};
