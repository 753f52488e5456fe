#pragma once
// The choice between the stored guest hero name and a new one. Only its opening
// exists so far.

#include "ui/PopSubBase.h"

class PopSelectingHeroName : public PopSubBase {
public:
    void OpenUI() { Owner().SetActive(true); }
};
