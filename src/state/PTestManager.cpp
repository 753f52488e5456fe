/*
 * Defines the static switches and finds the one holder. Instance() looks for a running engine on
 * each call, so the fallback slot serves only calls made without one, and switches set on the
 * fallback do not carry over to the engine's component. The engine's frame callback passes its
 * delta time to Update.
 */
#include "state/PTestManager.h"

#include "data/PLogger.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "state/PersistData.h"
#include "wire/UserOptionRecords.h"

#include <memory>

namespace {

std::unique_ptr<PTestManager>& FallbackSlot() {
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
    if (auto* engine = engine::Engine::CurrentOrNull()) return engine->Persistent<PTestManager>();
    auto& slot = FallbackSlot();
    if (!slot) slot = std::make_unique<PTestManager>();
    return *slot;
}

void PTestManager::ResetInstance() {
    FallbackSlot().reset();
}

void PTestManager::Init() {
    if (bInit) return;
    bInit = true;
    PLogger::Log("PTestManager Init");
}

void PTestManager::OnUpdate() {
    Update(GetEngine().GetTime().DeltaTime());
}

void PTestManager::Callback_tutorial(const T_WEB_USER_OPTION_SET_USER_OPTION& reply) {
    PersistData& pd = PersistData::GetInstance();
    // Either part may be absent from the reply, and an absent one leaves the player state as it
    // was.
    if (reply.tbl_user_option) pd.SetUserOption(*reply.tbl_user_option);
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    platform::Log::Message("튜토리얼: " + PersistData::GetInstance().tutorial_data.value_or(std::string()));
}

void PTestManager::Update(float frameSeconds) {
    if (!bFPS) return;
    // Smooths the frame time: starting at 0, two frames of 0.02 s give 0.002 and then 0.0038.
    fDeltaTime += (frameSeconds - fDeltaTime) * 0.1f;
}
