/*
 * Holds the drawing and parsing steps the shop's screens share. The only state kept here is the
 * set of lobby links, written by InstallLobbyLinks and read through Links. Goods strings pass from
 * ParseGoods to GoodsUid and on to the owned items in ObtainedItems, where an unusable string is
 * dropped instead of stopping the rest.
 */
#include "screens/shop/ShopWidgets.h"

#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "data/tables/ShopTables.h"
#include "data/TextFormat.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/VHGoblinHunterCooldownManager.h"

#include <charconv>

namespace shop {

namespace {
// The static is built on first use, so the links can be installed or read without depending on the
// order of static initialisation.
LobbyLinks& ShopLinksInstance() {
    static LobbyLinks links;
    return links;
}
} // namespace

const LobbyLinks& Links() {
    return ShopLinksInstance();
}

MainScene* Lobby() {
    return GX::gd->GetMainSceneComponent();
}

std::string MoneySprite(std::string_view kind) {
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind);
    return sprite ? *sprite : std::string();
}

void Toast(std::string_view text, float seconds) {
    // Calling an empty std::function throws, so an unset toast link is tested first and the text
    // is dropped.
    if (const auto& toast = data::Scenes().lobbyToast) toast(Lobby(), std::string(text), seconds);
}

void InstallLobbyLinks(LobbyLinks links) {
    // Replaces the whole set; a link left empty in the argument is empty afterwards, even if it
    // was installed before.
    ShopLinksInstance() = std::move(links);
}

void RefreshTopBar() {
    if (Links().refreshTopBar) Links().refreshTopBar();
}

std::optional<Goods> ParseGoods(std::string_view text) {
    const auto first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // Only the first two colons split, so "a:b:c:d" gives the value "c:d". Parts may be empty:
    // "a::" still counts as three.
    return Goods{std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1)),
                 std::string(text.substr(second + 1))};
}

std::optional<std::int64_t> GoodsUid(const Goods& goods) {
    std::int64_t uid = 0;
    const char* begin = goods.value.data();
    const char* end = begin + goods.value.size();
    const auto [at, error] = std::from_chars(begin, end, uid);
    // Requiring the parse to end at the last character refuses "12x", and the error code refuses
    // numbers too large for 64 bits. A leading minus is accepted, a leading plus or blank is not.
    if (goods.value.empty() || error != std::errc() || at != end) return std::nullopt;
    return uid;
}

std::vector<std::shared_ptr<EquipData>> ObtainedItems(const std::vector<std::string>& goods) {
    std::vector<std::shared_ptr<EquipData>> items;
    for (const auto& text : goods) {
        const auto parsed = ParseGoods(text);
        if (!parsed || parsed->kind != "user_item") continue;
        if (const auto uid = GoodsUid(*parsed))
            if (auto item = GX::pd->GetEquipData(*uid)) items.push_back(std::move(item));
    }
    return items;
}

int ClosedBoxPicture(const EquipData* item) {
    if (!item) return 6;
    const int grade = static_cast<int>(GameData::GetGrade(item->Grade));
    // Grade 4 gives picture 3, while grades 1 and 7 fall outside the range and give 0.
    return grade >= 2 && grade <= 6 ? grade - 1 : 0;
}

// An index outside the list, such as -1, hides every picture.
void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& pictures, int index) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        SetShown(pictures[i], static_cast<int>(i) == index);
}

void DrawPrice(const NewShopDB& row, const PriceParts& parts) {
    // Hidden first, so a reused cell shows one price box at most. A cost kind other than the two
    // named below is treated as a currency.
    SetShown(parts.money, false);
    SetShown(parts.text, false);
    SetShown(parts.advert, false);
    if (row.cost_type == "ad") {
        SetShown(parts.advert, true);
    } else if (row.cost_type == "vippoint") {
        SetShown(parts.text, true);
        SetText(parts.textLabel, text::Format("VIP {0:n0}", row.cost_value));
    } else {
        SetShown(parts.money, true);
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(row.cost_type);
        SetSprite(parts.moneySprite, sprite ? *sprite : std::string());
        SetText(parts.moneyAmount, text::Format("{0:n0}", row.cost_value));
    }
}

void DrawAdCooldown(const engine::Handle<engine::Label>& label) {
    const double left =
        VHGoblinHunterCooldownManager::Instance().GetCooldown(VHGoblinHunterCooldownManager::Kind::GoblinHunter);
    SetText(label, left <= 0 ? GX::gd->GetTxt("TXT_SHOW_ADS")
                             : text::Format("{0:F0}", left) + GX::gd->GetTxt("TXT_SEC"));
}

} // namespace shop
