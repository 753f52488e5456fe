#pragma once
// The process-wide holders the battle reaches, put back to new. Every battle fixture
// starts from them, so a test sees nothing an earlier test in the same process left:
// the static data, the player state, relics, the constants and test switches, opened
// contents, the request queues and the cache of named pieces.

#include "state/OpenManager.h"
#include "app/Rsc.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "state/PTestManager.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "state/RelicManager.h"
#include "state/PersistData.h"

namespace battle_test {

inline void FreshProcessState() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    RelicManager::ResetInstance();
    ReadOnly::ResetInstance();
    PTestManager::ResetInstance();
    OpenManager::ResetInstance();
    VHSendManager::ResetInstance();
    VHRecvManager::ResetInstance();
    Rsc::RemoveAll();
}

} // namespace battle_test
