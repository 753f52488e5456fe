#pragma once
// The package purchase dialog. Only its opening exists so far.

#include "data/GameData.h"
#include "ui/PopSubBase.h"

class PopShopBuyPackage : public PopSubBase {
public:
    const NewShopDB* shopDB = nullptr;

    /// Shows the dialog for the shop row.
    void OpenUI(const NewShopDB* row) {
        shopDB = row;
        Owner().SetActive(true);
    }
};
