#pragma once
// The stage manager. This holds only what the battle core calls so far; the stage
// work fills in the rest.

#include "engine/Component.h"
#include "ui/UIManager.h"

class GameManager : public engine::Component {
public:
    /// The battle HUD.
    UIManager* um = nullptr;
};
