/*
 * Puts the battle's process-wide singletons back to new, empties the resource cache and then
 * installs the stage screens, so a fixture that calls it first starts without what earlier tests
 * left in those holders.
 */
#include "ProcessStateSupport.h"

#include "app/wiring/StageScreensInstall.h"
#include "battle/Rsc.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "state/OpenManager.h"
#include "state/PTestManager.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

namespace battle_test {

void FreshProcessState() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    RelicManager::ResetInstance();
    ReadOnly::ResetInstance();
    PTestManager::ResetInstance();
    OpenManager::ResetInstance();
    VHSendManager::ResetInstance();
    VHRecvManager::ResetInstance();
    Rsc::RemoveAll();
    app::InstallStageScreens();
}

} // namespace battle_test
