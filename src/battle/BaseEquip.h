#pragma once
// The base of the equipment behaviours on a unit (shield, sub-weapon, weapon).

#include "engine/Component.h"

class BaseEquip : public engine::Component {};
