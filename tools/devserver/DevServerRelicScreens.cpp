// The alchemy requests the local server keeps: selecting a sub slot of a kind, filling
// an empty sub slot by consuming a set of free items, and opening a sub slot through
// its shop row (a purchase of an alchemy-tab row). Refusals change nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <algorithm>
#include <set>
#include <vector>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

// Answers four requests: selecting, filling and buying alchemy sub slots, and collecting the
// rewards of a collection. IsRelicScreenPath and IsAlchemyShopPurchase recognise them, and
// RelicScreensLocked runs the matching branch on a copy of the account, which replaces account_
// only when no branch has refused. Requests are checked against game tables that are loaded from
// JSON on first use and kept, so pointers to their rows stay valid. References into the account
// copy are more fragile, since adding a member can move the others, which is why the order of
// steps matters in the code that changes it.
constexpr int kAlchemyShopTab = 100;

const Json& TableOf(const std::string& name) {
    // Map nodes do not move when another table is added, so references handed out earlier stay
    // valid. A file that is absent or holds no array is cached as an empty table, and is not tried
    // again while the process runs.
    static std::map<std::string, Json> tables;
    auto it = tables.find(name);
    if (it == tables.end()) {
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        Json table = in ? platform::ParseOrderedJson(in, /*allowExceptions=*/false) : Json::array();
        if (!table.is_array()) table = Json::array();
        it = tables.emplace(name, std::move(table)).first;
    }
    return it->second;
}

// Accepts 5 and "5"; a fraction, "5x", an empty text or an absent member gives nullopt, which lets
// callers tell a bad value from 0.
std::optional<std::int64_t> ScreenWhole(const Json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ScreenStr(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Does not parse text: a number stored as "5" reads as 0, the same as an absent member. Use
// ScreenWhole where that difference matters.
std::int64_t ScreenInt(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

const Json* AlchemyRow(std::int64_t kind, std::int64_t sub) {
    for (const auto& row : TableOf("AlchemyDB"))
        if (ScreenInt(row, "alchemy_id") == kind && ScreenInt(row, "alchemy_sub_id") == sub) return &row;
    return nullptr;
}

const Json* ShopRow(std::int64_t index) {
    for (const auto& row : TableOf("NewShopData"))
        if (ScreenInt(row, "newshop_index") == index) return &row;
    return nullptr;
}

/// The account member of a money kind ("oracle" is "user_oracle"); empty when none.
std::string ScreenMoneyKey(const Json& user, const std::string& kind) {
    // Only members that exist are named, so callers that write to the key change a balance in
    // place and do not insert a member that would move the others.
    if (user.contains("user_" + kind)) return "user_" + kind;
    return {};
}

// Creates the list when absent, which can move the account's other members; call it once before
// taking references, as RelicScreensLocked does by making the lists first.
Json& AlchemyList(Json& account) {
    Json& list = account["tbl_user_alchemy_list"];
    if (!list.is_array()) list = Json::array();
    return list;
}

Json* SlotOf(Json& account, std::int64_t kind, std::int64_t sub) {
    // The account's alchemy_index corresponds to alchemy_sub_id in AlchemyDB. A row here means the
    // sub slot has been opened, so nullptr reads as locked.
    for (auto& row : AlchemyList(account))
        if (ScreenInt(row, "alchemy_id") == kind && ScreenInt(row, "alchemy_index") == sub) return &row;
    return nullptr;
}

/// Takes a price from the account; the refusal, empty when paid.
std::string Charge(Json& user, const std::string& kind, std::int64_t cost) {
    // A price of zero or less, or one without a kind, counts as paid and leaves the balance alone.
    if (cost <= 0 || kind == "~" || kind.empty()) return {};
    const std::string key = ScreenMoneyKey(user, kind);
    if (key.empty()) return "unknown cost type " + kind;
    // Checked before the subtraction, so a charge cannot push a balance below zero: 100 with a
    // cost of 30 leaves 70, while 20 is refused.
    if (ScreenInt(user, key.c_str()) < cost) return "not enough " + key;
    user[key] = ScreenInt(user, key.c_str()) - cost;
    return {};
}

/// Whether an owned item may be consumed: not locked, no jewel, not on the hero.
bool IsFreeItem(const Json& account, const Json& item) {
    if (ScreenInt(item, "item_islock") != 0) return false;
    for (int i = 1; i <= 5; ++i) {
        const std::string jewel = ScreenStr(item, ("item_jewel_slot_" + std::to_string(i)).c_str());
        if (!jewel.empty() && jewel != "~") return false;
    }
    // An item on the hero: its uid is a member of a loadout row.
    const std::int64_t uid = ScreenInt(item, "item_uid");
    // Each member of a loadout row is compared whatever its key, as a number and as text, so an
    // item is found in whichever position it is worn.
    if (const auto it = account.find("tbl_user_party_list"); it != account.end() && it->is_array())
        for (const auto& party : *it)
            for (const auto& [key, value] : party.items())
                if ((value.is_number_integer() && value.get<std::int64_t>() == uid) ||
                    (value.is_string() && value.get<std::string>() == std::to_string(uid)))
                    return false;
    return true;
}

/// The collected counts of a collection record ("1/0/..."), one per part.
std::vector<std::int64_t> Collected(const Json& record) {
    std::vector<std::int64_t> counts;
    const std::string text = ScreenStr(record, "collected");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        // Stays 0 when the part does not read, which keeps later counts in their positions: "1//2"
        // gives 1, 0, 2. A trailing slash adds no count.
        std::int64_t value = 0;
        std::from_chars(text.data() + start, text.data() + end, value);
        counts.push_back(value);
        start = end + 1;
    }
    return counts;
}

} // namespace

// Works on the account passed in, not on account_. It may refuse after some rewards were already
// added, so the caller must discard that account on a refusal.
std::string DevServer::RewardCollectionLocked(Json& account, const Json& request, Json& rdata) {
    const std::string id = ScreenStr(request, "collection_id");
    const Json* row = nullptr;
    for (const auto& r : TableOf("CollectionDB"))
        if (ScreenStr(r, "collection_id") == id) row = &r;
    if (!row) return "unknown collection " + id;
    // The box list first: adding it to the account moves the account's records.
    Json& boxes = account["tbl_user_box_list"];
    if (!boxes.is_array()) boxes = Json::array();
    Json* record = nullptr;
    if (auto it = account.find("tbl_user_collection_list"); it != account.end() && it->is_array())
        for (auto& r : *it)
            if (ScreenStr(r, "index_key") == id) record = &r;
    if (!record) return "the collection is not started";
    const auto counts = Collected(*record);
    // A step is reached when each part that names an equipment has at least the step's count. With
    // a target of 2 and counts 2/1 for two named parts, the second one fails it. Parts beyond the
    // end of the record count as 0. The step is zero-based, the table's columns start at 1.
    const auto reached = [&](int step) {
        const std::int64_t target = ScreenInt(*row, ("collection_count_" + std::to_string(step + 1)).c_str());
        for (int part = 0; part < 5; ++part) {
            const std::string equip = ScreenStr(*row, ("equip_id_" + std::to_string(part + 1)).c_str());
            if (equip == "~" || equip.empty()) continue;
            const std::int64_t have = part < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(part)] : 0;
            if (have < target) return false;
        }
        return true;
    };
    Json& user = account["tbl_user"];
    Json added = Json::array();
    Json newBoxes = Json::array();
    // reward_flag is the number of steps already rewarded, and so the index of the next one. With
    // flag 2 and the third and fourth steps reached, both are paid in this request and the flag
    // becomes 4.
    std::int64_t step = ScreenInt(*record, "reward_flag");
    for (; step < 10 && reached(static_cast<int>(step)); ++step) {
        const std::string kind = ScreenStr(*row, ("reward_type_" + std::to_string(step + 1)).c_str());
        const std::int64_t amount = ScreenInt(*row, ("reward_count_" + std::to_string(step + 1)).c_str());
        // A step without a reward is still passed, so it does not block the ones after it.
        if (kind == "~" || kind.empty()) continue;
        if (kind.starts_with("box:")) {
            const std::string reward = kind.substr(4);
            for (std::int64_t i = 0; i < amount; ++i) {
                std::int64_t uid = 80000000000;
                // Searched again for each box, because the list already includes those just added.
                // An empty list gives 80000000001; a highest uid of 80000000005 gives 80000000006.
                for (const auto& b : boxes) uid = std::max(uid, ScreenInt(b, "box_uid"));
                const Json box = ObjectOf({{"user_index", ScreenInt(user, "user_index")}, {"box_uid", uid + 1},
                                  {"box_position_index", static_cast<std::int64_t>(boxes.size())},
                                  {"box_type", 1}, {"box_level", 1}, {"box_stage", 1},
                                  {"reward_id", reward}, {"reward_type", 0}});
                // The box's position was taken from the list's length before this push, so the
                // first box in an empty list sits at 0.
                boxes.push_back(box);
                newBoxes.push_back(box);
                added.push_back("box:" + reward + ":" + std::to_string(uid + 1)); // one goods string a box, by its uid
            }
            continue;
        }
        const std::string key = ScreenMoneyKey(user, kind);
        if (key.empty()) return "unknown reward kind " + kind;
        user[key] = ScreenInt(user, key.c_str()) + amount;
        added.push_back(kind + ":0:" + std::to_string(amount));
    }
    // The stored flag is still the old one here, so equality means the loop did not move; this has
    // to run before the flag is written.
    if (step == ScreenInt(*record, "reward_flag")) return "no reward step is reached";
    SetMember(*record, "reward_flag", step);
    rdata["goods_data"] = ObjectOf({{"tbl_user", user},
                           {"tbl_user_collection_list", ArrayOf(*record)},
                           {"tbl_user_box_list", newBoxes},
                           {"client_goods_data", ObjectOf({{"add_goods", added}})}});
    return {};
}

// The shop path is absent because other shop rows use it too; IsAlchemyShopPurchase decides that
// case from the request itself.
bool DevServer::IsRelicScreenPath(const std::string& path) {
    return path == "VHAlchemy/AlchemySelectSlot" || path == "VHAlchemy/AlchemyCreateOption" ||
           path == "VHCollection/RewardCollection";
}

bool DevServer::IsAlchemyShopPurchase(const std::string& path, const Json& request) {
    if (path != "VHShop/BuyShopItem") return false;
    const auto index = ScreenWhole(request, "new_shop_index");
    // An unreadable index or an unknown row answers false, which means the request is not one for
    // this code.
    const Json* row = index ? ShopRow(*index) : nullptr;
    return row && ScreenInt(*row, "tab_index") == kAlchemyShopTab;
}

std::string DevServer::RelicScreensLocked(const std::string& path, const Json& request, Json& rdata) {
    Json account = EditableCopy(account_); // changed as a copy: a refusal leaves the account as it was
    // The lists these requests add to are made before any reference into the copy is taken:
    // adding a member to the account moves its records.
    for (const char* list : {"tbl_user_alchemy_list", "tbl_user_item_list", "tbl_user_box_list"})
        if (!account[list].is_array()) account[list] = Json::array();
    Json& user = account["tbl_user"];
    if (path == "VHAlchemy/AlchemySelectSlot") {
        const auto kind = ScreenWhole(request, "alchemy_id");
        const auto sub = ScreenWhole(request, "alchemy_index");
        if (!kind || !sub) return "alchemy_id or alchemy_index is not a whole number";
        // Tested before the loop, which would otherwise set every sub slot of the kind to 0 and
        // select none.
        if (!SlotOf(account, *kind, *sub)) return "the sub slot is locked";
        Json changed = Json::array();
        for (auto& row : AlchemyList(account))
            if (ScreenInt(row, "alchemy_id") == *kind) {
                // Exactly the requested sub slot gets 1 and its siblings 0. Other kinds are left
                // alone, and the reply carries all rows of this kind so the client sees the
                // deselected ones as well.
                SetMember(row, "alchemy_status", ScreenInt(row, "alchemy_index") == *sub ? 1 : 0);
                changed.push_back(row);
            }
        SetMember(rdata, "tbl_user_alchemy_list", changed);
    } else if (path == "VHAlchemy/AlchemyCreateOption") {
        const auto kind = ScreenWhole(request, "alchemy_id");
        const auto sub = ScreenWhole(request, "alchemy_index");
        if (!kind || !sub) return "alchemy_id or alchemy_index is not a whole number";
        // Both are needed: the table row gives the grade and the price, the account row shows that
        // the sub slot was opened.
        const Json* table = AlchemyRow(*kind, *sub);
        Json* slot = SlotOf(account, *kind, *sub);
        if (!table || !slot) return "the sub slot is locked";
        const std::string setId = ScreenStr(request, "equip_set_id");
        const Json* set = nullptr;
        for (const auto& row : TableOf("CollectionDB"))
            if (ScreenStr(row, "equip_setid") == setId && ScreenInt(row, "alchemy_active") == 1) set = &row;
        // The set must be marked active for alchemy and share the sub slot's grade.
        if (!set || ScreenInt(*set, "common_grade") != ScreenInt(*table, "common_grade"))
            return "the set does not fit the sub slot";
        // Every part naming an equipment takes one owned, free item of that equipment.
        Json& items = account["tbl_user_item_list"];
        if (!items.is_array()) items = Json::array();
        // Serves twice: it catches a uid given for two parts, and later tells which items to
        // remove.
        std::set<std::int64_t> used;
        Json deleted = Json::array();
        for (int i = 1; i <= 5; ++i) {
            const std::string part = ScreenStr(*set, ("equip_id_" + std::to_string(i)).c_str());
            // All five members must be present, including those of parts without an equipment,
            // which carry -1.
            const auto uid = ScreenWhole(request, ("material_item_uid_" + std::to_string(i)).c_str());
            if (!uid) return "a material uid is not a whole number";
            if (part == "~" || part.empty()) {
                if (*uid != -1) return "an empty part carries an item";
                continue;
            }
            const Json* item = nullptr;
            for (const auto& row : items)
                if (ScreenInt(row, "item_uid") == *uid) item = &row;
            // Owning the item is not enough: it must be the very equipment the set names for this
            // part.
            if (!item || ScreenStr(*item, "item_id") != part) return "item " + std::to_string(*uid) + " is not owned";
            if (!IsFreeItem(account, *item)) return "item " + std::to_string(*uid) + " is not free";
            if (!used.insert(*uid).second) return "an item is given twice";
            deleted.push_back("user_item:" + part + ":" + std::to_string(*uid));
        }
        // Comes after the material checks, so a bad item is reported before a lack of money.
        if (auto refused = Charge(user, ScreenStr(*table, "cost_type"), ScreenInt(*table, "cost_value")); !refused.empty())
            return refused;
        Json kept = Json::array();
        // Rows are moved out of the old list, which is then replaced. The deleted strings were
        // built earlier, so nothing reads a moved row, and slot points into another list and stays
        // valid.
        for (auto& row : items)
            if (!used.contains(ScreenInt(row, "item_uid"))) kept.push_back(std::move(row));
        items = std::move(kept);
        SetMember(*slot, "alchemy_item_set_id", ScreenStr(*set, "collection_id"));
        // The option is the same for each fill; the chosen set only affects alchemy_item_set_id.
        SetMember(*slot, "alchemy_option_id", "1");
        SetMember(*slot, "alchemy_option_value", "10");
        SetMember(*slot, "alchemy_item_option_index", 2);
        SetMember(rdata, "tbl_user_alchemy_list", ArrayOf(*slot));
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}, {"client_goods_data", ObjectOf({{"del_goods", deleted}})}}));
    } else if (IsAlchemyShopPurchase(path, request)) {
        const auto index = ScreenWhole(request, "new_shop_index");
        const auto count = ScreenWhole(request, "buy_count");
        if (!count || *count != 1) return "buy_count must be 1";
        // Index and row need no check: IsAlchemyShopPurchase has just read the same member and
        // found this row.
        const Json* shopRow = ShopRow(*index);
        const Json* table = nullptr;
        // The shop row does not say what it opens; the link is AlchemyDB's newshop_index, which
        // leads back to the kind and sub slot.
        for (const auto& row : TableOf("AlchemyDB"))
            if (ScreenInt(row, "newshop_index") == *index) table = &row;
        if (!table) return "no alchemy sub slot opens with row " + std::to_string(*index);
        const auto kind = ScreenInt(*table, "alchemy_id");
        const auto sub = ScreenInt(*table, "alchemy_sub_id");
        // Stops a second purchase before any money is taken, and keeps one account row for each
        // kind and sub slot.
        if (SlotOf(account, kind, sub)) return "the sub slot is open already";
        if (auto refused = Charge(user, ScreenStr(*shopRow, "cost_type"), ScreenInt(*shopRow, "cost_value")); !refused.empty())
            return refused;
        // A bought sub slot starts unselected and without a set; the select and fill requests can
        // find it from now on.
        const Json slot = ObjectOf({{"user_index", ScreenInt(user, "user_index")},
                           {"alchemy_id", kind},
                           {"alchemy_index", sub},
                           {"alchemy_status", 0},
                           {"alchemy_item_set_id", "~"},
                           {"alchemy_option_id", "~"},
                           {"alchemy_option_value", "~"},
                           {"alchemy_item_option_index", 0}});
        AlchemyList(account).push_back(slot);
        SetMember(rdata, "goods_data", ObjectOf({{"tbl_user", user}, {"tbl_user_alchemy_list", ArrayOf(slot)}}));
        SetMember(rdata, "tbl_server_shop_limit_list", Json::array());
        SetMember(rdata, "buy_count", 1);
        SetMember(rdata, "get_reward_goods_array", Json::array());
    } else if (path == "VHCollection/RewardCollection") {
        // Gets the copy, so rewards added before a refusal are lost with it.
        if (auto refused = RewardCollectionLocked(account, request, rdata); !refused.empty()) return refused;
    } else {
        // Also reached by a shop purchase whose row is not on the alchemy tab.
        return "unknown request " + path;
    }
    // The one place where account_ changes; each refusal above returns before it.
    account_ = std::move(account);
    return {};
}

} // namespace devserver
