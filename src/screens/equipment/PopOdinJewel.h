#pragma once
// The jewel making view of the equipment screen. Only what the screen calls exists so far.

#include "ui/PopSubBase.h"

class PopOdinJewel : public PopSubBase {
public:
    void Close() override { Owner().SetActive(false); }
    /// Sends the making request (the warning's yes).
    void ExcuteMerge() {}
};
