// The damage test scene as `vhclient --scene DamageTestScene` opens it: the client's start-up, the
// shipped template and the real tables, loaded by the scene's own table loader.

#if defined(VH_DEVELOPER_REQUESTS)
#include "app/AppRuntime.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "devtools/DamageTestScene.h"
#include "devtools/DummyUnit.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/PhoneServices.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "support/ClientHooks.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>

namespace {

// Runs the real client set-up on the test engine. The game data, saved data and phone services are
// process-wide, so they are reset before the client is installed and again afterwards; otherwise
// tables or equipment from one test would show up in the next.
class DamageSceneTest : public testing_support::EngineTest {
protected:
    DamageSceneTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        platform::PhoneServices::ResetCurrent();
        app::InstallClient(engine);
    }
    ~DamageSceneTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        platform::PhoneServices::ResetCurrent();
        testing_support::ResetClientHooks();
    }

    /// Opens the scene by name and lets its start-up run.
    DamageTestScene& Open() {
        // A function that returns a reference cannot use ASSERT, so a scene that fails to open
        // ends the test by the exception below.
        EXPECT_TRUE(engine.GetScenes().Load("DamageTestScene"));
        engine.Frames(3);
        auto* scene = engine.FindComponent<DamageTestScene>();
        if (!scene) throw std::runtime_error("no damage test scene");
        return *scene;
    }
    // Paths are relative to the scene's root object. A missing object throws instead of giving
    // null, so callers can use the result without a check.
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* root = engine.FindObject("DamageTestScene");
        engine::GameObject* object = root ? root->Find(path) : nullptr; // shown or not
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    // ASSERT leaves just this helper when the tap is refused; the test itself goes on and fails at
    // its later checks.
    void Tap(const std::string& path) { ASSERT_TRUE(At(path).GetComponent<engine::Button>()->Tap()) << path; }
    void Pick(const std::string& path) { At(path).GetComponent<engine::Toggle>()->Set(true); }
    /// The shown skill entry labelled `name`, or null.
    engine::GameObject* SkillEntry(const std::string& name) {
        // Hidden entries are passed over, so null means that the entry is either filtered out by
        // the current tab or not in the list. Each shown entry needs a Name child with a label, as
        // it is read without a check.
        engine::GameObject& list = At("LeftMenu/Skills/Scroll/Contents");
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            engine::GameObject* entry = list.Child(i);
            if (entry->ActiveInHierarchy() &&
                entry->FindChild("Name")->GetComponent<engine::Label>()->text == name)
                return entry;
        }
        return nullptr;
    }
    bool CellShown(int i) {
        // Reads the cell's own flag, so the answer does not depend on whether the panels above it
        // are shown.
        return At("UIManager/Dynamic_Low_Panel/Bottom/Skills/Skill" + std::to_string(i)).ActiveSelf();
    }
};

TEST_F(DamageSceneTest, OpensOnItsOwnWithTheTablesTheHeroOnTheStageAndItsSkillBar) {
    DamageTestScene& scene = Open();
    EXPECT_TRUE(GX::gd->isLoaded) << "the scene's own loader reads the tables: " << GX::gd->lastLoadError;
    EXPECT_TRUE(GX::gd->baseEquipTextures[0].has_value())
        << "the hero's base textures are loaded at creation";

    HeroUnit* hero = scene.cHero.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(scene.gm && scene.um);
    EXPECT_EQ(scene.gm->sceneType, GameType::E_SceneType::TEST);
    // The manager and the scene must point at the same hero, or changes made through the menus
    // would not reach the one that fights.
    EXPECT_EQ(scene.gm->cHero.Get(), hero);
    ASSERT_TRUE(hero->cSkillPack_normalAttack);
    EXPECT_EQ(hero->cSkillPack_normalAttack->Owner().Name(), "W_001");
    EXPECT_EQ(scene.um->skillMgr.cHero.Get(), hero) << "the start routine ends by setting up the skill bar";
    EXPECT_FALSE(CellShown(0)) << "no active skill yet";

    std::size_t costumes = 0;
    for (const auto& list : scene.allAvatars)
        costumes += list.size();
    EXPECT_GT(costumes, 0u) << "the costume lists come from the loaded costume table";
    EXPECT_FALSE(scene.allSkills.at(1).empty());

    // Each costume tab shows its own weapon pair's list and hides the others.
    Pick("LeftMenu/Tabs/Costumes");
    EXPECT_TRUE(At("LeftMenu/Costumes").ActiveSelf());
    const char* tabs[] = {"Near", "Long", "Wand", "All"};
    // The tab names stand in the order of the lists in allAvatars, so tab n must show the entries
    // of list n alone. Changing either order means changing the other.
    for (std::size_t tab = 0; tab < 4; ++tab) {
        Pick(std::string("LeftMenu/Costumes/Tabs/") + tabs[tab]);
        for (std::size_t list = 0; list < scene.allAvatars.size(); ++list)
            for (const auto& entry : scene.allAvatars[list])
                EXPECT_EQ(entry->ActiveSelf(), list == tab) << tabs[tab] << " tab, list " << list;
    }
}

TEST_F(DamageSceneTest, PickingASkillFromTheListsThroughTheTemplatesControlsChangesTheHeroAndItsSkillBar) {
    DamageTestScene& scene = Open();
    HeroUnit& hero = *scene.cHero;

    Tap("LeftMenu/Button");
    EXPECT_EQ(scene.currMenu, 1);
    Pick("LeftMenu/Tabs/Skills");
    EXPECT_TRUE(At("LeftMenu/Skills").ActiveSelf());
    EXPECT_FALSE(At("LeftMenu/HeroInputs").ActiveSelf());
    Pick("LeftMenu/Skills/Tabs/RangerSkills");
    EXPECT_EQ(SkillEntry("HS_N_ACTIVE"), nullptr) << "the ranger tab hides the warrior's skills";
    Pick("LeftMenu/Skills/Tabs/WarriorSkills");
    engine::GameObject* entry = SkillEntry("HS_N_ACTIVE");
    ASSERT_NE(entry, nullptr);

    // All cooldowns start at 5 so that the later check can see the new active skill clear its own
    // slot, number 0.
    hero.skill_cool_time.fill(5.0f);
    ASSERT_TRUE(entry->GetComponent<engine::Button>()->Tap());
    ASSERT_TRUE(hero.cSkillPack_active);
    EXPECT_EQ(hero.cSkillPack_active->Owner().Name(), "HS_N_ACTIVE");
    EXPECT_TRUE(CellShown(0)) << "the skill bar is set up again with the new active skill";
    EXPECT_EQ(hero.skill_cool_time[0], 0.0f);
    EXPECT_EQ(scene.currMenu, 0) << "an entry closes the menu";

    // A template that is not there hides its cell and leaves the loadout; a load shows it again.
    scene.SetHeroActive_Warrior("NO_SUCH_SKILL");
    EXPECT_FALSE(CellShown(0));
    EXPECT_EQ(hero.cSkillPack_active->Owner().Name(), "HS_N_ACTIVE");
    // Cell 3 belongs to the vehicle and follows the same rule as the active skill in cell 0.
    scene.SetHeroVehicle_All("NO_SUCH_VEHICLE");
    EXPECT_FALSE(CellShown(3));
    scene.SetHeroActive_Warrior("HS_N_ACTIVE");
    EXPECT_TRUE(CellShown(0));
    scene.SetHeroAttack1_Warrior("NO_SUCH_ATTACK");
    EXPECT_EQ(hero.cSkillPack_normalAttack->Owner().Name(), "W_001");
    EXPECT_TRUE(CellShown(0)) << "a missing normal attack hides nothing";
}

TEST_F(DamageSceneTest, TheHeroHitsTheDummyAndTheTotalCountsWhatItTook) {
    DamageTestScene& scene = Open();
    DummyUnit& dummy = *scene.woodDummy;
    // Read before the fight. The comparison below holds as long as the dummy has lost nothing up
    // to here, since the total counts from the scene's start.
    const std::int64_t full = dummy.statData.unitData->HealthPoint;

    At("LeftMenu/HeroInputs/Attack").GetComponent<engine::TextInput>()->value = "250";
    // Writing the value only changes the text in the box; submitting it is what sets the hero's
    // attack.
    At("LeftMenu/HeroInputs/Attack").GetComponent<engine::TextInput>()->Submit();
    EXPECT_EQ(scene.cHero->statData.unitData->AttackPoint, 250);

    Advance(10.0);
    ASSERT_GT(scene.totalDmg, 0) << "the hero fights the dummy on its own";
    // Two separate records must agree: the total added up from the hits and the health missing
    // from the dummy.
    EXPECT_EQ(scene.totalDmg, full - dummy.statData.unitData->HealthPoint);
    EXPECT_EQ(At("Total").GetComponent<engine::Label>()->text, std::to_string(scene.totalDmg));

    // The slider moves the dummy to the pointer's x, within the field's bounds.
    engine::Slider& slider = *At("DummySlider").GetComponent<engine::Slider>();
    // The tap puts the pointer at the left edge of the screen, and the frame lets the engine take
    // it in. Dragging the slider to its middle then still sends the dummy to the left bound,
    // because the pointer and not the slider's value gives the position.
    engine.GetInput().Tap({0.0f, 0.0f});
    engine.Frame();
    slider.DragTo(0.5f);
    EXPECT_FLOAT_EQ(dummy.GetTransform().Position().x, scene.minClampX);
}

} // namespace
#endif
