#pragma once
// Scripted talk: the typewriter that types queued lines into a label one character at a
// time (advanced by touch or after a pause), and the conversation data placed in scenes.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// One turn of a conversation.
struct DialogueBundle {
    std::int32_t pos = 0; ///< 1: the right panel speaks, else the left one
    std::int32_t atlasNum = 0;
    std::string spriteName;
    std::string name; ///< the speaker, also the key of a registered portrait
    bool useHeroName = false;
    std::vector<std::string> says;
    std::string edgeName = "line_09";
    engine::Color edgeLightColor = engine::Color::White();
    engine::Color nameColor = engine::Color::White();
    engine::Color nameOutLineColor = engine::Color::Black();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("pos", &DialogueBundle::pos)
            .Add("atlasNum", &DialogueBundle::atlasNum)
            .Add("spriteName", &DialogueBundle::spriteName)
            .Add("name", &DialogueBundle::name)
            .Add("useHeroName", &DialogueBundle::useHeroName)
            .Add("says", &DialogueBundle::says)
            .Add("edgeName", &DialogueBundle::edgeName)
            .Add("edgeLightColor", &DialogueBundle::edgeLightColor)
            .Add("nameColor", &DialogueBundle::nameColor)
            .Add("nameOutLineColor", &DialogueBundle::nameOutLineColor);
    }
};

/// A registered speaker look.
struct DialoguePortrait {
    std::string name;
    std::string edgeName = "line_09";
    engine::Color edgeLightColor = engine::Color::White();
    engine::Color nameColor = engine::Color::White();
    engine::Color nameOutLineColor = engine::Color::Black();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("name", &DialoguePortrait::name)
            .Add("edgeName", &DialoguePortrait::edgeName)
            .Add("edgeLightColor", &DialoguePortrait::edgeLightColor)
            .Add("nameColor", &DialoguePortrait::nameColor)
            .Add("nameOutLineColor", &DialoguePortrait::nameOutLineColor);
    }
};

/// A scene object carrying one conversation under its key.
class DialogueBundlesObject : public engine::Component {
public:
    std::string key;
    std::vector<DialogueBundle> dialogues = std::vector<DialogueBundle>(1);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("key", &DialogueBundlesObject::key).Add("dialogues", &DialogueBundlesObject::dialogues);
    }
};

class DialogueSystem : public engine::Component {
public:
    std::string sb; ///< the typed part of the current line
    engine::Handle<engine::Sprite> dim;
    engine::Handle<engine::Label> nameLabel_left, nameLabel_right, dialogLabel_left, dialogLabel_center;
    engine::Handle<engine::GameObject> arrowObject, dialogue_bottom;
    engine::Handle<engine::Label> targetLabel;
    std::string targetText;
    std::function<void()> OnDialogueComplete;
    float typeDelay = 0.05f;       ///< seconds per character
    float autoMoveNextTime = 3.0f; ///< seconds a finished line stays without touch advance
    bool isTouchSkipable = true;
    bool isSkip = false, isTyping = false, isOn = false;
    std::deque<std::string> dialogueQueue;
    std::size_t typeIndex = 0; ///< byte offset of the next character
    float currWaitTime = 0.0f, currTypeTime = 0.0f;
    bool loopCallBack = false;

    DialogueSystem& Set(engine::Label* label, std::string text);
    DialogueSystem& Set(std::string text);
    DialogueSystem& Dim(float alpha);
    DialogueSystem& BasicLeftName(const std::string& name);
    DialogueSystem& BasicRightName(const std::string& name);
    DialogueSystem& BasicLeftLabel();
    DialogueSystem& BasicCenterLabel();
    DialogueSystem& OnComplete(std::function<void()> callback, bool keep);
    DialogueSystem& OnCompleteChain(std::function<void()> callback);
    DialogueSystem& Skipable(bool on);
    /// Starts typing the queue; nothing with an empty queue.
    void StartType(bool touchSkipable);
    [[nodiscard]] bool IsTyping() const { return isTyping; }
    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetActiveFalse();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("dim", &DialogueSystem::dim)
            .Add("nameLabel_left", &DialogueSystem::nameLabel_left)
            .Add("nameLabel_right", &DialogueSystem::nameLabel_right)
            .Add("dialogLabel_left", &DialogueSystem::dialogLabel_left)
            .Add("dialogLabel_center", &DialogueSystem::dialogLabel_center)
            .Add("arrowObject", &DialogueSystem::arrowObject)
            .Add("dialogue_bottom", &DialogueSystem::dialogue_bottom)
            .Add("typeDelay", &DialogueSystem::typeDelay)
            .Add("autoMoveNextTime", &DialogueSystem::autoMoveNextTime);
    }

private:
    void OnUpdate() override;
    void Next();
    void TypeStep();
};
