#pragma once
// The PVP scene's interface animations: the two lobby panels sliding in and out, the
// spread of the opponent list, and the scale, vertical-move and alpha-fade popup
// animations. While one runs the shared popup-animation lock is held.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <functional>
#include <string>

class SmoothMoveGrid;
namespace engine {
class Panel;
}

class PVPAnimController : public engine::Component {
public:
    /// Local y of a panel that is off-screen above.
    static constexpr float kOffScreenY = 1000.0f;

    std::string snd_anim;
    engine::Handle<engine::GameObject> tr_mainLeft;
    engine::Handle<engine::GameObject> tr_mainRight;
    engine::Handle<SmoothMoveGrid> grid_opponentList;

    void ResetMain();
    void OpenMain(std::function<void()> onCompleteOpen);
    void CloseMain(std::function<void()> onCompleteClose);
    void ShowOpponentList();
    void OpenPopScaling(engine::GameObject* tr, std::function<void()> onCompleteOpen);
    void ClosePopScaling(engine::GameObject* tr, std::function<void()> onCompleteClose);
    void PopMoveY(engine::GameObject* tr, float goalY, std::function<void()> onComplete);
    /// Tweens the panel's alpha; needs nothing of a controller.
    static void PopAlphaFading(engine::Panel* panel, float startAlpha, float goalAlpha,
                               std::function<void()> onComplete);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("snd_anim", &PVPAnimController::snd_anim)
            .Add("tr_mainLeft", &PVPAnimController::tr_mainLeft)
            .Add("tr_mainRight", &PVPAnimController::tr_mainRight)
            .Add("grid_opponentList", &PVPAnimController::grid_opponentList);
    }

private:
    void PlayAnimSound() const;
};
