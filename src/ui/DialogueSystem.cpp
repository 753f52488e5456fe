/*
 * Types queued lines into a label one character per step and runs a callback when the queue is
 * used up. Set and the Basic methods choose text and label, StartType switches the component on
 * and loads the first line through Next, and OnUpdate then drives TypeStep by timer and Next by
 * touch or pause. isTyping holds until the current line is fully shown, isOn until SetActiveFalse
 * ends the talk.
 */
#include "ui/DialogueSystem.h"

#include "engine/Engine.h"
#include "engine/Input.h"

namespace {

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

/// Bytes of the UTF-8 character that starts at `i`.
std::size_t CharLength(const std::string& text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xEA >> 4 is 0xE, so 3 bytes. A stray continuation byte
    // counts as 1, so typing still moves forward.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end yields just the bytes left, so typeIndex cannot pass the
    // size.
    return i + n <= text.size() ? n : text.size() - i;
}

bool TouchBegan(engine::Engine& engine) {
    for (const engine::Touch& touch : engine.GetInput().Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

} // namespace

DialogueSystem& DialogueSystem::Set(engine::Label* label, std::string text) {
    targetLabel = label;
    return Set(std::move(text));
}

DialogueSystem& DialogueSystem::Set(std::string text) {
    if (!text.empty()) dialogueQueue.push_back(std::move(text)); // every queued line holds a character
    return *this;
}

DialogueSystem& DialogueSystem::Dim(float alpha) {
    if (engine::Sprite* sprite = dim.Get()) {
        sprite->Owner().SetActive(true);
        sprite->SetAlpha(alpha);
    }
    return *this;
}

DialogueSystem& DialogueSystem::BasicLeftName(const std::string& name) {
    if (engine::Label* label = nameLabel_left.Get()) label->text = name;
    Show(arrowObject.Get(), true);
    Show(dialogue_bottom.Get(), true);
    return *this;
}

DialogueSystem& DialogueSystem::BasicRightName(const std::string& name) {
    if (engine::Label* label = nameLabel_right.Get()) label->text = name;
    Show(arrowObject.Get(), true);
    Show(dialogue_bottom.Get(), true);
    return *this;
}

DialogueSystem& DialogueSystem::BasicLeftLabel() {
    targetLabel = dialogLabel_left;
    Show(arrowObject.Get(), true);
    Show(dialogue_bottom.Get(), true);
    return *this;
}

DialogueSystem& DialogueSystem::BasicCenterLabel() {
    targetLabel = dialogLabel_center;
    if (engine::Label* label = dialogLabel_center.Get()) label->Owner().SetActive(true);
    return *this;
}

DialogueSystem& DialogueSystem::OnComplete(std::function<void()> callback, bool keep) {
    OnDialogueComplete = std::move(callback);
    loopCallBack = keep;
    return *this;
}

DialogueSystem& DialogueSystem::OnCompleteChain(std::function<void()> callback) {
    if (!OnDialogueComplete) {
        OnDialogueComplete = std::move(callback);
    } else {
        // The earlier callback moves into the new one and runs first; a further call wraps both,
        // so callbacks run in the order they were added. loopCallBack stays as it was.
        OnDialogueComplete = [first = std::move(OnDialogueComplete), then = std::move(callback)] {
            first();
            if (then) then();
        };
    }
    return *this;
}

DialogueSystem& DialogueSystem::Skipable(bool on) {
    isTouchSkipable = on;
    return *this;
}

void DialogueSystem::StartType(bool touchSkipable) {
    if (dialogueQueue.empty()) return;
    Owner().SetActive(true);
    isOn = true;
    if (engine::Label* label = targetLabel.Get()) label->text.clear();
    // Replaces whatever an earlier Skipable call set.
    isTouchSkipable = touchSkipable;
    Next();
}

void DialogueSystem::SetActiveFalse() {
    isOn = false;
    isTyping = false;
    loopCallBack = false;
    Show(arrowObject.Get(), false);
    if (engine::Sprite* sprite = dim.Get()) sprite->Owner().SetActive(false);
    Show(dialogue_bottom.Get(), false);
    if (engine::Label* label = dialogLabel_center.Get()) label->Owner().SetActive(false);
    // Dropped without being called: closing the talk from outside does not count as completing it.
    OnDialogueComplete = nullptr;
    Owner().SetActive(false);
}

void DialogueSystem::Next() {
    if (dialogueQueue.empty()) {
        if (OnDialogueComplete) {
            // The callback may enqueue more lines (and may replace itself).
            std::function<void()> callback = OnDialogueComplete;
            // Cleared before the call, so a callback registered from inside it survives. With
            // loopCallBack the same one stays for the next time the queue runs out.
            if (!loopCallBack) OnDialogueComplete = nullptr;
            callback();
        }
        // Lines queued by the callback continue the talk at once. With none, isOn is tested
        // because the callback may have closed the talk already.
        if (dialogueQueue.empty()) {
            if (isOn) SetActiveFalse();
            return;
        }
    }
    targetText = std::move(dialogueQueue.front());
    dialogueQueue.pop_front();
    typeIndex = 0;
    sb.clear();
    currWaitTime = currTypeTime = 0.0f;
    isSkip = false;
    isTyping = true;
}

void DialogueSystem::TypeStep() {
    if (isSkip) {
        sb = targetText;
        typeIndex = targetText.size();
    } else {
        const std::size_t n = CharLength(targetText, typeIndex);
        sb.append(targetText, typeIndex, n);
        typeIndex += n;
    }
    if (engine::Label* label = targetLabel.Get()) label->text = sb;
    if (typeIndex >= targetText.size()) isTyping = false;
}

void DialogueSystem::OnUpdate() {
    if (!isOn) return;
    const float dt = GetEngine().GetTime().DeltaTime();
    if (isTouchSkipable) {
        if (TouchBegan(GetEngine())) {
            // A touch during typing makes the rest of the line appear at the next TypeStep; a
            // touch on a finished line moves on.
            if (isTyping)
                isSkip = true;
            else
                Next();
        }
    } else if (!isTyping) {
        currWaitTime += dt;
        if (currWaitTime > autoMoveNextTime) Next();
    }
    // Tested afresh, since Next may just have loaded a line or closed the talk.
    if (!isTyping) return;
    currTypeTime += dt;
    if (currTypeTime <= typeDelay) return;
    // Set to zero with no remainder carried over, so a frame types one character at most. With a
    // delay of 0.05 s and frames of 0.02 s, a step comes every third frame, at 0.06 s.
    currTypeTime = 0.0f;
    TypeStep();
}
