// The shop requests the local server keeps state for: the purchase limits, the monthly
// passes, purchases of currency, box, package, pass, VIP-point and advert rows, costume
// purchases, the daily pass claim, the guild shop refresh and coupons. Rows come from the
// game's tables (Data/Json); every purchase is worked out on a copy of the account, which
// replaces the account only when the purchase is taken, so a refusal changes nothing.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace shopkit {

constexpr std::int64_t kGuildShopPeriod = 3600; ///< seconds between guild shop refreshes
// Unix time starts at 00:00 UTC and counts 86400 seconds a day, so dividing a time by this value
// gives the day number, and ServedPasses finds the next midnight without a calendar.
constexpr std::int64_t kPassDaySeconds = 86400;     ///< a pass's daily good is due at each 00:00 UTC
// This pass is the exception in two places: BuyShopItem sells it while it still runs, and GivePass
// adds the new period to the time left. Both tests compare against this id, so they must change
// together.
constexpr const char* kGameSpeedPass = "item_gamespeed_month";
constexpr const char* kFreeTicketPass = "freeticket_month";
constexpr const char* kGoblinPass = "item_goblin_month";
constexpr const char* kGoblinAdvert = "adsGoblinHunter";
constexpr std::int64_t kGoblinHuntsPerAdvert = 10; ///< goblin waves one watched advert catches

namespace {
// The time that Now() reports on this thread, or none for the system clock. Being per thread, a
// time fixed for one request does not show in work done on another thread.
thread_local std::optional<std::int64_t> requestNow;
} // namespace

// The value in force before is kept, so these objects can nest: with 100 set outside and 200
// inside, Now() gives 200, then 100 again once the inner object is gone.
RequestTime::RequestTime(std::int64_t now) : previous_(requestNow) {
    requestNow = now;
}

// Restoring also brings back "none", so after the outermost object ends the thread reads the
// system clock again.
RequestTime::~RequestTime() {
    requestNow = previous_;
}

// Whole seconds since the Unix epoch. While a RequestTime lives on the thread, repeated calls
// agree, so the sums in SecondsLeft and ServedPasses use one moment.
std::int64_t Now() {
    if (requestNow) return *requestNow;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A table of the game's data as JSON rows, read once per process.
const Json& Table(const std::string& name) {
    // One lock covers both the lookup and the load, so two threads asking for the same table at
    // once read its file only once.
    static std::mutex mutex;
    static std::map<std::string, Json> tables;
    std::lock_guard lock(mutex);
    auto it = tables.find(name);
    if (it == tables.end()) {
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        // A file that is absent or does not hold an array becomes an empty table, and that result
        // is cached too: a file added later is not seen until the process restarts.
        Json rows = in ? platform::ParseOrderedJson(in, /*allowExceptions=*/false) : Json::array();
        if (!rows.is_array()) rows = Json::array();
        it = tables.emplace(name, std::move(rows)).first;
    }
    // The reference outlives the lock. Map nodes stay put when other tables are added, and a
    // stored table is not changed afterwards, which is why RowWhere can hand out plain pointers to
    // rows.
    return it->second;
}

// The first matching row wins, and the comparison respects JSON types: the number 5 does not match
// the text "5". The pointer stays valid for the life of the process, so callers hold it through a
// whole purchase.
const Json* RowWhere(const std::string& table, const char* key, const Json& value) {
    for (const auto& row : Table(table))
        if (row.is_object() && row.contains(key) && row[key] == value) return &row;
    return nullptr;
}

std::string Str(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Absent members and texts read as 0, so a caller cannot tell "missing" from zero here; where that
// matters for request input, RequestInt is used instead. A fractional number loses its fraction.
std::int64_t Int(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

// Stricter than Int because it reads what the client sent: a missing member, a text or a number
// such as 1.0 gives none, which the handlers turn into a refusal.
std::optional<std::int64_t> RequestInt(const Json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// A text with n separators gives n + 1 parts, empty ones included: "a/b/" gives "a", "b" and "",
// and an empty text gives one empty part. The result therefore has at least one element, and
// callers must skip the empty part after a closing separator.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

bool IsJewel(const std::string& key) {
    return RowWhere("JewelData", "jewel_id", key) != nullptr;
}

// The two forms put the key in different places: 5 of a jewel K is "jewel:K:5", while 5 gold is
// "gold:0:5".
std::string GoodsString(const std::string& kind, std::int64_t amount) {
    return (IsJewel(kind) ? "jewel:" + kind + ":" : kind + ":0:") + std::to_string(amount);
}

/// The member of the account's user record that holds a currency; empty for none.
std::string UserField(const std::string& kind) {
    // The names do not follow one pattern, so the kind cannot simply be prefixed with "user_".
    // Note that "vippoint" is the spendable vip_use_point, not the vip_point total that
    // BuyShopItem raises when oracle is spent.
    static const std::map<std::string, std::string, std::less<>> fields{
        {"gold", "user_gold"},
        {"oracle", "user_oracle"},
        {"user_quest_point", "user_quest_point"},
        {"vippoint", "vip_use_point"},
        {"honorcoin", "guild_honor_coin"},
        {"immortal_coin", "user_immortal_coin"},
        {"infinity_stone", "user_infinity_stone"},
        {"soul_stone", "user_soul_stone"},
        {"piece_equip", "user_equip_piece"},
        {"piece_avatar", "user_avatar_piece"},
        {"reforge_ticket", "user_reforge_ticket"},
        {"namechange", "user_namechange"},
        {"user_ether", "user_ether"},
    };
    const auto it = fields.find(kind);
    return it == fields.end() ? std::string() : it->second;
}

/// The account's jewel counts ("ID=N/" entries).
std::map<std::string, std::int64_t> Jewels(const Json& account) {
    // An id listed twice is summed: "A=3/B=2/A=1/" reads as A 4 and B 2. Entries without "=" are
    // passed over, which covers the empty part after the last slash, and so are counts that are
    // not numbers.
    std::map<std::string, std::int64_t> out;
    const auto it = account.find("tbl_user_jewel");
    if (it == account.end() || !it->is_object()) return out;
    for (const auto& entry : Split(Str(*it, "jewel_string"), '/')) {
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        try {
            out[entry.substr(0, eq)] += std::stoll(entry.substr(eq + 1));
        } catch (const std::exception&) {
        }
    }
    return out;
}

// Rewrites the whole string from the map, in id order, so anything Jewels() skipped is gone
// afterwards. A jewel spent down to nothing stays as "ID=0/".
void SetJewels(Json& account, const std::map<std::string, std::int64_t>& jewels) {
    std::string text;
    for (const auto& [id, n] : jewels)
        text += id + "=" + std::to_string(n) + "/";
    Json& row = account["tbl_user_jewel"];
    if (!row.is_object()) row = Json::object();
    SetMember(row, "jewel_string", text);
}

// A kind the account cannot hold reads as 0, the same as an empty purse, so Pay checks the kind
// separately before it compares.
std::int64_t Balance(const Json& account, const std::string& kind) {
    if (IsJewel(kind)) {
        const auto jewels = Jewels(account);
        const auto it = jewels.find(kind);
        return it == jewels.end() ? 0 : it->second;
    }
    const std::string field = UserField(kind);
    return field.empty() ? 0 : Int(account["tbl_user"], field.c_str());
}

/// Adds (or, negative, takes) an amount of a currency or jewel; false for a kind the
/// account cannot hold.
bool AddMoney(Purchase& p, const std::string& kind, std::int64_t amount) {
    // No lower bound is applied here: a negative amount is subtracted as it is, and Pay compares
    // the balance first. The goods string is left to the caller too, so that a price paid is not
    // reported as a gain.
    if (IsJewel(kind)) {
        auto jewels = Jewels(p.account);
        jewels[kind] += amount;
        SetJewels(p.account, jewels);
        // GoodsData sends the jewel record only when this is set, so every change of the jewels in
        // a purchase has to pass through here.
        p.jewelsChanged = true;
        return true;
    }
    const std::string field = UserField(kind);
    if (field.empty()) return false;
    Json& user = p.account["tbl_user"];
    user[field] = Int(user, field.c_str()) + amount;
    return true;
}

std::int64_t NextUid(Json& account, const char* counter, std::int64_t first) {
    // The counter holds the last uid handed out. With no counter yet and a first of 51000000000,
    // the ids run 51000000001, 51000000002 and so on.
    const std::int64_t uid = std::max(Int(account, counter), first) + 1;
    // The first write of a counter adds a member to the account. An ordered JSON object keeps its
    // members in a vector, so references into the account taken before this call may no longer be
    // valid.
    account[counter] = uid;
    return uid;
}

/// Counts an obtained item toward every collection naming it as a part: that part's count
/// rises by one ("n/n/n/n/n/", one count a part), and a collection not begun starts with it.
void CountCollected(Purchase& p, const std::string& equipId) {
    for (const auto& row : Table("CollectionDB")) {
        // The index of the first of the five columns that names the item, or -1 for a collection
        // without it. An item named in two columns of one row counts toward the first only.
        int part = -1;
        for (int i = 0; i < 5 && part < 0; ++i)
            if (Str(row, ("equip_id_" + std::to_string(i + 1)).c_str()) == equipId) part = i;
        if (part < 0) continue;
        const std::string id = Str(row, "collection_id");
        Json& list = p.account["tbl_user_collection_list"];
        if (!list.is_array()) list = Json::array();
        auto record = std::find_if(list.begin(), list.end(), [&](const Json& r) { return Str(r, "index_key") == id; });
        if (record == list.end()) {
            list.push_back(ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                                     {"index_key", id},
                                     {"collected", ""},
                                     {"reward_flag", 0}}));
            // Looked up again because push_back may have moved the array and left the earlier
            // iterators invalid.
            record = std::prev(list.end());
        }
        // A short or empty text is filled up with zeros. An item in the third column (part 2)
        // turns "1/0/0/0/0/" into "1/0/1/0/0/", and a new record with an empty text into
        // "0/0/1/0/0/".
        std::vector<std::int64_t> counts(5, 0);
        const auto pieces = Split(Str(*record, "collected"), '/');
        for (std::size_t i = 0; i < pieces.size() && i < counts.size(); ++i)
            counts[i] = std::strtoll(pieces[i].c_str(), nullptr, 10);
        ++counts[static_cast<std::size_t>(part)];
        std::string text;
        for (const auto count : counts)
            text += std::to_string(count) + "/";
        SetMember(*record, "collected", text);
        // The reply carries each changed record once, as it stands after the last item.
        Json& changed = p.newCollections;
        // An earlier copy of the same collection is dropped before the new one goes in. Without
        // this, a package with two items of one collection would send the record twice, the first
        // time with an outdated count.
        changed.erase(std::remove_if(changed.begin(), changed.end(), [&](const Json& r) { return Str(r, "index_key") == id; }),
                      changed.end());
        changed.push_back(*record);
    }
}

// Records one new item in three places: the account, the reply's list of new records and the goods
// strings, where the uid ties the string to its record.
void GiveItem(Purchase& p, const std::string& equipId) {
    // The id first: adding its counter to the account moves the account's members.
    const std::int64_t uid = NextUid(p.account, "next_item_uid", 51000000000);
    Json& list = p.account["tbl_user_item_list"];
    if (!list.is_array()) list = Json::array();
    Json item = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                 {"item_uid", uid},
                 {"item_id", equipId},
                 {"item_level", 1},
                 {"item_init_value", 100},
                 {"item_islock", 0},
                 {"item_jewel_slot_1", "~"},
                 {"item_jewel_slot_2", "~"},
                 {"item_jewel_slot_3", "~"},
                 {"item_jewel_slot_4", "~"},
                 {"item_jewel_slot_5", "~"},
                 {"item_trans_value", 0},
                 {"item_default_option_list", ""},
                 {"item_trans_option_list", ""},
                 {"item_enhance_option_list", ""},
                 {"item_ex_option_list", ""},
                 {"enhance_fail_count", 0},
                 {"item_rebirth_level", 0},
                 {"item_state", 0},
                 {"item_wait_reforge_value", ""},
                 {"item_reforge_count", 0}});
    // The item goes last in both lists, and GiveRewardEquip depends on that: it sets the item's
    // level through back() on each straight after this call.
    list.push_back(item);
    p.newItems.push_back(item);
    p.goods.push_back("user_item:" + equipId + ":" + std::to_string(uid));
    // Counting comes last because it may add the collection list to the account, after which the
    // reference "list" must not be used.
    CountCollected(p, equipId);
}

void GiveFriend(Purchase& p, const std::string& unitId) {
    // The id first: adding its counter to the account moves the account's members.
    const std::int64_t uid = NextUid(p.account, "next_friend_uid", 71000000000);
    Json& list = p.account["tbl_user_friend_list"];
    if (!list.is_array()) list = Json::array();
    Json unit = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                 {"unit_uid", uid},
                 {"unit_id", unitId},
                 {"unit_level", 1},
                 {"unit_rank", 1},
                 {"unit_is_lock", 0},
                 {"unit_rebirth_level", 0},
                 {"unit_attack", 100},
                 {"unit_attack_delay", 1},
                 {"unit_defense", 10},
                 {"unit_health", 500},
                 {"unit_reforge_count", 0},
                 {"unit_wait_reforge_value", ""}});
    // Appended last in both lists, since GiveRewardFriend then sets the level through back(). The
    // new record is stored before the book below is fetched, as fetching may add a member to the
    // account.
    list.push_back(unit);
    p.newFriends.push_back(unit);
    p.goods.push_back("friend:" + unitId + ":" + std::to_string(uid));
    // The companion book keeps every companion ever obtained, once.
    Json& book = p.account["tbl_user_party_list"];
    if (!book.is_array()) book = Json::array();
    // The book is keyed by the companion's id rather than its uid, so a second copy of a companion
    // adds a unit but no book entry.
    if (std::none_of(book.begin(), book.end(), [&](const Json& r) { return Str(r, "key_string") == unitId; }))
        book.push_back(ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")}, {"key_string", unitId}}));
}

// Returns false and changes nothing when the costume is already held. GiveRewardAvatar uses that
// result to report the held costume itself, while BuyShopAvatar simply moves on to the next one.
bool GiveAvatar(Purchase& p, const std::string& avatarId) {
    Json& owned = p.account["tbl_user_avatar_list"];
    if (!owned.is_array()) owned = Json::array();
    if (std::any_of(owned.begin(), owned.end(), [&](const Json& a) { return Str(a, "avatar_id") == avatarId; }))
        return false;
    Json avatar = ObjectOf({{"user_index", Int(p.account["tbl_user"], "user_index")},
                            {"avatar_id", avatarId},
                            {"s_avatar_id", "~"},
                            {"avatar_option_list", ""}});
    owned.push_back(avatar);
    p.newAvatars.push_back(std::move(avatar));
    p.goods.push_back("avatar:0:" + avatarId);
    return true;
}

std::string BoxEquipment(const std::string& rewardId);

/// Gives a goods key of a package: "equip:ID" items, "friend:ID" companions, a reward box's
/// equipment, else a currency or jewel amount.
std::string GiveGoods(Purchase& p, const std::string& key, std::int64_t count) {
    // The forms are tried in a fixed order: prefixed ids, then rows of the reward table, then
    // money. A key that names a reward row is therefore opened as a box even if a currency had the
    // same name. A count of zero or less gives no items and is not a refusal.
    if (key.starts_with("equip:")) {
        for (std::int64_t i = 0; i < count; ++i)
            GiveItem(p, key.substr(6));
        return {};
    }
    if (key.starts_with("friend:")) {
        for (std::int64_t i = 0; i < count; ++i)
            GiveFriend(p, key.substr(7));
        return {};
    }
    if (const Json* box = RowWhere("RewardData", "reward_id", key)) {
        // A reward box (a package's box) gives what it holds, one per box: a companion box its
        // first companion, any other box its equipment.
        const bool companions = Str(*box, "reward_category_1").starts_with("friend");
        // Stays empty when the box lists no known companion; the loop below then gives equipment
        // even for a companion box.
        std::string unit;
        for (const auto& id : Split(Str(*box, "unit_id_1"), '/'))
            if (unit.empty() && RowWhere("UnitFriendData", "unit_id", id)) unit = id;
        // The choice does not vary from box to box: a count of 3 gives three of the same companion
        // or item, each with its own uid.
        for (std::int64_t i = 0; i < count; ++i) {
            if (companions && !unit.empty())
                GiveFriend(p, unit);
            else
                GiveItem(p, BoxEquipment(key));
        }
        return {};
    }
    // Goods given earlier in the same purchase are not taken back here. The caller drops its copy
    // of the account on a refusal, which undoes them.
    if (!AddMoney(p, key, count)) return "the goods " + key + " cannot be given";
    p.goods.push_back(GoodsString(key, count));
    return {};
}

/// The equipment a box of a reward row holds: the first equipment id its first unit list
/// names, else the base weapon.
std::string BoxEquipment(const std::string& rewardId) {
    // Ids the equipment table does not know are skipped, so for "X/Y" with only Y known the box
    // holds Y. An unknown reward row ends at the base weapon as well.
    if (const Json* reward = RowWhere("RewardData", "reward_id", rewardId))
        for (const auto& id : Split(Str(*reward, "unit_id_1"), '/'))
            if (RowWhere("EquipDB", "equip_id", id)) return id;
    return "W_BASE";
}

// Creates the list when it is missing, so even a lookup through PassOf can add a member to the
// account. Take references to other members after this call, not before.
Json& PassList(Json& account) {
    Json& list = account["tbl_user_monthly_product_list"];
    if (!list.is_array()) list = Json::array();
    return list;
}

// The pointer leads into the account's own list, so changes through it are stored. It holds only
// until the list grows or the account gains a member.
Json* PassOf(Json& account, const std::string& id) {
    for (auto& row : PassList(account))
        if (Str(row, "product_id") == id) return &row;
    return nullptr;
}

/// The seconds a pass runs on: to its end date once bought (-1 after it), else as its record says.
std::int64_t SecondsLeft(const Json& pass) {
    const std::int64_t end = Int(pass, "expire_date");
    if (end <= 0) return Int(pass, "expire_second");
    // The end second itself no longer counts: with an end of 1000, a pass has 1 second left at 999
    // and reads -1 at 1000.
    return end > Now() ? end - Now() : -1;
}

// Accepts null, so the result of PassOf can be passed straight in: a pass the account does not
// hold is simply not running.
bool IsRunning(const Json* pass) {
    return pass && SecondsLeft(*pass) > 0;
}

Json ServedPasses(const Json& passes) {
    // Works on a copy, because the seconds are only true at the moment of the reply. The account
    // keeps the end date, from which they are worked out afresh for each answer.
    Json served = passes.is_array() ? passes : Json::array();
    const std::int64_t now = Now();
    // At 100000 seconds the day number is 1, so the next day starts at 172800 and 72800 seconds
    // remain. Exactly at midnight the result is a full day, not zero.
    const std::int64_t nextDay = (now / kPassDaySeconds + 1) * kPassDaySeconds;
    for (Json& pass : served) {
        // A record without an end date has nothing to count down from and is served as it is
        // stored.
        if (!pass.is_object() || Int(pass, "expire_date") <= 0) continue;
        const std::int64_t left = SecondsLeft(pass);
        SetMember(pass, "expire_second", left);
        SetMember(pass, "remain_reward_second", left > 0 ? nextDay - now : 0);
    }
    return served;
}

/// Starts or lengthens a pass; the game-speed pass adds its period to the time left.
void GivePass(Purchase& p, const std::string& id, std::int64_t period) {
    Json* pass = PassOf(p.account, id);
    if (!pass) {
        // The starting values mean "not running": with no end date SecondsLeft returns the -1,
        // which is raised to 0 below, so a new pass gets exactly its period.
        PassList(p.account).push_back(ObjectOf({{"product_id", id},
                                       {"reward_flag", 0},
                                       {"remain_reward_second", 0},
                                       {"expire_second", -1},
                                       {"expire_date", 0}}));
        pass = &PassList(p.account).back();
    }
    const std::int64_t left = std::max<std::int64_t>(SecondsLeft(*pass), 0);
    // With 1000 seconds left and a period of 86400, the game-speed pass runs 87400 seconds from
    // now; any other pass restarts at 86400. BuyShopItem refuses those others while they run, so a
    // purchase there does not cost the player time.
    const std::int64_t total = (id == kGameSpeedPass ? left : 0) + period;
    SetMember(*pass, "expire_second", total);
    SetMember(*pass, "expire_date", Now() + total);
    // Clearing the flag lets RewardMonthlyProduct give the pass's good right after the purchase.
    SetMember(*pass, "reward_flag", 0);
    p.goods.push_back("month:0:" + id);
}

// Copies the purchase as it stands, so it has to be called after the last gift and before the
// account is moved out of p. The user record and goods strings are sent each time, while the other
// lists appear only if the purchase touched them.
Json GoodsData(const Purchase& p) {
    Json goods = ObjectOf({{"tbl_user", p.account["tbl_user"]}, {"client_goods_data", ObjectOf({{"add_goods", p.goods}})}});
    if (!p.newItems.empty()) goods["tbl_user_item_list"] = p.newItems;
    if (!p.newFriends.empty()) goods["tbl_user_friend_list"] = p.newFriends;
    if (!p.newAvatars.empty()) goods["tbl_user_avatar_list"] = p.newAvatars;
    if (p.jewelsChanged) goods["tbl_user_jewel"] = p.account["tbl_user_jewel"];
    if (!p.newBoxes.empty()) goods["tbl_user_box_list"] = p.newBoxes;
    if (!p.newVehicles.empty()) goods["tbl_user_vehicle_list"] = p.newVehicles;
    if (!p.newAlchemy.empty()) goods["tbl_user_alchemy_list"] = p.newAlchemy;
    if (!p.newCollections.empty()) goods["tbl_user_collection_list"] = p.newCollections;
    if (p.optionChanged) goods["tbl_user_option"] = p.account["tbl_user_option"];
    return goods;
}

// Like PassList, this adds an empty list to an account without one, so references taken earlier
// may not survive the call.
Json& Limits(Json& account) {
    Json& list = account["tbl_server_shop_limit_list"];
    if (!list.is_array()) list = Json::array();
    return list;
}

Json* LimitOf(Json& account, std::int64_t index) {
    for (auto& row : Limits(account))
        if (Int(row, "newshop_index") == index) return &row;
    return nullptr;
}

/// Takes the price of a row; the reason it cannot be paid, empty when paid.
std::string Pay(Purchase& p, const std::string& kind, std::int64_t cost) {
    // A row priced in adverts takes nothing from the account, so it returns before "ad" could be
    // refused as an unknown currency.
    if (kind == "ad") return {};
    // This needs its own test: an unknown kind has a balance of 0, so a price of 0 would otherwise
    // pass. A balance equal to the price is enough, and 100 out of 100 leaves 0.
    if (!IsJewel(kind) && UserField(kind).empty()) return "unknown cost kind " + kind;
    if (Balance(p.account, kind) < cost) return "the balance of " + kind + " is too low";
    AddMoney(p, kind, -cost);
    return {};
}

// Checks come first, then payment, goods and counters, all on the copy in p. Each refusal returns
// before the copy is moved back, so a package that fails halfway costs nothing and gives nothing.
std::string BuyShopItem(Json& account, const Json& request, Json& rdata) {
    const auto index = RequestInt(request, "new_shop_index");
    const auto count = RequestInt(request, "buy_count");
    if (!index || !count) return "new_shop_index or buy_count is not a whole number";
    if (*count != 1) return "buy_count must be 1";
    const Json* row = RowWhere("NewShopData", "newshop_index", *index);
    if (!row) return "unknown shop row " + std::to_string(*index);

    Purchase p;
    p.account = EditableCopy(account);
    Json* limit = LimitOf(p.account, *index);
    // A row with default_view 0 can be bought only through a limit record, and having none refuses
    // just like a spent one. With a period_limit of 3, counts 0 to 2 pass and 3 is refused. Other
    // rows are not held to a limit here.
    if (Int(*row, "default_view") == 0 &&
        (!limit || Int(*limit, "user_buy_count") >= Int(*limit, "period_limit")))
        return "the purchase limit of the row is spent";
    const std::string ref = Str(*row, "data_ref");
    const bool pass = Str(*row, "ui_sub_popup_type") == "month";
    // The game-speed pass is let through because GivePass lengthens it; any other pass would start
    // over and lose its remaining time.
    if (pass && ref != kGameSpeedPass && IsRunning(PassOf(p.account, ref))) return "the pass still runs";
    if (auto refused = Pay(p, Str(*row, "cost_type"), Int(*row, "cost_value")); !refused.empty()) return refused;
    // Oracle, the paid currency, spent on a shop row counts one VIP point a unit toward the
    // VIP rank (the accumulated points, not the spendable ones).
    if (Str(*row, "cost_type") == "oracle") {
        Json& user = p.account["tbl_user"];
        SetMember(user, "vip_point", Int(user, "vip_point") + Int(*row, "cost_value"));
    }

    const std::string item = Str(*row, "item_id");
    // The order of these branches matters: pass, package and advert rows are picked out by popup
    // type or reference first, and only then does an empty item_id mean a box row. The last branch
    // gives the row's item_id as plain goods.
    if (pass) {
        GivePass(p, ref, Int(*row, "month_period"));
    } else if (ref.find("gamespeed") != std::string::npos) {
        // Reached by rows that are not of the "month" type. Whatever the exact reference, the time
        // goes to the one game-speed record, so all such purchases add up.
        GivePass(p, kGameSpeedPass, Int(*row, "month_period"));
    } else if (Str(*row, "ui_sub_popup_type") == "package") {
        const Json* package = RowWhere("PackageData", "goods_id", ref);
        if (!package) return "the package " + ref + " has no contents";
        for (int i = 1; i <= 5; ++i) {
            const std::string key = Str(*package, ("item_type_" + std::to_string(i)).c_str());
            // Both an empty text and "~" mark an unused slot. The loop goes on instead of
            // stopping, so a gap between filled slots is allowed.
            if (key.empty() || key == "~") continue;
            if (auto refused = GiveGoods(p, key, Int(*package, ("item_count_" + std::to_string(i)).c_str()));
                !refused.empty())
                return refused;
        }
        for (int i = 1; i <= 2; ++i) {
            const std::string key = Str(*package, ("reward_id_" + std::to_string(i)).c_str());
            if (key.empty() || key == "~") continue;
            if (auto refused = GiveGoods(p, key, Int(*package, ("reward_count_" + std::to_string(i)).c_str()));
                !refused.empty())
                return refused;
        }
        if (const std::string event = Str(*package, "event_id"); !event.empty() && event != "~")
            if (auto refused = GiveGoods(p, event, Int(*package, "event_count")); !refused.empty()) return refused;
    } else if (ref == kGoblinAdvert) {
        // The advert's hunts are the first count of the option record's potion times.
        Json& option = p.account["tbl_user_option"];
        auto times = Split(Str(option, "potion_time"), '/');
        // At least three fields are written back, empty ones as 0. "5/2/3" becomes "15/2/3", and a
        // record with no text yet becomes "10/0/0".
        times.resize(std::max<std::size_t>(times.size(), 3));
        // A negative count is treated as none, so the advert still adds its full ten hunts.
        const std::int64_t hunts = std::max<std::int64_t>(std::strtoll(times[0].c_str(), nullptr, 10), 0);
        times[0] = std::to_string(hunts + kGoblinHuntsPerAdvert);
        std::string text;
        for (std::size_t i = 0; i < times.size(); ++i)
            text += (i ? "/" : "") + (times[i].empty() ? std::string("0") : times[i]);
        SetMember(option, "potion_time", text);
        p.optionChanged = true;
    } else if (item == "~" || item.empty()) {
        // A box row: one item per box of its reward counts.
        const std::string reward = Str(*row, "reward_id_1");
        // The four counts are added together: 1, 0, 2 and 0 make three boxes, each opened as the
        // row's first reward id.
        std::int64_t boxes = 0;
        for (int i = 1; i <= 4; ++i)
            boxes += Int(*row, ("reward_count_" + std::to_string(i)).c_str());
        for (std::int64_t i = 0; i < boxes; ++i)
            GiveItem(p, BoxEquipment(reward));
    } else if (auto refused = GiveGoods(p, item, Int(*row, "item_count")); !refused.empty()) {
        return refused;
    }

    // Found again: giving the goods may have added members to the account.
    limit = LimitOf(p.account, *index);
    // A row with a special count counts its purchases toward the count's gauge, limited or not.
    if (!limit && Int(*row, "special_count") >= 1) {
        // The record starts at 0 and is raised to 1 just below. Its period_limit of 0 does not
        // block later purchases, because the limit test above applies only to rows with
        // default_view 0, and those need a record before they get this far.
        Limits(p.account).push_back(ObjectOf(
            {{"newshop_index", *index}, {"period_flag", "~"}, {"period_limit", 0}, {"user_buy_count", 0}}));
        // Taken after push_back, since growing the list may move the rows already in it.
        limit = &Limits(p.account).back();
    }
    if (limit) (*limit)["user_buy_count"] = Int(*limit, "user_buy_count") + 1;
    SetMember(rdata, "goods_data", GoodsData(p));
    // Only the bought row's record is sent, not the whole list, and an empty array when the row
    // keeps no count.
    SetMember(rdata, "tbl_server_shop_limit_list", limit ? ArrayOf(*limit) : Json::array());
    SetMember(rdata, "tbl_user_monthly_product_list", ServedPasses(PassList(p.account)));
    SetMember(rdata, "buy_count", 1);
    SetMember(rdata, "get_reward_goods_array", p.goods);
    // The purchase takes effect here. It must stay last: the reply above reads p.account, and
    // "limit" points into it.
    account = std::move(p.account);
    return {};
}

std::string RewardMonthlyProduct(Json& account, const Json& request, Json& rdata) {
    const auto it = request.find("product_id");
    if (it == request.end() || !it->is_string()) return "product_id is missing";
    const std::string id = it->get<std::string>();
    Purchase p;
    p.account = EditableCopy(account);
    Json* pass = PassOf(p.account, id);
    // Must come before the pass is read below: a null pass counts as not running, so past this
    // line the pointer is known to be valid.
    if (!IsRunning(pass)) return "the pass does not run";
    if (id == kGameSpeedPass || id == kFreeTicketPass || id == kGoblinPass) return "the pass has nothing to claim";
    if (Int(*pass, "reward_flag") != 0) return "today's good was claimed";
    // Set before the goods are given, because giving them may add members to the account and leave
    // this pointer invalid. If the goods are refused, the flag is dropped with the copy and the
    // claim stays open.
    SetMember(*pass, "reward_flag", 1);
    // The daily good of the first row whose reference names the pass.
    for (const auto& row : Table("NewShopData"))
        if (Str(row, "data_ref").find(id) != std::string::npos) {
            if (auto refused = GiveGoods(p, Str(row, "item_id"), Int(row, "item_count")); !refused.empty())
                return refused;
            break;
        }
    SetMember(rdata, "goods_data", GoodsData(p));
    // The pass is looked up again for the same reason, and only this one is sent back.
    SetMember(rdata, "tbl_user_monthly_product_list", ServedPasses(Json::array({*PassOf(p.account, id)})));
    account = std::move(p.account);
    return {};
}

std::string BuyShopAvatar(Json& account, const Json& request, Json& rdata) {
    const auto index = RequestInt(request, "avatar_shop_index");
    if (!index) return "avatar_shop_index is not a whole number";
    const Json* row = RowWhere("AvatarShopData", "avatarshop_id", *index);
    if (!row) return "unknown costume shop row " + std::to_string(*index);
    Purchase p;
    p.account = EditableCopy(account);
    if (auto refused = Pay(p, Str(*row, "cost_type"), Int(*row, "cost_value")); !refused.empty()) return refused;
    // Every listed costume, then the bonus costume and the bonus currencies.
    std::vector<std::string> ids = Split(Str(*row, "avatar_id_list"), '/');
    // The bonus costume joins the list and so gets the same test for empty and "~" below; a row
    // without a bonus needs no special case.
    ids.push_back(Str(*row, "bonus_avatar"));
    for (int i = 1; i <= 3; ++i) {
        const std::string kind = Str(*row, ("bonus_type_" + std::to_string(i)).c_str());
        const std::int64_t amount = Int(*row, ("bonus_value_" + std::to_string(i)).c_str());
        if (kind.empty() || kind == "~" || amount <= 0) continue;
        // One unknown currency refuses the whole purchase, the price included, since the copy is
        // not kept.
        if (!AddMoney(p, kind, amount)) return "the costume shop row gives an unknown currency " + kind;
        p.goods.push_back(GoodsString(kind, amount));
    }
    // A costume already held is skipped without a goods string, and the price stays the same.
    for (const auto& id : ids)
        if (!id.empty() && id != "~") GiveAvatar(p, id);
    SetMember(rdata, "goods_data", GoodsData(p));
    account = std::move(p.account);
    return {};
}

// Works on the account itself, without a copy. That holds because the only refusal comes before
// the list and time are written.
std::string RefreshGuildShop(Json& account, Json& rdata) {
    Json& option = account["tbl_user_option"];
    if (!option.is_object()) option = Json::object();
    // Zero means "due at once", which is also the result of a missing or unreadable time.
    std::int64_t due = 0;
    try {
        const std::string text = Str(option, "guild_shop_datetime");
        if (!text.empty()) due = std::stoll(text);
    } catch (const std::exception&) {
    }
    const std::int64_t now = Now();
    if (now < due) return "the guild shop cannot be refreshed yet";
    std::string list;
    for (const auto& row : Table("NewShopData"))
        if (Int(row, "tab_index") == 9) list += std::to_string(Int(row, "newshop_index")) + "/";
    SetMember(option, "guild_shop_list", list);
    // Stored as text because the check above reads it back with Str. A refresh at 10000 stores
    // "13600": a request at 13599 is refused and one at 13600 is taken.
    SetMember(option, "guild_shop_datetime", std::to_string(now + kGuildShopPeriod));
    SetMember(rdata, "tbl_user_option", option);
    return {};
}

// A bad or used code is not a refusal: the answer succeeds with a success_flag of 0. The returned
// reason is empty in every case.
std::string CouponReward(Json& account, const Json& request, Json& rdata) {
    const auto it = request.find("coupon_uid");
    const std::string code = it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
    Json& coupons = account["coupons"];
    int success = 0;
    // A code is good only while its entry is 0. The contains test has to come before the index,
    // which would otherwise add the unknown code to the object.
    if (coupons.is_object() && !code.empty() && coupons.contains(code) && coupons[code] == 0) {
        coupons[code] = 1; // used
        success = 1;
        // The coupon's rewards arrive as a mail, to be claimed in the mailbox.
        const auto mails = account.find("coupon_mails");
        if (mails != account.end() && mails->is_object() && mails->contains(code)) {
            Json mail = (*mails)[code]; // copied before the account grows its uid counter
            mail["mail_uid"] = NextUid(account, "next_mail_uid", 9300000000);
            // Fetched after NextUid, whose counter may have moved the account's members. A coupon
            // without a prepared mail still succeeds and adds nothing here.
            Json& list = account["tbl_user_mail_list"];
            if (!list.is_array()) list = Json::array();
            list.push_back(std::move(mail));
        }
    }
    rdata = ObjectOf({{"success_flag", success}});
    return {};
}

// Gives exactly the asked number of cells: "a//b" for 4 positions becomes a, ~, b, ~. Cells past
// that number are cut off, which also removes the empty part after a closing slash.
std::vector<std::string> PageCells(const std::string& list, std::size_t positions) {
    std::vector<std::string> cells = Split(list, '/');
    cells.resize(positions);
    for (auto& c : cells)
        if (c.empty()) c = "~";
    return cells;
}

// Each cell ends in a slash, the last one too, so PageCells with the same number of positions
// reads the text back unchanged.
std::string JoinPageCells(const std::vector<std::string>& cells) {
    std::string out;
    for (const auto& c : cells) out += c + "/";
    return out;
}

// The pointer leads into the account, so edits through it are stored. Do not hold it across
// anything that adds items or members.
Json* OwnedItem(Json& account, std::int64_t uid) {
    auto& items = account["tbl_user_item_list"];
    if (!items.is_array()) return nullptr;
    for (auto& row : items)
        if (row.value("item_uid", std::int64_t{0}) == uid) return &row;
    return nullptr;
}

std::string BuyInventoryPage(Json& account, const char* openField, Json& rdata) {
    constexpr std::int64_t kPageSlots = 100;
    constexpr std::int64_t kMaxBoughtSlots = 300;
    Purchase p;
    p.account = EditableCopy(account);
    Json& option = p.account["tbl_user_option"];
    const std::int64_t open = Int(option, openField);
    // Pages come in steps of 100: from 0 the field goes to 100, 200 and 300, and a fourth purchase
    // is refused.
    if (open >= kMaxBoughtSlots) return "the inventory cannot be bought further";
    const Json* row = RowWhere("GlobalData", "global_index", 26);
    if (!row) return "no price row";
    // The price is kept as text in the table, so it is converted here. A text that is not a number
    // throws, which leaves the account as it was because only the copy has been touched.
    if (auto refused = Pay(p, "oracle", std::stoll(Str(*row, "global_value"))); !refused.empty()) return refused;
    // Reached through the account again instead of "option", as paying goes through code that can
    // add members to it.
    p.account["tbl_user_option"][openField] = open + kPageSlots;
    Json goods = GoodsData(p);
    // Added by hand because optionChanged is not set in this purchase, so GoodsData leaves the
    // option record out.
    SetMember(goods, "tbl_user_option", p.account["tbl_user_option"]);
    rdata = ObjectOf({{"goods_data", goods}});
    account = std::move(p.account);
    return {};
}

} // namespace shopkit

using namespace shopkit;

// This list and the branches of ShopAnswer belong together: a path added here without a branch
// there would be answered as a coupon.
bool DevServer::IsShopPath(const std::string& path) {
    return path == "VHShop/GetEventShopList" || path == "VHShop/BuyShopItem" ||
           path == "VHShop/GetMonthlyProductList" || path == "VHShop/RewardMonthlyProduct" ||
           path == "VHShop/BuyShopAvatar" || path == "VHShop/RefreshGuildShop" || path == "VHCoupon/CouponReward";
}

// Takes no lock itself while it works on account_. Handler exceptions, such as those from JSON
// type errors or number conversion, end here as a refusal text.
std::string DevServer::ShopLocked(const std::string& path, const Json& request, Json& rdata) {
    // A request the handlers cannot read is refused, never a broken exchange.
    try {
        return ShopAnswer(path, request, rdata);
    } catch (const std::exception& e) {
        return std::string("the request cannot be answered: ") + e.what();
    }
}

std::string DevServer::ShopAnswer(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHShop/GetEventShopList") {
        SetMember(rdata, "tbl_server_shop_limit_list", Limits(account_));
        return {};
    }
    if (path == "VHShop/GetMonthlyProductList") {
        SetMember(rdata, "tbl_user_monthly_product_list", ServedPasses(PassList(account_)));
        return {};
    }
    if (path == "VHShop/BuyShopItem") return BuyShopItem(account_, request, rdata);
    if (path == "VHShop/RewardMonthlyProduct") return RewardMonthlyProduct(account_, request, rdata);
    if (path == "VHShop/BuyShopAvatar") return BuyShopAvatar(account_, request, rdata);
    if (path == "VHShop/RefreshGuildShop") return RefreshGuildShop(account_, rdata);
    // The fallback for every path not matched above, which among the paths IsShopPath accepts
    // leaves only the coupon request.
    return CouponReward(account_, request, rdata);
}

} // namespace devserver
