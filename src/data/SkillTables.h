#pragma once
// The records and rules of this family live in data/tables/.
#include "data/tables/SkillTables.h"
