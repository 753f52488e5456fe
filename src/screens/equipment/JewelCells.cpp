/*
 * Draws jewels in two places: as inventory cells of the equipment screen and as sockets of one
 * item. An inventory cell keeps no selection of its own; it reads the selected index and the
 * current state from PopEquip, and a click writes the index back and asks the screen to refresh. A
 * socket widget is stateless: each SetData call resets its marks and then applies the socket's
 * status.
 */
#include "screens/equipment/JewelCells.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/JewelTables.h"
#include "engine/ComponentType.h"
#include "engine/audio/Audio.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

using GameType::E_EquipState;
using GameType::E_JewelStatus;

// The widget handles may be unbound, so these helpers skip a missing target instead of requiring
// each caller to test for it.
void JewelCellShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
void JewelCellText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

} // namespace

// ---- inventory cell ----------------------------------------------------------------------

void JewelInvenItem::SetData(PopEquip* screen, std::optional<std::string> key, int index) {
    cPopEquip = screen;
    jewelKey = std::move(key);
    UIIndex = index;
    // Null both for a cell without a key and for a key that has no entry in jewelDic; either way
    // the cell is blanked. An entry with a count of 0 is different: it is still drawn, with a gray
    // icon and the text "0".
    const std::int32_t* owned = jewelKey ? GX::pd->jewelDic.Find(*jewelKey) : nullptr;
    auto* icon = spr_icon.Get();
    if (!owned) {
        if (icon) icon->Owner().SetActive(false);
        JewelCellText(lb_level, "");
        JewelCellText(lb_own, "");
        JewelCellShow(obj_equipped, false);
        JewelCellShow(obj_selected, false);
        return;
    }
    auto& gd = *GX::gd;
    if (icon) {
        icon->Owner().SetActive(true);
        icon->spriteName = gd.GetJewelIconId(*jewelKey);
        icon->color = *owned < 1 ? engine::Color::FromBytes(128, 128, 128) : engine::Color::White();
    }
    const JewelDB* row = gd.GetJewelDB(*jewelKey);
    JewelCellText(lb_level, "LV" + std::to_string(row ? row->Level : 0));
    JewelCellText(lb_own, std::to_string(*owned));
    JewelCellShow(obj_selected, screen && index == screen->selectedJewelInvenIndex);
    if (!screen) return;
    const E_EquipState state = screen->eEquipState;
    if (state == E_EquipState::JEWEL || state == E_EquipState::JEWEL_ODIN) {
        JewelCellShow(obj_equipped, false);
    } else if (state == E_EquipState::JEWEL_WITH_HOLE) {
        const auto* info = screen->cPopEquipInfo.Get();
        // The mark compares this cell's jewel with the one in the selected socket of the item in
        // the detail popup, so it depends on selectedJewelSlotIndex being set before the cells are
        // filled.
        const bool held = info && info->equipData &&
                          GameData::GetJewelKey(*info->equipData, screen->selectedJewelSlotIndex) == *jewelKey;
        JewelCellShow(obj_equipped, held);
    }
}

void JewelInvenItem::OnClick() {
    auto* screen = cPopEquip.Get();
    if (!screen) return;
    if (auto* sound = screen->snd_slot.Get()) {
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
    if (!jewelKey) return;
    if (screen->eEquipState == E_EquipState::JEWEL_ODIN) {
        // The index is zero-based: 8 still passes, while 9, the level-10 cell, gets the message
        // and leaves the selection unchanged.
        if (UIIndex > 8) {
            equipment::Toast(GX::gd->GetTxt("TXT_DONT_MORE_COMBINE_JEWEL"));
            return;
        }
        // The making count starts again from zero whenever another jewel is picked.
        if (auto* odin = screen->cPopOdinJewel.Get()) odin->countTarget = 0;
    }
    // Must be stored before the refresh, since SetData decides the selected mark by comparing its
    // index with this value.
    screen->selectedJewelInvenIndex = UIIndex;
    screen->RefreshUI_ByTypeTab();
}

void JewelInvenItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &JewelInvenItem::OnClick);
}

// ---- socket widget -----------------------------------------------------------------------

void JewelIcon::ResetData() {
    // This is the look of an open socket with nothing in it; SetData changes it only for the three
    // statuses it names.
    JewelCellShow(obj_info, true);
    JewelCellShow(obj_hammer, false);
    if (auto* icon = spr_icon.Get()) icon->Owner().SetActive(false);
}

void JewelIcon::SetData(const EquipData& item, int index) {
    ResetData();
    switch (GameData::GetJewelStatus(item, index)) {
    case E_JewelStatus::JEWELED:
        if (auto* icon = spr_icon.Get()) {
            icon->Owner().SetActive(true);
            // The jewel key itself serves as the sprite name here, whereas the inventory cell asks
            // GetJewelIconId for it.
            icon->spriteName = GameData::GetJewelKey(item, index);
        }
        break;
    case E_JewelStatus::HALL_POSSIBLE: JewelCellShow(obj_hammer, true); break;
    case E_JewelStatus::LOCK: JewelCellShow(obj_info, false); break;
    default: break;
    }
    // Sockets count from 0 but are labelled from 1, so index 0 reads "홈(1)".
    JewelCellText(lb_hall, text::Format("홈({0})", index + 1));
}
