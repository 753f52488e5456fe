#pragma once
// The Skill family lives in data/tables/.
#include "data/tables/SkillTables.h"
