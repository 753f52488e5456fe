// Every screen a player reaches from the lobby reads something: from the lobby of each shipped
// account, by taps from boot on against the local server, each menu button, every tab and toggle,
// the first cell of each list and its detail are pressed (and, for the new player, the view of the
// guild it joins), and no shown label reads blank, a raw key or a raw placeholder, no shown icon
// lacks its picture and no press is dead, but for the few the list below gives a reason for.
#include "CrawlFixture.h"

#include <string>
#include <vector>

namespace {

// Each branch is pressed again from the lobby, so a press belongs here when it leaves that scene
// or takes away something a later branch presses. Confirms are cut at the last step:
// PopRandomBox's pattern takes Main/Panels/Event/FreeBtn by its first alternative and Buy/Yes by
// its second, while Buy/No matches neither and can still be pressed. What opens only through a
// skipped control is not crawled, so a wider pattern loses coverage without failing a test. The
// PVP lobby has its own crawl, CrawlThePvpLobby. The fields are string views, so they need text
// that outlives the list, as these literals do.
const std::vector<CrawlSkip> kCrawlSkips = {
    {".*/(Close|BtnClose|CloseButton)", "returns to the lobby; the crawl goes back by the back key"},
    {".*/PopChallengeTower/Frame/Join.*", "starts a tower fight: leaves the lobby"},
    {"MainScene/Popups/PopDungeon/PopDungeonEnter/Enter", "starts the dungeon's fight: leaves the lobby"},
    {"MainScene/Popups/PopDungeon/Main/Pvp", "opens the PVP lobby, a scene of its own"},
    {"MainScene/Popups/PopZone/Join", "starts the zone's stages: leaves the lobby"},
    {"MainScene/Popups/PopRandomBox/(Main/Panels/.*/(FreeBtn|Buy.*)|Buy/Yes)", "draws a box, whose opening the box scripts play"},
    {"MainScene/Popups/PopMyAccount/(Google|GameCenter|Social|SwitchConfirm/Ok|LogoutConfirm/Ok|RestartNotice/Ok)",
     "links, switches or signs out the account: leaves the lobby for the title (the account scripts play it)"},
    {"MainScene/Popups/PopFriend/PopFriendSell/Sell",
     "sells the chosen companions: the companion whose cell the next branches open would be gone"},
    {"MainScene/Popups/PopFriend/PopFriendInfo/Buttons/UnParty",
     "takes the companion out of the party: the party slot the next branches open by would be empty"},
    {"MainScene/Popups/PopSkill/OpenSkill/Yes",
     "learns the skill at once for its price: the learn button the crawl goes back by hides (\"No\" is pressed)"},
    {"MainScene/Popups/PopShop/BuyAvatar/Yes",
     "buys the costume: the buy button the crawl goes back by hides once it is owned (\"No\" is pressed)"},
    {"MainScene/Popups/PopDungeon/PopDungeonEnter/RankPage/Mine",
     "the dungeon ranking's own row keeps no player index (its record is made from the hero name alone), so its tap "
     "asks for player 0, which the server refuses: the refusal restarts the client at the title"},
    {"MainScene/Popups/PopGuild/GuildView/(LeaveConfirm/LeaveYes|DisbandConfirm/DisbandYes)",
     "leaves or disbands the guild: the guild view the crawl goes back by would be gone"},
    {"MainScene/Popups/PopPost/ReceiveAll",
     "claims every mail, whose rewards the mail scripts read: the emptied list no longer has the cell the crawl goes back by"},
};

// Both tests pass this one list, so an entry written for one account also excuses the other. The
// kinds used are blank label, no picture and dead press; a raw key, a raw placeholder or a stuck
// finding therefore fails the test. Patterns must match the whole path, which makes digit ranges
// matter: Cell[1-9] in PopRandomBox excuses Cell1 to Cell9, but an empty Cell0 is reported and so
// is a Cell10, whereas Item[0-9]+ in PopOdinJewel takes in Item0 and Item12 alike. Adjacent
// literals join into one string, so a comma lost between path and reason would still compile and
// spoil the pattern.
const std::vector<CrawlAllowance> kCrawlAllowed = {
    // Labels a later reply or the player's own progress fills.
    {"blank label", "MainScene/UI/TopBar/ServerMessage", "the server's running message: empty until the server sends one"},
    {"blank label", "MainScene/Popups/PopHeroInfo/Guild", "the guild name: empty for a player in no guild"},
    {"blank label", "MainScene/Popups/PopRanking/(List/Grid/SlotTemplate: [0-9]+|MyRanking)/Guild",
     "a ranked player's guild name: empty for a player in no guild"},
    {"blank label", "MainScene/Popups/PopHeroInfo/(PortraitName|EdgeName)",
     "the worn portrait's and edge's names: empty while none is worn"},
    {"blank label", "MainScene/Popups/PopHeroInfo/Titles/(Desc|Info)", "the title detail: empty until a title is picked"},
    {"blank label", "MainScene/Popups/PopGuild/Create/(ColorLayer/ColorNotice|ShapeLayer/ShapeNotice)",
     "the emblem editor's notice: empty until a locked shape or colour is tapped (an open one clears it)"},
    {"blank label", "MainScene/Popups/PopShop/List/Cells/Cell[0-9]+/Content/Limit",
     "a row the shop sells through its own popup (default_view) shows no purchase limit"},
    {"blank label", "MainScene/Popups/PopRelic/Detail/BuyCaption",
     "the buy button's caption: empty for a relic at its top level, one levelled for free and one not yet found"},
    // Cells past a list's rows: the screens fill the cells that have a row and leave the others.
    {"blank label", "MainScene/Popups/PopBox/Grid/SlotTemplate: [0-9x]+/Value", "an empty box-storage slot has no amount"},
    {"(blank label|no picture)", "MainScene/Popups/PopRandomBox/Main/Panels/.*/Cell[1-9]/(Cost|Count|Desc|Name|CostType|Icon)",
     "a box cell with no row: the panel has more cells than box rows"},
    {"(blank label|no picture)",
     "MainScene/Popups/PopDungeon/PopChallengeTower/Frame/RankPage/(Mine|Others/Rank[1-9])/(Name|RankNum|Score|Time|Icon)",
     "a tower ranking cell with no row: the player is unranked, fewer players than cells"},
    {"blank label", "MainScene/Popups/PopEquip/PopOdinJewel/Inven/Item[0-9]+/(Level|Own)",
     "a jewel-making cell past the type's jewels the player owns"},
    {"blank label", "MainScene/Popups/PopMonth/Contents/Slot[0-9]+/(Count|RemainDay|Expire)",
     "a monthly pass not bought: no goods count, days left or expiry"},
    {"blank label", "MainScene/Popups/PopEquip/PopEquipInfo/SetName", "the set line of an item that belongs to no set"},
    {"no picture", "MainScene/Popups/PopEquip/(PopEquipInfo/Options/Option[0-9]+/spr_star|Equip/Grid/CellTemplate: [0-9x]+/Icon/Sprite/Jewel/Socket[0-9]+/spr_icon)",
     "an item option's star and an empty jewel socket take the empty picture"},
    {"no picture", "MainScene/Popups/PopRankHeroInfo/Equips/Group[0-9]+/Cell[0-9]+/Equip/Juwel/Socket[0-9]+/spr_icon",
     "another player's empty jewel socket takes the empty picture, as the player's own do"},
    {"dead press", "MainScene/Popups/PopGallery/Reset", "back to the first picture, where the left and right taps left it"},
    {"dead press", "MainScene/Popups/PopAchieve/Tabs/Tab_00_8", "the tab the achievement screen opens on"},
    {"blank label", "MainScene/Popups/PopMaterial/Detail/MatIcon/Num",
     "the detail's icon is drawn without a count: the amount owned stands in the limit label"},
    {"blank label", "MainScene/Popups/PopCollection/Equip/(Card/Parts/Part[0-9]+/Desc|List/EquipCell: [0-9x]+/Info/Num)",
     "a collection of which the player has collected nothing (the immortal one the book opens on): its part counts and "
     "its cell's count stay empty"},
    {"no picture", "MainScene/Popups/Pop(Skill|Vehicle)/Cells/Cell[1-9]/Icon|MainScene/Popups/PopVehicle/List/Cells/Cell[1-9]/Icon",
     "a cell past the list's rows: covered by its opaque lock face"},
    {"no picture", "MainScene/Popups/PopSkill/KindTabs/(Active|Special|Buff)/obj_empty/spr_icon",
     "a kind tab's empty face: its picture is the equipped skill's, none while nothing is equipped"},
    {"(blank label|no picture)", "MainScene/Popups/PopEquip/PopOdinJewel/MatCost/(Cost|Money/Count|Money/Icon)",
     "the jewel making's cost: emptied while nothing can be made at the chosen level"},
    {"no picture", "MainScene/Popups/PopGuild/Create/Tab(Front|Line|Back)/ColorIcon(Front|Line|Back)",
     "an emblem layer's colour swatch: drawn by its tint alone"},
    {"no picture", "MainScene/Popups/PopRelic/BuyRelic/Money",
     "a free relic (levelled by its counter, cost kind \"~\") below its top level keeps its buy button, which opens the "
     "confirm with the currency sprite of \"~\": none"},
    // Presses that leave what is shown as it is.
    {"dead press", "MainScene/Popups/PopEquip/(SlotInfo|Avatar)/Slots/[A-Za-z0-9]+",
     "an empty equipment or costume slot does nothing: the account wears nothing there"},
    {"dead press",
     "MainScene/Popups/(PopCollection/(BottomTabs/Equip|Avatar/TypeTabs/All|Equip/PartTabs/All)|PopFriend/(GradeTabs|InvenTabs)/Tab0|"
     "PopMaterial/Tabs/All|PopSkill/(ClassTabs/Warrior|KindTabs/Basic)|PopGuild/(NoneGuild/TabList|Create/TabFront)|"
     "PopDungeon/(PopChallengeTower/Frame|PopDungeonEnter)/Tabs/Info)",
     "the tab the screen opens on: pressing it again keeps it open"},
    {"dead press",
     "MainScene/Popups/(PopHeroInfo/Tabs/Portrait|PopCollection/(Avatar/RankTabs/Rank5|Friend/NonUnique|Equip/Card/TabButtons/Tab1)|"
     "PopEquip/StatTabs/Equip|PopFriendInfoDetail/Tabs/TabSkill|PopShop/AvatarShop/Tabs/Package)",
     "the tab the screen opens on (the companion detail on its skills when opened by the skill button, the set card on "
     "its second tab): pressing it again keeps it open"},
    {"dead press", "MainScene/Popups/PopSkill/ClassTabs/(Warrior|Ranger|Magician)",
     "the skill screen opens on the tab of the hero's class: pressing it again keeps it open"},
    {"dead press", "MainScene/Popups/PopEquip/PopAvatarInfo/(BtnRewrite|BtnSell)",
     "a costume magic's fitting and sale act on a magic picked in the magic list: with none picked they do nothing"},
    {"dead press", "MainScene/Popups/PopOption/Buttons/OnClickSocial_Home",
     "opens the social page in the phone's browser, which the headless phone does not draw"},
    {"dead press", "MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Reforge",
     "the party's first companion is of grade 1, for which the reforge cost table has no step: its reforge does nothing"},
    {"dead press", "MainScene/Popups/PopFriend/PopFriendSell/Grades/Toggle0",
     "the sale's grade-1 toggle adds the grade's companions that can be sold: the veteran's one is in the party"},
    {"dead press", "MainScene/Popups/PopDungeon/PopDungeonEnter/Counter/Minus", "the entry counter at its least, one"},
    {"dead press",
     "MainScene/Popups/(PopGuide/ContentList/Buttons/equip|PopRandomBox/Main/Panels/Event/Coins/Coin0|PopHeroInfo/PopNation/Flags/Flag0)",
     "the entry the screen opens with picked: the guide's first page, the event panel's first coin, the player's own kingdom"},
    {"dead press", "MainScene/Popups/PopVehicle/Stat/(Active|Passives/Cell[0-9]+)",
     "a tooltip shown while the finger is down: a tap's release hides it again"},
    {"dead press", "MainScene/Popups/PopGuild/Create/ColorLayer/ColorGrid/Row0",
     "the first colour, which an emblem layer opens with picked (an open colour clears the empty notice again)"},
    {"blank label", "MainScene/Popups/PopAlchemy/Extraction/Set",
     "the set line of an alchemy slot with no effect extracted yet: emptied, the description says none is"},
    {"dead press", "MainScene/Popups/PopGuildChatting/Send", "a chat line of fewer than two letters (the empty input) is not sent"},
    {"dead press", "MainScene/Popups/PopBox/OpenAll",
     "the account's one stored box was opened by its slot before: no box is left to open"},
    {"dead press",
     "MainScene/Popups/(PopCollection/((Avatar|Friend)/List/SlotTemplate: 0x0|Equip/List/EquipCell: 0x0)|"
     "PopSkill/Cells/Cell0|PopVehicle/List/Cells/Cell0|"
     "PopDungeon/PopChallengeTower/Frame/Floors/Column/Floor0)",
     "the first cell, which the screen opens with selected"},
    {"dead press", "MainScene/Popups/(PopEquip/PopOdinJewel/Inven/Item0|PopMaterial/Contents/Cell0)",
     "the first cell, which the screen opens with selected"},
    {"dead press", "MainScene/Popups/(PopHeroInfo/HeroInfo/LevelRate/[A-Za-z]+|PopVehicle/Info/(ActiveSkill|Skills/Passive)|PopFriend/PopFriendInfo/Skills/S[0-9])",
     "a tooltip shown while the finger is down: a tap's release hides it again"},
    {"dead press", "MainScene/Popups/(PopRanking/Page(Left|Right)|PopVip/Left|PopAlchemy/Kinds/Kind[0-9]+/Left)",
     "a page arrow on a list of one page, or at the end it cannot pass"},
    {"blank label", "MainScene/Popups/PopSkill/(Name|CoolTime)",
     "a page arrow unmarks the selected skill and takes its name and cool time away with its description"},
    {"dead press", "MainScene/Popups/PopAttendance/(Calendar/Day[0-9]+|Accumulated/Cell[0-9]+)",
     "a calendar or accumulated cell with nothing to claim has no click action"},
    {"dead press", "MainScene/Popups/PopEquip/(PopOdinJewel/PreviousLevel|PopOdinPower/BtnSelect)",
     "the jewel level step at the first level, the transfer's confirm before a source is picked"},
    {"dead press", "MainScene/Popups/PopAlchemy/Extraction/(ExtractButton|ReturnSet|Sources/Source[0-9]+)",
     "the extraction with no set chosen: nothing to extract, clear or pick"},
    {"dead press", "MainScene/Popups/PopRanking/List/Grid/SlotTemplate: [0-9]+",
     "a ranking row takes no tap itself: its Info button opens the player's profile"},
    {"dead press", "MainScene/Popups/PopOption/Buttons/(OnClickRank|OnClickAchv)",
     "a live build opens the phone's leaderboard or achievements, which the headless phone does not draw"},
    {"dead press", "MainScene/Popups/PopDungeon/PopDungeonEnter/Info/SpecialPoint/Claim",
     "the special reward before the dungeon's clears reach its count: the claim does nothing"},
    {"dead press", "MainScene/Popups/PopDungeon/PopChallengeTower/Frame/RankPage/Mine",
     "the player's own tower row while unranked has no player to show: its tap does nothing"},
};

using NewPlayerCrawlTest = CrawlTest;

// The joining route has to come last: once the player is in a guild, the screens for a player
// without one, such as PopGuild/NoneGuild and PopGuild/Create, could no longer be crawled as the
// menus' crawl finds them. Rows count from zero, so Row1 is the second row. The route's first
// element must be a lobby menu button, because that is the one crawled again after the join; here
// it is Guild, whose popup then shows the joined guild. The skips for LeaveYes and DisbandYes keep
// that membership while the second crawl goes back to the guild view before each branch.
TEST_F(NewPlayerCrawlTest, EveryScreenOfTheNewPlayersLobbyReadsSomething) {
    // Last, the new player joins the guild that admits at once (the list's second row) and the
    // crawl goes through the joined guild's view.
    CrawlTheLobby(kCrawlSkips, kCrawlAllowed,
                  {"MainScene/UI/Menu/Guild", "MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join"});
}

using VeteranCrawlScriptTest = VeteranCrawlTest;

// The alias gives this test its own suite name, since TEST_F takes the suite name from the word
// written here, while the fixture is still VeteranCrawlTest with its own constructor. GoogleTest
// builds a new fixture object for each test, so the findings, the pressed paths and the press
// count start empty here and carry nothing over from the new player's crawl. The route taken is
// the same; what differs is the account, and with it the menu buttons shown and the cells that
// have a row.
TEST_F(VeteranCrawlScriptTest, EveryScreenOfTheVeteransLobbyReadsSomething) {
    // Without a third argument the closing route is empty, so the crawl ends with the menus and
    // makes no press meant to change the account for good. The shared skips matter here for the
    // companion screens: this account's one companion that the sale's grade-1 toggle would add is
    // in the party, and pressing UnParty would empty the slot by which later branches open its
    // detail. The entries for PopFriendSell/Grades/Toggle0 and PopFriendInfo/Buttons/Reforge rest
    // on that party too, so a change to the account's companions can leave them out of date.
    CrawlTheLobby(kCrawlSkips, kCrawlAllowed);
}

} // namespace
