/*
 * Gives the server protocol plain functions for player state, scene popups, toasts, the waiting
 * overlay, the cipher and logging. Most calls forward straight to GX, data::Scenes(), VHDEFINE or
 * PLogger. The pause hooks and the push token source live in function-local statics here, filled
 * by the Install and Set calls and read again at each use.
 */
#include "net/NetServices.h"

#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "data/PLogger.h"
#include "data/SceneLinks.h"
#include "engine/Engine.h"
#include "net/NetSceneHooks.h"
#include "net/PopConnecting.h"
#include "net/PushTokenHook.h"
#include "state/GX.h"

#include <utility>

namespace net {
namespace {

// Null when there is no current engine, so callers test it before use.
engine::Engine* CurrentEngine() {
    return engine::Engine::CurrentOrNull();
}

// Built on first use, so a hook can be installed even while other static objects are still being
// initialised.
SceneHooks& SceneHooksInstance() {
    static SceneHooks hooks;
    return hooks;
}

std::function<std::string()>& InstalledPushTokenSource() {
    static std::function<std::string()> source;
    return source;
}

} // namespace

std::string ClientVersion() {
    return GX::gd->strClientVersion.value_or(std::string());
}

std::optional<std::string> Session() {
    const auto& session = GX::pd->strRefreshSession;
    if (session.empty()) return std::nullopt; // before the first session: JSON null
    return session;
}

void SetSession(const std::string& session) {
    GX::pd->SetSession(session);
}

std::string ServerUrl() {
    return GX::pd->SERVER_URL();
}

bool HasServerAddress() {
    return !GX::pd->SERVER_URL().empty();
}

std::string HeroName() {
    return GX::pd->heroName;
}

std::string DeviceId() {
    auto* e = CurrentEngine();
    return e ? e->GetApplication().Facts().deviceUniqueIdentifier : std::string();
}

int PlatformType() {
    return static_cast<int>(GX::gd->platformType);
}

void InstallSceneHooks(SceneHooks hooks) {
    // Replaces both hooks together: a member left empty in the new set also drops the one
    // installed before.
    SceneHooksInstance() = std::move(hooks);
}

const SceneHooks& InstalledSceneHooks() {
    return SceneHooksInstance();
}

void SetPushTokenSource(std::function<std::string()> source) {
    InstalledPushTokenSource() = std::move(source);
}

std::string PushToken() {
    const auto& source = InstalledPushTokenSource();
    // The source is asked on each call and nothing is cached here, so a token that changes later
    // is picked up.
    return source ? source() : std::string();
}

bool OpenRebootPopup(const std::string& title, const std::string& text, int level) {
    const auto& open = data::Scenes().openRebootPopup;
    return open ? open(title, text, level) : false;
}

void PauseForNetworkFailure() {
    // The test matters because calling an empty std::function throws std::bad_function_call.
    if (const auto& hook = InstalledSceneHooks().pauseForNetworkFailure) hook();
}

void PauseStageForError(int level) {
    if (const auto& hook = InstalledSceneHooks().pauseStageForError) hook(level);
}

void ShowToast(const std::string& text, float seconds) {
    if (const auto& toast = data::Scenes().toast) toast(text, seconds);
}

void ShowLobbyToast(const std::string& text, float seconds) {
    if (const auto& toast = data::Scenes().lobbyToast) toast(GX::gd->GetMainSceneComponent(), text, seconds);
}

void ShowConnecting() {
    // The engine is tested first because Instance() goes through Engine::Current().
    if (CurrentEngine()) PopConnecting::Instance().Show();
}

void HideConnecting() {
    if (CurrentEngine()) PopConnecting::Instance().Hide();
}

std::string Encipher(const std::string& text) {
    return VHDEFINE::AESEncrypt256(text);
}

std::string Decipher(const std::string& text) {
    return VHDEFINE::Decrypt256(text);
}

void DebugLog(std::string_view line) {
    PLogger::Log(line);
}

} // namespace net
