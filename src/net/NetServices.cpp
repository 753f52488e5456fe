// Interim services until the player state, scenes and popups are wired in.
#include "net/NetServices.h"

#include "net/NetServicesInterim.h"
#include "platform/Crypto.h"
#include "platform/DeploymentSettings.h"

namespace net {
InterimRecord g_interim;
namespace {
std::optional<std::string>& g_session = g_interim.session;
std::string& g_server = g_interim.server;
} // namespace
std::string ClientVersion() {
    return "1.0.0";
}
std::optional<std::string> Session() {
    return g_session;
}
void SetSession(const std::string& s) {
    if (!s.empty()) g_session = s;
}
std::string ServerUrl() {
    return g_server;
}
void SetServerUrlForTools(const std::string& s) {
    g_server = s;
}
bool HasServerAddress() {
    return !g_server.empty();
}
std::string HeroName() {
    return {};
}
std::string DeviceId() {
    return "device";
}
int PlatformType() {
    return 0;
}
bool OpenRebootPopup(const std::string& t, const std::string& x, int l) {
    g_interim.popups.push_back({t, x, l});
    return true;
}
void PauseForNetworkFailure() {
    g_interim.pausedNetwork++;
}
void PauseStageForError() {
    g_interim.pausedError++;
}
void ShowToast(const std::string& t, float s) {
    g_interim.toasts.push_back({t, s});
}
void ShowLobbyToast(const std::string& t, float s) {
    g_interim.toasts.push_back({t, s});
}
void ShowConnecting() {
    g_interim.overlay = true;
}
void HideConnecting() {
    g_interim.overlay = false;
}
std::string Encipher(const std::string& text) {
    auto& s = platform::DeploymentSettings::Instance();
    auto k = s.Require("protocol_key"), iv = s.Require("protocol_iv");
    auto c = platform::AesCbcEncrypt(platform::AsBytes(k), platform::AsBytes(iv), platform::AsBytes(text));
    return c ? platform::Base64Encode(*c) : std::string();
}
std::string Decipher(const std::string& text) {
    auto& s = platform::DeploymentSettings::Instance();
    auto k = s.Require("protocol_key"), iv = s.Require("protocol_iv");
    auto b = platform::Base64Decode(text);
    if (!b) return {};
    auto p = platform::AesCbcDecrypt(platform::AsBytes(k), platform::AsBytes(iv), *b);
    return p ? platform::AsText(*p) : std::string();
}
void DebugLog(std::string_view) {}
} // namespace net
