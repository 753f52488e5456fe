#pragma once
#include "high/Widget.h"
