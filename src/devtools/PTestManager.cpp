/*
 * Hands out one manager that Instance() builds on first use and ResetInstance() drops, while the
 * static settings live outside it and keep their values through a reset.
 */
#include "devtools/PTestManager.h"

#include "devtools/PLogger.h"

#include <memory>

namespace {

std::unique_ptr<PTestManager>& Slot() {
    static std::unique_ptr<PTestManager> instance;
    return instance;
}

} // namespace

std::int32_t PTestManager::firstColmunPosition = 150;
std::int32_t PTestManager::firstRowPosition = 50;
bool PTestManager::bLoginTestForAnyone = false;
bool PTestManager::bIOSPlatform = false;
bool PTestManager::bGuestLoginTest = false;
bool PTestManager::bAvatarMufflerMoved = true;
bool PTestManager::bDirectLogin = false;
bool PTestManager::bFirstStarted = true;

PTestManager& PTestManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PTestManager>();
    return *slot;
}

void PTestManager::ResetInstance() {
    Slot().reset();
}

void PTestManager::Init() {
    if (bInit) return;
    bInit = true;
    PLogger::Log("PTestManager Init");
}

void PTestManager::Update(float frameSeconds) {
    if (!bFPS) return;
    // Moves the average a tenth of the way to the new frame: 0.020 followed by a 0.030 frame gives
    // 0.021.
    fDeltaTime += (frameSeconds - fDeltaTime) * 0.1f;
}
