#pragma once
// The daily attendance screen. Only its opening exists so far; it shows when
// global row 102 is above 0.

#include "data/GameData.h"
#include "state/GX.h"
#include "ui/PopBase.h"

class PopAttendance : public PopBase {
public:
    void Open() {
        if (GX::gd->GetGlobalInt(102) > 0) Owner().SetActive(true);
    }
};
