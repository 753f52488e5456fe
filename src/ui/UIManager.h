#pragma once
// The battle HUD. This holds only what the static-data code reads so far; the UI
// framework fills in the rest.

#include "engine/Object.h"
#include "ui/LineMsg.h"

class UIManager : public engine::Component {
public:
    /// The HUD's toast line.
    engine::Handle<LineMsg> cLineMsg;
};
