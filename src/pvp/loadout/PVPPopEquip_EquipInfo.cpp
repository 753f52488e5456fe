/*
 * Fills the item detail popup and sends its equip and unequip requests. SetData stores the item
 * with its table row, Check_Bottom_Option picks the panel to start on, and RefreshUI then writes
 * the stored state into the widgets that InitLink bound. Equip and unequip meet in Send, which
 * registers the reply handler and passes the item's uid, the page and a position to the server.
 * The reply stores the new user options, lets the owner recalculate its stats and closes the
 * popup.
 */
#include "pvp/loadout/PVPPopEquip_EquipInfo.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "data/tables/JewelTables.h"
#include "screens/equipment/JewelCells.h"
#include "engine/ComponentType.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/loadout/PVPLoadoutSupport.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/ItemRecords.h"

namespace {

// Accepts null and objects without a Grid, so callers can pass the result of a handle straight in.
void PvpInfoRelayout(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::Grid>() : nullptr) layout->Reposition();
}

} // namespace

// A null item still replaces the stored one, but the icon is left untouched because it is filled
// from the dereferenced item.
void PVPSlot_EquipInfo_Jewel::SetData(std::shared_ptr<EquipData> item, std::int32_t socket) {
    cEquipData = std::move(item);
    idx_socket = socket;
    if (JewelIcon* icon = cJewelIcon.Get(); icon && cEquipData) icon->SetData(*cEquipData, socket);
}

PVPPopEquip_EquipInfo::PVPPopEquip_EquipInfo() = default;
PVPPopEquip_EquipInfo::PVPPopEquip_EquipInfo(const PVPPopEquip_EquipInfo&) = default;

void PVPPopEquip_EquipInfo::DeclareMethods(engine::MethodTable& m) {
    // These strings are the names InitLink gives to BindTabs and Set_OnClickEvent, so a handler
    // has to be renamed in both places.
    m.Add("OnClick_Option", &PVPPopEquip_EquipInfo::OnClick_Option);
    m.Add("OnClick_Equip", &PVPPopEquip_EquipInfo::OnClick_Equip);
    m.Add("OnClick_UnEquip", &PVPPopEquip_EquipInfo::OnClick_UnEquip);
    m.Add("OnClick_Close", &PVPPopEquip_EquipInfo::OnClick_Close);
}

void PVPPopEquip_EquipInfo::InitLink() {
    auto& gd = *GX::gd;
    engine::GameObject* self = &Owner();
    // Looks a child up by its path below the popup's own object and wraps the result in a handle;
    // later code tests the handles before using them.
    const auto object = [self](std::string_view path) {
        return engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, path));
    };
    obj_grade_common = object("BackGround/Common");
    obj_grade_sdivine = object("BackGround/SDivine");
    obj_grade_hell = object("BackGround/Hell");
    // Paths in this block are relative to BaseOption. If that child is absent, the labels stay
    // unlinked and the pair icon keeps its default value.
    if (engine::GameObject* base = GameData::GetUI_Transform(self, "BaseOption")) {
        gd.Set_Link(base, "lb_name", lb_name);
        gd.Set_Link(base, "lb_set", lb_set);
        gd.Set_Link(base, "lb_stat_type", lb_stat_type);
        gd.Set_Link(base, "lb_init_value", lb_init_value);
        gd.Set_Link(base, "lb_init_scale", lb_init_scale);
        gd.Set_Link(base, "lb_stat_value", lb_stat_value);
        gd.Set_Link(base, "spr_equip_type", spr_equip_type);
        cPairTypeIcon = PairTypeIcon(GameData::GetUI_Transform(base, "PairType"));
    }
    trf_stat_option = object("StatOption/Grid");
    obj_bottom_option = object("Bottom");
    grid_bottom_button = object("Bottom/Button");
    // The names follow the values of E_UI_Tab_EquipInfo: index 0 is SET and index 1 is JEWEL.
    // Check_Bottom_Option and the colouring loop in RefreshUI_Bottom_Option use the index as the
    // tab number, so the order must not change.
    const auto tabs = pvp_loadout::BindTabs(this, grid_bottom_button.Get(), {"SET", "JEWEL"}, "OnClick_Option");
    // Bounded by both sizes: if fewer tabs were bound, the remaining entries stay empty optionals,
    // which is why later code tests them first.
    for (std::size_t i = 0; i < tabs.size() && i < button_option.size(); ++i) button_option[i] = tabs[i];
    obj_option_set = object("Bottom/Option/Set");
    obj_option_jewel = object("Bottom/Option/Jewel");
    gd.Set_Link(self, "Bottom/Option/Set/ScrollView", scrollView_set_stat);
    trf_set_stat = object("Bottom/Option/Set/ScrollView/Table");
    trf_jewel_hall = object("Bottom/Option/Jewel/Grid");
    gd.Set_Link(self, "Bottom/Option/Jewel/lb_jewel_stat", lb_jewel_hall_stat);
    obj_option_lock = object("OptionLock");
    obj_btn_equip = object("Button/BtnEquip");
    obj_btn_unEquip = object("Button/BtnUnEquip");
    GameData::Set_OnClickEvent(this, "Button/BtnEquip", "OnClick_Equip");
    GameData::Set_OnClickEvent(this, "Button/BtnUnEquip", "OnClick_UnEquip");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
}

void PVPPopEquip_EquipInfo::OpenUI(const Item& item) {
    Open(nullptr);
    SetData(item);
}

void PVPPopEquip_EquipInfo::SetData(const Item& item) {
    cEquipData = item;
    // Row and item change together. A null item gives a null row, and RefreshUI then returns
    // before it touches a widget.
    cEquipDB = item ? GX::gd->GetEquipDB(item->EquipId) : nullptr;
    // Has to come before RefreshUI, which reads the tab chosen here but does not choose one
    // itself.
    Check_Bottom_Option();
    RefreshUI();
}

// Activates a button for each panel the item has content for and picks the starting tab, with SET
// taking precedence. An item with both a set and sockets shows two buttons and starts on SET; one
// with sockets alone starts on JEWEL; one with neither ends on NONE, which hides the whole bottom
// area.
void PVPPopEquip_EquipInfo::Check_Bottom_Option() {
    if (!grid_bottom_button) return;
    e_ui_tab_equipinfo = E_UI_Tab_EquipInfo::NONE;
    for (auto& tab : button_option)
        if (tab) tab->SetBtn_Active(false);
    // An equip_setid of "~" counts as belonging to no set.
    if (cEquipDB && cEquipDB->equip_setid != "~") {
        if (button_option[0]) button_option[0]->SetBtn_Active(true);
        e_ui_tab_equipinfo = E_UI_Tab_EquipInfo::SET;
    }
    if (cEquipData && GameData::IsJewelhole(*cEquipData)) {
        if (button_option[1]) button_option[1]->SetBtn_Active(true);
        if (e_ui_tab_equipinfo == E_UI_Tab_EquipInfo::NONE) e_ui_tab_equipinfo = E_UI_Tab_EquipInfo::JEWEL;
    }
    // Runs after both buttons have their final state, so the grid is laid out for the buttons now
    // in use.
    PvpInfoRelayout(grid_bottom_button.Get());
    shop::SetShown(obj_bottom_option, e_ui_tab_equipinfo != E_UI_Tab_EquipInfo::NONE);
}

void PVPPopEquip_EquipInfo::RefreshUI() {
    const EquipData* item = cEquipData.get();
    // The refresh steps called below dereference cEquipData without testing it, so this return is
    // their guard as well.
    if (!item) return;
    auto& gd = *GX::gd;
    if (EquipIcon* icon = cEquipIcon.Get()) icon->SetData(cEquipData);
    if (cEquipDB) shop::SetText(lb_name, cEquipDB->data_name);
    cPairTypeIcon.SetData(item);
    if (cEquipDB) gd.SetUISetNameAndGrade(lb_set.Get(), cEquipDB);
    shop::SetText(lb_stat_type, gd.GetUIStatOptionName(item->nMain_option_index));
    shop::SetText(lb_init_value, text::Format("[6EFF68FF]{0}[-]", item->nInitValue_scaled));
    if (cEquipDB)
        shop::SetText(lb_init_scale, text::Format("({0}~{1})", cEquipDB->option_value_min, cEquipDB->option_value_max));
    shop::SetText(lb_stat_value, std::to_string(item->nExpansionValue));
    shop::SetShown(obj_option_lock, item->IsDestoryed());
    RefreshUI_Grade();
    RefreshUI_StatOption();
    RefreshUI_EquipType();
    RefreshUI_Bottom_Option();
    RefreshUI_Button();
}

// Colours the name, then shows one of three backgrounds: grade 6 gets sdivine, grade 7 gets hell,
// and the rest get common. If one background is not linked, none of them is switched, but the name
// colour is still set.
void PVPPopEquip_EquipInfo::RefreshUI_Grade() {
    GameData::SetNameColorGrade(lb_name.Get(), cEquipData->Grade, false);
    if (!obj_grade_common || !obj_grade_sdivine || !obj_grade_hell) return;
    const std::int32_t grade = cEquipData->Grade;
    shop::SetShown(obj_grade_common, grade != 6 && grade != 7);
    shop::SetShown(obj_grade_sdivine, grade == 6);
    shop::SetShown(obj_grade_hell, grade == 7);
}

void PVPPopEquip_EquipInfo::SetUI_StatOption(engine::GameObject* row, std::int32_t optionType, float optionValue,
                                             const std::string& starSprite) {
    if (!row) return;
    // RefreshUI_StatOption hides the rows before filling them, so a filled row has to be shown
    // again here.
    row->SetActive(true);
    if (engine::GameObject* star = row->FindChild("spr_star"))
        if (auto* sprite = star->GetComponent<engine::Sprite>()) sprite->spriteName = starSprite;
    if (engine::GameObject* desc = row->FindChild("lb_desc"))
        if (auto* label = desc->GetComponent<engine::Label>())
            label->text = GX::gd->GetUIStatOption(optionType, text::ToString(optionValue));
}

// Hides the rows, then packs the used options into the first ones without gaps. With indices {12,
// -1, 30} and values {5, 0, 2.5}, row 0 shows option 12 and row 1 shows option 30. Options beyond
// the number of rows are not shown.
void PVPPopEquip_EquipInfo::RefreshUI_StatOption() {
    engine::GameObject* rows = trf_stat_option.Get();
    if (!rows) return;
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) rows->Child(i)->SetActive(false);
    std::size_t next = 0;
    for (std::size_t i = 0; i < cEquipData->OptionIdx.size() && next < rows->ChildCount(); ++i) {
        // OptionValue is read at the same position as OptionIdx, so it must be at least as long.
        // An option is skipped when its index is -1 or its value is not positive.
        if (cEquipData->OptionIdx[i] == -1 || !(cEquipData->OptionValue[i] > 0)) continue;
        SetUI_StatOption(rows->Child(next++), cEquipData->OptionIdx[i], cEquipData->OptionValue[i], std::string());
    }
    PvpInfoRelayout(rows);
}

// The sprite number is the type plus 2, apart from the five types in the switch. Type 3 gives
// "ava_icon_5", while type 4 gives "ava_icon_17" instead of 6.
std::string PVPPopEquip_EquipInfo::EquipTypeSprite(std::int32_t itemType) {
    std::int32_t number = itemType + 2;
    switch (itemType) {
    case 4: number = 17; break;
    case 5: number = 15; break;
    case 6: number = 16; break;
    case 7: number = 13; break;
    case 8: number = 7; break;
    default: break;
    }
    return "ava_icon_" + std::to_string(number);
}

void PVPPopEquip_EquipInfo::RefreshUI_EquipType() {
    if (cEquipDB) shop::SetSprite(spr_equip_type, EquipTypeSprite(cEquipDB->item_type));
}

void PVPPopEquip_EquipInfo::RefreshUI_Bottom_Option() {
    using Tab = E_UI_Tab_EquipInfo;
    // Nothing to fill here: Check_Bottom_Option has already hidden the parent of both panels.
    if (e_ui_tab_equipinfo == Tab::NONE) return;
    if (e_ui_tab_equipinfo == Tab::ENUMMAX) {
        shop::SetShown(obj_option_set, false);
        shop::SetShown(obj_option_jewel, false);
        return;
    }
    shop::SetShown(obj_option_set, e_ui_tab_equipinfo == Tab::SET);
    shop::SetShown(obj_option_jewel, e_ui_tab_equipinfo == Tab::JEWEL);
    using pvp_loadout::Rgba;
    for (std::size_t i = 0; i < button_option.size(); ++i)
        if (button_option[i] && button_option[i]->spr_bg) {
            // The array index is compared with the enum value, which works because the buttons
            // were bound in enum order.
            const bool shown = static_cast<std::int32_t>(i) == static_cast<std::int32_t>(e_ui_tab_equipinfo);
            button_option[i]->SetBg_GradintColor(shown ? Rgba(127, 190, 206, 255) : Rgba(178, 147, 124, 255),
                                                 shown ? Rgba(63, 176, 232, 255) : Rgba(146, 114, 92, 255));
        }
    // Both fillers are called whichever tab is current; each returns at once unless its own tab is
    // selected.
    RefreshUI_Bottom_Option_Set();
    RefreshUI_Bottom_Option_Jewel();
}

void PVPPopEquip_EquipInfo::RefreshUI_Bottom_Option_Set() {
    if (e_ui_tab_equipinfo != E_UI_Tab_EquipInfo::SET || !cEquipDB) return;
    GX::gd->SetUISetStat(cEquipDB->equip_setid, trf_set_stat.Get(), scrollView_set_stat.Get(), false, false, true);
}

// Walks the sockets once for two purposes: it collects a stat line for each set jewel and hands
// each socket to its cell. The text also covers sockets that have no cell in the layout.
void PVPPopEquip_EquipInfo::RefreshUI_Bottom_Option_Jewel() {
    engine::GameObject* sockets = trf_jewel_hall.Get();
    if (e_ui_tab_equipinfo != E_UI_Tab_EquipInfo::JEWEL || !sockets) return;
    auto& gd = *GX::gd;
    const EquipData& item = *cEquipData;
    const auto slotType = static_cast<std::int32_t>(item.Type);
    std::string stats;
    for (std::size_t i = 0; i < item.JewelSlot.size(); ++i) {
        const auto socket = static_cast<std::int32_t>(i);
        // Sockets in another state, or holding a jewel without a table row, add no line. The
        // option type and value are asked for by slot type, so the same jewel can read differently
        // in another kind of item.
        if (GameData::GetJewelStatus(item, socket) == GameType::E_JewelStatus::JEWELED)
            if (const JewelDB* jewel = gd.GetJewelDB(GameData::GetJewelKey(item, socket)))
                stats += gd.GetUIStatOption(jewel->GetOptionType(slotType), std::to_string(jewel->GetOptionValue(slotType))) +
                         "\n";
        if (i < sockets->ChildCount())
            if (auto* cell = sockets->Child(i)->GetComponent<PVPSlot_EquipInfo_Jewel>()) cell->SetData(cEquipData, socket);
    }
    // Each line was added with a newline, so the last newline is the trailing one: "A\nB\n"
    // becomes "A\nB". With no jewels nothing is found and the text stays empty.
    if (const auto cut = stats.rfind('\n'); cut != std::string::npos) stats.erase(cut);
    shop::SetText(lb_jewel_hall_stat, stats);
    PvpInfoRelayout(sockets);
}

// Shows equip or unequip, never both, depending on whether the item is worn in the PVP loadout.
void PVPPopEquip_EquipInfo::RefreshUI_Button() {
    if (!obj_btn_equip || !obj_btn_unEquip) return;
    const bool worn = GX::pd->IsEquippedEquip_Pvp(cEquipData.get());
    shop::SetShown(obj_btn_equip, !worn);
    shop::SetShown(obj_btn_unEquip, worn);
}

// RefreshUI does not run Check_Bottom_Option, so the tab chosen here stays until the next SetData.
void PVPPopEquip_EquipInfo::OnClick_Option(std::int32_t tab) {
    if (tab == static_cast<std::int32_t>(e_ui_tab_equipinfo)) return;
    e_ui_tab_equipinfo = static_cast<E_UI_Tab_EquipInfo>(tab);
    RefreshUI();
}

std::int32_t PVPPopEquip_EquipInfo::EquipPosition(const EquipDB& row) {
    constexpr std::int32_t kRing = static_cast<std::int32_t>(GameType::E_EquipType::RING);
    if (row.item_type != kRing) return row.item_type;
    // Looks at the first ring position alone, so when both are taken the answer is again the
    // second one.
    return GX::pd->GetEquippedEquip_pvp_page(kRing) ? kRing + 1 : kRing;
}

void PVPPopEquip_EquipInfo::OnClick_Equip() {
    // The check is optional: without a function set, the request goes ahead.
    if (func_isPossible_equip && !func_isPossible_equip(cEquipData)) return;
    Equip();
}

void PVPPopEquip_EquipInfo::Equip() {
    if (!cEquipData || !cEquipDB) return;
    Send(EquipPosition(*cEquipDB));
}

void PVPPopEquip_EquipInfo::OnClick_UnEquip() {
    if (GX::gd->IsConnecting() || !cEquipData) return;
    // -1 takes the place of a position and marks the request as taking the item off.
    Send(-1);
}

// Needs a non-null cEquipData, which both callers test. The handler is registered before the
// request goes out so that the reply finds it, and it holds a handle instead of a raw pointer so
// that a reply arriving after the popup is gone is dropped.
void PVPPopEquip_EquipInfo::Send(std::int32_t position) {
    engine::Handle<PVPPopEquip_EquipInfo> self(this);
    VHRecvManager::Instance().callback_item_equip_user_item.Set(Owner(), [self](const T_WEB_ITEM_EQUIP_USER_ITEM& reply) {
        if (auto* popup = self.Get()) popup->CallbackItemEquipUserItem(reply);
    });
    VHSendManager::Instance().VHItemEquipUserItem(cEquipData->equip_uid, kPvpPage, position);
}

// The user options are stored first, so the stat callback works with the new loadout. A reply
// without options changes nothing there but still runs the callback and closes the popup.
void PVPPopEquip_EquipInfo::CallbackItemEquipUserItem(const T_WEB_ITEM_EQUIP_USER_ITEM& reply) {
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    if (action_calcStatOption) action_calcStatOption();
    OnClick_Close();
}

void PVPPopEquip_EquipInfo::OnClick_Close() {
    // The popup closes before the owner is told, so the owner's callback runs with the popup
    // already closed.
    Close();
    if (action_onClick_Close) action_onClick_Close();
}
