#pragma once
// A conversation between two side panels with portraits, names and coloured frames. It
// drives the typewriter for the lines and holds a process-wide talk lock while it runs,
// during which the client counts as busy.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/DialogueSystem.h"
#include "ui/MiniDialogue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class SideTalkingSystem : public engine::Component {
public:
    /// True while a side conversation holds input.
    static inline bool isTalkingLock = false;

    engine::Handle<MiniDialogue> leftDialogue, rightDialogue;
    engine::Handle<DialogueSystem> dialogueSystem;
    std::map<std::string, std::vector<DialogueBundle>, std::less<>> dialogueDictionary;
    std::map<std::string, DialoguePortrait, std::less<>> dialoguePortraits;
    DialoguePortrait heroPortrait;
    std::string heroHeadName;
    std::vector<DialoguePortrait> portraits;
    engine::Handle<engine::GameObject> dialogueBundlesTr; ///< its children carry the conversations
    std::vector<DialogueBundle> targetDialogueBundles;
    std::function<void()> onCompleteTalking; ///< run once at the end
    int bundleIndex = -1;
    bool isSkipable = true;

    /// Starts the conversation registered under `key`, touch-advanced; nothing for an unknown key.
    void SetDialogueBundles(std::string_view key);
    /// Starts the given turns, each finished line staying `talkingTime` seconds.
    void SetDialogueBundles(std::vector<DialogueBundle> turns, float talkingTime, bool skippable);
    /// The developer's entry, called by name: starts the hero's wake-up conversation.
    void TestWakeUpHero() { SetDialogueBundles("TUTORIAL_WAKE_UP_HERO"); }

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("TestWakeUpHero", &SideTalkingSystem::TestWakeUpHero);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("leftDialogue", &SideTalkingSystem::leftDialogue)
            .Add("rightDialogue", &SideTalkingSystem::rightDialogue)
            .Add("dialogueSystem", &SideTalkingSystem::dialogueSystem)
            .Add("heroPortrait", &SideTalkingSystem::heroPortrait)
            .Add("portraits", &SideTalkingSystem::portraits)
            .Add("dialogueBundlesTr", &SideTalkingSystem::dialogueBundlesTr);
    }

private:
    void Init();
    void Start(std::vector<DialogueBundle> turns);
    void NextTurn();
    static void Dress(MiniDialogue& panel, const DialoguePortrait& look);

    bool initialised_ = false;
};
