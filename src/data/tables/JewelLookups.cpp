// Jewel lookups, the jewel key grid and the socket routines over an item's five socket texts.

#include "data/GameData.h"
#include "data/JewelTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"

namespace {

// Upper limit for the socket loops below; an item whose JewelSlot is shorter is handled by
// IsSocket.
constexpr std::int32_t kSocketCount = 5;
using GameType::E_JewelStatus;

// The sign test has to come before the cast, because a negative socket would turn into a huge
// std::size_t. With three texts in JewelSlot, sockets 0 to 2 pass and 3 and 4 do not.
bool IsSocket(const EquipData& item, std::int32_t socket) {
    return socket >= 0 && socket < kSocketCount && static_cast<std::size_t>(socket) < item.JewelSlot.size();
}

} // namespace

// An absent key gives false without touching the table.
bool GameData::IsJewel(std::optional<std::string_view> key) const {
    return key && jewelDBDic.ContainsKey(*key);
}

const JewelDB* GameData::GetJewelDB(std::string_view key) const {
    return jewelDBDic.Find(key);
}

const JewelMakeDB* GameData::GetJewelMakeDB(std::string_view key) const {
    return jewelMakeDBDic.Find(key);
}

// An unknown key comes back unchanged, so the caller still gets a name to use.
std::string GameData::GetJewelIconId(std::string_view key) const {
    const JewelDB* row = GetJewelDB(key);
    return row ? row->JewelID : std::string(key);
}

// Returns the family of the first jewel, in the table's iteration order, that has an option for
// this equipment type, or -1 if none has.
std::int32_t GameData::GetEquipJewelType(std::int32_t equipType) const {
    for (const auto& [key, jewel] : jewelDBDic)
        if (jewel.GetOptionType(equipType) != -1) return jewel.Type;
    return -1;
}

// Fills the grid by family and level, so jewelDBDic must be loaded first. Levels count from 1 and
// columns from 0: type 2, level 3 goes to [2][2]. Jewels outside the grid are skipped, and if two
// share a type and level, the later one stays.
void GameData::InitJewelKeys() {
    for (const auto& [key, jewel] : jewelDBDic) {
        const bool inGrid = jewel.Type >= 0 && static_cast<std::size_t>(jewel.Type) < initJewelKeys.size() &&
                            jewel.Level >= 1 &&
                            static_cast<std::size_t>(jewel.Level) <= initJewelKeys[0].size();
        if (inGrid)
            initJewelKeys[static_cast<std::size_t>(jewel.Type)][static_cast<std::size_t>(jewel.Level - 1)] =
                key;
    }
}

// A socket text of "~" means locked, "h" means open and empty, and other text is taken as a jewel
// key. A socket the item does not have counts as locked.
GameType::E_JewelStatus GameData::GetJewelStatus(const EquipData& item, std::int32_t socket) {
    if (!IsSocket(item, socket)) return GameType::E_JewelStatus::LOCK;
    const std::string& text = item.JewelSlot[static_cast<std::size_t>(socket)];
    if (text == "~") return GameType::E_JewelStatus::LOCK;
    if (text == "h") return GameType::E_JewelStatus::HALL;
    return GameType::E_JewelStatus::JEWELED;
}

// Hands back the raw text, which may be "~" or "h", so check for JEWELED before using it as a
// jewel key.
std::string GameData::GetJewelKey(const EquipData& item, std::int32_t socket) {
    return IsSocket(item, socket) ? item.JewelSlot[static_cast<std::size_t>(socket)] : std::string("~");
}

bool GameData::IsJewelEquipped(const EquipData& item) {
    for (std::int32_t i = 0; i < kSocketCount; ++i)
        if (GetJewelStatus(item, i) == GameType::E_JewelStatus::JEWELED) return true;
    return false;
}

// True for an open socket whether or not it holds a jewel.
bool GameData::IsJewelhole(const EquipData& item) {
    for (std::int32_t i = 0; i < kSocketCount; ++i)
        if (GetJewelStatus(item, i) != GameType::E_JewelStatus::LOCK) return true;
    return false;
}

// Rewrites all the sockets, dropping any jewels in them. A count of 2 on five sockets gives "h",
// "h", "~", "~", "~"; 0 or less locks them all.
void GameData::SetEquipJewelValue(EquipData& item, std::int32_t count) {
    for (std::int32_t i = 0; i < kSocketCount; ++i)
        if (IsSocket(item, i)) item.JewelSlot[static_cast<std::size_t>(i)] = i < count ? "h" : "~";
}

// Overwrites whatever the socket held, a jewel included; a socket outside the item is ignored.
void GameData::AddJewelHall(EquipData& item, std::int32_t socket) {
    if (IsSocket(item, socket)) item.JewelSlot[static_cast<std::size_t>(socket)] = "h";
}

// Does not look at the socket's state or whether the key is known, so callers decide that
// beforehand.
void GameData::AddJewelToEquipment(EquipData& item, std::string_view jewelKey, std::int32_t socket) {
    if (IsSocket(item, socket)) item.JewelSlot[static_cast<std::size_t>(socket)] = std::string(jewelKey);
}

void GameData::SetUIIconJewel_equip_new(engine::GameObject* icons, const EquipData* item) {
    if (!icons) return;
    // Everything is hidden first, so icons of the item shown before do not linger; a null item
    // leaves them all hidden.
    for (std::size_t i = 0; i < icons->ChildCount(); ++i)
        icons->Child(i)->SetActive(false);
    if (item) {
        for (std::int32_t i = 0; i < kSocketCount; ++i) {
            engine::GameObject* icon = icons->Child(static_cast<std::size_t>(i));
            if (!icon) continue;
            const E_JewelStatus state = GetJewelStatus(*item, i);
            if (state == E_JewelStatus::LOCK) continue;
            icon->SetActive(true);
            // The jewel key doubles as the sprite name. An open, empty socket clears the name, or
            // a reused icon would keep its previous jewel.
            if (auto* sprite = engine::FindIn<engine::Sprite>(*icon, "spr_icon"))
                sprite->spriteName = state == E_JewelStatus::JEWELED ? GetJewelKey(*item, i) : std::string();
        }
    }
    // Runs last, when the set of visible icons is final.
    if (auto* grid = icons->GetComponent<engine::Grid>()) grid->Reposition();
}
