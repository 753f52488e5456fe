#pragma once
// The stage manager of the stage scene. This holds only what the static-data code
// reads so far; the battle subsystem fills in the rest.

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIManager.h"

class GameManager : public engine::Component {
public:
    /// The battle HUD.
    engine::Handle<UIManager> um;
};
