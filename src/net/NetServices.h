#pragma once
// Where the server protocol meets the rest of the client: the player state's
// session and addresses, the current scene's error-level popup, toasts and stage
// managers, the protocol cipher and the debug logger. The sender and the
// dispatcher reach other subsystems only through these calls.

#include <optional>
#include <string>
#include <string_view>

namespace net {

// Player state and static data.
[[nodiscard]] std::string ClientVersion();
[[nodiscard]] std::optional<std::string> Session();
void SetSession(const std::string& session);
[[nodiscard]] std::string ServerUrl(); ///< the held server information's server_url
[[nodiscard]] bool HasServerAddress();
[[nodiscard]] std::string HeroName();
[[nodiscard]] std::string DeviceId();
[[nodiscard]] int PlatformType();

// Scenes and screens.
/// Opens the error-level popup of the current scene; false when the scene has none.
bool OpenRebootPopup(const std::string& title, const std::string& text, int level);
/// After a network failure: pauses the PVP match or the stage and stops time.
void PauseForNetworkFailure();
/// After a server error: pauses the stage manager in the stage or intro scene. At
/// the message levels (0, 1) the popup's close resumes what this paused.
void PauseStageForError(int level);
/// The lobby's toast, else the battle HUD's (server messages).
void ShowToast(const std::string& text, float seconds);
/// The lobby's toast only.
void ShowLobbyToast(const std::string& text, float seconds);
void ShowConnecting();
void HideConnecting();

// Platform.
[[nodiscard]] std::string Encipher(const std::string& text);
[[nodiscard]] std::string Decipher(const std::string& text);
void DebugLog(std::string_view line);

} // namespace net
