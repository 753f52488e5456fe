#pragma once
// The costume detail of the equipment screen. Only what the screen calls exists so far.

#include "ui/PopSubBase.h"

class PopAvatarInfo : public PopSubBase {
public:
    enum class E_Mode { Main = 0, Shape = 1, Magic = 2 };
    E_Mode eMode = E_Mode::Main;

    void Close() override { Owner().SetActive(false); }
};
