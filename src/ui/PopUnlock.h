#pragma once
// The unlock notice. Only the popup itself exists so far; the unlock notices fill
// it in.

#include "ui/PopSubBase.h"

class PopUnlock : public PopSubBase {};
