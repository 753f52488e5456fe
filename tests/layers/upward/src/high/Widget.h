#pragma once
#include "low/Table.h"
