#pragma once
// The refund history. Only its opening exists so far.

#include "ui/PopSubBase.h"

class PopRefund : public PopSubBase {
public:
    void OpenUI() { Owner().SetActive(true); }
};
