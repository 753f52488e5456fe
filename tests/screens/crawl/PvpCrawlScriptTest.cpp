// Every screen of the PVP lobby reads something: the veteran taps from boot through the dungeon
// list into the PVP lobby, and there every shown button, tab and toggle below the lobby, its
// season information, an opponent's ready screen and its loadout screens is pressed (the first
// cell of each list only), and no shown label reads blank, a raw key or a raw placeholder, no
// shown icon lacks its picture and no press is dead, but for the few the list below gives a
// reason for.
#include "CrawlFixture.h"

#include <vector>

namespace {

const std::vector<CrawlSkip> kPvpCrawlSkips = {
    {".*/BtnClose", "closes the screen: the crawl goes back by the back key"},
    {"PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/BtnStartBattle", "starts the match: the PVP road plays it"},
    {"PVPGameManager/UI Root/UIManager/Popup/PVPPopExit/BtnYes", "leaves the PVP scene for the lobby"},
};

const std::vector<CrawlAllowance> kPvpCrawlAllowed = {
    {"blank label", "MainScene/UI/TopBar/ServerMessage", "the server's running message: empty until the server sends one"},
    {"blank label",
     "PVPGameManager/UI Root/UIManager/Popup/PVPPopSeasonInfo/SeasonInfo/ScrollView/Grid/Slot_SeasonInfo: [0-9]+/TierSlot/"
     "Tier_[0-9]+/SeasonReward/Slot_[0-9]+/lb_value",
     "a portrait reward shows its relic's icon without an amount"},
    {"blank label", "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/(PlayerInfo|OpponentInfo)/Info/lb_guild_name",
     "the guild name: empty for a player in no guild"},
    {"no picture", "PVPGameManager/UI Root/UIManager/Popup/PVPPopCheck/Title/spr_title_icon",
     "the confirm's title icon takes the picture its caller gives; the ticket and refresh confirms give none"},
    {"dead press",
     "PVPGameManager/UI Root/UIManager/(PVPMainUI/Battle/Button/OPPONENT|Popup/PVPPopSeasonInfo/Button/SEASONINFO|"
     "Popup/PVPPopSeasonInfo/Ranking/Tier/ScrollView/Grid/SlotRankingTier: 0|"
     "Popup/PVPPopReadyBattle/SubPop/(PVPPopEquip/(BottomMenu/EQUIP|Equip/(EquipPartTab/ALL|InvenTab/Tab1))|"
     "PVPPopFriend/Inventory/(InvenTab/Tab1|GradeTab/LEGEND)|PVPPopSkill/(ClassTab/NEAR|HeroSkillSlot/NORMAL)))",
     "the tab, grade or kind the screen opens on: pressing it again keeps it open"},
    {"dead press",
     "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/(PVPPopEquip/Equip/EquippedSlot/Equipiped/[A-Za-z]+/[A-Z]+|"
     "PVPPopFriend/PartySlot/Equipped/Slot_Equipped_Friend_[0-9]+)",
     "an empty equipment or party slot does nothing: the PVP loadout holds nothing there"},
    {"blank label", "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/PVPPopEquip/SubPop/PopEquipInfo/BaseOption/lb_set",
     "the set line of an item that belongs to no set"},
    {"no picture",
     "PVPGameManager/UI Root/UIManager/Popup/(PVPPopReadyBattle/SubPop/PVPPopEquip/(Equip/ScrollView/Grid/PVPSlot_EquipItem: [0-9x]+/"
     "EquipIcon/Info/Jewel/Socket[0-9]+/spr_icon|SubPop/PopEquipInfo/StatOption/Grid/Option_[0-9]+/spr_star)|"
     "PVPPopOtherUserInfo/Equipped/[A-Za-z]+/[A-Z]+/EquipIcon/Jewel/[0-9]+/spr_icon)",
     "an empty jewel socket and an item option's star take the empty picture, as on the lobby's equipment screen"},
    {"no picture", "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/SubPop/PVPPopSkill/SkillList/Grid/Slot_[1-9]/spr_icon",
     "a cell past the list's skills: emptied and covered by its lock face"},
};

using PvpCrawlScriptTest = VeteranCrawlTest;

TEST_F(PvpCrawlScriptTest, EveryScreenOfTheVeteransPvpLobbyReadsSomething) {
    CrawlThePvpLobby(kPvpCrawlSkips, kPvpCrawlAllowed);
}

} // namespace
