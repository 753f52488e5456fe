// The hero skill screen on the lobby against the local server: sorting and paging of the
// skill table, equipping by selection, unlocking with and without the confirmation, and
// the close that stores the equipped list.
#include "lobby/LobbyFixture.h"

#include "app/wiring/ShopLinksInstall.h"
#include "data/tables/SkillTables.h"
#include "screens/hero/PopSkill.h"
#include "state/UnitData.h"
#include "ui/LineMsg.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kScreen = "Popups/PopSkill";

// Builds a table row that differs from its neighbours only in what a case is about. With the
// defaults it is an "open" skill with goal 0 and no price, and "~" fills each text column that has
// no value. The rows take unlock_level 1, so the level check stays out of the way until a case
// raises it.
HeroSkillDB Row(std::string id, int equipType, std::string kind, std::string openType = "open", int goal = 0,
                int cost = 0) {
    HeroSkillDB row;
    row.skill_id = id;
    row.skill_name = id + " name";
    row.equip_type = equipType;
    row.skill_type = std::move(kind);
    row.unlock_level = 1;
    row.open_type = std::move(openType);
    row.open_value_1 = "~";
    row.open_value_2 = goal;
    // A price of 0 must also name no currency: Row("B0", 0, "basic") gets cost_type "~", while a
    // cost of 500 would get "gold".
    row.cost_type = cost > 0 ? "gold" : "~";
    row.cost_value = cost;
    row.instant_cost_type = "~";
    row.icon_id = "icon_" + id;
    row.desc = id + " desc";
    return row;
}

class SkillScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallShopLinks();
        GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
        // Emptied after the lobby fixture has set up, so a case sees only the rows it adds or the
        // shipped table it loads itself.
        GX::gd->dicHeroSkillDB.Clear();
    }
    void AddRow(const HeroSkillDB& row) { GX::gd->dicHeroSkillDB.TryAdd(row.skill_id, row); }
    /// The account's unlocked skills, on the client and on the server alike.
    void Unlock(const std::vector<std::string>& ids) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        GX::pd->dicHeroSkills.clear();
        for (const auto& id : ids) {
            list.push_back({{"skill_id", id}, {"skill_level", 1}, {"skill_require_count", 0}});
            auto skill = std::make_shared<T_WEB_USER_HERO_SKILL>();
            skill->skill_id = id;
            skill->skill_level = 1;
            GX::pd->dicHeroSkills[id] = skill;
        }
        server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user_hero_skill_list"] = list; });
    }
    // Both sides again: the screen compares the price with the client's gold before it sends
    // anything, and the server checks its own.
    void SetGold(std::int64_t gold) {
        server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user"]["user_gold"] = gold; });
        GX::pd->gold = gold;
    }
    // Enters the lobby on the first call only; a later call, or a case that entered by itself,
    // goes straight to the menu button. It returns with the opening animation still running, which
    // the class tab case relies on.
    PopSkill& Open() {
        if (!GX::gd->GetMainSceneComponent()) {
            Enter();
            Settle();
            engine.AdvanceSeconds(1.5);
        }
        if (!GX::pd->heroData) GX::pd->heroData = std::make_shared<UnitData>();
        // Set on each call and before the click, so the screen is built for a level 10 hero. A
        // case that needs another level has to set it after Open, or it is overwritten here.
        GX::pd->heroData->Level = 10;
        EXPECT_TRUE(screen.Click("UI/Menu/Skill"));
        Settle();
        EXPECT_TRUE(screen.Active(kScreen));
        return *Pop().cPopSkill;
    }
    static std::string Cell(int i) { return std::string(kScreen) + "/Cells/Cell" + std::to_string(i); }
    // Index 0 to 7 on the current page. The slot is refilled on paging, so its heroSkillDB has to
    // be read again after each page change and is null on an empty cell.
    SlotHeroSkill& Slot(int i) { return *Pop().cPopSkill->listSlotHeroSkills[i].Get(); }
    [[nodiscard]] std::string Toast() const { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }
    // The default is given as a 64-bit zero because value() returns the type of its default; a
    // plain 0 would narrow the gold to int.
    [[nodiscard]] std::int64_t ServerGold() const { return server.Account()["tbl_user"].value("user_gold", std::int64_t{0}); }
};

TEST_F(SkillScreenTest, SortsByClassAndKindAndPagesBothWaysWrapping) {
    // Twelve rows against eight cells give two pages, of eight and of four. Equip type 0 belongs
    // to all three classes, so each class lists all twelve.
    for (int i = 0; i < 12; ++i) AddRow(Row("B" + std::to_string(i), 0, "basic"));
    AddRow(Row("R_ACTIVE", 2, "active"));
    AddRow(Row("PASSIVE", 0, "passive"));
    // Classes run from 1 to 3, so equip type 4 is filed nowhere. The three checks on kind 1 below
    // show it: class index 1 holds R_ACTIVE alone and the other two are empty.
    AddRow(Row("ODD_CLASS", 4, "active"));
    Unlock({"B0"});
    GX::pd->selectClassType = 1;
    PopSkill& skill = Open();
    for (int c = 0; c < 3; ++c) EXPECT_EQ(skill.heroSkills[c][0].size(), 12u) << c;
    EXPECT_TRUE(skill.heroSkills[0][1].empty());
    ASSERT_EQ(skill.heroSkills[1][1].size(), 1u);
    EXPECT_TRUE(skill.heroSkills[2][1].empty());
    // A "passive" row is not filed under the fifth kind either, although its equip type 0 would
    // suit every class.
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(skill.heroSkills[c][4].empty());

    ASSERT_EQ(skill.listSlotHeroSkills.size(), 8u);
    EXPECT_TRUE(screen.Active(std::string(kScreen) + "/Page"));
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/Page/Label"), "1");
    screen.Click(std::string(kScreen) + "/PageDown");
    EXPECT_EQ(skill.currSkillPageIndex, 1);
    // Page 1, cell 3 is entry 1 * 8 + 3 = 11. That this is B11 also shows the rows keep the order
    // they were added in; sorted by id, B11 would come right after B10 on the first page.
    EXPECT_EQ(Slot(3).heroSkillDB->skill_id, "B11");
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(Slot(i).heroSkillDB, nullptr) << i;
        EXPECT_TRUE(Slot(i).isLocked) << i;
    }
    // Down from the last page wraps to the first, and the PageUp below wraps from the first back
    // to the last. The label counts from 1, so page index 1 reads "2".
    screen.Click(std::string(kScreen) + "/PageDown");
    EXPECT_EQ(skill.currSkillPageIndex, 0);
    EXPECT_EQ(Slot(0).heroSkillDB->skill_id, "B0");
    screen.Click(std::string(kScreen) + "/PageUp");
    EXPECT_EQ(skill.currSkillPageIndex, 1);
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/Page/Label"), "2");

    // A kind no longer than the cells hides the page indicator.
    screen.Click(std::string(kScreen) + "/ClassTabs/Ranger");
    // The ranger's active kind holds the single row R_ACTIVE.
    screen.Click(std::string(kScreen) + "/KindTabs/Active");
    EXPECT_FALSE(screen.Active(std::string(kScreen) + "/Page"));
}

TEST_F(SkillScreenTest, OpeningAKindSelectsTheEquippedSkillOrEquipsTheFirstUnlockedOne) {
    for (int i = 0; i < 12; ++i) AddRow(Row("B" + std::to_string(i), 1, "basic"));
    Unlock({"B0", "B9"});
    GX::pd->selectClassType = 1;
    // Set before the screen opens, since opening looks the equipped id up: B9 is entry 9, so page
    // 9 / 8 = 1 and cell 9 % 8 = 1.
    GX::pd->equippedHeroSkills[0][0] = "B9";
    PopSkill& skill = Open();
    // The equipped skill's page and cell.
    EXPECT_EQ(skill.currSkillPageIndex, 1);
    ASSERT_NE(skill.selectedSkillDB, nullptr);
    EXPECT_EQ(skill.selectedSkillDB->skill_id, "B9");
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/Name"), "B9 name");
    // The marker's particle plays where the marker landed.
    ASSERT_TRUE(skill.particle_selectMarker);
    EXPECT_TRUE(skill.particle_selectMarker->IsPlaying());
    EXPECT_EQ(skill.particle_selectMarker->Owner().GetTransform().LocalPosition().x,
              skill.obj_selectMarker->GetTransform().LocalPosition().x);

    // "~": cell 0 of the current page; a locked one is only selected, an unlocked one equipped.
    GX::pd->equippedHeroSkills[0][0] = "~";
    // With nothing equipped, Make keeps the page it finds, so the page is chosen by hand. Page 1
    // starts at entry 8, the locked B8; page 0 starts at the unlocked B0.
    skill.currSkillPageIndex = 1;
    skill.Make();
    EXPECT_EQ(skill.selectedSkillDB->skill_id, "B8");
    EXPECT_EQ(GX::pd->equippedHeroSkills[0][0], "~");
    skill.currSkillPageIndex = 0;
    skill.Make();
    EXPECT_EQ(GX::pd->equippedHeroSkills[0][0], "B0");
    EXPECT_TRUE(screen.Active(std::string(kScreen) + "/KindTabs/Basic/obj_skill"));

    // A skill above the hero's level only toasts.
    auto* row = const_cast<HeroSkillDB*>(GX::gd->GetHeroSkillDB("B1"));
    row->unlock_level = GX::pd->GetHeroLevel() + 1;
    skill.SetSkillSlots();
    screen.Click(Cell(1));
    EXPECT_EQ(Toast(), "레벨 " + std::to_string(row->unlock_level) + " 이상 선택 가능");
    // The refused tap leaves the selection on B0, which the Make above had chosen.
    EXPECT_EQ(skill.selectedSkillDB->skill_id, "B0");
}

// The class tabs come in after the opening animation: the left half fades in and the
// right half slides from x 0 to its place, on every opening.
TEST_F(SkillScreenTest, TheClassTabsComeInOnceTheScreenHasOpened) {
    AddRow(Row("B0", 1, "basic"));
    Unlock({"B0"});
    // The second visit reuses the same screen object, so it passes only if opening puts the tabs
    // back to their starting state.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        PopSkill& skill = Open();
        ASSERT_TRUE(skill.wid_leftTab && skill.trf_rightTab);
        EXPECT_LT(skill.wid_leftTab->color.a, 1.0f);
        // The resting place is 380.97, so anything under 380 means the slide has not finished.
        EXPECT_LT(skill.trf_rightTab->GetTransform().LocalPosition().x, 380.0f);
        engine.AdvanceSeconds(1.0);
        EXPECT_FLOAT_EQ(skill.wid_leftTab->color.a, 1.0f);
        EXPECT_FLOAT_EQ(skill.trf_rightTab->GetTransform().LocalPosition().x, 380.97f);
        screen.Click(std::string(kScreen) + "/Close");
        // The close waits for the server's reply, which Settle delivers; only then can the closing
        // animation run out in the second that follows.
        Settle();
        engine.AdvanceSeconds(1.0);
        EXPECT_FALSE(screen.Active(kScreen));
    }
}

// The server prices unlocks from the game's skill table, so these use its rows.
TEST_F(SkillScreenTest, AMetFreeSkillLightsTheBadgeAndUnlocksWithoutTheConfirmation) {
    GX::gd->SetHeroSkillDB(GX::gd->GetJsonData("HeroSkillDB.json"));
    Unlock({"HS_N_BASIC", "HS_L_BASIC", "HS_W_BASIC", "HS_N_ACTIVE"}); // the basics ask for nothing
    // An equipment-gain skill without a cost whose goal the server counts as met.
    auto progress = std::make_shared<T_WEB_USER_HERO_SKILL>();
    progress->skill_id = "HS_ALL_EQUIP";
    progress->skill_require_count = 1;
    // Added after Unlock, which clears the map. The count of 1 is what the goal text shows as
    // "1/1".
    GX::pd->dicHeroSkills["HS_ALL_EQUIP"] = progress;
    server.EditAccount([](nlohmann::ordered_json& account) {
        // Level 0 with a count is progress on a skill that is still locked; Unlock writes level 1
        // for an unlocked one.
        account["tbl_user_hero_skill_list"].push_back(
            {{"skill_id", "HS_ALL_EQUIP"}, {"skill_level", 0}, {"skill_require_count", 1}});
    });
    GX::pd->selectClassType = 1;
    // Cleared so that the id found in this place at the end can only have come from the unlock.
    // The first index is the class less one, the second the kind: basic 0, active 1, special 2.
    GX::pd->equippedHeroSkills[0][2] = "~";
    PopSkill& skill = Open();
    // After Open, which sets level 10. SetNoti works the badge out anew at each call, so it sees
    // the new level.
    GX::pd->heroData->Level = 45;
    EXPECT_TRUE(skill.SetNoti());
    screen.Click(std::string(kScreen) + "/KindTabs/Special");
    screen.Click(Cell(1));
    ASSERT_EQ(skill.selectedSkillDB->skill_id, "HS_ALL_EQUIP");
    EXPECT_TRUE(screen.Active(std::string(kScreen) + "/Condition/Open/Free"));
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/Condition/Goal"), "1/1");
    server.ClearReceived();
    screen.Click(std::string(kScreen) + "/Condition/Open");
    EXPECT_FALSE(screen.Active(std::string(kScreen) + "/OpenSkill"));
    Settle();
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    EXPECT_TRUE(GX::pd->IsActivatedSkill("HS_ALL_EQUIP"));
    EXPECT_EQ(GX::pd->equippedHeroSkills[0][2], "HS_ALL_EQUIP");
    // The badge goes out because this was the one skill lighting it; the basics were unlocked
    // beforehand for that reason.
    EXPECT_FALSE(skill.SetNoti());
}

// Every kind of open condition of the shipped skill table reads as a sentence with its target's
// name, on a hero of level 45 that has opened none of them.
TEST_F(SkillScreenTest, TheShippedOpenConditionsReadAsSentences) {
    GX::gd->SetHeroSkillDB(GX::gd->GetJsonData("HeroSkillDB.json"));
    // The tables the conditions name their targets from, and the difficulty names.
    GX::gd->SetZoneDB(GX::gd->GetJsonData("ZoneDB.json"));
    GX::gd->SetEquipDB(GX::gd->GetJsonData("EquipDB.json"));
    GX::gd->SetExtraDungeonData(GX::gd->GetJsonData("ExtraDungeonData.json"));
    GX::gd->SetConvertNameDB(GX::gd->GetJsonData("ConvertNameDB.json"));
    Unlock({"HS_N_BASIC"});
    GX::pd->selectClassType = 1;
    PopSkill& skill = Open();
    // A tap on a skill above the hero's level selects nothing, so the level is raised before the
    // cells are tapped.
    GX::pd->heroData->Level = 45;
    // The cell counts within the class and kind tabs named beside it, on the first page. The skill
    // id is asserted before the sentence, so a moved row shows up as a wrong skill rather than as
    // a wrong text.
    struct Case {
        const char* heroClass;
        const char* kind;
        int cell;
        const char* skillId;
        const char* condition;
    };
    for (const Case& c : {Case{"Ranger", "Active", 0, "HS_L_ACTIVE", "레벨 5 달성 시 개방"},
                          Case{"Warrior", "Special", 0, "HS_N_SPECIAL", "3장 초원 5 클리어 시 개방"},
                          Case{"Warrior", "Special", 1, "HS_ALL_EQUIP", "용사의 검 획득 시 개방"},
                          Case{"Warrior", "Buff", 0, "HS_N_BUFF", "황금 던전 쉬움 3회 클리어 시 개방"},
                          Case{"Warrior", "Buff", 1, "HS_ALL_TOWER", "도전의 탑 4층 클리어 시 개방"}}) {
        SCOPED_TRACE(c.skillId);
        screen.Click(std::string(kScreen) + "/ClassTabs/" + c.heroClass);
        screen.Click(std::string(kScreen) + "/KindTabs/" + c.kind);
        screen.Click(Cell(c.cell));
        ASSERT_NE(skill.selectedSkillDB, nullptr);
        ASSERT_EQ(skill.selectedSkillDB->skill_id, c.skillId);
        EXPECT_EQ(screen.Text(std::string(kScreen) + "/Condition/Label"), c.condition);
    }
}

// The shipped basic attacks are "open" with goal 0: a goal of nothing is met, so the account,
// which has unlocked only the knight's, is offered the ranger's free.
TEST_F(SkillScreenTest, TheShippedBasicAttackWithGoalZeroIsMetAndUnlocksFree) {
    GX::gd->SetHeroSkillDB(GX::gd->GetJsonData("HeroSkillDB.json"));
    // No Unlock here: the case rests on what the local account holds by itself, so that is checked
    // first.
    ASSERT_FALSE(GX::pd->IsActivatedSkill("HS_L_BASIC"));
    GX::pd->selectClassType = 2;
    PopSkill& skill = Open();
    EXPECT_TRUE(skill.SetNoti()) << "a free skill whose goal is met lights the badge";
    screen.Click(std::string(kScreen) + "/ClassTabs/Ranger");
    screen.Click(std::string(kScreen) + "/KindTabs/Basic");
    // The cell is looked up by id instead of fixed. It stays -1 if the skill is not on the page
    // shown, and the assertion then stops the case before a wrong cell is tapped.
    int cell = -1;
    for (std::size_t i = 0; i < skill.listSlotHeroSkills.size(); ++i)
        if (const HeroSkillDB* row = Slot(static_cast<int>(i)).heroSkillDB; row && row->skill_id == "HS_L_BASIC")
            cell = static_cast<int>(i);
    ASSERT_GE(cell, 0);
    screen.Click(Cell(cell));
    ASSERT_EQ(skill.selectedSkillDB->skill_id, "HS_L_BASIC");
    // Zero of zero counts as met, so the button offers the free unlock.
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/Condition/Goal"), "0/0");
    EXPECT_TRUE(screen.Active(std::string(kScreen) + "/Condition/Open/Free"));
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(std::string(kScreen) + "/Condition/Open"));
    Settle();
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    EXPECT_TRUE(GX::pd->IsActivatedSkill("HS_L_BASIC"));
    // Class 2 is stored at index 1, and the basic kind at index 0.
    EXPECT_EQ(GX::pd->equippedHeroSkills[1][0], "HS_L_BASIC");
}

TEST_F(SkillScreenTest, APurchaseIsPaidOnceOnADoubleYesAndShortGoodsSendNothing) {
    GX::gd->SetHeroSkillDB(GX::gd->GetJsonData("HeroSkillDB.json"));
    Unlock({"HS_N_BASIC"});
    // One short of the price of 10000. The goal is met, 10 of 5, so only the gold stands in the
    // way.
    SetGold(9999);
    GX::pd->selectClassType = 1;
    PopSkill& skill = Open();
    screen.Click(std::string(kScreen) + "/KindTabs/Active");
    ASSERT_EQ(skill.selectedSkillDB->skill_id, "HS_N_ACTIVE");
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/Condition/Goal"), "10/5");
    server.ClearReceived();
    screen.Click(std::string(kScreen) + "/Condition/Open");
    EXPECT_EQ(Toast(), "비용이 부족합니다.");
    EXPECT_FALSE(screen.Active(std::string(kScreen) + "/OpenSkill"));
    // Lets any request that was sent reach the server, so that the empty list below means
    // something.
    Settle();
    EXPECT_TRUE(Received("VHHeroSkill/BuyHeroSkill").empty());

    SetGold(10000); // exactly the price
    screen.Click(std::string(kScreen) + "/Condition/Open");
    ASSERT_TRUE(screen.Active(std::string(kScreen) + "/OpenSkill"));
    EXPECT_EQ(screen.Text(std::string(kScreen) + "/OpenSkill/Cost"), "10,000");
    screen.Click(std::string(kScreen) + "/OpenSkill/Yes");
    // The second tap comes before Settle, while the first purchase is still waiting for its reply.
    screen.Click(std::string(kScreen) + "/OpenSkill/Yes");
    Settle();
    ASSERT_EQ(Received("VHHeroSkill/BuyHeroSkill").size(), 1u);
    EXPECT_EQ(ServerGold(), 0);
    EXPECT_EQ(GX::pd->gold, 0);
    EXPECT_FALSE(screen.Active(std::string(kScreen) + "/OpenSkill"));
    EXPECT_TRUE(GX::pd->IsActivatedSkill("HS_N_ACTIVE"));
    EXPECT_EQ(GX::pd->equippedHeroSkills[0][1], "HS_N_ACTIVE");
}

TEST_F(SkillScreenTest, TheCloseStoresTheHeroListAndKeepsThePvpList) {
    AddRow(Row("B0", 0, "basic"));
    Unlock({"B0"});
    // Edited before Enter, so the client loads this list with the account and can be checked for
    // it at the end.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user_option"]["pvp_skill_list"] = "B0/~/~/~/~/~/~/~/~/~/~/~/~/~/~/";
    });
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    GX::pd->selectClassType = 2; // after the lobby start, which takes the class from the worn weapon
    Open();
    server.ClearReceived();
    screen.Click(std::string(kScreen) + "/Close");
    EXPECT_TRUE(screen.Active(kScreen)); // open until the reply
    Settle();
    const auto sent = Received("VHUserOption/SetUserSkill");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = testing_support::ParseJson(sent[0].json);
    // Fifteen places, three classes of five kinds. Opening equipped B0 for class 2, basic, which
    // is place (2 - 1) * 5 + 0 = 5, after five "~".
    EXPECT_EQ(body.value("hero_skill_list", ""), "~/~/~/~/~/B0/~/~/~/~/~/~/~/~/~/");
    // The default "x" tells a missing field from an empty one. The empty list is sent on purpose
    // here, and the server keeps the stored one for it, as the option record below shows.
    EXPECT_EQ(body.value("pvp_skill_list", "x"), "");
    const auto option = server.Account()["tbl_user_option"];
    EXPECT_EQ(option.value("hero_skill_list", ""), "~/~/~/~/~/B0/~/~/~/~/~/~/~/~/~/");
    EXPECT_EQ(option.value("pvp_skill_list", ""), "B0/~/~/~/~/~/~/~/~/~/~/~/~/~/~/");
    EXPECT_FALSE(screen.Active(kScreen));
    EXPECT_EQ(GX::pd->GetHeroPvpSkillList(), "B0/~/~/~/~/~/~/~/~/~/~/~/~/~/~/");
}

TEST_F(SkillScreenTest, TheServerRefusesAnUnpayableOrRepeatedUnlockAndChangesNothing) {
    Unlock({"HS_N_BASIC"});
    SetGold(9999);
    // Talks to the server directly, without the screen, which sends nothing when the gold is
    // short. The result is the reply's RCODE, where 0 is success and -99 stands for a reply
    // without one.
    const auto buy = [&](const std::string& id, const std::string& instant) {
        const auto reply = server.Handle("VHHeroSkill/BuyHeroSkill",
                                         server.Encipher(testing_support::DumpJson(nlohmann::ordered_json{
                                             {"version", "1.0.0"},
                                             {"session_id", server.Session()},
                                             {"skill_id", id},
                                             {"instant_flag", instant}})));
        return testing_support::ParseJson(*server.Decipher(reply.body)).value("RCODE", -99);
    };
    // The whole account is compared after the four refusals, so a partial change such as gold
    // taken without an unlock would show.
    const auto before = server.Account();
    EXPECT_NE(buy("HS_N_ACTIVE", "0"), 0);  // 10000 gold
    EXPECT_NE(buy("HS_N_ACTIVE", "1"), 0);  // no instant unlock
    EXPECT_NE(buy("HS_N_BASIC", "0"), 0);   // unlocked already
    EXPECT_NE(buy("HS_N_SPECIAL", "2"), 0); // not a flag
    EXPECT_EQ(server.Account(), before);
    // Comes last because it does change the account: the instant unlock takes 300 coins, 1000 -
    // 300 = 700.
    EXPECT_EQ(buy("HS_N_SPECIAL", "1"), 0); // 300 of the 1000 immortal coins
    EXPECT_EQ(server.Account()["tbl_user"].value("user_immortal_coin", 0), 700);
}

} // namespace
