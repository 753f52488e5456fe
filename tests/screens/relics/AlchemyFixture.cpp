/*
 * Gives the alchemy tests a known starting state by writing the same values to the server's
 * account JSON and to the client's GX::pd. The setters write both sides, while the Server readers
 * look only at the account, so a test can compare what the server holds with what the client
 * shows. SetUp loads the tables on top of the lobby's own setup, and OpenAlchemy then brings up
 * the screen by a tap on the lobby menu.
 */
#include "AlchemyFixture.h"

#include "app/wiring/ShopLinksInstall.h"
#include "ui/LineMsg.h"
#include "wire/AccountRecords.h"

AlchemyTest::AlchemyTest() = default;
AlchemyTest::~AlchemyTest() = default;

void AlchemyTest::SetUp() {
    LobbyTest::SetUp();
    app::InstallShopLinks();
    auto& gd = *GX::gd;
    gd.SetAlchemyDB(gd.GetJsonData("AlchemyDB.json"));
    gd.SetNewShopData(gd.GetJsonData("NewShopData.json"));
    gd.SetCollectionDB(gd.GetJsonData("CollectionDB.json"));
    gd.SetEquipDB(gd.GetJsonData("EquipDB.json"));
    gd.SetEquipSetData(gd.GetJsonData("EquipSetData.json"));
    gd.SetMatInfoData(gd.GetJsonData("MatInfoData.json"));
    gd.SetConvertNameDB(gd.GetJsonData("ConvertNameDB.json"));
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    SetOracle(50000);
}

// The client's counter is narrowed to 32 bits, so amounts must stay within std::int32_t for the
// two sides to agree.
void AlchemyTest::SetOracle(std::int64_t amount) {
    server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["user_oracle"] = amount; });
    GX::pd->oracle = static_cast<std::int32_t>(amount);
}

std::int64_t AlchemyTest::ServerOracle() const {
    return server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
}

// Each tuple is kind, sub, status and option. The list replaces the account's whole alchemy list,
// so an empty vector leaves the server with no slots.
void AlchemyTest::SetSlots(const std::vector<std::tuple<int, int, int, std::string>>& slots) {
    std::vector<T_WEB_USER_ALCHEMY> rows;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [kind, sub, status, option] : slots) {
        T_WEB_USER_ALCHEMY row;
        row.user_index = 1001;
        row.alchemy_id = kind;
        row.alchemy_index = sub;
        row.alchemy_status = status;
        // An option of "~" marks a slot without a result: set and value are "~" too and the index
        // is 0. Any other option, say "attack_up", gets set COL_SET01, value "5" and index 2.
        row.alchemy_item_set_id = option == "~" ? "~" : "COL_SET01";
        row.alchemy_option_id = option;
        row.alchemy_option_value = option == "~" ? "~" : "5";
        row.alchemy_item_option_index = option == "~" ? 0 : 2;
        rows.push_back(row);
        // These keys repeat the row's fields by hand, so a field set above must be added here too
        // or the sides differ.
        list.push_back({{"user_index", 1001},
                        {"alchemy_id", kind},
                        {"alchemy_index", sub},
                        {"alchemy_status", status},
                        {"alchemy_item_set_id", row.alchemy_item_set_id},
                        {"alchemy_option_id", option},
                        {"alchemy_option_value", row.alchemy_option_value},
                        {"alchemy_item_option_index", row.alchemy_item_option_index}});
    }
    server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_alchemy_list"] = list; });
    GX::pd->SetUserAlchemyList_at_first(&rows);
}

nlohmann::ordered_json AlchemyTest::ServerSlot(int kind, int sub) const {
    const auto account = server.Account();
    for (const auto& row : account["tbl_user_alchemy_list"])
        if (row.value("alchemy_id", 0) == kind && row.value("alchemy_index", 0) == sub) return row;
    // No slot matched: the caller gets a JSON null.
    return nullptr;
}

void AlchemyTest::SetItems(const std::vector<std::tuple<std::int64_t, std::string, int, std::string>>& items) {
    std::vector<T_WEB_USER_ITEM> rows;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [uid, id, locked, jewel] : items) {
        T_WEB_USER_ITEM row;
        row.user_index = 1001;
        row.item_uid = uid;
        row.item_id = id;
        row.item_level = 1;
        row.item_islock = locked;
        row.item_jewel_slot_1 = jewel;
        row.item_jewel_slot_2 = row.item_jewel_slot_3 = row.item_jewel_slot_4 = row.item_jewel_slot_5 = "~";
        row.item_default_option_list = "1=10/";
        rows.push_back(row);
        list.push_back({{"user_index", 1001},     {"item_uid", uid},         {"item_id", id},
                        {"item_level", 1},        {"item_islock", locked},   {"item_jewel_slot_1", jewel},
                        {"item_jewel_slot_2", "~"}, {"item_jewel_slot_3", "~"}, {"item_jewel_slot_4", "~"},
                        {"item_jewel_slot_5", "~"}, {"item_default_option_list", "1=10/"}});
    }
    server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_item_list"] = list; });
    // The server's list was replaced whole, so the client's is emptied before the new rows go in.
    GX::pd->equipItemList.clear();
    GX::pd->SetUserItemList(&rows);
}

std::vector<std::int64_t> AlchemyTest::ServerItems() const {
    std::vector<std::int64_t> uids;
    const auto account = server.Account();
    for (const auto& row : account["tbl_user_item_list"]) uids.push_back(row.value("item_uid", std::int64_t{0}));
    return uids;
}

PopAlchemy& AlchemyTest::OpenAlchemy() {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    PopAlchemy& pop = *Pop().cPopAlchemy;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value; a missed tap is recorded and the test runs on.
    EXPECT_TRUE(screen.Click("UI/Menu/Extraction"));
    engine.Frame();
    engine.AdvanceSeconds(0.5); // the opening tween
    return pop;
}

std::string AlchemyTest::Kind(int k) { return "Popups/PopAlchemy/Kinds/Kind" + std::to_string(k); }
// Reads through the main scene, so the lobby must have been entered first.
std::string AlchemyTest::Toast() const { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }
