#pragma once
// A title badge made from a title template. Only its filling exists so far.

#include "engine/Component.h"

struct TitleDB;

class TitleSlotItem : public engine::Component {
public:
    const TitleDB* titleDB = nullptr;
    int mode = 0;
    void InitTitleSlot(engine::Component* /*owner*/, const TitleDB* row, int m) {
        titleDB = row;
        mode = m;
    }
};
