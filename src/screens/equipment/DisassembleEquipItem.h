/*
 * Declares a recycled cell that holds no list of its own: the owner installs the callbacks, and on
 * a refill the update callback gets the cell and its index and can call SetData.
 */
#pragma once
// A cell of the dismantle list: one picked item's icon, or the empty slot.

#include "ui/UIReuseGrid.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <memory>

class EquipData;
class EquipIcon;

class DisassembleEquipItem : public UIReuseScrollViewCell {
public:
    engine::Handle<EquipIcon> cEquipIcon;
    // Shared with whoever supplied it; null means the slot is empty.
    std::shared_ptr<EquipData> cEquipData;
    std::function<void(DisassembleEquipItem&, std::int32_t)> action_on_update;
    // Receives the item itself, not the index, so it doesn't depend on which entry the cell shows.
    std::function<void(const std::shared_ptr<EquipData>&)> action_onClick;
    // Entry last given to UpdateData, -1 when there was none.
    std::int32_t index = -1;

    void SetAction_OnUpdate(std::function<void(DisassembleEquipItem&, std::int32_t)> f) {
        action_on_update = std::move(f);
    }
    void SetAction_OnClick(std::function<void(const std::shared_ptr<EquipData>&)> f) { action_onClick = std::move(f); }
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    void SetData(std::shared_ptr<EquipData> item);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cEquipIcon", &DisassembleEquipItem::cEquipIcon);
    }
};
