#pragma once
// The enhancement transfer view of the equipment screen. Only what the screen calls exists
// so far: its source and selection, the condition the inventory filters by, and the tab and
// page the screen hands it.

#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <memory>

class EquipData;

class PopOdinPower : public PopSubBase {
public:
    std::shared_ptr<EquipData> sourceEquipData;
    std::int64_t equip_uid_selected_inventory = 0;
    int tabType = 6;
    int invenIdx = 0;
    /// Run when shown: the screen goes to POWER and rebuilds.
    std::function<void()> action_on_show;

    /// An inventory item was clicked while the view shows.
    void SelectedOne(const std::shared_ptr<EquipData>& item, std::int64_t uid) {
        (void)item;
        equip_uid_selected_inventory = uid;
    }
    /// True when the inventory lists the item for a source of the grade (every item so far).
    [[nodiscard]] bool IsEnoughCondition(const EquipData& item, std::int32_t grade) const {
        (void)item;
        (void)grade;
        return true;
    }
    void SetTabType(int tab) { tabType = tab; }
    void SetInvenIdx(int page) { invenIdx = page; }
    void RefreshUI() {}
    /// Sends the transfer request (the warning's yes).
    void ExcuteMove() {}

protected:
    void OnShow() override {
        PopSubBase::OnShow();
        if (action_on_show) action_on_show();
    }
};
