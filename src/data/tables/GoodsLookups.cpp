// The goods-string vocabulary (predicates over goods strings, item type strings and
// table ids) and the money routines over the code-name and material tables.

#include "data/TableRows.h"
#include "data/GameData.h"
#include "data/BoxTables.h"
#include "data/GoodsTables.h"
#include "data/SceneLinks.h"
#include "state/PersistData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// Case-sensitive and true for a match at any position; an empty part matches every text.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

// This and the following IsSingleItem tests look at the start of the text alone and need no colon,
// so "equip" and "equip:W_1_4" both pass.
bool GameData::IsSingleItemEquip(std::string_view text) {
    return text.starts_with("equip");
}
bool GameData::IsSingleItemAvatar(std::string_view text) {
    return text.starts_with("avatar");
}
bool GameData::IsSingleItemFriend(std::string_view text) {
    return text.starts_with("friend");
}
bool GameData::IsSingleItemBox(std::string_view text) {
    return text.starts_with("box");
}
bool GameData::IsSingleItemVIP(std::string_view text) {
    return text.starts_with("vip");
}
bool GameData::IsSingleItemMonth(std::string_view text) {
    return text.starts_with("month");
}
bool GameData::IsSingleItemVehicle(std::string_view text) {
    return text.starts_with("vehicle");
}
bool GameData::IsSingleItemJewel(std::string_view text) {
    return text.starts_with("jewel");
}
bool GameData::IsSingleItemAlchemy(std::string_view text) {
    return text.starts_with("alchemy");
}
// The Rand prefixes contain capitals and the comparison is case-sensitive, so text that has been
// lowercased no longer matches.
bool GameData::IsSingleItemEquipRand(std::string_view text) {
    return text.starts_with("ERand");
}
bool GameData::IsSingleItemBpRand(std::string_view text) {
    return text.starts_with("BPRand");
}
bool GameData::IsSingleItemJewelRand(std::string_view text) {
    return text.starts_with("JWRand");
}

// Unlike the prefix tests, the IsType tests with a literal need the colon and accept it anywhere:
// "gold:5/equip:W_1_4" passes, plain "equip" does not.
bool GameData::IsType_equip(std::string_view text) {
    return Contains(text, "equip:");
}
bool GameData::IsType_friend(std::string_view text) {
    return Contains(text, "friend:");
}
bool GameData::IsType_avatar(std::string_view text) {
    return Contains(text, "avatar:");
}
bool GameData::IsType_box(std::string_view text) {
    return Contains(text, "box:");
}
// Leaves the decision to IsJewel and needs a GameData instance, unlike the static tests around it.
bool GameData::IsType_jewel(std::string_view text) const {
    return IsJewel(text);
}

bool GameData::IsMultiItems(std::string_view text) {
    return Contains(text, "/");
}

bool GameData::IsOneOfPiece(std::string_view text) {
    static constexpr std::array<std::string_view, 8> kPieces = {
        "piecedivine", "piecesdivine", "piecehell", "pieceancient", "piecebp", "firebp", "icebp", "elecbp"};
    // The list is in lower case, so the text is lowered first. The whole text must match:
    // "PieceHell" passes, "piecehell:5" does not.
    const std::string lower = Lower(text);
    return std::find(kPieces.begin(), kPieces.end(), lower) != kPieces.end();
}

bool GameData::IsEquip(std::string_view text) {
    // The underscore is part of each prefix, so "WS_" needs its own test because "W_" does not
    // cover it.
    return text.starts_with("W_") || text.starts_with("WS_") || text.starts_with("H_") ||
           text.starts_with("A_");
}
bool GameData::IsAvatar(std::string_view text) {
    // Matches inside the id, so this test can overlap the others: "H_A_1" is both equipment and
    // avatar. The order in which a caller asks therefore matters.
    return Contains(text, "_A_");
}
bool GameData::IsFriend(std::string_view text) {
    return text.starts_with("F_");
}

// Returns the second field: "equip:W_1_4:2" gives "W_1_4". Without a colon the result is nullopt,
// but "box:" gives an empty string.
std::optional<std::string> GameData::GetType_index(std::string_view text) {
    const auto first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(first + 1);
    // With no second colon, find returns npos and substr takes all the rest.
    return std::string(rest.substr(0, rest.find(':')));
}

// Points into the table row, so the pointer must not outlive the row. The key is used as given,
// without lowering its case.
const std::string* GameData::GetConvertName_name(std::string_view key) const {
    const ConvertNameDB* row = dicConvertNameDB.Find(key);
    return row ? &row->name : nullptr;
}

const std::string* GameData::GetUIMoney_sprite_name(std::string_view kind) const {
    // Lowering the kind lets "Gold" find a row keyed "gold"; a key stored with capitals cannot be
    // reached this way.
    const ConvertNameDB* row = dicConvertNameDB.Find(Lower(kind));
    return row ? &row->sprite_name : nullptr;
}

std::string GameData::GetUIMoney_name(std::string_view kind) const {
    const ConvertNameDB* row = dicConvertNameDB.Find(Lower(kind));
    return row ? row->name : std::string();
}

std::string GameData::GetDesc_not_enough_money(std::string_view kind) const {
    // A kind without a name row gets the general text instead of a message with a blank name.
    if (const std::string* name = GetConvertName_name(kind)) return *name + GetTxt("TXT_NOT_ENOUGH_MONEY");
    return GetTxt("TXT_LACK_MONEY");
}

std::int64_t GameData::GetMaxMoneyFromMatInfo(std::string_view key) const {
    const MatInfoDB* row = GetMatInfoDB(key);
    // An unknown key gives 0, the same value that MatInfoDB uses for no cap, so the result alone
    // cannot tell them apart.
    return row ? row->max_count : 0;
}

std::int64_t GameData::GetMaxMoney(std::string_view kind) const {
    const std::string lower = Lower(kind);
    // The cap for gold bars is the player's open bank slot count, and the material table is not
    // consulted. The test follows the lowering, so "GoldBar" matches too.
    if (lower == "goldbar") return static_cast<std::int64_t>(PersistData::GetInstance().openBankSlotCount);
    return GetMaxMoneyFromMatInfo(lower);
}

const MatInfoDB* GameData::GetMatInfoDB(std::string_view key) const {
    return dicMatInfoDB.Find(key);
}

void GameData::ShowMessage_not_enough_money(std::string_view kind, UIManager* hud) const {
    // The message is built only when both the toast hook and the target exist; otherwise the call
    // does nothing. The overloads differ by pointer type, so a bare nullptr would be ambiguous.
    if (const auto& toast = data::Scenes().hudToast; toast && hud)
        toast(hud, GetDesc_not_enough_money(kind), 1.0f);
}

void GameData::ShowMessage_not_enough_money(std::string_view kind, MainScene* lobby) const {
    if (const auto& toast = data::Scenes().lobbyToast; toast && lobby)
        toast(lobby, GetDesc_not_enough_money(kind), 1.0f);
}

const MysteryBoxDB* GameData::GetMysteryBoxDB(std::int32_t mysteryId) const {
    return dicMysteryBoxDB.Find(mysteryId);
}

bool GameData::IsMysterBox_ad(std::int32_t mysteryId) const {
    const MysteryBoxDB* box = GetMysteryBoxDB(mysteryId);
    // An unknown id gives false, and "_ad" may stand anywhere in the type text.
    return box && Contains(box->mystery_type, "_ad");
}

std::string table::ConvertNameDB::Key(const Record&, const data::Row& row) {
    // The record has no key member, so the key must be taken from the raw row while it is still at
    // hand.
    return row.Text("key");
}
