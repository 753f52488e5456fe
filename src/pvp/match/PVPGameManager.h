#pragma once
// The PVP scene manager. The PVP subsystem fills it in.

#include "engine/Component.h"

class PVPGameManager : public engine::Component {};
