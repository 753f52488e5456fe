#pragma once
// The lobby's heads-up layer in six groups: the hero information and the other widgets
// fade, the top, left, right and bottom bars slide to their hidden positions and back
// over `duration` seconds. While an animation runs the popup animation lock is held.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>

class InterfaceAnim : public engine::Component {
public:
    engine::Handle<engine::Widget> heroInterface;
    engine::Handle<engine::Widget> etc;
    engine::Handle<engine::GameObject> top;
    float topStartPosY = 0.0f;
    engine::Handle<engine::GameObject> left;
    float leftStartPosX = 0.0f;
    engine::Handle<engine::GameObject> right;
    float rightStartPosX = 0.0f;
    engine::Handle<engine::GameObject> bottom;
    float bottomStartPosY = 0.0f;
    float duration = 2.0f;
    bool bAllOpened = false;

    /// Every group inactive, the widget groups clear and the bars at their hidden positions.
    InterfaceAnim* InitInterface();
    /// Shows or hides every group at once, without animation.
    void SetActiveAll(bool shown);
    void OpenAllInterface();
    /// Slides everything away; at the end the groups go inactive unless reopened meanwhile.
    void CloseAllInterface();

    void OpenHeroInterface();
    void CloseHeroInterface();
    void OpenEtc();
    void CloseEtc();
    void OpenTop();
    void CloseTop();
    void OpenBottom();
    void CloseBottom();
    void OpenLeft();
    void CloseLeft();
    void OpenRight();
    void CloseRight();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("heroInterface", &InterfaceAnim::heroInterface)
            .Add("etc", &InterfaceAnim::etc)
            .Add("top", &InterfaceAnim::top)
            .Add("topStartPosY", &InterfaceAnim::topStartPosY)
            .Add("left", &InterfaceAnim::left)
            .Add("leftStartPosX", &InterfaceAnim::leftStartPosX)
            .Add("right", &InterfaceAnim::right)
            .Add("rightStartPosX", &InterfaceAnim::rightStartPosX)
            .Add("bottom", &InterfaceAnim::bottom)
            .Add("bottomStartPosY", &InterfaceAnim::bottomStartPosY)
            .Add("duration", &InterfaceAnim::duration)
            .Add("bAllOpened", &InterfaceAnim::bAllOpened);
    }

private:
    [[nodiscard]] std::array<engine::GameObject*, 6> Groups() const;
    /// Fades a widget group to `to` from `from`; `unlock` releases the lock at the end.
    void Fade(engine::Widget* group, float from, float to, bool unlock);
    /// Slides a bar along x or y to `to`; `done` runs at the end.
    void Slide(engine::GameObject* bar, bool alongX, float to, std::function<void()> done);
    /// One bar: active, the lock held for its slide.
    void SlideAlone(engine::GameObject* bar, bool alongX, float to);
};
