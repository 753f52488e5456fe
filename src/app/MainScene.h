#pragma once
// The lobby root. Only its toast line so far; the start-up subsystem builds the rest.

#include "ui/LineMsg.h"

class MainScene {
public:
    LineMsg* cLineMsg = nullptr;
};
