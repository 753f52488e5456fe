#pragma once
// The jewel detail of the equipment screen. Only what the screen calls exists so far.

#include "ui/PopSubBase.h"

class PopJewelInfo : public PopSubBase {
public:
    int refreshCount = 0;
    void RefreshUI() { ++refreshCount; }
};
