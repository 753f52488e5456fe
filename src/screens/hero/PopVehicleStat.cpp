/*
 * Builds a read-only page from the player's vehicles and the game tables; it sends no request.
 * Each OpenUI fills the passive skill cells, sums two sets of bonuses into text, sets the active
 * skill slot and then starts the grid's motion. VehicleStatSums does the adding: it merges values
 * that share an option index, and turns the result into one line per index. Only the list of cells
 * is kept between openings.
 */
#include "screens/hero/PopVehicleStat.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/OptionTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/VehicleTables.h"
#include "screens/hero/VehicleCells.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "ui/SmoothMoveGrid.h"

#include <string>
#include <utility>
#include <vector>

namespace {

/// Sums by option index, in the order the indexes are first met.
class VehicleStatSums {
public:
    // A linear search keeps first-met order, which becomes the order of the lines. Adding (5,
    // 1.5), (7, 2) and (5, 0.5) leaves 5 with 2.0, then 7 with 2.
    void Add(int index, float value) {
        for (auto& [i, sum] : sums_)
            if (i == index) {
                sum += value;
                return;
            }
        sums_.emplace_back(index, value);
    }
    // An index that was never added is left out, so scaling it creates no line.
    void Scale(int index, float by) {
        for (auto& [i, sum] : sums_)
            if (i == index) sum *= by;
    }
    /// One line per index: the index's display format with the sum in `format`.
    [[nodiscard]] std::string Lines(std::string_view format) const {
        // The sum is first formatted with the caller's format and then put into the index's own
        // text. An index without a description row still gets a line with the bare number. No sums
        // give an empty string, which clears the label.
        std::string text;
        for (const auto& [index, sum] : sums_) {
            const OptionDescDB* desc = GX::gd->GetOptionDescDB(index);
            if (!text.empty()) text += "\n";
            text += text::Format(desc ? desc->ui_format : std::string("{0}"),
                                 text::FormatValue(text::Arg(sum), format));
        }
        return text;
    }

private:
    std::vector<std::pair<int, float>> sums_;
};

} // namespace

void PopVehicleStat::OpenUI() {
    SmoothMoveGrid* grid = grid_passiveSkills.Get();
    // The cells are gathered once, in child order, since a second pass would list them twice.
    // Every child is hidden, including those without a skill cell.
    if (!init) {
        init = true;
        if (grid)
            for (std::size_t i = 0; i < grid->Owner().ChildCount(); ++i) {
                engine::GameObject* child = grid->Owner().Child(i);
                if (auto* cell = child->GetComponent<VehicleSkillSlot>()) listPassiveSkillSlots.emplace_back(cell);
                child->SetActive(false);
            }
    }
    Owner().SetActive(true);
    if (auto* a = anim.Get()) a->Open();
    closeCallBack = [this] {
        closeCallBack = nullptr;
        if (auto* a = anim.Get()) a->Close();
        else PopStack::CloseAt(*this);
    };

    // Clears the cells of the previous opening, so only vehicles owned now are shown.
    for (auto& cell : listPassiveSkillSlots)
        if (auto* c = cell.Get()) c->Owner().SetActive(false);
    std::size_t next = 0;
    for (const auto& [id, owned] : GX::pd->vehicleInvenData) {
        // Stops when the cells run out; further owned vehicles get no cell, though the sums below
        // don't depend on the cells.
        if (next >= listPassiveSkillSlots.size()) break;
        const VehicleDB* row = GX::gd->GetVehicleDB(id);
        // An owned id without a table row is passed over before a cell is taken, so it leaves no
        // gap.
        if (!row) continue;
        if (auto* cell = listPassiveSkillSlots[next++].Get()) {
            cell->Owner().SetActive(true);
            cell->SetData(0, row, false);
        }
    }

    VehicleStatSums passive;
    // Both tables feed one set of sums, so a stat found in each appears as a single total. Codes
    // that map to a negative index are left out.
    for (const auto* table : {&GX::gd->dicVehiclceAllStatData, &GX::gd->dicVehiclceHeroStatData})
        for (const auto& [code, value] : *table) {
            const int index = GameData::GetUIStatIndex(code);
            if (index >= 0) passive.Add(index, value);
        }
    shop::SetText(lb_passiveStat, passive.Lines("F2"));

    const int normal = GX::gd->GetTotalCount_vehicle(0);
    const int special = GX::gd->GetTotalCount_vehicle(1);
    // Each row counts the owned vehicles of its own type, as the relics that grant it do: the
    // tables carry types 2 and 3 beside normal and special, and a wolf's row is not a horse's.
    VehicleStatSums relic;
    for (const auto& [key, row] : GX::gd->dicRelicVehicleDB) {
        const auto owned = static_cast<float>(GX::gd->GetTotalCount_vehicle(row.vehicle_type));
        // Reads only as far as the shorter of the two lists, and -1 marks an unused entry. A value
        // of 2 with 3 owned vehicles of that type adds 6.
        for (std::size_t i = 0; i < row.option_index.size() && i < row.option_value.size(); ++i)
            if (row.option_index[i] != -1) relic.Add(row.option_index[i], row.option_value[i] * owned);
    }
    // Done after the loop, so each total is scaled once however many rows fed it: a sum of 150
    // becomes 1.5.
    relic.Scale(1010, 0.01f);
    relic.Scale(1013, 0.01f);
    shop::SetText(lb_relicStat, relic.Lines("F1"));
    shop::SetText(lb_relicNormalLvl, text::Format("+LV{0}", normal));
    shop::SetText(lb_relicSpecialLvl, text::Format("+LV{0}", special));

    // Stays null when nothing is equipped or the id has no row, and "~" means the vehicle has no
    // active skill. In each case the slot is hidden and the empty notice shown instead.
    const VehicleDB* equipped = GX::pd->IsEquipedVehicle() ? GX::gd->GetVehicleDB(GX::pd->VehicleEquipSlot) : nullptr;
    const bool active = equipped && equipped->active_skill_id != "~";
    if (auto* slot = slotActive.Get()) {
        slot->Owner().SetActive(active);
        if (active) slot->SetActiveSkillData(equipped);
    }
    shop::SetShown(obj_noActive, !active);

    // Comes last, when the cells that take part are already active; the grid is rewound before it
    // plays, so each opening starts the motion anew.
    if (grid) {
        grid->Rewind(1000.0f);
        grid->Play(84.5f);
    }
}
