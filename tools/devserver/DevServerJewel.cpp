// Jewels answered from the account: setting one into an open empty socket of an owned item
// (one jewel taken), taking it out (the jewel given back), selling jewels and making
// jewels by the recipe table (whole targets only, the cost per target). The game's tables
// carry no sale price: a jewel sells for 100 gold per level. Every refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

// Multiplied by the jewel's level and the count sold in JewelSell, the only place that uses it.
constexpr std::int64_t kJewelGoldPerLevel = 100;

/// The socket member of an item row for a wire socket (1 to 5); empty outside that range.
std::string JewelSocketField(std::int64_t socket) {
    // The empty result is JewelSocket's cue to refuse, so an index such as 0 or 6 never becomes a
    // member name that would be written into the item row.
    if (socket < 1 || socket > 5) return {};
    return "item_jewel_slot_" + std::to_string(socket);
}

/// The bundle of a jewel reply: the user record, the jewel counts and what moved.
Json JewelGoods(const Purchase& p, const Json& minus) {
    // Built from the purchase as it stands, so callers move the jewels and money first and call
    // this last.
    Json goods = GoodsData(p);
    SetMember(goods["client_goods_data"], "minus_goods", minus);
    return goods;
}

// Handles both socket requests: EquipJewel sets a jewel in, and any other path takes one out. It
// edits only the purchase, which JewelLocked stores if no refusal comes back.
std::string JewelSocket(Purchase& p, const std::string& path, const Json& request, Json& rdata) {
    const auto uid = WholeNumber(request, "item_uid");
    const auto socket = WholeNumber(request, "jewel_slot_index");
    if (!uid || !socket) return "item_uid or jewel_slot_index is missing";
    const std::string field = JewelSocketField(*socket);
    if (field.empty()) return "jewel_slot_index must be 1 to 5";
    Json* item = OwnedItem(p.account, *uid);
    if (!item) return "the item is not owned";
    // A copy of the text, still good after the row changes. "h" marks an open empty socket, an
    // empty text or "~" holds no jewel either, and anything else is taken as the id of the jewel
    // inside.
    const std::string held = Str(*item, field.c_str());
    Json minus = Json::array();
    if (path == "VHItem/EquipJewel") {
        const std::string jewel = Text(request, "jewel_id");
        if (!RowWhere("JewelData", "jewel_id", jewel)) return "unknown jewel " + jewel;
        if (held != "h") return "the socket is not open and empty";
        if (Balance(p.account, jewel) < 1) return "the jewel is not owned";
        AddMoney(p, jewel, -1);
        // AddMoney may change the account that the pointer leads into, and a JSON array that grows
        // moves its rows, so the row is found again before it is written.
        item = OwnedItem(p.account, *uid);
        (*item)[field] = jewel;
        minus.push_back(GoodsString(jewel, 1));
        SetMember(rdata, "request_jewel_id", jewel);
    } else {
        // Without this test the marker itself, such as "h", would be credited as a jewel.
        if (held.empty() || held == "~" || held == "h") return "the socket holds no jewel";
        AddMoney(p, held, 1);
        p.goods.push_back(GoodsString(held, 1));
        item = OwnedItem(p.account, *uid);
        (*item)[field] = "h";
    }
    SetMember(rdata, "item_uid", *uid);
    SetMember(rdata, "request_jewel_slot", *socket);
    // Copied after the socket is written, so the reply shows the row's new state.
    SetMember(rdata, "tbl_user_item_list", ArrayOf(*item));
    SetMember(rdata, "goods_data", JewelGoods(p, minus));
    return {};
}

std::string JewelSell(Purchase& p, const Json& request, Json& rdata) {
    const std::string jewel = Text(request, "jewel_id");
    const auto count = WholeNumber(request, "jewel_count");
    const Json* row = RowWhere("JewelData", "jewel_id", jewel);
    if (!row) return "unknown jewel " + jewel;
    // A negative count has to stop here: -2 would pass the balance test below, and negating it
    // would add two jewels.
    if (!count || *count < 1) return "jewel_count must be 1 or more";
    if (Balance(p.account, jewel) < *count) return "too few of the jewel are owned";
    AddMoney(p, jewel, -*count);
    // Three jewels of level 4 bring 100 * 4 * 3 = 1200 gold, listed as "gold:0:1200".
    const std::int64_t gold = kJewelGoldPerLevel * Int(*row, "jewel_level") * *count;
    AddMoney(p, "gold", gold);
    p.goods.push_back("gold:0:" + std::to_string(gold));
    SetMember(rdata, "goods_data", JewelGoods(p, ArrayOf(GoodsString(jewel, *count))));
    return {};
}

std::string JewelMake(Purchase& p, const Json& request, Json& rdata) {
    const std::string jewel = Text(request, "jewel_id");
    const auto count = WholeNumber(request, "jewel_count");
    const Json* recipe = RowWhere("JewelMakeData", "recipe_id", jewel);
    if (!recipe) return "no recipe uses " + jewel;
    const std::int64_t per = Int(*recipe, "recipe_num");
    // The test of per comes before the remainder, so a recipe count of 0 is refused and never
    // divides.
    if (!count || *count < 1 || per < 1 || *count % per != 0)
        return "jewel_count must be a whole multiple of the recipe's count";
    // With a recipe_num of 3 and a cost_value of 500, a count of 6 makes 2 targets for 1000, while
    // a count of 7 was refused above.
    const std::int64_t targets = *count / per;
    const std::string made = Str(*recipe, "make_id");
    if (!RowWhere("JewelData", "jewel_id", made)) return "the recipe makes an unknown jewel " + made;
    if (Balance(p.account, jewel) < *count) return "too few of the jewel are owned";
    const std::string costKind = Str(*recipe, "cost_type");
    const std::int64_t cost = Int(*recipe, "cost_value") * targets;
    if (auto refused = Pay(p, costKind, cost); !refused.empty()) return refused;
    AddMoney(p, jewel, -*count);
    AddMoney(p, made, targets);
    p.goods.push_back(GoodsString(made, targets));
    rdata["goods_data"] = JewelGoods(p, Json::array({GoodsString(jewel, *count), GoodsString(costKind, cost)}));
    return {};
}

} // namespace

// A path added here also needs its own branch in JewelLocked, or it falls through to JewelSocket
// and is handled as taking a jewel out.
bool DevServer::IsJewelPath(const std::string& path) {
    return path == "VHItem/EquipJewel" || path == "VHItem/UnEquipJewel" || path == "VHItem/SellJewel" ||
           path == "VHOdin/JewelMake";
}

std::string DevServer::JewelLocked(const std::string& path, const Json& request, Json& rdata) {
    try {
        Purchase p;
        // The handlers work on this copy and on a separate reply, so a refusal or an exception
        // halfway through drops both and leaves account_ as it was.
        p.account = EditableCopy(account_);
        Json reply = Json::object();
        std::string refused;
        if (path == "VHItem/SellJewel") refused = JewelSell(p, request, reply);
        else if (path == "VHOdin/JewelMake") refused = JewelMake(p, request, reply);
        else refused = JewelSocket(p, path, request, reply);
        if (!refused.empty()) return refused;
        // Merged member by member, so whatever rdata already holds under other keys stays.
        for (auto& [key, value] : reply.items())
            rdata[key] = value;
        // Comes last, once nothing can be refused any more.
        account_ = std::move(p.account);
        return {};
    } catch (const std::exception& e) {
        return std::string("the request does not read: ") + e.what();
    }
}

} // namespace devserver
