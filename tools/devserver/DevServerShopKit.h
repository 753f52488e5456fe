#pragma once
// The goods bookkeeping of the local server's shop areas (DevServerShop.cpp), shared by the
// areas that sell or give goods: the game's tables as JSON rows, balances, and the items,
// companions and currencies a request gives, worked out on a copy of the account.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver::shopkit {

using Json = nlohmann::ordered_json;

/// What one request changes: the account copy and what the reply reports.
struct Purchase {
    Json account;
    Json newItems = Json::array();
    Json newFriends = Json::array();
    Json newAvatars = Json::array();
    Json newBoxes = Json::array();
    Json newVehicles = Json::array();
    Json newAlchemy = Json::array(); ///< alchemy sub slots opened
    Json newCollections = Json::array(); ///< collection records whose counts the given items raised
    Json goods = Json::array(); ///< "kind:middle:value" of what was given
    bool jewelsChanged = false;
    bool optionChanged = false; ///< the option record changed: the bundle carries it
};

/// The time the bookkeeping stamps by (a pass's end, the guild shop's next refresh): the clock
/// of the server whose request this thread handles, else the wall clock.
std::int64_t Now();
/// While it lives, Now() on this thread reads `now`: the server sets it for each request.
class RequestTime {
public:
    explicit RequestTime(std::int64_t now);
    ~RequestTime();
    RequestTime(const RequestTime&) = delete;
    RequestTime& operator=(const RequestTime&) = delete;

private:
    std::optional<std::int64_t> previous_;
};
/// A table of the game's data as JSON rows, read once per process.
const Json& Table(const std::string& name);
const Json* RowWhere(const std::string& table, const char* key, const Json& value);
std::string Str(const Json& row, const char* key);
std::int64_t Int(const Json& row, const char* key);
std::optional<std::int64_t> RequestInt(const Json& request, const char* key);
std::vector<std::string> Split(const std::string& text, char by);
/// Whether a key is a jewel of the jewel table.
bool IsJewel(const std::string& key);
/// The goods string of an amount of a kind: "jewel:KEY:n" for a jewel, else "kind:0:n".
std::string GoodsString(const std::string& kind, std::int64_t amount);
/// The member of the account's user record that holds a currency; empty for none.
std::string UserField(const std::string& kind);
std::int64_t Balance(const Json& account, const std::string& kind);
/// Adds (or, negative, takes) an amount of a currency or jewel; false for a kind the
/// account cannot hold.
bool AddMoney(Purchase& p, const std::string& kind, std::int64_t amount);
/// Gives an equipment item and counts it toward every collection that has it as a part.
void GiveItem(Purchase& p, const std::string& equipId);
void GiveFriend(Purchase& p, const std::string& unitId);
/// Starts a monthly pass or lengthens it by a period in seconds (the game-speed pass adds to
/// the time left; the others start over).
void GivePass(Purchase& p, const std::string& id, std::int64_t period);
/// The pass records as a reply carries them: each bought pass's time left counted to its end
/// date (-1 once it has ended) and its next daily good at the coming 00:00 UTC.
Json ServedPasses(const Json& passes);
/// Gives a costume the account does not hold yet; false (nothing given) for a held one.
bool GiveAvatar(Purchase& p, const std::string& avatarId);
/// The account's vehicle row of an id; null when it does not own the vehicle.
Json* OwnedVehicle(Json& account, const std::string& id);
/// Gives one reward as a mail, an achievement row or an attendance row names it (an item
/// type string and its count): equipment at the level the count's last three digits carry,
/// companions at the count's level, costumes, boxes (`boxUids` numbers them), vehicles,
/// monthly passes, VIP points, alchemy sub slots, jewels ("jewel:" and a key, or the key
/// alone), the random boxes (an item of a grade, jewels of a level, a blueprint box), currencies, and the material and advert kinds the account keeps no record of;
/// "/" joins several rewards, each "kind=count" or the kind with `count`. The reason it
/// cannot be given, empty when given.
std::string GiveReward(Purchase& p, const std::string& itemType, std::int64_t count, std::int64_t& boxUids);
/// The equipment a box of a reward row holds.
std::string BoxEquipment(const std::string& rewardId);
/// The change bundle of a purchase: the user record, what was given and the new records.
Json GoodsData(const Purchase& p);
/// Takes a price; the reason it cannot be paid, empty when paid.
std::string Pay(Purchase& p, const std::string& kind, std::int64_t cost);

/// The positions of a loadout or party page list ("uid/~/..."); missing or empty entries
/// read "~".
std::vector<std::string> PageCells(const std::string& list, std::size_t positions);
/// A page list of the positions, each followed by "/".
std::string JoinPageCells(const std::vector<std::string>& cells);
/// Buys 100 more inventory slots of an option field for the oracle of global row 26; none
/// past 300 bought. The reply's change bundle carries the option record.
std::string BuyInventoryPage(Json& account, const char* openField, Json& rdata);
/// The account's item row of a uid; null when the account does not own it.
Json* OwnedItem(Json& account, std::int64_t uid);
/// The cost row of a thing's next reforge in a reforge-cost table (keyed by "common_grade" and
/// "reforge_count"): the step after `done`, capped at the grade's last; null for a grade without
/// rows. In DevServerReforge.cpp.
const Json* NextReforgeCostRow(const std::string& table, std::int64_t grade, std::int64_t done);

} // namespace devserver::shopkit
