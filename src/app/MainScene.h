#pragma once
// The lobby root. This holds only what the static-data code reads so far; the
// start-up subsystem fills in the rest.

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/LineMsg.h"

class MainScene : public engine::Component {
public:
    /// The lobby's toast line.
    engine::Handle<LineMsg> cLineMsg;
};
