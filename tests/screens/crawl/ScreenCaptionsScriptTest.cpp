// The lobby screens read their shipped captions and rows as a player meets them: by taps from boot
// on against the local server, the tabs of the equipment, random-box, guild and ranking screens
// read their captions, as does a guild search that finds nothing; the jewel tab lists its first
// level with the count owned, the costume shop's weapon and wing tabs list their costumes, the
// vehicle names its charge skill, the zone-naming relic names its zone, and a hero name holding a
// banned word is refused.
#include "../ScriptFixture.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/JewelTables.h"
#include "data/tables/RelicTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "screens/companions/PopFriendInfoDetail.h"
#include "screens/relics/PopRelic.h"
#include "screens/shop/AvatarShopWidgets.h"
#include "state/GX.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using ScreenCaptionsScriptTest = ScriptTest;

TEST_F(ScreenCaptionsScriptTest, TheLobbyScreensTabsReadTheirCaptions) {
    struct Caption {
        const char* menu;    // the lobby menu button that opens the screen
        const char* opening; // presses on the screen before the caption is read, may be empty
        const char* label;   // below MainScene/Popups
        const char* text;
    };
    const Caption captions[] = {
        {"Equip", "", "PopEquip/StatTabs/Jewel/lb_name", "보석"},
        {"Equip", "", "PopEquip/Equip/PartTabs/Part5/lb_name", "신발"},
        {"Randombox", "", "PopRandomBox/Main/Tabs/Friend/Label", "동료"},
        {"Guild", "", "PopGuild/NoneGuild/TabCreate/Caption", "길드 창설"},
        {"Ranking", "", "PopRanking/Tabs/Tower/Label", "도전의 탑"},
        {"Dungeon", "PopDungeon/Main/Tower", "PopDungeon/PopChallengeTower/Frame/Tabs/Rank/Caption", "랭킹"},
    };
    PlayFromTheLobby("wait 1.5\n");
    if (HasFatalFailure()) return;
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.label);
        std::string steps = std::string("click MainScene/UI/Menu/") + c.menu + "\n";
        if (*c.opening) steps += std::string("click MainScene/Popups/") + c.opening + "\n";
        steps += std::string("text MainScene/Popups/") + c.label + " " + c.text + "\nback\n";
        if (*c.opening) steps += "back\n";
        Play(steps + "settle\nwait 1\n");
        if (HasFatalFailure()) return;
    }
}

TEST_F(ScreenCaptionsScriptTest, TheGuildViewOfAJoinedGuildReadsItsTabsAndButtons) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Guild
click MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join
shown MainScene/Popups/PopGuild/GuildView
text MainScene/Popups/PopGuild/GuildView/Tab2/Tab2Caption 길드원
text MainScene/Popups/PopGuild/GuildView/Tab3/Tab3Caption 칭호
text MainScene/Popups/PopGuild/GuildView/ShopTab/Caption 길드 상점
)");
}

TEST_F(ScreenCaptionsScriptTest, AGuildSearchThatFindsNothingSaysSo) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Guild
shown MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row0
type MainScene/Popups/PopGuild/GuildList/Search 없는이름
click MainScene/Popups/PopGuild/GuildList/SearchButton
text MainScene/Popups/PopGuild/GuildList/ListEmpty 길드가 없습니다.
)");
}

TEST_F(ScreenCaptionsScriptTest, TheJewelTabOpensOnTheWeaponJewelsFirstLevelWithItsCount) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/StatTabs/Jewel
shown MainScene/Popups/PopEquip/Jewel
settle
)");
    if (HasFatalFailure()) return;
    // The new player holds three of the first weapon jewel.
    const JewelDB* first = GX::gd->GetJewelDB("JW_A_01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Level, 1);
    Play("text MainScene/Popups/PopEquip/PopJewelInfo/Name " + first->Name + "\ntext MainScene/Popups/PopEquip/PopJewelInfo/Count 3\n");
}

TEST_F(ScreenCaptionsScriptTest, TheCostumeShopsWeaponAndWingTabsListTheirCostumes) {
    // The costumes the shown cells sell, by the slot each costume is worn on.
    const auto listedSlots = [&] {
        std::set<int> slots;
        const auto* cells = engine.FindObject("MainScene/Popups/PopShop/AvatarShop/List/Cells");
        for (std::size_t i = 0; cells && i < cells->ChildCount(); ++i) {
            const auto* item = cells->Child(i)->GetComponent<AvatarShopItem>();
            if (!item || !cells->Child(i)->ActiveInHierarchy() || !item->avatarShopDB) continue;
            const std::string& list = item->avatarShopDB->avatar_id_list;
            for (std::size_t at = 0; at < list.size();) {
                const std::size_t slash = std::min(list.find('/', at), list.size());
                if (const AvatarDB* costume = GX::gd->dicAvatarDB.Find(list.substr(at, slash - at)))
                    slots.insert(costume->item_type);
                at = slash + 1;
            }
        }
        return slots;
    };
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Shop
click MainScene/Popups/PopShop/Tabs/Avatar
click MainScene/Popups/PopShop/AvatarShop/Tabs/Weapon
settle
wait 0.5
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(listedSlots(), std::set<int>{0}) << "the weapon tab lists weapon costumes";
    Play("click MainScene/Popups/PopShop/AvatarShop/Tabs/Wing\nsettle\nwait 0.5\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(listedSlots(), std::set<int>{10}) << "the wing tab lists wing costumes";
}

TEST_F(ScreenCaptionsScriptTest, TheZoneNamingRelicNamesItsZoneOnTheRelicScreen) {
    PlayFromTheLobby("click MainScene/UI/Menu/Relic\nsettle\nwait 1\n");
    if (HasFatalFailure()) return;
    std::string cell;
    for (const RelicItem* item : engine.FindComponents<RelicItem>())
        if (item->baseRelicDB && item->baseRelicDB->relic_id == "R_0401") {
            for (const engine::GameObject* o = &item->Owner(); o; o = o->Parent())
                cell = o->Name() + (cell.empty() ? "" : "/" + cell);
        }
    ASSERT_FALSE(cell.empty()) << "the relic grid shows the zone-naming relic";
    Play("click " + cell + "\nsettle\n");
    if (HasFatalFailure()) return;
    bool named = false;
    for (const engine::Label* label : engine.FindComponents<engine::Label>())
        named = named || label->PlainText() == "초원 1 몬스터 처치 시 1% 확률로 추가 보상";
    EXPECT_TRUE(named) << "the detail names the relic's zone";
}

TEST_F(ScreenCaptionsScriptTest, AHeroNameHoldingABannedWordIsRefused) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Info
click MainScene/Popups/PopHeroInfo/Rename
type MainScene/Popups/PopChangeName/Input 용사씹
click MainScene/Popups/PopChangeName/Ok
text MainScene/UI/LineMsg/Text 사용할 수 없는 단어가 포함되어 있습니다.
)");
}

// The first party companion's detail, on one of its tabs.
std::string FirstCompanionsDetail(const std::string& tab) {
    return "click MainScene/UI/Menu/Friend\nclick MainScene/Popups/PopFriend/Party/Slot0\n"
           "click MainScene/Popups/PopFriend/PopFriendInfo/Buttons/Detail\n"
           "click MainScene/Popups/PopFriendInfoDetail/Tabs/" + tab + "\nsettle\n";
}

TEST_F(ScreenCaptionsScriptTest, ACompanionsDetailNamesItsRaceAndAttackType) {
    PlayFromTheLobby(FirstCompanionsDetail("TabInfo"));
    if (HasFatalFailure()) return;
    const auto details = engine.FindComponents<PopFriendInfoDetail>();
    ASSERT_EQ(details.size(), 1u);
    const FriendDB* unit = details.front()->friendDB;
    ASSERT_NE(unit, nullptr);
    const std::string* race = GX::gd->GetConvertName_name(unit->use_race);
    const std::string* attack = GX::gd->GetConvertName_name(unit->attack_type);
    ASSERT_TRUE(race && attack) << unit->unit_id << "'s race and attack type have their names";
    Play("text MainScene/Popups/PopFriendInfoDetail/Info/RaceName " + *race +
         "\ntext MainScene/Popups/PopFriendInfoDetail/Info/AttackTypeName " + *attack + "\n");
}

using VeteranScreenCaptionsScriptTest = VeteranScriptTest;

// A skill line shows its sentence finished: no placeholder left and nothing blank.
void ExpectFinishedLine(const engine::Engine& engine, const std::string& path) {
    const auto* object = engine.FindObject(path);
    const auto* label = object && object->ActiveInHierarchy() ? object->GetComponent<engine::Label>() : nullptr;
    ASSERT_NE(label, nullptr) << path << " is shown";
    const std::string text = label->PlainText();
    EXPECT_FALSE(text.empty()) << path;
    EXPECT_EQ(text.find('{'), std::string::npos) << path << " reads \"" << text << "\"";
}

// The vehicles open at level 20: the veteran's lobby offers them, the new player's does not.
TEST_F(VeteranScreenCaptionsScriptTest, TheVehicleNamesItsChargeSkill) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/List/Cells/Cell0
text MainScene/Popups/PopVehicle/Info/ActiveSkill/Name 돌진 발굽
)");
}

TEST_F(VeteranScreenCaptionsScriptTest, ACompanionsAndAVehiclesSkillLinesReadAsFinishedSentences) {
    PlayFromTheLobby(FirstCompanionsDetail("TabSkill"));
    if (HasFatalFailure()) return;
    ExpectFinishedLine(engine, "MainScene/Popups/PopFriendInfoDetail/Skill/Scroll/Lines/0/Desc");
    Play(R"(back
back
back
settle
wait 1
click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/List/Cells/Cell0
settle
)");
    if (HasFatalFailure()) return;
    ExpectFinishedLine(engine, "MainScene/Popups/PopVehicle/Info/ActiveSkill/Desc");
    ExpectFinishedLine(engine, "MainScene/Popups/PopVehicle/Info/Skills/Passive/Desc");
}

} // namespace
