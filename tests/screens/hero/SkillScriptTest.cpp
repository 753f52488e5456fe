// The hero skills screen by taps against the local server on the new player's account: the
// ranger's basic attack, whose goal of 0 the new hero has met, is unlocked for free from its
// cell and becomes the ranger's basic skill; a page arrow takes the description of the skill it
// unmarks away. On the veteran's account the special skills' zone condition reads as a
// sentence on each class's cell, and the tower's blessing, above the veteran's level, answers a
// tap with its level toast.
#include "../ScriptFixture.h"
#include "data/tables/SkillTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "screens/hero/PopSkill.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

using SkillScriptTest = ScriptTest;

TEST_F(SkillScriptTest, TheRangersFreeBasicAttackIsUnlockedFromItsCell) {
    constexpr const char* kSkill = "MainScene/Popups/PopSkill";
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Skill
click MainScene/Popups/PopSkill/ClassTabs/Ranger
click MainScene/Popups/PopSkill/KindTabs/Basic
)");
    if (HasFatalFailure()) return;
    ASSERT_FALSE(GX::pd->IsActivatedSkill("HS_L_BASIC"));
    const PopSkill& skills = *engine.FindObject(kSkill)->GetComponent<PopSkill>();
    int cell = -1;
    for (std::size_t i = 0; i < skills.listSlotHeroSkills.size(); ++i)
        if (const SlotHeroSkill* slot = skills.listSlotHeroSkills[i].Get();
            slot && slot->heroSkillDB && slot->heroSkillDB->skill_id == "HS_L_BASIC")
            cell = static_cast<int>(i);
    ASSERT_GE(cell, 0) << "the ranger's basic kind lists its basic attack";
    server.ClearReceived();
    Play(std::string("click ") + kSkill + "/Cells/Cell" + std::to_string(cell) + "\n" + "text " + kSkill +
         "/Condition/Goal 0/0\n" + "shown " + kSkill + "/Condition/Open/Free\n" + "click " + kSkill +
         "/Condition/Open\nsettle\n");
    if (HasFatalFailure()) return;
    std::size_t bought = 0;
    for (const auto& r : server.Received())
        bought += r.path == "VHHeroSkill/BuyHeroSkill" ? 1 : 0;
    EXPECT_EQ(bought, 1u);
    EXPECT_TRUE(GX::pd->IsActivatedSkill("HS_L_BASIC"));
    EXPECT_EQ(GX::pd->equippedHeroSkills[1][0], "HS_L_BASIC") << "the ranger's basic skill";
    const auto account = server.Account();
    bool held = false;
    for (const auto& row : account["tbl_user_hero_skill_list"])
        held = held || row.dump().find("HS_L_BASIC") != std::string::npos;
    EXPECT_TRUE(held) << account["tbl_user_hero_skill_list"].dump();
}

TEST_F(SkillScriptTest, APageArrowTakesAwayTheDescriptionOfTheSkillItUnmarks) {
    // Opening the ranger's basic kind selects its first cell, a locked skill: its name,
    // description and unlock condition show. Paging hides the cell marker, and with it go the
    // skill's name, cool time, description and condition.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Skill
click MainScene/Popups/PopSkill/ClassTabs/Ranger
click MainScene/Popups/PopSkill/KindTabs/Basic
shown MainScene/Popups/PopSkill/Marker
shown MainScene/Popups/PopSkill/Condition
shown MainScene/Popups/PopSkill/Desc
)");
    if (HasFatalFailure()) return;
    const auto label = [this](const char* path) {
        return engine.FindObject(std::string("MainScene/Popups/PopSkill/") + path)->GetComponent<engine::Label>()->text;
    };
    EXPECT_NE(label("Name"), "");
    Play("click MainScene/Popups/PopSkill/PageDown\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopSkill/Marker"));
    EXPECT_EQ(label("Name"), "");
    EXPECT_EQ(label("CoolTime"), "");
    EXPECT_FALSE(Shown("MainScene/Popups/PopSkill/Desc"));
    EXPECT_FALSE(Shown("MainScene/Popups/PopSkill/Condition"));
    EXPECT_FALSE(Shown("MainScene/Popups/PopSkill/Instant"));
}

using VeteranSkillScriptTest = VeteranScriptTest;

// The zone condition of each class's special skill, on the screen the veteran opens. The tower
// condition ("도전의 탑 4층 클리어 시 개방") reads on no shipped account's screen: the skill asks
// for level 40, and the champion, the only account at that level, holds it unlocked; a lower
// hero's tap on its cell shows the level toast, read here. SkillScreenTest reads the sentence.
TEST_F(VeteranSkillScriptTest, TheSpecialSkillsZoneConditionReadsOnEachClassAndTheTowersLevelToast) {
    constexpr const char* kSkill = "MainScene/Popups/PopSkill/";
    PlayFromTheLobbyPastItsPopups("click MainScene/UI/Menu/Skill\nwait 1\n");
    if (HasFatalFailure()) return;
    for (const char* heroClass : {"Warrior", "Ranger", "Magician"}) {
        SCOPED_TRACE(heroClass);
        Play(std::string("click ") + kSkill + "ClassTabs/" + heroClass + "\nclick " + kSkill +
             "KindTabs/Special\nclick " + kSkill + "Cells/Cell0\nshown " + kSkill + "Condition\ntext " + kSkill +
             "Condition/Label 3장 초원 5 클리어 시 개방\ntext " + kSkill + "Condition/Goal 0/1\n");
        if (HasFatalFailure()) return;
    }
    Play(std::string("click ") + kSkill + "ClassTabs/Warrior\nclick " + kSkill + "KindTabs/Buff\nclick " + kSkill +
         "Cells/Cell1\ntext MainScene/UI/LineMsg/Text 레벨 40 이상 선택 가능\n");
}

} // namespace
