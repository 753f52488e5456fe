/*
 * Prepares matching box state in the client's GX data and the local server's account, then reads
 * the account back so a test can compare the two. The setters write both sides directly, without a
 * request, except for the equipment places, which exist on the client only. SetUp has to run
 * before them, and boxes and slots are normally set before OpenPopup shows a screen.
 */
#include "BoxFixture.h"

#include "state/EquipData.h"
#include "state/InventoryRecords.h"
#include "wire/AccountRecords.h"

#include <memory>
#include <utility>

BoxTest::BoxTest() = default;
BoxTest::~BoxTest() = default;

void BoxTest::SetUp() {
    ShopTest::SetUp();
    auto& gd = *GX::gd;
    gd.SetBoxLockData(gd.GetJsonData("BoxLockData.json"));
    gd.SetVipRankData(gd.GetJsonData("VipRankData.json"));
    gd.SetRandomBoxDB(gd.GetJsonData("RandomBoxDB.json"));
    gd.SetGlobalData(gd.GetJsonData("GlobalData.json"));
}

void BoxTest::SetOpenBoxSlots(int open) {
    server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_option"]["open_box_inven_index"] = open; });
    // The server's VIP points follow the client's, so a lobby refresh keeps the bonus.
    server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user"]["vip_point"] = GX::pd->vipPoint; });
    // Set directly, since editing the account does not change what the client already holds.
    GX::pd->openBoxInvenNum = open;
}

// A count of 3 gives uids 7001 to 7003 at positions 0 to 2, the same in the client rows and the
// account. A count of 0 empties both sides.
void BoxTest::GiveBoxes(int count, const std::string& reward, int boxType) {
    std::vector<T_WEB_USER_BOX> rows;
    auto list = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        T_WEB_USER_BOX row;
        row.user_index = 1001;
        row.box_uid = 7001 + i;
        row.box_position_index = i;
        row.box_type = boxType;
        row.reward_id = reward;
        rows.push_back(row);
        list.push_back({{"user_index", 1001},
                        {"box_uid", row.box_uid},
                        {"box_position_index", i},
                        {"box_type", boxType},
                        {"box_level", 1},
                        {"box_stage", 1},
                        {"reward_id", reward},
                        {"reward_type", 0}});
    }
    server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_user_box_list"] = list; });
    // Cleared first so that no box from an earlier call stays beside the new rows.
    GX::pd->dicServerBoxList.clear();
    GX::pd->SetUserBoxList(&rows);
}

// Trims or pads the item list until it holds max - free entries, so free must lie between 0 and
// max. With a max of 40, free 3 and 5 items present, it adds uids 600005 to 600036 and ends at 37.
void BoxTest::FreeEquipPlaces(int free) {
    auto& pd = *GX::pd;
    pd.openEquipInvenNum = 40;
    const auto max = pd.GetEquipmentMaxSpace();
    while (static_cast<std::int64_t>(pd.equipItemList.size()) > max - free)
        pd.equipItemList.pop_back();
    for (std::int64_t i = static_cast<std::int64_t>(pd.equipItemList.size()); i < max - free; ++i) {
        auto item = std::make_shared<EquipData>();
        item->equip_uid = 600000 + i;
        item->EquipId = "W_BASE";
        pd.equipItemList.push_back(item);
    }
}

std::vector<std::int64_t> BoxTest::ServerBoxes() const {
    std::vector<std::int64_t> out;
    // The local copy keeps the account alive while the loop walks its array.
    const auto account = server.Account();
    for (const auto& b : account["tbl_user_box_list"])
        out.push_back(b.value("box_uid", std::int64_t{0}));
    return out;
}

std::size_t BoxTest::ServerItems() const { return server.Account()["tbl_user_item_list"].size(); }

nlohmann::ordered_json BoxTest::ServerOption() const { return server.Account()["tbl_user_option"]; }

void BoxTest::OpenPopup(GameType::E_PopupState state) {
    Enter();
    Settle();
    // Gives the lobby's own opening tweens time to end before the popup opens.
    engine.AdvanceSeconds(1.5);
    Pop().Open(state);
    Settle();
}
