#pragma once
// The reforge view of the item detail. Only what the detail calls exists so far.

#include "ui/PopSubBase.h"

#include <memory>

class EquipData;
class PopEquipInfo;

class PopReforge : public PopSubBase {
public:
    std::shared_ptr<EquipData> equipData;
    PopEquipInfo* cParent = nullptr;

    /// Shows the view on an item, with the detail it returns to.
    void OpenUI(std::shared_ptr<EquipData> item, PopEquipInfo* parent) {
        equipData = std::move(item);
        cParent = parent;
        Owner().SetActive(true);
    }
    void Close() override { PopStack::CloseAt(*this); }

protected:
    /// However it is hidden, the view leaves the popup stack.
    void OnHide() override { PopStack::CloseAt(*this); }
};
