// Scripted talk: the typewriter's character steps, touch completion and advance, the
// automatic pause between lines, and a side conversation that dresses its panels and
// clears the talk lock at its end.

#include "ui/DialogueSystem.h"
#include "ui/MiniDialogue.h"
#include "ui/SideTalkingSystem.h"

#include "data/GameData.h"
#include "engine/Input.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

// Gives each test new game and player data, and one typewriter with a label. The two are not
// joined here: a test passes the label to Set, or hands the typewriter to a side conversation.
class DialogueTest : public testing_support::EngineTest {
protected:
    DialogueTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        auto& object = engine.CreateObject("Dialogue");
        typewriter = &object.AddComponent<DialogueSystem>();
        label = &object.AddChild("Text").AddComponent<engine::Label>();
    }
    // The talk lock is static and outlives the fixture's objects. A test may end while its
    // conversation still runs, as the wake-up test does, so the lock is released here or the next
    // test would start locked.
    ~DialogueTest() override {
        SideTalkingSystem::isTalkingLock = false;
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    // The tap is booked for the frame after the current one, so it has no effect until the test
    // advances the clock.
    void Touch() { engine.GetInput().Tap(engine.GetTime().FrameCount() + 1, {0, 0}); }
    // Builds a panel with two face sprites because both are used: the hero's face is read from
    // spr[0], and that of a bundle with atlasNum 1 from spr[1].
    MiniDialogue& Panel(const char* name) {
        auto& object = engine.CreateObject(name);
        auto& panel = object.AddComponent<MiniDialogue>();
        panel.labelName = &object.AddChild("Name").AddComponent<engine::Label>();
        panel.labelTxt = &object.AddChild("Text").AddComponent<engine::Label>();
        panel.spr.emplace_back(&object.AddChild("Face0").AddComponent<engine::Sprite>());
        panel.spr.emplace_back(&object.AddChild("Face1").AddComponent<engine::Sprite>());
        panel.sayPosX = -300;
        return panel;
    }
    DialogueSystem* typewriter = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(DialogueTest, TheTypewriterTypesACharacterPerDelayAndTouchCompletesThenAdvances) {
    int done = 0;
    // Twenty Hangul characters of three UTF-8 bytes each, 60 bytes in all. A length that does not
    // divide by three would mean a character was cut.
    typewriter->Set(label, "가나다라마바사아자차카타파하가나다라마바").Set("next");
    typewriter->OnComplete([&] { ++done; }, false).StartType(true);
    engine.AdvanceSeconds(0.5);
    const std::size_t typed = label->text.size() / 3; // three bytes a character
    EXPECT_GT(typed, 5u);
    EXPECT_LT(typed, 20u) << "a 20-character line takes over a second";
    EXPECT_EQ(label->text.size() % 3, 0u) << "whole characters only";
    Touch();
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(label->text, "가나다라마바사아자차카타파하가나다라마바") << "a touch completes the line";
    // The line is complete by now, so this touch moves on to "next". The 0.5 s after it lets those
    // four letters finish, so the third touch ends the talk instead of completing the line.
    Touch();
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(label->text, "next");
    Touch();
    engine.AdvanceSeconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(typewriter->IsOn());
}

TEST_F(DialogueTest, WithoutTouchAdvanceAFinishedLineStaysItsPause) {
    typewriter->autoMoveNextTime = 3.0f;
    typewriter->Set(label, "a").Set("b").StartType(false);
    // The waits add up to 2.7 s before the second check, short of the 3 s pause, and to 3.4 s
    // before the third, enough for typing one letter and the pause.
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(label->text, "a");
    Touch();
    engine.AdvanceSeconds(2.5);
    EXPECT_EQ(label->text, "a") << "touch does not advance";
    engine.AdvanceSeconds(0.7);
    EXPECT_EQ(label->text, "b");
}

TEST_F(DialogueTest, ASideConversationDressesItsPanelsAndClearsTheLockAtItsEnd) {
    GX::pd->heroName = "Aria";
    GX::pd->herokingdom = "zenoid";
    GX::pd->heroSex = "f";
    auto& talkObject = engine.CreateObject("Side");
    auto& talk = talkObject.AddComponent<SideTalkingSystem>();
    MiniDialogue& left = Panel("Left");
    MiniDialogue& right = Panel("Right");
    talk.leftDialogue = &left;
    talk.rightDialogue = &right;
    talk.dialogueSystem = typewriter;
    // The nameColor check below expects a blue of 0, which the yellow and the black have and the
    // white has not.
    talk.portraits.push_back(DialoguePortrait{"Sage", "line_01", engine::Color::White(), {1, 1, 0, 1},
                                              engine::Color::Black()});
    // The hero's bundle sets neither pos nor name: it lands on the left panel, and its name and
    // face come from the player data above, where zenoid and f give H_BASE_Z_F. The second
    // bundle's pos of 1 sends it to the right.
    DialogueBundle hero;
    hero.useHeroName = true;
    hero.says = {"hi"};
    DialogueBundle sage;
    sage.pos = 1;
    sage.name = "Sage";
    sage.atlasNum = 1;
    sage.spriteName = "sage_face";
    sage.says = {"yo"};
    bool ended = false;
    talk.onCompleteTalking = [&] { ended = true; };
    talk.SetDialogueBundles({hero, sage}, 1.0f, false);

    EXPECT_TRUE(SideTalkingSystem::isTalkingLock);
    EXPECT_EQ(left.labelName->text, "Aria");
    EXPECT_EQ(left.spr[0]->spriteName, "H_BASE_Z_F");
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Say);
    // No touch is needed: the first 1.3 s carries the talk from the hero's line to the second
    // speaker, and the next 1.3 s to its end.
    engine.AdvanceSeconds(1.3);
    EXPECT_EQ(right.labelName->text, "Sage");
    EXPECT_EQ(right.spr[1]->spriteName, "sage_face");
    EXPECT_FLOAT_EQ(right.nameColor.b, 0.0f) << "the registered look";
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Wait);
    engine.AdvanceSeconds(1.3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(SideTalkingSystem::isTalkingLock) << "the busy check no longer reports busy";
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Hide);
    EXPECT_FALSE(typewriter->IsOn());

    // The lock must stay free here, since no conversation starts that could release it at its end.
    talk.SetDialogueBundles("UNKNOWN");
    EXPECT_FALSE(SideTalkingSystem::isTalkingLock) << "an unknown key does nothing";
}

TEST_F(DialogueTest, TheDeveloperEntryStartsTheWakeUpConversationByName) {
    auto& talkObject = engine.CreateObject("Side");
    auto& talk = talkObject.AddComponent<SideTalkingSystem>();
    talk.leftDialogue = &Panel("Left");
    talk.rightDialogue = &Panel("Right");
    talk.dialogueSystem = typewriter;
    engine::GameObject& bundles = talkObject.AddChild("Bundles");
    auto& wakeUp = bundles.AddChild("WakeUp").AddComponent<DialogueBundlesObject>();
    wakeUp.key = "TUTORIAL_WAKE_UP_HERO";
    // A new bundles object already holds its first bundle, so the test fills that one in place and
    // later expects exactly one to be running.
    wakeUp.dialogues[0].says = {"wake up"};
    talk.dialogueBundlesTr = &bundles;
    EXPECT_EQ(talkObject.CallMethod("TestWakeUpHero"), 1);
    EXPECT_TRUE(SideTalkingSystem::isTalkingLock) << "the conversation runs";
    EXPECT_EQ(talk.targetDialogueBundles.size(), 1u);
}

} // namespace
