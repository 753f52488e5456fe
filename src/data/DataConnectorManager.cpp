/*
 * Starts the static table load from the component's start callback.
 */
#include "data/DataConnectorManager.h"

#include "state/GX.h"

void DataConnectorManager::OnStart() {
    GX::gd->LoadDB();
}
