#pragma once
// The lobby root. Only what the player state reaches of it so far: its toast.

#include "ui/LineMsg.h"

#include <memory>

class MainScene {
public:
    std::shared_ptr<LineMsg> cLineMsg = std::make_shared<LineMsg>();
};
