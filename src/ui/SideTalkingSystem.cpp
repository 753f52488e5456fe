/*
 * Plays a conversation turn by turn on two side panels. Both SetDialogueBundles overloads run the
 * one-time Init and pass their turns to Start, which takes the talk lock and calls NextTurn.
 * NextTurn dresses the speaking panel, queues its lines in the typewriter and registers itself as
 * the completion callback, so the typewriter's end drives the next turn. Once the turns run out,
 * it runs the completion callback, hides the panels and releases the lock.
 */
#include "ui/SideTalkingSystem.h"

#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/HeroHead.h"

// Builds the lookup maps on first use, so later changes to portraits or to the bundle children
// aren't picked up. When a name or key occurs twice, the later entry wins.
void SideTalkingSystem::Init() {
    if (initialised_) return;
    initialised_ = true;
    Owner().SetActive(true);
    for (const DialoguePortrait& look : portraits)
        dialoguePortraits[look.name] = look;
    if (engine::GameObject* root = dialogueBundlesTr.Get())
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (const auto* bundles = root->Child(i)->GetComponent<DialogueBundlesObject>())
                dialogueDictionary[bundles->key] = bundles->dialogues;
}

void SideTalkingSystem::SetDialogueBundles(std::string_view key) {
    Init();
    const auto it = dialogueDictionary.find(key);
    // An unknown key returns before Start, leaving the lock and any conversation in progress
    // untouched.
    if (it == dialogueDictionary.end()) return;
    isSkipable = true;
    // Passes a copy, so the stored conversation can be played again.
    Start(it->second);
}

void SideTalkingSystem::SetDialogueBundles(std::vector<DialogueBundle> turns, float talkingTime, bool skippable) {
    Init();
    if (DialogueSystem* typewriter = dialogueSystem.Get()) typewriter->autoMoveNextTime = talkingTime;
    isSkipable = skippable;
    Start(std::move(turns));
}

void SideTalkingSystem::Start(std::vector<DialogueBundle> turns) {
    targetDialogueBundles = std::move(turns);
    // NextTurn increments first, so -1 makes turn 0 the first one.
    bundleIndex = -1;
    if (auto head = HeroHeadSpriteName()) heroHeadName = std::move(*head);
    // Must come before NextTurn: an empty list ends inside that call and releases the lock, which
    // would otherwise be left set.
    isTalkingLock = true;
    NextTurn();
}

void SideTalkingSystem::Dress(MiniDialogue& panel, const DialoguePortrait& look) {
    if (engine::Sprite* frame = panel.edge.Get()) frame->spriteName = look.edgeName;
    if (engine::Sprite* glow = panel.edgeLight.Get()) glow->color = look.edgeLightColor;
    panel.SetNameColor(look.nameColor);
    if (engine::Label* name = panel.labelName.Get()) name->effectColor = look.nameOutLineColor;
}

void SideTalkingSystem::NextTurn() {
    ++bundleIndex;
    if (bundleIndex >= static_cast<int>(targetDialogueBundles.size())) {
        // Moved out and cleared before the call, so it runs once and may set a new callback. The
        // panels are still up and the lock still held while it runs.
        if (auto done = std::move(onCompleteTalking)) {
            onCompleteTalking = nullptr;
            done();
        }
        for (MiniDialogue* panel : {leftDialogue.Get(), rightDialogue.Get()})
            if (panel) panel->Hide();
        isTalkingLock = false;
        return;
    }
    const DialogueBundle& turn = targetDialogueBundles[static_cast<std::size_t>(bundleIndex)];
    // Position 1 is the right panel; any other value means the left.
    MiniDialogue* speaking = turn.pos == 1 ? rightDialogue.Get() : leftDialogue.Get();
    MiniDialogue* other = turn.pos == 1 ? leftDialogue.Get() : rightDialogue.Get();
    if (speaking) {
        // Gives null for an index outside the panel's sprite list, so a turn with such an atlas
        // number leaves the face unchanged.
        auto portraitSprite = [speaking](std::size_t n) {
            return n < speaking->spr.size() ? speaking->spr[n].Get() : nullptr;
        };
        if (turn.useHeroName) {
            speaking->SetAtlas(0);
            if (engine::Sprite* face = portraitSprite(0)) face->spriteName = heroHeadName;
            if (engine::Label* name = speaking->labelName.Get()) name->text = GX::pd->heroName;
            Dress(*speaking, heroPortrait);
        } else {
            speaking->SetAtlas(turn.atlasNum);
            if (engine::Sprite* face = portraitSprite(static_cast<std::size_t>(turn.atlasNum)))
                face->spriteName = turn.spriteName;
            if (engine::Label* name = speaking->labelName.Get()) name->text = turn.name;
            // A portrait registered under the speaker's name takes precedence over the frame and
            // colours carried by the turn itself.
            const auto registered = dialoguePortraits.find(turn.name);
            if (registered != dialoguePortraits.end()) {
                Dress(*speaking, registered->second);
            } else {
                Dress(*speaking, DialoguePortrait{turn.name, turn.edgeName, turn.edgeLightColor, turn.nameColor,
                                                  turn.nameOutLineColor});
            }
        }
        speaking->Say(isSkipable);
    }
    DialogueSystem* typewriter = dialogueSystem.Get();
    if (typewriter) {
        // The first line goes in together with the panel's text label; the following lines are
        // added without one.
        for (std::size_t i = 0; i < turn.says.size(); ++i) {
            if (i == 0 && speaking)
                typewriter->Set(speaking->labelTxt.Get(), turn.says[i]);
            else
                typewriter->Set(turn.says[i]);
        }
    }
    // Just a panel still in the Say state is told to wait, so one that hasn't spoken isn't
    // affected.
    if (other && other->state == MiniDialogue::DialogueState::Say) other->Wait();
    if (typewriter && !typewriter->IsOn()) {
        typewriter->OnComplete([this] { NextTurn(); }, true);
        typewriter->StartType(isSkipable);
    }
}
