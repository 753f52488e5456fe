#pragma once
// The title scene's root. The start-up subsystem fills it in.

#include "engine/Component.h"

class TitleScene : public engine::Component {};
