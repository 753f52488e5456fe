/*
 * Holds the dungeon, daily dungeon and tower walks as literal script text, and cuts the way to the
 * lobby out of the new player's script. Each walk starts with a click in the lobby menu, so it has
 * to follow a script that has already brought the client there. The walks advance by waiting on
 * scenes, shown objects and progress lines; a wait that never comes true ends the run at the step
 * time-out.
 */
#include "client/DungeonScripts.h"

#include "client/ClientScript.h"

namespace client {

std::string_view ToTheLobbyScript() {
    const std::string_view script = NewPlayerScript();
    // The view shares the storage of NewPlayerScript's text. The zone picker's click is the cut
    // mark: if its wording changes there, find returns npos and the whole script comes back, zone
    // and battle included.
    return script.substr(0, script.find("click MainScene/UI/Menu/Zone"));
}

std::string_view DungeonRoadScript() {
    return R"(# The first raid dungeon from the lobby: two runs in a row, entered for free; the
# second run is entered by the stage after the first one's clear.
click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot0
click MainScene/Popups/PopDungeon/PopDungeonEnter/Counter/Plus
click MainScene/Popups/PopDungeon/PopDungeonEnter/Enter
scene GameScene
said clear 1
said clear 2
# After the last run: the lobby's result popup, closed.
scene MainScene
shown MainScene/Popups/PopDungeonResult
click MainScene/Popups/PopDungeonResult/Ok
)";
}

std::string_view DailyDungeonRoadScript() {
    // The price is checked before Yes is clicked, so a cost other than 20 stops the run before it
    // pays.
    return R"(# The daily gold dungeon from the lobby, as a new player meets it: the list's daily
# cell after the raid's, its daily entry popup once its rules have come and one free run. The new
# hero falls to the boss wave; the continue popup's revive costs 20 oracle, which the player
# pays, and the hero fights on. At the next fall the player gives up; the stage reports the
# defeat and the player is back in the lobby.
click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter
scene GameScene
shown GameScene/UIManager/PopContinue
text GameScene/UIManager/PopContinue/Cost 20
click GameScene/UIManager/PopContinue/Yes
settle
said the party revives
shown GameScene/UIManager/PopContinue
click GameScene/UIManager/PopContinue/No
said defeat
scene MainScene
said lobby: the door is open
)";
}

std::string_view TowerRoadScript() {
    return R"(# The tower from the lobby: the current floor, its clear, the next floor, then out.
click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Tower
click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/JoinFree
scene GameScene
said clear 1
shown GameScene/UIManager/PopClear
click GameScene/UIManager/PopClear/Buttons/Next
click GameScene/UIManager/PopAskConfirm/Yes
said clear 2
shown GameScene/UIManager/PopClear
click GameScene/UIManager/PopClear/Buttons/Exit
scene MainScene
said lobby: the door is open
)";
}

} // namespace client
