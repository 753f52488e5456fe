/*
 * Supplies the PVP walk as literal script text; its `said pvp:` waits match lines that PvpReport
 * prints, so a run needs a PvpReport watching the same engine.
 */
#include "client/PvpScripts.h"

namespace client {

std::string_view PvpRoadScript() {
    // The tier reward's OK is not optional: when that panel doesn't show, its click waits until
    // the step time-out and the run fails.
    return R"(# PVP from the lobby: one match against the first offered opponent, then back out.
click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Pvp
scene PVPScene
said pvp: lobby
click PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/OpponentList/contents/Slot0/BtnSelect
said pvp: opponent chosen
click PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/BtnStartBattle
said pvp: the match starts
said pvp: result
# The result counts the score up before its OK answers; a new player's first match
# reaches a tier for the first time, whose reward panel takes the first OK.
wait 4
click PVPGameManager/UI Root/UIManager/PVPBattleUI/PvpResult/PvpTierReward/Body/BtnOK
wait 1
click PVPGameManager/UI Root/UIManager/PVPBattleUI/PvpResult/BtnOK
said pvp: back in the lobby
click PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/BtnClose
click PVPGameManager/UI Root/UIManager/Popup/PVPPopExit/BtnYes
scene MainScene
said lobby: the door is open
)";
}

} // namespace client
