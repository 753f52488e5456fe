#pragma once
// The credits: a column scrolling up over an animated background while the credits
// music replaces the lobby music; it closes itself at the end of the column.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <string>

class MainScene;

namespace engine {
class BoneAnimator;
class Transform;
class WidgetTween;
} // namespace engine

class StaffRoll : public PopSubBase {
public:
    static constexpr float kStartHeight = -1090.0f, kEndHeight = 1296.0f;

    engine::Handle<MainScene> main;
    engine::Handle<engine::GameObject> contents;
    float speed = 0.0005f;
    float clickSpeed = 0.0f;
    bool bLoad = false;
    engine::Handle<engine::BoneAnimator> background;
    std::string audioClip;
    engine::Handle<engine::WidgetTween> objTween;
    std::string mainAudioClip;
    int closeCount = 0;

    /// Shows the credits (the settings' credits button binds it).
    void Open() { Owner().SetActive(true); }
    void OnClickClose();
    void OnPressedFast() { clickSpeed = 0.01f; }
    void OnReleasedFast() { clickSpeed = 0.0f; }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &StaffRoll::main)
            .Add("contents", &StaffRoll::contents)
            .Add("speed", &StaffRoll::speed)
            .Add("background", &StaffRoll::background, engine::Optional("credits without an animated background"))
            .Add("audioClip", &StaffRoll::audioClip)
            .Add("objTween", &StaffRoll::objTween);
    }

protected:
    void OnShow() override;

private:
    void OnUpdate() override;
};
