#pragma once
// The enhancement view of the equipment screen. Only what the screen calls exists so far.

#include "ui/PopSubBase.h"

class PopEnhance : public PopSubBase {
public:
    /// Closes the view.
    void OnClickClose() { Owner().SetActive(false); }
};
