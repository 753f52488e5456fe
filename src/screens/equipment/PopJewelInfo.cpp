/*
 * Draws the jewel selected on the equipment screen and passes button presses on to that screen,
 * the jewel maker or the server. The panel keeps no selection of its own: the key, the screen
 * state and the edited socket are read from PopEquip on each use, so the screen must change them
 * before calling RefreshUI. A sale runs through a request and its reply handler, which stores the
 * goods and redraws.
 */
#include "screens/equipment/PopJewelInfo.h"

#include "data/GameData.h"
#include "data/tables/EquipTables.h"
#include "data/tables/JewelTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/ItemRecords.h"

namespace {

using GameType::E_EquipState;

void JewelInfoShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
void JewelInfoText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}
/// The owned count of a jewel; 0 for none or a key the counts do not hold.
std::int32_t JewelInfoOwned(const std::optional<std::string>& key) {
    const std::int32_t* owned = key ? GX::pd->jewelDic.Find(*key) : nullptr;
    return owned ? *owned : 0;
}

} // namespace

void PopJewelInfo::RefreshUI() {
    auto* screen = cPopEquip.Get();
    if (!screen) return;
    auto& gd = *GX::gd;
    // The key may be absent, or name a jewel without a table row. Both leave row null, which
    // blanks the name and hides the option rows.
    const std::optional<std::string> key = screen->GetJewelKeySelected();
    const JewelDB* row = key ? gd.GetJewelDB(*key) : nullptr;
    if (auto* icon = spr_jewelIcon.Get()) icon->spriteName = key.value_or(std::string());
    JewelInfoText(lb_jewelName, row ? row->Name : std::string());
    JewelInfoText(lb_currCount, std::to_string(JewelInfoOwned(key)));
    const E_EquipState state = screen->eEquipState;
    const auto* detail = screen->cPopEquipInfo.Get();
    const EquipData* item = detail ? detail->equipData.get() : nullptr;
    // Stays -1 when the detail shows no item. No row index equals -1, so in JEWEL_WITH_HOLE all
    // options are then drawn grey.
    int itemPart = -1;
    if (item) {
        const EquipDB* itemRow = gd.GetEquipDB(item->EquipId);
        // The table's part wins; the item's own type is used only when its id has no row.
        itemPart = itemRow ? itemRow->item_type : static_cast<int>(item->Type);
    }
    for (std::size_t e = 0; e < lb_option.size(); ++e) {
        auto* sprite = e < spr_option.size() ? spr_option[e].Get() : nullptr;
        // Hiding the sprite's parent removes picture and text together.
        auto* line = sprite ? sprite->Owner().Parent() : nullptr;
        // Rows past the jewel's entries, or without an option here, stay hidden.
        const bool shown = row && e < row->option_type.size() && row->option_type[e] != -1;
        if (line) line->SetActive(shown);
        if (!shown) continue;
        // The row index doubles as the equipment part. With option_type {3, -1, 8} and four rows,
        // rows 0 and 2 are shown, row 1 is hidden by its -1 and row 3 lies past the end.
        const int part = static_cast<int>(e);
        if (sprite) sprite->spriteName = gd.GetUISpriteName_equip_part(part);
        if (auto* label = lb_option[e].Get()) {
            label->text = " " + gd.GetUIStatOption(row->option_type[e], std::to_string(row->GetOptionValue(part)));
            // Outside socket editing all shown options are white. While editing a socket, only the
            // option that applies to the item stands out: for an item of part 2, row 2 is white
            // and the others grey.
            const bool white = state != E_EquipState::JEWEL_WITH_HOLE || part == itemPart;
            label->color = white ? engine::Color::White() : engine::Color::FromBytes(128, 128, 128);
        }
    }
    if (!row) {
        // An empty cell or a jewel the table lacks: nothing to set, remove or make.
        for (const auto* button : {&obj_txtEquip, &obj_btnMakeJewel, &obj_btnEquip, &obj_btnUnEquip})
            JewelInfoShow(*button, false);
    } else if (state == E_EquipState::JEWEL) {
        // A state other than the two tested here leaves these buttons as the previous refresh set
        // them.
        JewelInfoShow(obj_txtEquip, false);
        JewelInfoShow(obj_btnMakeJewel, true);
        JewelInfoShow(obj_btnEquip, false);
        JewelInfoShow(obj_btnUnEquip, false);
    } else if (state == E_EquipState::JEWEL_WITH_HOLE) {
        // Set and remove exclude each other: the socket already holding this jewel offers removal
        // and the equipped text, any other jewel offers setting.
        const bool held = IsEquippedJewel();
        JewelInfoShow(obj_txtEquip, held);
        JewelInfoShow(obj_btnMakeJewel, false);
        JewelInfoShow(obj_btnUnEquip, held);
        JewelInfoShow(obj_btnEquip, !held);
    }
    // Must follow the branches above, since the JEWEL branch turns the make button on. A key
    // ending in '0' hides it again.
    if (key && !key->empty() && key->back() == '0') JewelInfoShow(obj_btnMakeJewel, false);
    // Both grids are laid out last, once the visibility of rows and buttons is final.
    if (auto* grid = btnGrids.Get()) grid->Reposition();
    if (auto* grid = descGrids.Get()) grid->Reposition();
}

bool PopJewelInfo::IsEquippedJewel() const {
    const auto* screen = cPopEquip.Get();
    const auto* detail = screen ? screen->cPopEquipInfo.Get() : nullptr;
    if (!detail || !detail->equipData) return false;
    const auto key = screen->GetJewelKeySelected();
    // Compares keys, so another copy of the same jewel also counts as equipped. Without a selected
    // key the answer is false.
    return key && GameData::GetJewelKey(*detail->equipData, screen->selectedJewelSlotIndex) == *key;
}

void PopJewelInfo::OnClickEquip() {
    // The screen acts before the panel closes, while its selection is still the one the player
    // pressed on.
    if (auto* screen = cPopEquip.Get()) screen->SetEquipJewel();
    OnClickBack();
}

void PopJewelInfo::OnClickUnEquip() {
    if (auto* screen = cPopEquip.Get()) screen->SetUnEquipJewel();
    OnClickBack();
}

void PopJewelInfo::OnClickSell() {
    // Ignored while a request is in flight, so a double tap sells one jewel.
    if (GX::gd->IsConnecting()) return;
    auto* screen = cPopEquip.Get();
    if (!screen) return;
    const auto key = screen->GetJewelKeySelected();
    // An absent key counts as 0 owned and returns here, so the key is only dereferenced below when
    // it has a value.
    if (JewelInfoOwned(key) <= 0) {
        equipment::Toast("보석이 없습니다.");
        return;
    }
    // The handler is registered before the request goes out, so the reply finds it in place.
    VHRecvManager::Instance().callback_item_sell_jewel.Set(
        Owner(), [this](const T_WEB_ITEM_SELL_JEWEL& reply) { Callback_sell_jewel(reply); });
    VHSendManager::Instance().VHItemSellJewel(*key, 1);
}

void PopJewelInfo::Callback_sell_jewel(const T_WEB_ITEM_SELL_JEWEL& reply) {
    // Stored before the redraws, so the slots, the count and the top bar read the goods after the
    // sale. A reply without goods data leaves the stored goods alone and still redraws.
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    if (auto* screen = cPopEquip.Get()) screen->RefreshUI_jewel_slots();
    RefreshUI();
    if (const auto& top = equipment::Links().setTopData) top();
}

void PopJewelInfo::OnClickMakeJewel() {
    auto* screen = cPopEquip.Get();
    if (!screen) return;
    // The state switches before the maker opens, so OpenUI already runs under JEWEL_ODIN.
    screen->eEquipState = E_EquipState::JEWEL_ODIN;
    if (auto* odin = screen->cPopOdinJewel.Get()) odin->OpenUI();
}

void PopJewelInfo::OnClickBack() {
    PopStack::Close();
}

void PopJewelInfo::CloseCallBack() {
    // The callback is dropped first, then the panel leaves the stack, and only then does the
    // screen switch back.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    if (auto* screen = cPopEquip.Get()) screen->OnToggleEquip();
}

void PopJewelInfo::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickEquip", &PopJewelInfo::OnClickEquip);
    m.Add("OnClickUnEquip", &PopJewelInfo::OnClickUnEquip);
    m.Add("OnClickSell", &PopJewelInfo::OnClickSell);
    m.Add("OnClickMakeJewel", &PopJewelInfo::OnClickMakeJewel);
    m.Add("OnClickBack", &PopJewelInfo::OnClickBack);
}
