// The developer tools: the damage test and its dummy, the DPS overlay, the companion skill
// tester, the plugin test screens and the overlays, on the virtual clock.

#if defined(VH_DEVELOPER_REQUESTS)
#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/VHRewardedVideo.h"
#include "battle/VehicleUnit.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "devtools/DPSTool.h"
#include "devtools/DamageTestLists.h"
#include "devtools/DamageTestScene.h"
#include "devtools/DevGui.h"
#include "devtools/DevNames.h"
#include "devtools/DevOverlays.h"
#include "devtools/DevtoolsInstall.h"
#include "devtools/DummyUnit.h"
#include "devtools/FriendSkillTeseter.h"
#include "devtools/VHTestPlugins.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "platform/Files.h"
#include "platform/PhoneServices.h"
#include "skills/FriendTimerSKill.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/LineMsg.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Health and maximum are equal, so a unit given these stats starts at full health; the other stats
// keep their defaults.
std::shared_ptr<UnitData> Stats(std::int64_t hp) {
    auto data = std::make_shared<UnitData>();
    data->HealthPoint = hp;
    data->MaxHealthPoint = hp;
    return data;
}

// Common ground for the tool tests. It clears the process-wide game data, saved data and phone
// services on both sides of each test, so a test may change them freely. It does not install the
// client, so tests build the objects they need by hand and no tables are loaded.
class ToolsTest : public testing_support::EngineTest {
protected:
    ToolsTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        platform::PhoneServices::ResetCurrent();
        // Template components are found by their type name, so the tools' own types have to be
        // known before a template using them is opened.
        devtools::RegisterDevtoolsTemplateTypes();
    }
    ~ToolsTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        platform::PhoneServices::ResetCurrent();
    }
    engine::TextInput& Input(const char* name, const char* text = "") {
        auto& input = engine.CreateObject(name).AddComponent<engine::TextInput>();
        input.value = text;
        return input;
    }
    // The frame is part of the press: components look at the keys while a frame runs, so a check
    // made before it would see no effect.
    void Press(engine::Key key) {
        engine.GetInput().PressKey(key);
        engine.Frame();
    }
    /// A unit of kind U under `parent`, given `hp` hit points before it is shown.
    template <class U>
    U& AddUnit(engine::GameObject& parent, const char* name, std::int64_t hp) {
        engine::GameObject& object = parent.AddChild(name);
        // Components start when their object becomes active. Holding the object inactive lets the
        // stats be set first, so the unit's start-up does not run without them.
        object.SetActive(false);
        U& unit = object.AddComponent<U>();
        unit.statData.unitData = Stats(hp);
        object.SetActive(true);
        return unit;
    }
};

// ---- damage test --------------------------------------------------------------------------

struct DamageScene {
    // Builds the scene with the dummy, total label and toast and without menus or lists. Tests add
    // the inputs and templates they need. The engine owns the objects; the pointers kept here are
    // valid as long as those objects exist.
    explicit DamageScene(engine::Engine& engine) {
        engine::GameObject& root = engine.CreateObject("DamageTestScene");
        engine::GameObject& dummyObject = root.AddChild("Dummy");
        dummy = &dummyObject.AddComponent<DummyUnit>();
        dummy->statData.unitData = Stats(1000);
        label = &root.AddChild("Total").AddComponent<engine::Label>();
        toast = &root.AddChild("Toast").AddComponent<LineMsg>();
        // The root stays inactive until the references are set, so the scene component starts with
        // its dummy, label and toast in place.
        root.SetActive(false);
        scene = &root.AddComponent<DamageTestScene>();
        scene->woodDummy = dummy;
        scene->dmgTxt = label;
        scene->lineMsg = toast;
        root.SetActive(true);
    }
    DummyUnit* dummy;
    engine::Label* label;
    LineMsg* toast;
    DamageTestScene* scene;
};

TEST_F(ToolsTest, DummyCountsDamageHealsUpToItsMaximumAndIgnoresHitsOnceDead) {
    DamageScene s(engine);
    // Lets the scene start and hook itself to the dummy before the test adds a callback of its
    // own.
    engine.Frames(2);
    std::vector<std::int64_t> seen;
    s.dummy->onHitCallBack.emplace_back([&seen](std::int64_t change) { seen.push_back(change); });

    // Negative changes are damage and positive ones healing, and the label shows the net damage:
    // 250 after this hit, then 250 - 40 = 210 after the heal, with 1000 - 250 + 40 = 790 health
    // left.
    s.dummy->SetHealthPoint(-250);
    EXPECT_EQ(s.label->text, "250");
    s.dummy->SetHealthPoint(40);
    EXPECT_EQ(s.label->text, "210");
    EXPECT_EQ(s.dummy->statData.HealthPoint(), 790);

    s.dummy->SetHealthPoint(5000); // past the maximum
    // 790 + 5000 would pass the maximum, so health stops at 1000, though the callback is still
    // told 5000.
    EXPECT_EQ(s.dummy->statData.HealthPoint(), 1000);
    EXPECT_EQ(seen.back(), 5000) << "the callback gets the full change";

    s.dummy->SetHealthPoint(-1000);
    EXPECT_TRUE(s.dummy->isDead);
    EXPECT_EQ(s.dummy->statData.HealthPoint(), 0);
    const std::string total = s.label->text;
    // A dead dummy must ignore the hit completely, so both the label and the number of callbacks
    // are compared with their state at death.
    const std::size_t calls = seen.size();
    s.dummy->SetHealthPoint(-300);
    EXPECT_EQ(s.label->text, total);
    EXPECT_EQ(seen.size(), calls);
    EXPECT_EQ(s.dummy->unitType2, E_UnitType2::FIXED_UNIT);
    // The second click undoes the first, so the type ends where it began.
    s.scene->OnClickDummySuper();
    s.scene->OnClickDummySuper();
    EXPECT_EQ(s.dummy->unitType2, E_UnitType2::FIXED_UNIT);
}

TEST_F(ToolsTest, StatInputsTakeOnlyWhatTheirKindParses) {
    DamageScene s(engine);
    s.scene->r_attInput = &Input("r_att");
    s.scene->r_atkSpdInput = &Input("r_spd");
    engine.Frames(2);
    // A start value other than 12 makes sure that the final check sees the accepted text and not a
    // default.
    s.dummy->statData.AttackPoint(7);
    // Attack takes whole numbers only: 2.5 is refused here but accepted for attack speed below.
    // Empty text is refused too, not read as zero.
    struct Case {
        const char* text;
        bool taken;
    } attack[] = {{"abc", false}, {"2.5", false}, {"", false}, {"12", true}};
    for (const Case& c : attack) {
        s.scene->r_attInput->value = c.text;
        // The count is compared with its value before the call, so a refused text must raise
        // exactly one toast and an accepted one none.
        const int toasts = s.toast->shownCount;
        s.scene->R_SetAtt();
        EXPECT_EQ(s.toast->shownCount, toasts + (c.taken ? 0 : 1)) << c.text;
        if (!c.taken) {
            EXPECT_EQ(s.toast->lastMsg, DamageTestScene::kBadValue);
        }
    }
    EXPECT_EQ(s.dummy->statData.AttackPoint(), 12);
    s.scene->r_atkSpdInput->value = "2.5";
    s.scene->R_SetAttSpd();
    EXPECT_FLOAT_EQ(s.dummy->statData.AttackSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(s.toast->lastSeconds, 1.0f);
}

TEST_F(ToolsTest, PointerMovesTheDummyWithinItsBoundsOnceTheTablesAreLoaded) {
    DamageScene s(engine);
    engine.Frames(2);
    s.scene->SliderWoodDummyTarget({50.0f, 0.0f});
    EXPECT_FLOAT_EQ(s.dummy->GetTransform().Position().x, 0.0f) << "tables not loaded: no move";
    // Setting the flag is enough for the scene; no table is read. The frame after it gives the
    // scene a chance to notice.
    GX::gd->isLoaded = true;
    engine.Frame();
    // The field reaches from -2.4 to 3: 50 is cut to 3, -50 to -2.4, and 1 lies inside and is
    // kept.
    for (auto [x, expected] : {std::pair{50.0f, 3.0f}, {-50.0f, -2.4f}, {1.0f, 1.0f}}) {
        s.scene->SliderWoodDummyTarget({x, 0.0f});
        EXPECT_FLOAT_EQ(s.dummy->GetTransform().Position().x, expected) << x;
    }
}

TEST_F(ToolsTest, MenusOpenOneAtATime) {
    DamageScene s(engine);
    engine.Frames(2);
    // currMenu is 0 for none, 1 for left and 2 for right. A second click on the same button closes
    // its menu, and opening the other side replaces the one that is open.
    s.scene->OnClickLeftBtn();
    EXPECT_EQ(s.scene->currMenu, 1);
    s.scene->OnClickLeftBtn();
    EXPECT_EQ(s.scene->currMenu, 0);
    s.scene->OnClickLeftBtn();
    s.scene->OnClickRightBtn();
    EXPECT_EQ(s.scene->currMenu, 2);
    Press(engine::Key::Escape);
    EXPECT_EQ(s.scene->currMenu, 0);
}

TEST_F(ToolsTest, SkillListsComeFromTheFoldersAndFollowTheToggles) {
    testing_support::TempDir dir;
    // The folders are empty, so the lists can come from folder names alone. The first two levels
    // decide which lists a skill joins.
    for (const char* folder : {"Warrior/Attack/W_001", "Warrior/Active/WA_1", "Warrior/Buff/WB_1",
                               "Ranger/Attack/R_001", "Vehicle/V_1"})
        std::filesystem::create_directories(dir.Path() / "Prefabs/S3/Skill" / folder);
    // Must come before InitAllSkill, which looks for the skill folders under this root.
    engine.GetResources().SetRoot(dir.Path());

    DamageScene s(engine);
    engine::GameObject& templ = engine.CreateObject("SkillSlot");
    templ.AddComponent<DTSkillSlot>();
    templ.AddComponent<engine::Button>();
    templ.SetActive(false);
    s.scene->skillSlotTemplate = &templ;
    s.scene->viewContents_skills = &engine.CreateObject("Contents");
    // One toggle for each list, with matching positions, because toggle n decides whether the
    // entries of list n are shown.
    for (int i = 0; i < DamageTestScene::kSkillLists; ++i)
        s.scene->skill_toggleGroups.emplace_back(&engine.CreateObject("T" + std::to_string(i)).AddComponent<engine::Toggle>());
    s.scene->InitAllSkill();
    // List 1 takes all five folders, whereas list 3 takes the warrior's skills without the normal
    // attacks, which leaves WA_1 and WB_1.
    ASSERT_EQ(s.scene->allSkills[1].size(), 5u);
    EXPECT_EQ(s.scene->allSkills[3].size(), 2u);

    // Counts over list 1 whichever toggle is on, since that list holds every entry and so also
    // shows what the other toggles hide.
    auto shown = [&] {
        std::size_t n = 0;
        for (auto& entry : s.scene->allSkills[1]) n += entry->ActiveSelf() ? 1 : 0;
        return n;
    };
    s.scene->skill_toggleGroups[1]->value = true;
    s.scene->OpenSKillToggle(s.scene->skill_toggleGroups[1].Get());
    EXPECT_EQ(shown(), 5u);
    // The values are written directly and the handler is called by hand, so the old toggle has to
    // be cleared here before the new one is set.
    s.scene->skill_toggleGroups[1]->value = false;
    s.scene->skill_toggleGroups[3]->value = true;
    s.scene->OpenSKillToggle(s.scene->skill_toggleGroups[3].Get());
    EXPECT_EQ(shown(), 2u) << "only the warrior active, special and buff entries";
}

TEST_F(ToolsTest, CostumeListsSortUsedCostumesByPairType) {
    struct Row {
        const char* id;
        int itemType, used, pair;
    } rows[] = {{"A1", 0, 1, 5}, {"A2", 0, 1, 3}, {"A3", 0, 1, 2}, {"A4", 0, 1, 9}, {"A5", 1, 1, 5}, {"A6", 0, 0, 5}};
    // The rows go straight into the table, without a load. A5 has another item type and A6 is not
    // in use, so both must be left out; the other four have different pair types and fill one list
    // each.
    for (const Row& r : rows) {
        AvatarDB row;
        row.avatar_id = r.id;
        row.res_id = std::string("res_") + r.id;
        row.item_type = r.itemType;
        row.used_flag = r.used;
        row.pair_type = r.pair;
        row.avatar_rank = 4;
        GX::gd->dicAvatarDB.TryAdd(r.id, row);
    }
    DamageScene s(engine);
    engine::GameObject& templ = engine.CreateObject("AvatarSlot");
    auto& item = templ.AddComponent<DTEquipItem>();
    // The label and the sprite are children of the template, so each entry made from it gets a
    // pair of its own to write to.
    item.lb_name = &templ.AddChild("Name").AddComponent<engine::Label>();
    item.spr_grade = &templ.AddChild("Grade").AddComponent<engine::Sprite>();
    s.scene->avatarSlotTemplate = &templ;
    s.scene->viewContents_avatar = &engine.CreateObject("Avatars");
    s.scene->InitAllAvatars();
    ASSERT_EQ(s.scene->allAvatars.size(), 4u);
    std::vector<std::size_t> sizes;
    for (auto& list : s.scene->allAvatars) sizes.push_back(list.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1, 1, 1}));
    // A1 has pair type 5, which belongs to list 3. The entry shows the res_id and not the avatar
    // id, and rank 4 picks the sprite GRADE_4.
    auto* first = s.scene->allAvatars[3][0]->GetComponent<DTEquipItem>();
    EXPECT_EQ(first->lb_name->text, "res_A1");
    EXPECT_EQ(first->spr_grade->spriteName, "GRADE_4");
    // Entries start hidden; picking a costume tab is what shows them.
    EXPECT_FALSE(s.scene->allAvatars[3][0]->ActiveSelf());
}

TEST_F(ToolsTest, TypedVehicleNamesThatAreNoSafeNameLoadNothing) {
    EXPECT_TRUE(devtools::IsSafeName("V_01-a"));
    // The name becomes part of a path, so separators, dots, spaces and the empty name are refused,
    // while letters, digits, underscore and hyphen pass.
    for (const char* bad : {"../x", "a/b", "", "..", "a b"}) EXPECT_FALSE(devtools::IsSafeName(bad)) << bad;
    DamageScene s(engine);
    s.scene->vehicleInput = &Input("vehicle");
    engine.Frames(2);
    for (const char* typed : {"../x", "a/b"}) {
        s.scene->vehicleInput->value = typed;
        EXPECT_NO_THROW(s.scene->SetVehicle());
        EXPECT_TRUE(log.Contains("뭔가 잘못되었다.")) << typed;
    }
    // A refused name must not reach the saved equipment either, or it would be used again later.
    EXPECT_TRUE(GX::pd->VehicleEquipSlot.empty());
}

TEST_F(ToolsTest, AVehicleTemplateReplacesTheHeroAndKeepsItsStats) {
    RegisterFieldTemplateTypes(); // the vehicle's unit
    DamageScene s(engine);
    s.scene->vehicleInput = &Input("vehicle", "Wolf");
    engine::GameObject& layer = engine.CreateObject("Units");
    // The hero hangs under its own layer with an unusual health of 777, so that both the parent
    // and the stats can be recognised on the vehicle that replaces it.
    s.scene->cHero = &AddUnit<HeroUnit>(layer, "Hero", 777);
    engine.Frames(2);
    s.scene->SetVehicle();
    // The replaced hero has to be out of the layer before the children are counted, which takes
    // until this frame is over.
    engine.Frame();
    // Read again from the scene: the earlier hero is gone, and cHero now points to the unit made
    // from the vehicle's template.
    HeroUnit* rider = s.scene->cHero.Get();
    ASSERT_NE(rider, nullptr);
    EXPECT_NE(rider->Owner().GetComponent<VehicleUnit>(), nullptr) << "the vehicle's own template";
    EXPECT_EQ(rider->Owner().Parent(), &layer);
    EXPECT_EQ(rider->heroType, E_HeroType::VEHICLE);
    // The 777 comes from the hero that was replaced, so changing the mount carries the stats over.
    EXPECT_EQ(rider->statData.MaxHealthPoint(), 777);
    EXPECT_EQ(GX::pd->VehicleEquipSlot, "Wolf");
    EXPECT_EQ(layer.ChildCount(), 1u) << "the walking hero is gone";
}

// ---- DPS overlay ---------------------------------------------------------------------------

struct DpsScene {
    explicit DpsScene(engine::Engine& engine) {
        engine::GameObject& root = engine.CreateObject("Dps");
        // The target stands outside the overlay's root, so a test can destroy it and leave the
        // overlay running.
        target = &engine.CreateObject("Target").AddComponent<DummyUnit>();
        target->statData.unitData = Stats(10000);
        panel = &root.AddChild("Panel");
        timer = &root.AddChild("Timer").AddComponent<engine::Label>();
        total = &root.AddChild("Total").AddComponent<engine::Label>();
        rate = &root.AddChild("Rate").AddComponent<engine::Label>();
        // Inactive while it is wired, as in the damage scene, so the tool starts with its labels
        // and target set.
        root.SetActive(false);
        tool = &root.AddComponent<DPSTool>();
        tool->obj_dps = panel;
        tool->lb_timer = timer;
        tool->lb_totalDmg = total;
        tool->lb_dps = rate;
        tool->target_unit = target;
        root.SetActive(true);
    }
    DummyUnit* target;
    engine::GameObject* panel;
    engine::Label *timer, *total, *rate;
    DPSTool* tool;
};

TEST_F(ToolsTest, DpsFormatsItsStopwatchAndTotals) {
    // 3725.5 seconds are 3600 + 120 + 5.5, that is 1 hour, 2 minutes and 5 seconds; the fraction
    // is cut off.
    EXPECT_EQ(DPSTool::FormatTimer(3725.5f), "01 : 02 : 05");
    EXPECT_EQ(DPSTool::FormatTimer(0.0f), "00 : 00 : 00");
    EXPECT_EQ(DPSTool::FormatThousands(2500), "2,500");
    // The minus sign is not counted as a digit when the commas are placed, so a full leading group
    // would not get a comma after the sign.
    EXPECT_EQ(DPSTool::FormatThousands(-1234567), "-1,234,567");
    EXPECT_EQ(DPSTool::FormatThousands(999), "999");
}

TEST_F(ToolsTest, DpsRefreshesEverySecondOfGameTime) {
    DpsScene s(engine);
    engine.Frame();
    EXPECT_FALSE(s.panel->ActiveSelf());
    // Starts the measurement at the target's full health of 10000, from which the total is worked
    // out.
    s.tool->OnClickTimer();
    engine.AdvanceSeconds(4.5);
    // The health is set directly, without a hit, so the total must come from the difference 10000
    // - 7500 = 2500. Four refreshes have passed by now; the fifth one picks the change up.
    s.target->statData.HealthPoint(7500);
    engine.AdvanceSeconds(0.6); // the fifth refresh
    EXPECT_EQ(s.total->text, "누적 데미지 : 2,500");
    // 2500 damage over about 5 seconds is 500 a second. The tolerance is there because the clock
    // moves in whole frames and need not stand at exactly 5.
    EXPECT_NEAR(std::stod(s.rate->text), 500.0, 1.0) << s.rate->text;
    // With the time fixed by hand the rate is exact, 2500 / 5, and can be compared as text with
    // its three decimals.
    s.tool->currTime = 5.0f;
    s.tool->Refresh();
    EXPECT_EQ(s.rate->text, "500.000");
    EXPECT_EQ(s.timer->text, "00 : 00 : 05");

    engine.GetTime().SetTimeScale(2.0f);
    int refreshes = 0;
    s.timer->text.clear();
    const double end = engine.GetTime().UnscaledNow() + 1.0;
    // The loop is bounded by the unscaled clock. One real second at scale 2 is two seconds of game
    // time, hence two refreshes.
    while (engine.GetTime().UnscaledNow() < end) {
        engine.Frame();
        if (!s.timer->text.empty()) ++refreshes; // a refresh writes the label
        // Cleared after each frame, so that text found in the next one must have been written by a
        // refresh in that frame.
        s.timer->text.clear();
    }
    EXPECT_EQ(refreshes, 2) << "two refreshes per real second at time scale 2";

    // Once the target is gone the overlay must keep its last figures and must not reach for the
    // destroyed unit.
    engine.Destroy(&s.target->Owner());
    engine.Frame();
    const std::string last = s.total->text;
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(s.total->text, last);
}

TEST_F(ToolsTest, DpsRefreshAtTimeZeroShowsNoRate) {
    DpsScene s(engine);
    engine.Frame();
    s.tool->OnClickTimer();
    // The time is forced to zero to reach the division: no damage over no time would print nan,
    // and some damage over no time inf.
    s.tool->currTime = 0.0f;
    s.tool->isStarted = true;
    engine.AdvanceSeconds(1.0);
    s.tool->currTime = 0.0f;
    s.tool->OnClickTimer();
    engine.AdvanceSeconds(1.05);
    EXPECT_NE(s.rate->text, "nan");
    EXPECT_NE(s.rate->text, "inf");
}

// ---- companion skill tester ----------------------------------------------------------------

struct CountingSkill : FriendTimerSKill {
    // Keeps a pointer to the test's list and does not own it, so the skill must not be fired after
    // that list is gone.
    CountingSkill(std::vector<int>* fired, int id) : fired_(fired), id_(id) {}
    // Writes down its id instead of doing anything to the unit, which makes the order of firing
    // visible.
    void Active(BaseUnit*) override { fired_->push_back(id_); }
    std::vector<int>* fired_;
    int id_;
};

TEST_F(ToolsTest, TesterFiresTimerSkillsInTurnAndChangesTheTimeScale) {
    engine::GameObject& point = engine.CreateObject("Point");
    FriendUnit& unit = AddUnit<FriendUnit>(point, "Friend", 100);
    std::vector<int> fired;
    for (int i = 0; i < 3; ++i) unit.friendTimerSkillList.push_back(std::make_shared<CountingSkill>(&fired, i));
    auto& tester = engine.CreateObject("Tester").AddComponent<FriendSkillTeseter>();
    tester.point = &point;
    engine.Frame();

    for (int i = 0; i < 4; ++i) Press(engine::Key::F4); // the first finds the companion
    // Three skills and four presses: the index goes 0, 1, 2 and then wraps to 0. The press that
    // finds the companion already fires the first skill.
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(tester.indexMax, 3);
    EXPECT_TRUE(log.Contains("동료명 : "));

    // F3 adds one to the time scale, from 1 to 3 in two presses, and F2 takes one off.
    Press(engine::Key::F3);
    Press(engine::Key::F3);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 3.0f);
    Press(engine::Key::F2);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);
    // At zero another F2 must change nothing, as a negative scale would run the clock backwards.
    engine.GetTime().SetTimeScale(0.0f);
    Press(engine::Key::F2);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
}

TEST_F(ToolsTest, TesterWithoutCompanionOrTimerSkillsFiresNothing) {
    auto& tester = engine.CreateObject("Tester").AddComponent<FriendSkillTeseter>();
    tester.point = &engine.CreateObject("Point");
    engine.Frame();
    Press(engine::Key::F4);
    Press(engine::Key::F5);
    EXPECT_TRUE(log.Contains("동료를 찾지 못했습니다."));
    engine::GameObject& companion = tester.point->AddChild("Friend");
    // Added while inactive so that its stats are there when it starts. It gets no timer skills,
    // which is the second case of this test.
    companion.SetActive(false);
    companion.AddComponent<FriendUnit>().statData.unitData = Stats(1);
    companion.SetActive(true);
    // With F1 pressed the companion is known, so F4 now reports the lack of timer skills and no
    // longer the lack of a companion.
    Press(engine::Key::F1);
    Press(engine::Key::F4);
    EXPECT_TRUE(log.Contains("타이머 스킬이 없습니다."));
}

TEST_F(ToolsTest, F5GivesTheCompanionTheTestShot) {
    RegisterFieldTemplateTypes(); // the shot's kind
    // The template is put into the library from text, so the test needs no file. Its range of 4.5
    // is the value looked for on the companion at the end.
    engine::TemplateLibrary::Of(engine).Add(
        "Test/TestShot", testing_support::ParseJson(R"({"name": "TestShot", "components": [
            {"type": "AttackShot", "shotRange": 4.5}]})"));
    engine::GameObject& point = engine.CreateObject("Point");
    FriendUnit& unit = AddUnit<FriendUnit>(point, "Friend", 100);
    auto& tester = engine.CreateObject("Tester").AddComponent<FriendSkillTeseter>();
    tester.point = &point;
    engine.Frame();
    Press(engine::Key::F5);
    EXPECT_TRUE(unit.s3_shot_attack == nullptr) << "no test shot set: nothing changes";
    tester.testshot = engine::TemplateRef("Test/TestShot");
    Press(engine::Key::F5);
    // F5 changes three things together: the template reference, the shot object made from it and
    // the companion's range, which is taken over from the shot.
    EXPECT_EQ(unit.template_shot.Path(), "Test/TestShot");
    ASSERT_NE(unit.s3_shot_attack, nullptr);
    EXPECT_FLOAT_EQ(unit.shotRange, 4.5f);
}

// ---- plugin test screens --------------------------------------------------------------------

struct PluginScene {
    // Wires the switcher to its seven screens, each on its own child object, so that showing a
    // page can be read from the child's active flag. The engine owns the objects; leaving the
    // scope of this struct removes nothing.
    explicit PluginScene(engine::Engine& engine) {
        engine::GameObject& root = engine.CreateObject("Plugins");
        root.SetActive(false);
        manager = &root.AddComponent<VHTestPluginManager>();
        auto screen = [&root](const char* name) -> engine::GameObject& { return root.AddChild(name); };
        manager->pushService = &screen("PushService").AddComponent<VHTestPushService>();
        manager->gameServices = &screen("GameServices").AddComponent<VHTestGameServices>();
        manager->rewardedVideo = &screen("RewardedVideo").AddComponent<VHTestRewardedVideo>();
        manager->rewardedAd = &screen("RewardedAd").AddComponent<VHTestRewardedAd>();
        manager->attribution = &screen("Attribution").AddComponent<VHTestAttribution>();
        permission = &screen("Permission").AddComponent<VHTestPermission>();
        manager->permission = permission;
        push = &screen("PushMessage").AddComponent<VHTestPushMessage>();
        manager->pushMessage = push;
        // The switcher starts here with all screens known; its change to the game data is visible
        // straight after this, before any frame.
        root.SetActive(true);
    }
    int Shown() const {
        // Counts the screens whose own object is active. The switcher should keep this at 0 or 1.
        int n = 0;
        for (engine::Component* c : {static_cast<engine::Component*>(manager->pushService.Get()),
                                     static_cast<engine::Component*>(manager->gameServices.Get()),
                                     static_cast<engine::Component*>(manager->rewardedVideo.Get()),
                                     static_cast<engine::Component*>(manager->rewardedAd.Get()),
                                     static_cast<engine::Component*>(manager->attribution.Get()),
                                     static_cast<engine::Component*>(permission),
                                     static_cast<engine::Component*>(push)})
            n += c->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }
    /// A tap on the screen at the GUI pixel (x, y), counted from the top left, through the
    /// engine's input: the touch begins in the next frame and ends in the one after.
    static void Tap(engine::Engine& engine, float x, float y) {
        // The GUI counts y from the top and the input from the bottom, so the value is turned
        // over: 50 from the top becomes the screen height minus 50.
        engine.GetInput().Tap({x, static_cast<float>(engine::Screen::Height()) - y});
        engine.Frames(2);
    }
    /// The switcher's "next" button, `times` times.
    static void Next(engine::Engine& engine, int times = 1) {
        // The buttons stand at the right edge, so x is taken from the screen width. The pixel
        // positions must follow the switcher's layout: next lies at 150 and previous at 50.
        for (int i = 0; i < times; ++i) Tap(engine, static_cast<float>(engine::Screen::Width()) - 100.0f, 150.0f);
    }
    static void Prev(engine::Engine& engine) { Tap(engine, static_cast<float>(engine::Screen::Width()) - 100.0f, 50.0f); }
    VHTestPluginManager* manager;
    VHTestPermission* permission;
    VHTestPushMessage* push;
};

TEST_F(ToolsTest, SwitcherPagesWrapAndShowOneScreenOrNone) {
    // Both values differ from what the switcher sets, so the change and the later return to them
    // can be told apart.
    GX::gd->isLive = false;
    GX::gd->platformType = GameType::PlatformType::GOOGLE;
    {
        PluginScene s(engine);
        EXPECT_TRUE(GX::gd->isLive);
        EXPECT_EQ(GX::gd->platformType, GameType::PlatformType::ONESTORE);
        engine.Frame();
        // Pages run from 0 to 10 and wrap both ways: back from 0 leads to 10, and on from 10 leads
        // to 0.
        PluginScene::Prev(engine); // on page 0
        EXPECT_EQ(s.manager->status, 10);
        EXPECT_TRUE(s.push->Owner().ActiveSelf());
        PluginScene::Next(engine); // on page 10
        EXPECT_EQ(s.manager->status, 0);
        EXPECT_EQ(s.Shown(), 0);
        // Indexed by page number. Null stands for the pages without a screen object, 0, 3, 7 and
        // 8, where nothing may be shown.
        const engine::Component* screens[] = {nullptr, s.manager->pushService.Get(), s.manager->gameServices.Get(),
                                              nullptr, s.manager->rewardedVideo.Get(), s.manager->rewardedAd.Get(),
                                              s.manager->attribution.Get(), nullptr, nullptr, s.permission, s.push};
        for (int page = 1; page <= 10; ++page) {
            PluginScene::Next(engine);
            ASSERT_EQ(s.manager->status, page);
            const engine::Component* screen = screens[page];
            EXPECT_EQ(s.Shown(), screen ? 1 : 0) << page;
            if (screen) {
                EXPECT_TRUE(screen->Owner().ActiveSelf()) << page;
            }
        }
        // The screens belong to the engine, so the switcher has to be destroyed explicitly before
        // the saved values can come back.
        engine.Destroy(&s.manager->Owner());
        engine.Frame();
    }
    EXPECT_FALSE(GX::gd->isLive) << "the earlier values are back after the switcher";
    EXPECT_EQ(GX::gd->platformType, GameType::PlatformType::GOOGLE);
}

TEST_F(ToolsTest, PermissionRunRequestsWhatIsMissingAndReportsTheEnd) {
    auto& permissions = platform::PhoneServices::Current().permissions;
    {
        PluginScene s(engine);
        // With all three permissions granted the run must finish at once and ask for nothing.
        permissions.granted = {"GET_ACCOUNTS", "READ_PHONE_STATE", "READ_EXTERNAL_STORAGE"};
        engine.Frames(2);
        s.permission->RunTotal();
        EXPECT_TRUE(log.Contains("모두 승인"));
        EXPECT_TRUE(permissions.requested.empty());
    }
    permissions.granted = {"GET_ACCOUNTS"};
    // Only this permission gets a prepared answer, a refusal, to see whether the run carries on
    // after it.
    permissions.answers["READ_PHONE_STATE"] = {platform::PermissionService::Answer::Deny};
    auto* permission = &engine.CreateObject("P").AddComponent<VHTestPermission>();
    engine.Frames(2);
    permission->RunTotal();
    // Requests are answered by DeliverPending and not inside the call, so the run needs a few
    // rounds to get from one permission to the next.
    for (int i = 0; i < 4; ++i) {
        platform::PhoneServices::Current().DeliverPending();
        engine.Frame();
    }
    EXPECT_TRUE(log.Contains("OnDeny"));
    // The permission already granted is skipped, and the refusal of the first request does not
    // keep the second from being made.
    EXPECT_EQ(permissions.requested, (std::vector<std::string>{"READ_PHONE_STATE", "READ_EXTERNAL_STORAGE"}));
    EXPECT_TRUE(log.Contains("승인 거절 있음"));
}

TEST_F(ToolsTest, PushTokenIsKeptButNeitherShownNorLogged) {
    PluginScene s(engine);
    engine.Frame();
    // The page has to be shown first, since it is the shown screen that listens for the token.
    PluginScene::Prev(engine); // to the push page, 10
    ASSERT_TRUE(s.push->Owner().ActiveSelf());
    platform::PhoneServices::Current().push.DeliverToken("secret-token-123");
    EXPECT_EQ(s.push->sToken, "secret-token-123");
    // Draws the page once more with the token already stored; without this frame the last pass
    // would say nothing about what is shown afterwards.
    engine.Frame();
    EXPECT_TRUE(log.Contains("===== Received Registration Token: "));
    // The announcement is logged, but no line may contain the token itself. The loop below makes
    // the same check on the text drawn on screen.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-token-123"), std::string::npos);
    for (const auto& drawn : devtools::DevGui::Of(engine).LastPass())
        EXPECT_EQ(drawn.text.find("secret-token-123"), std::string::npos);
}

TEST_F(ToolsTest, PushScreenInTheEditorNeverSubscribes) {
    // The facts are changed before the screen exists, so it already sees the editor when it
    // decides whether to listen.
    engine::ApplicationFacts facts = engine.GetApplication().Facts();
    facts.isEditor = true;
    engine.GetApplication().SetFacts(facts);
    PluginScene s(engine);
    engine.Frame();
    PluginScene::Prev(engine);
    ASSERT_TRUE(s.push->Owner().ActiveSelf());
    platform::PhoneServices::Current().push.DeliverToken("t");
    // The page is shown and a token is delivered, so an empty value means that the screen did not
    // subscribe.
    EXPECT_TRUE(s.push->sToken.empty());
}

TEST_F(ToolsTest, PushScreenListensBesideTheClientAndLeavesItsCallbacksInPlace) {
    platform::PushService& push = platform::PhoneServices::Current().push;
    std::vector<std::string> client;
    // These stand for the client's own callbacks. A screen that assigned to the same members would
    // cut the client off, which the list at the end would show.
    push.onTokenReceived = [&client](const std::string& token) { client.push_back("token " + token); };
    push.onMessageReceived = [&client](const std::string& from) { client.push_back("message " + from); };
    {
        PluginScene s(engine);
        engine.Frame();
        PluginScene::Prev(engine);
        push.DeliverToken("t1");
        push.DeliverMessage("m1");
        EXPECT_EQ(s.push->sToken, "t1");
        EXPECT_TRUE(log.Contains("===== Received a new message from: m1"));
        // Must also end the screen's listening, because the next token and message arrive after it
        // is gone.
        engine.Destroy(&s.manager->Owner());
        engine.Frame();
    }
    push.DeliverToken("t2");
    push.DeliverMessage("m2");
    // The client gets all four deliveries once and in order, both with the screen open and after
    // it has closed.
    EXPECT_EQ(client, (std::vector<std::string>{"token t1", "message m1", "token t2", "message m2"}));
}

// ---- overlays ------------------------------------------------------------------------------

TEST_F(ToolsTest, FpsLabelFirstChangesOneScaledSecondAfterStart) {
    auto& label = engine.CreateObject("Label").AddComponent<engine::Label>();
    engine::GameObject& holder = engine.CreateObject("Fps");
    holder.SetActive(false);
    auto& fps = holder.AddComponent<FPS_Ui>();
    fps.label = &label;
    holder.SetActive(true);
    engine.AdvanceSeconds(0.9);
    EXPECT_TRUE(label.text.empty());
    // 0.9 + 0.2 passes the first second, so the label is written by now; before that it has to
    // stay empty. Just the start of the text is checked, as the figure may vary.
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(label.text.rfind("FPS:", 0), 0u);
}

TEST_F(ToolsTest, CapturesWithinTheWaitTimeWriteOneFile) {
    testing_support::TempDir dir;
    // Sends the user data folder into the temporary directory, so captures do not land in the real
    // one. The variable holds for the whole process and is therefore removed at the end.
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    auto& capture = engine.CreateObject("Capture").AddComponent<CaptureImage>();
    capture.captureFolder = "../outside"; // not one safe name: the default folder
    engine.Frame();
    // The counter runs on through the whole process, so the test compares with its value at this
    // point and not with zero.
    const int before = engine::Screen::CaptureCount();
    capture.Capture();
    engine.Frame();
    // Comes one frame after the first, well within the wait time, and must be dropped. The capture
    // made after a further 1.1 seconds counts again.
    capture.Capture();
    engine.Frame();
    EXPECT_EQ(engine::Screen::CaptureCount(), before + 1);
    // The folder must lie directly under the user data folder, which ../outside would have left.
    EXPECT_EQ(capture.CaptureFolder().parent_path(), platform::UserDataFolder());
    engine.AdvanceSeconds(1.1);
    capture.Capture();
    engine.Frame();
    EXPECT_EQ(engine::Screen::CaptureCount(), before + 2);
    unsetenv("XDG_DATA_HOME");
}

TEST_F(ToolsTest, RenamerNumbersChildrenAndFontSwapNeedsANewFont) {
    engine::GameObject& root = engine.CreateObject("Root");
    auto& renamer = root.AddComponent<MakeSequenceName>();
    root.AddChild("a");
    root.AddChild("b").AddComponent<engine::Label>().font = "old";
    renamer.Set();
    // Names follow the order of the children and start at 1, whatever the children were called
    // before.
    EXPECT_EQ(root.Child(0)->Name(), "1");
    EXPECT_EQ(root.Child(1)->Name(), "2");

    auto& swap = root.AddComponent<FontChange>();
    swap.parent = &root;
    swap.oldFont = "old";
    // No new font is set yet, so nothing may be replaced; otherwise the labels would end up with
    // an empty font name.
    swap.ReplaceFont();
    EXPECT_FALSE(log.Contains("Replaced"));
    swap.newFont = "new";
    swap.ReplaceFont();
    // One of the two children carries a label with the old font, so the count is 1.
    EXPECT_TRUE(log.Contains("Replaced 1 fonts"));
}

TEST_F(ToolsTest, TheRewardedVideoScreenShowsTheWrappersReadyFlagAndItsButtonShows) {
    PluginScene s(engine);
    GX::gd->isLive = true;
    auto& phone = platform::PhoneServices::Current();
    phone.androidApiLevel = 28;
    engine.Frame();
    // Four steps from page 0. The page's rows lie 100 pixels apart, so 50, 150 and 250 in the
    // lines below are the first button, the flag and the second button.
    PluginScene::Next(engine, 4); // the rewarded-video page: init, the ready flag, show, a row each
    auto& gui = devtools::DevGui::Of(engine);
    EXPECT_EQ(gui.TextAt(10, 150), "False") << "no advert yet";
    PluginScene::Tap(engine, 10, 50);
    EXPECT_TRUE(VHRewardedVideo::Instance().IsSupported()) << "set up by the first button";
    // The advert becomes available after the set-up, and the drawn flag must follow it without
    // another press.
    phone.videoAds.available = true;
    engine.Frames(2);
    EXPECT_EQ(gui.TextAt(10, 150), "True");
    PluginScene::Tap(engine, 10, 250);
    // The button reaches the phone's advert service, which notes each advert it plays.
    EXPECT_EQ(phone.videoAds.played.size(), 1u);
}

TEST_F(ToolsTest, TheMemoryLabelRefreshesAfterEachSecondAndTheSpriteKeysPlayTheirClips) {
    engine::GameObject& overlay = engine.CreateObject("Mem");
    auto& label = overlay.AddChild("Text").AddComponent<engine::Label>();
    auto& mem = overlay.AddComponent<ShowMem>();
    mem.txt_mem = &label;
    engine.Frame();
    EXPECT_EQ(label.text, "");
    // The first refresh comes after a full second and not at the start, which is why the label was
    // still empty above.
    engine.Frames(70); // past one second of frames
    EXPECT_EQ(label.text.rfind("Heap: ", 0), 0u) << label.text;
    EXPECT_NE(label.text.find("\nTotal: "), std::string::npos);

    engine::GameObject& sprite = engine.CreateObject("Sprite");
    sprite.SetActive(false);
    auto& frames = sprite.AddComponent<engine::FrameAnimator>();
    // Builds the smallest clip that can stay in play: it loops, so it is still running when the
    // checks look at it.
    auto clip = [](const char* name) {
        engine::AnimationClip made;
        made.name = name;
        made.length = 1;
        made.loop = true;
        return made;
    };
    for (const char* name : {"move", "idle", "hit"}) frames.clips.push_back(clip(name));
    auto& bones = sprite.AddChild("Bones").AddComponent<engine::BoneAnimator>();
    // The bones know only move_a, so the M key has to start differently named clips on the two
    // animators.
    bones.clips.push_back(clip("move_a"));
    auto& tool = sprite.AddComponent<Test_Sprite>();
    tool.smhero = &bones;
    sprite.SetActive(true);
    engine.Frame();
    Press(engine::Key::M);
    EXPECT_TRUE(frames.IsPlaying("move"));
    EXPECT_EQ(bones.CurrentClip(), "move_a");
    // H has a frame clip but no partner on the bones, so it must switch the sprite and let the
    // bone clip run on.
    Press(engine::Key::H);
    EXPECT_TRUE(frames.IsPlaying("hit"));
    EXPECT_EQ(bones.CurrentClip(), "move_a") << "the hit key leaves the bones as they are";
}

TEST_F(ToolsTest, ToolScenesAreRegisteredByNameAndOpenDirectly) {
    // Registration has to come first, as scenes are loaded by name and the name is unknown before
    // it.
    EXPECT_GE(devtools::RegisterToolScenes(engine), 1);
    ASSERT_TRUE(engine.GetScenes().Load("PluginTestScene"));
    engine.Frames(2);
    engine::GameObject* root = engine.FindObject("PluginTestScene");
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<VHTestPluginManager>();
    ASSERT_NE(manager, nullptr);
    // Nothing is wired by hand here, so the reference must come from the registered scene itself.
    // It opens on page 0, which shows no screen.
    EXPECT_TRUE(manager->pushMessage);
    EXPECT_EQ(manager->status, 0);
}

} // namespace
#endif
