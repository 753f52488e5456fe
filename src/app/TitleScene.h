#pragma once
// The title scene's root. This holds only what the server protocol uses so far;
// the start-up subsystem fills in the rest.

#include "engine/Component.h"

class PopReboot;

class TitleScene : public engine::Component {
public:
    engine::Handle<PopReboot> cPopReboot;
};
