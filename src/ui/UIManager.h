#pragma once
// The battle HUD. Only its toast line so far; the UI subsystem builds the rest.

#include "ui/LineMsg.h"

class UIManager {
public:
    LineMsg* cLineMsg = nullptr;
};
