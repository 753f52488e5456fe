#pragma once

// Player scripts that leave the lobby for the title and come back, shared by the screen and
// stage tests that play a later login.

namespace testing_support {

/// From the lobby: the settings' account screen, its Logout and the confirm's Ok, to the title.
inline constexpr const char* kLogOutScript = R"(click MainScene/UI/Menu/Option
click MainScene/Popups/PopOption/Buttons/OnClickMyAccount
click MainScene/Popups/PopMyAccount/Logout
click MainScene/Popups/PopMyAccount/LogoutConfirm/Ok
scene TitleScene
)";

/// From the title: the login button's guest sign-in and the notice closed, to the lobby.
inline constexpr const char* kGuestSignInScript = R"(click TitleScene/BtnLogin
click TitleScene/PlatformSelector/BtnGuest
click TitleScene/PopNotice/Two/BtnClose
scene MainScene
)";

} // namespace testing_support
