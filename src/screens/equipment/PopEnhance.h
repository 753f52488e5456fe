#pragma once
// The enhancement view of the equipment screen. Only what the screen and the item detail call
// exists so far.

#include "ui/PopSubBase.h"

#include <memory>

class EquipData;

class PopEnhance : public PopSubBase {
public:
    std::shared_ptr<EquipData> equipData;

    /// Shows the view on an item.
    void OpenUI(std::shared_ptr<EquipData> item) {
        equipData = std::move(item);
        Owner().SetActive(true);
    }
    /// Closes the view.
    void OnClickClose() { Owner().SetActive(false); }
};
