#pragma once
// The shop. Only the tab choice the lobby menu makes exists so far.

#include "ui/PopBase.h"

class PopShop : public PopBase {
public:
    enum class E_ShopTab { NONE = 0, PACKAGE = 1, USER_QUEST_POINT = 2, GOLD = 5, ORACLE = 6 };
    E_ShopTab tabIndex = E_ShopTab::PACKAGE;

    /// The tab the shop shows when it opens.
    void SetTabIndex(E_ShopTab tab) { tabIndex = tab; }
};
