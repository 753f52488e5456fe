#pragma once
// The base of the status-effect objects: one per E_BufState slot of a unit. A status
// effect fills its slot when it starts and clears it when it ends; the kinds come
// with the status-effect work.

#include "battle/UnitEnums.h"
#include "engine/Component.h"

class HitBuf : public engine::Component {
public:
    E_BufState bufState = E_BufState::STUN;
};
