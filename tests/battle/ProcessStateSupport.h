#pragma once
// The process-wide holders the battle reaches, put back to new. Every battle fixture
// starts from them, so a test sees nothing an earlier test in the same process left:
// the static data, the player state, relics, the constants and test switches, opened
// contents, the request queues and the cache of named pieces. The screens the stage
// opens are installed as the client installs them.

#include "battle/Rsc.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PTestManager.h"
#include "state/PersistData.h"

namespace battle_test {

void FreshProcessState();

} // namespace battle_test
