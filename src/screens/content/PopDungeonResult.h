#pragma once
// The result popup of a dungeon or tower run. Only its opening exists so far.

#include "ui/PopSubBase.h"

class PopDungeonResult : public PopSubBase {
public:
    bool bRecord = false;
    void OpenUI(bool record) {
        bRecord = record;
        Owner().SetActive(true);
    }
};
