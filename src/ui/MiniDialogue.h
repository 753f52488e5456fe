/*
 * Declares the panel's state, its target positions and the widgets it recolours. An owner picks a
 * portrait with SetAtlas and then drives the panel through Say, Wait and Hide. Fields lists the
 * configurable members; the state is not among them and starts from its default.
 */
#pragma once
// One side panel of a side conversation: it slides in to say, steps back greyed while
// the other side speaks, and slides out to hide.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <vector>

class MiniDialogue : public engine::Component {
public:
    enum class DialogueState : std::int32_t { Hide = 0, Say = 1, Wait = 2 };

    // Starting as Hide makes OnCreate park the panel at hidePosX and deactivate it.
    DialogueState state = DialogueState::Hide;
    engine::Handle<engine::Label> labelName, labelTxt;
    std::vector<engine::Handle<engine::Sprite>> spr; ///< one portrait sprite per atlas
    engine::Handle<engine::Sprite> edge, edgeLight;
    engine::Handle<engine::GameObject> skipObj;
    // Local x targets: by default the panel enters from -759.3 to 0 and steps back to -400.
    float hidePosX = -759.3f;
    float waitPosX = -400.0f;
    // Seconds for the slides of Say and Hide; Wait takes half, 0.5 s by default.
    float duration = 1.0f;
    float sayPosX = 0.0f;
    engine::Color nameColor = engine::Color::White();

    void SetAtlas(int n);
    void Say(bool skippable);
    void Wait();
    void Hide();
    void SetColor(engine::Color color);
    // Only stores the colour; the label takes it at the next Say.
    void SetNameColor(engine::Color color) { nameColor = color; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("labelName", &MiniDialogue::labelName)
            .Add("labelTxt", &MiniDialogue::labelTxt)
            .Add("spr", &MiniDialogue::spr)
            .Add("edge", &MiniDialogue::edge)
            .Add("edgeLight", &MiniDialogue::edgeLight)
            .Add("skipObj", &MiniDialogue::skipObj)
            .Add("hidePosX", &MiniDialogue::hidePosX)
            .Add("waitPosX", &MiniDialogue::waitPosX)
            .Add("duration", &MiniDialogue::duration)
            .Add("sayPosX", &MiniDialogue::sayPosX)
            .Add("nameColor", &MiniDialogue::nameColor);
    }

private:
    void OnCreate() override;
    // `back` selects the OutBack ease, which overshoots the target slightly before settling.
    void SlideTo(float x, float seconds, bool back);
};
