#pragma once

// Player scripts shared by the screen and stage tests: leaving the lobby for the title and
// coming back for a later login, and buying a vehicle.

#include <string>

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

/// On the vehicle screen: the vehicle of a cell of the all tab, checked by its name, bought
/// through the confirm popup until its equip button shows.
inline std::string BuyVehicleOnTheAllTabScript(int cell, const std::string& name) {
    return "click MainScene/Popups/PopVehicle/Tabs/Tab2\nclick MainScene/Popups/PopVehicle/List/Cells/Cell" +
           std::to_string(cell) + "\ntext MainScene/Popups/PopVehicle/Info/Name " + name +
           "\nclick MainScene/Popups/PopVehicle/Info/Buy\nclick MainScene/Popups/PopConfirm/Yes\nsettle\n"
           "shown MainScene/Popups/PopVehicle/Info/Equip\n";
}

/// From the lobby: the vehicle screen opened, the all tab's vehicle of a cell bought, ridden,
/// and the screen closed.
inline std::string BuyAndRideVehicleScript(int cell, const std::string& name) {
    return "click MainScene/UI/Menu/Vehicle\n" + BuyVehicleOnTheAllTabScript(cell, name) +
           "click MainScene/Popups/PopVehicle/Info/Equip\nsettle\nshown MainScene/Popups/PopVehicle/Info/UnEquip\n"
           "click MainScene/Popups/PopVehicle/Close\nwait 1\n";
}

} // namespace testing_support
