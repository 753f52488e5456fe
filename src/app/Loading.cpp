/*
 * Carries out a scene change behind a loading screen. LoadLevel stores the target and activates
 * the object; OnShow then fills in tip and backdrop and starts the coroutine, which holds the new
 * scene back until the bar is nearly full and the cover has faded. For a change through the empty
 * scene the real target waits in a static string that LoadingScene reads when it is created.
 * PRolling shows the same tips on a countdown of its own.
 */
#include "app/Loading.h"

#include "app/AppLog.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "state/GX.h"

#include <algorithm>

namespace {
// Clamping t keeps an overshooting timer from running past b: from 0.4 to 1 with t 0.5 gives 0.7,
// and t 3 gives 1.
float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
} // namespace

void Loading::LoadLevel(const std::string& scene, int backdrop) {
    // Name and backdrop are stored before the activation because OnShow reads both.
    sceneName = scene;
    bg_idx = backdrop;
    Owner().SetActive(true);
    if (!Enabled()) SetEnabled(true);
}

void Loading::LoadLevelWithEmptyScene(const std::string& scene, int backdrop) {
    jumpSceneName = scene;
    LoadLevel("LoadingScene", backdrop);
}

void Loading::SetImage() {
    engine::GameObject* root = contents.Get();
    if (!root || root->ChildCount() == 0) return;
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        root->Child(i)->SetActive(false);
    std::size_t shown = 0;
    // A number past the end falls back to the last backdrop: with 3 children, 7 shows child 2.
    if (bg_idx < 0)
        shown =
            static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(root->ChildCount())));
    else
        shown = std::min(static_cast<std::size_t>(bg_idx), root->ChildCount() - 1);
    root->Child(shown)->SetActive(true);
}

void Loading::OnShow() {
    const auto& tips = GX::gd->LoadingTextDBList;
    if (auto* label = txt_desc.Get()) {
        // No tips: no tip, rather than a draw from an empty range.
        if (tips.empty()) {
            label->text.clear();
        } else {
            if (randomDesc) sceneDescIndex = GetEngine().GetRandom().Range(0, static_cast<int>(tips.size()));
            // With randomDesc off, the shared index is used as it stands, so it is clamped to the
            // table: 9 with 4 tips becomes 3.
            const auto index =
                static_cast<std::size_t>(std::clamp(sceneDescIndex, 0, static_cast<int>(tips.size()) - 1));
            label->text = tips[index];
        }
    }
    SetImage();
    if (auto* bar = Loadingbar.Get()) bar->value = 0.0f;
    // Showing the screen again refreshes tip and backdrop but starts no second load.
    if (!started_ && !sceneName.empty()) {
        started_ = true;
        StartRoutine(LoadRoutine());
    }
}

void Loading::OnHide() {
    // The old scene goes away: what nothing references is released.
    app::ReleaseUnusedAssets();
}

engine::Routine Loading::LoadRoutine() {
    co_await engine::NextFrame{};
    auto& engine = GetEngine();
    app::Progress("loading \"" + sceneName + "\"");
    engine::AsyncOperation op = engine.GetScenes().LoadAsync(sceneName);
    op.SetAllowActivation(false);
    float timer = 0.0f;
    while (!op.Done()) {
        timer += engine.GetTime().DeltaTime() * 0.05f;
        // The timer is the weight towards 1 applied to the bar's present value, so the bar speeds
        // up as the timer grows: at 0.5 with timer 0.1 it moves to 0.55.
        float bar = Lerp(Loadingbar ? Loadingbar->value : 0.0f, 1.0f, timer);
        if (auto* slider = Loadingbar.Get()) slider->value = bar;
        if (op.Progress() < 0.9f) {
            // The bar never runs far ahead of the load.
            if (bar >= op.Progress()) timer = 0.0f;
        } else if (bar >= 0.95f) {
            // Starts at 0 so that a screen without a cover can activate the new scene at once.
            float alpha = 0.0f;
            if (auto* cover = LoadingTexture.Get()) {
                cover->color.a = Lerp(cover->color.a, 0.0f, timer);
                alpha = cover->color.a;
            }
            if (alpha <= 0.05f) op.SetAllowActivation(true);
        }
        co_await engine::NextFrame{};
    }
}

void LoadingScene::OnCreate() {
    // The door's own creation comes after this one and would play its default clip:
    // automatic play is turned off, so the door stands still until the scene plays it.
    if (auto* door = doorAnim.Get()) {
        door->defaultClip.clear();
        door->Stop();
    }
    if (auto* screen = loading.Get()) screen->LoadLevel(Loading::jumpSceneName, -1);
}

void PRolling::SetMessage(const std::string& current, const std::string& next) {
    if (auto* l = lb_message0.Get()) l->text = current;
    if (auto* l = lb_message1.Get()) l->text = next;
}

void PRolling::ShowPair() {
    const auto& tips = GX::gd->LoadingTextDBList;
    if (tips.empty()) return;
    const auto n = tips.size();
    // The second tip wraps round: with 3 tips and index 2 the pair is tips 2 and 0.
    const auto i = static_cast<std::size_t>(messageIndex) % n;
    SetMessage(tips[i], tips[(i + 1) % n]);
}

void PRolling::OnStart() {
    if (!tweenPosition) tweenPosition = GetComponent<engine::TweenPosition>();
    ShowPair();
}

void PRolling::OnUpdate() {
    // The countdown ends for good if it is zero or less when a frame begins.
    if (duration <= 0.0f) return;
    duration -= GetEngine().GetTime().DeltaTime();
    if (duration > 0.0f) return;
    const auto& tips = GX::gd->LoadingTextDBList;
    // The pair is set before the index moves on, so the tip that slid in last opens the next
    // round: 0 and 1, then 1 and 2.
    ShowPair();
    if (!tips.empty()) messageIndex = (messageIndex + 1) % static_cast<int>(tips.size());
    auto* slide = tweenPosition.Get();
    // The slide's own time is added to the pause, so a 1 s slide with a 5 s stop repeats every 6
    // s.
    duration = (slide ? slide->duration : 0.0f) + DURATION_STOP;
    if (slide) {
        slide->ResetToBeginning();
        slide->PlayForward();
    }
}
