#pragma once
// The alchemy screen. Only its opening exists so far.

#include "ui/PopSubBase.h"

class PopAlchemy : public PopSubBase {
public:
    void OpenUI() { Owner().SetActive(true); }
};
