#pragma once
// Small drawing and feedback steps the shop's screens share: label and object
// switches that tolerate unset parts, the lobby toast and top bar, the goods strings of
// purchase replies, and the closed-box picture of an obtained item.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EquipData;
class MainScene;
struct NewShopDB;

namespace shop {

inline void SetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->text = std::move(text);
}

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

/// Shows or hides the object a widget or component stands on.
template <class T>
void SetShownOf(const engine::Handle<T>& part, bool shown) {
    if (auto* p = part.Get()) p->Owner().SetActive(shown);
}

inline void SetSprite(const engine::Handle<engine::Sprite>& sprite, std::string name) {
    if (auto* s = sprite.Get()) s->spriteName = std::move(name);
}

/// The lobby of the scene; null outside the lobby.
MainScene* Lobby();
/// The one-line toast of the lobby (nothing outside the lobby).
void Toast(std::string_view text, float seconds = 1.0f);
/// The sprite of a currency kind; empty for a kind without one.
[[nodiscard]] std::string MoneySprite(std::string_view kind);

/// What the shop's screens ask of the lobby, filled by the lobby at start-up
/// (app::InstallShopLinks); empty, it does nothing, as without a lobby.
struct LobbyLinks {
    /// Redraws the lobby's top bar (gold, oracle, quest points).
    std::function<void()> refreshTopBar;
};
void InstallLobbyLinks(LobbyLinks links);
/// The installed links (all empty until installed).
[[nodiscard]] const LobbyLinks& Links();
/// Redraws the lobby's top bar.
void RefreshTopBar();

/// One goods string of a reply ("kind:middle:value").
struct Goods {
    std::string kind, middle, value;
};
/// The parts of a goods string; none when it has fewer than three.
std::optional<Goods> ParseGoods(std::string_view text);
/// The value of a goods string as a whole decimal number; none when it is not one.
std::optional<std::int64_t> GoodsUid(const Goods& goods);
/// The owned items the "user_item" strings name, in order; strings whose uid does not
/// parse or is not owned are skipped.
std::vector<std::shared_ptr<EquipData>> ObtainedItems(const std::vector<std::string>& goods);

/// The closed-box picture of an item: by its grade index 2 to 6 pictures 1 to 5, any
/// other grade picture 0, no item picture 6.
int ClosedBoxPicture(const EquipData* item);
/// Shows only picture `index` of a list of pictures.
void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& pictures, int index);

/// The three price boxes of a row: the advert box for "ad", "VIP {n}" for "vippoint",
/// else the currency's sprite and amount.
struct PriceParts {
    engine::Handle<engine::GameObject> money;
    engine::Handle<engine::Sprite> moneySprite;
    engine::Handle<engine::Label> moneyAmount;
    engine::Handle<engine::GameObject> text;
    engine::Handle<engine::Label> textLabel;
    engine::Handle<engine::GameObject> advert;
};
void DrawPrice(const NewShopDB& row, const PriceParts& parts);

/// The goblin-hunter advert label: the advert text once its cool-down ran out, else the
/// seconds left.
void DrawAdCooldown(const engine::Handle<engine::Label>& label);

} // namespace shop
