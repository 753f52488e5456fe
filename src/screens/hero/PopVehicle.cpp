/*
 * Fills the vehicle list from the game table and keeps three things in step: the tab filter, the
 * selected row and the red dots. OnShow picks a tab, then a first row, then calls RefreshUI, which
 * deals rows into the cells, runs RefreshNoti and hands the selection to the info panel. The list
 * and the dots walk the table separately with the same filters, so cell n must stand for the same
 * row in both walks. A tab click refreshes the list but leaves the selected row alone.
 */
#include "screens/hero/PopVehicle.h"

#include "data/GameData.h"
#include "data/tables/VehicleTables.h"
#include "engine/ComponentType.h"
#include "engine/ui/Layout.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/PopVehicleInfo.h"
#include "screens/hero/PopVehicleStat.h"
#include "screens/hero/VehicleCells.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

namespace {

constexpr int kVehicleContent = 19; // the vehicle screen's content in the lobby's open marks

} // namespace

// SetFirstVehicle, RefreshUI and RefreshNoti all filter through this, so a row hidden from the
// list can't light a dot or become the first selection either.
bool PopVehicle::IsListed(const VehicleDB& row) {
    return row.vehicle_type != -1 && row.vehicle_type != 99;
}

void PopVehicle::OnShow() {
    PopBase::OnShow();
    closeCallBack = [this] {
        closeCallBack = nullptr;
        if (auto* a = anim.Get()) a->Close();
        else PopStack::CloseAt(*this);
    };
    // The order matters: SetFirstVehicle filters by the ui_tab that SelectTab stores, and
    // RefreshUI passes the row it finds to the info panel.
    SelectTab(1);
    SetFirstVehicle();
    RefreshUI();
    // The scroll view sits on the parent of the cell container, so the list starts from its reset
    // position at each showing.
    if (auto* contents = t_contents.Get())
        if (auto* parent = contents->Parent())
            if (auto* scroll = parent->GetComponent<engine::ScrollView>()) scroll->ResetPosition();
    if (auto* a = anim.Get()) a->Open();
    OpenManager::Instance().UpdateUI(kVehicleContent, 0);
}

// Only recolours the tabs and stores the index; the caller has to run RefreshUI to change the
// list. All tabs go grey first, so at most one ends up blue. An index past the sprite list
// highlights nothing but is still stored and still filters: tab 3 lists type 3.
void PopVehicle::SelectTab(int tab) {
    for (auto& handle : spr_tabBgList)
        if (auto* s = handle.Get()) {
            s->gradientTop = engine::Color::FromBytes(0x9A, 0x9A, 0x9A);
            s->gradientBottom = engine::Color::FromBytes(0x8C, 0x8A, 0x89);
        }
    if (tab >= 0 && tab < static_cast<int>(spr_tabBgList.size()))
        if (auto* s = spr_tabBgList[static_cast<std::size_t>(tab)].Get()) {
            s->gradientTop = engine::Color::FromBytes(0x7F, 0xBE, 0xCE);
            s->gradientBottom = engine::Color::FromBytes(0x3F, 0xB0, 0xE8);
        }
    ui_tab = tab;
}

// With ui_tab 1 only type 1 passes; with ui_tab 2 every type does, type 2 included, so that type
// has no tab of its own.
bool PopVehicle::IsSameTab(int vehicleType) const {
    return ui_tab == kTabAll || ui_tab == vehicleType;
}

// Takes the first match in table order. If no row matches the tab, the earlier selection stays,
// which may be null.
void PopVehicle::SetFirstVehicle() {
    for (const auto& [id, row] : GX::gd->vehicleDBDic)
        if (IsListed(row) && IsSameTab(row.vehicle_type)) {
            vehicleDB = &row;
            return;
        }
}

// An unknown id keeps the current selection. Nothing is redrawn here; the caller refreshes
// afterwards.
void PopVehicle::SelectById(const std::string& vehicleId) {
    if (const VehicleDB* row = GX::gd->GetVehicleDB(vehicleId)) vehicleDB = row;
}

// Collected afresh on each call, so the raw pointers are meant for immediate use and not for
// keeping. Children without a VehicleSlot are skipped, and a missing container gives an empty
// list.
std::vector<VehicleSlot*> PopVehicle::Cells() const {
    std::vector<VehicleSlot*> cells;
    if (auto* contents = t_contents.Get())
        for (std::size_t i = 0; i < contents->ChildCount(); ++i)
            if (auto* cell = contents->Child(i)->GetComponent<VehicleSlot>()) cells.push_back(cell);
    return cells;
}

void PopVehicle::RefreshUI() {
    const std::vector<VehicleSlot*> cells = Cells();
    // Every cell is emptied first, so those beyond the last matching row don't keep a vehicle of
    // the previous tab.
    for (VehicleSlot* cell : cells) cell->SetData(nullptr);
    std::size_t next = 0;
    for (const auto& [id, row] : GX::gd->vehicleDBDic) {
        // The cells are a fixed set: with 12 cells and 15 matching rows, the last 3 rows are not
        // shown.
        if (next >= cells.size()) break;
        if (IsListed(row) && IsSameTab(row.vehicle_type)) cells[next++]->SetData(&row);
    }
    RefreshNoti();
    if (auto* info = cPopVehicleInfo.Get()) info->SetData(vehicleDB);
}

// Starts by putting out every cell and tab dot, so switching the option off also clears what was
// lit before. The result covers all listed rows, whatever tab is open.
bool PopVehicle::RefreshNoti() {
    const std::vector<VehicleSlot*> cells = Cells();
    for (VehicleSlot* cell : cells) shop::SetShown(cell->Noti, false);
    for (auto& dot : TapNoti) shop::SetShown(dot, false);
    if (!HeroFigureLinks::NotiOn()) return false;
    PopVehicleInfo* info = cPopVehicleInfo.Get();
    auto buyDot = [info](const VehicleDB& row) { return info && info->RefeshBuyNoti(row); };
    // Each type lights the tab of its own index; the all tab lists every type, so any lit
    // type (the tables also carry types 2 and 3 beside normal and special) lights it too.
    bool any = false;
    for (const auto& [id, row] : GX::gd->vehicleDBDic) {
        if (!IsListed(row) || !buyDot(row)) continue;
        any = true;
        // A type beyond the dot list has no tab dot of its own, but it has already counted towards
        // the all tab.
        if (row.vehicle_type >= 0 && static_cast<std::size_t>(row.vehicle_type) < TapNoti.size())
            shop::SetShown(TapNoti[static_cast<std::size_t>(row.vehicle_type)], true);
    }
    // Repeats the walk of RefreshUI with the same filters and order. A change to one without the
    // other would put dots on the wrong cells.
    std::size_t next = 0;
    for (const auto& [id, row] : GX::gd->vehicleDBDic) {
        if (next >= cells.size()) break;
        if (!IsListed(row) || !IsSameTab(row.vehicle_type)) continue;
        shop::SetShown(cells[next++]->Noti, buyDot(row));
    }
    if (static_cast<std::size_t>(kTabAll) < TapNoti.size()) shop::SetShown(TapNoti[kTabAll], any);
    // Each buyDot call for a row not owned also switches the panel's own dot, so after the loops
    // it reflects some other row. This sets it again for the row on show.
    if (info && info->vehicleDB) info->RefeshBuyNoti(*info->vehicleDB);
    return any;
}

// The answer doesn't depend on ui_tab, so each pass returns the same and the last one can stand
// for all. The passes do overwrite ui_tab, which is then put back to 1, the tab OnShow opens with.
bool PopVehicle::MainNotiCheck() {
    if (!HeroFigureLinks::NotiOn()) return false;
    bool result = false;
    for (int tab = 0; tab <= kTabAll; ++tab) {
        ui_tab = tab;
        result = RefreshNoti();
    }
    ui_tab = 1;
    return result;
}

void PopVehicle::OnClickVehicleStat() {
    if (auto* stat = cPopVehicleStat.Get()) stat->OpenUI();
}

void PopVehicle::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickKingdomTab1", &PopVehicle::OnClickKingdomTab1);
    m.Add("OnClickKingdomTab2", &PopVehicle::OnClickKingdomTab2);
    m.Add("OnClickKingdomTab3", &PopVehicle::OnClickKingdomTab3);
    m.Add("OnClickKingdomTab4", &PopVehicle::OnClickKingdomTab4);
    m.Add("OnClickVehicleStat", &PopVehicle::OnClickVehicleStat);
}
