#pragma once
// The loading screen every scene change goes through: a backdrop, a loading tip, a
// progress bar that creeps after the asynchronous load, and a cover that fades out
// before the new scene may take over. A change can go through the empty scene
// "LoadingScene", whose root continues to the real target. `PRolling` rolls the
// same tips one after another.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"

#include <string>

class Loading : public engine::Component {
public:
    bool randomDesc = true; ///< pick a new tip each time the screen is shown
    engine::Handle<engine::Label> txt_desc;
    engine::Handle<engine::GameObject> contents; ///< its children are the backdrops
    std::string sceneName;
    int bg_idx = -1; ///< the backdrop to show; below 0 one at random
    engine::Handle<engine::Slider> Loadingbar;
    engine::Handle<engine::Texture> LoadingTexture; ///< the cover whose alpha fades out at the end

    /// The real target of a change through "LoadingScene".
    static inline std::string jumpSceneName;
    /// The tip shown last, shared by every loading screen.
    static inline int sceneDescIndex = 0;

    /// Sets the target and the backdrop, then shows the screen; the load starts when it
    /// first becomes active.
    void LoadLevel(const std::string& scene, int backdrop);
    /// Through "LoadingScene": the target is kept in `jumpSceneName`.
    void LoadLevelWithEmptyScene(const std::string& scene, int backdrop);
    /// Shows the backdrop `bg_idx` (or one at random) and hides the others.
    void SetImage();

    [[nodiscard]] bool IsLoading() const { return started_; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("randomDesc", &Loading::randomDesc)
            .Add("txt_desc", &Loading::txt_desc)
            .Add("contents", &Loading::contents)
            .Add("sceneName", &Loading::sceneName)
            .Add("bg_idx", &Loading::bg_idx)
            .Add("Loadingbar", &Loading::Loadingbar)
            .Add("LoadingTexture", &Loading::LoadingTexture);
    }

private:
    void OnShow() override;
    void OnHide() override;
    engine::Routine LoadRoutine();
    bool started_ = false;
};

/// The root of the empty scene "LoadingScene": goes on to `Loading::jumpSceneName`.
class LoadingScene : public engine::Component {
public:
    engine::Handle<Loading> loading;
    engine::Handle<engine::BoneAnimator> doorAnim;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("loading", &LoadingScene::loading).Add("doorAnim", &LoadingScene::doorAnim);
    }

private:
    void OnCreate() override;
};

/// Rolls the loading tips: each stays `DURATION_STOP` seconds, then slides to the next.
class PRolling : public engine::Component {
public:
    float DURATION_STOP = 5.0f;
    float duration = 0.1f;
    int messageIndex = 0;
    engine::Handle<engine::Label> lb_message0;
    engine::Handle<engine::Label> lb_message1;
    engine::Handle<engine::TweenPosition> tweenPosition;

    void SetMessage(const std::string& current, const std::string& next);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("DURATION_STOP", &PRolling::DURATION_STOP)
            .Add("duration", &PRolling::duration)
            .Add("messageIndex", &PRolling::messageIndex)
            .Add("lb_message0", &PRolling::lb_message0)
            .Add("lb_message1", &PRolling::lb_message1);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowPair();
};
