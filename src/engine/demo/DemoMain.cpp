// A tiny scene that exercises the engine: updates, a repeating call, a routine
// that waits and loads a second scene asynchronously, and a clean quit.
// Usage: engine_demo [--realtime]

#include "engine/Engine.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstring>

namespace {

using engine::Component;
using engine::Routine;

class Spinner : public Component {
public:
    float degreesPerSecond = 90;

private:
    void OnUpdate() override {
        auto& t = GetTransform();
        auto angles = t.LocalEulerAngles();
        // Scaling by the frame's time keeps the turn rate independent of the frame rate: 90
        // degrees per second over a 1/60 s frame adds 1.5 degrees.
        angles.z += degreesPerSecond * GetEngine().GetTime().DeltaTime();
        t.SetLocalEulerAngles(angles);
    }
};

class Director : public Component {
public:
    void Report() {
        const auto& time = GetEngine().GetTime();
        // Looked up again on each report, because a scene load replaces the spinner and a kept
        // pointer would dangle; with none found the angle prints as 0.
        const auto* spinner = GetEngine().FindObject("Spinner");
        std::printf("frame %3lld  t=%.2fs  scene=%s  spinner=%.0f deg\n",
                    static_cast<long long>(time.FrameCount()), time.Now(),
                    GetEngine().GetScenes().ActiveName().c_str(),
                    spinner ? spinner->GetTransform().LocalEulerAngles().z : 0.0f);
    }
    // The name must match the string OnStart passes to CallRepeating.
    static void DeclareMethods(engine::MethodTable& m) { m.Add("Report", &Director::Report); }

private:
    void OnStart() override {
        CallRepeating("Report", 0.0f, 0.5f);
        StartRoutine(Script());
    }

    Routine Script() {
        co_await engine::WaitSeconds(1.0f);
        std::printf("double speed\n");
        GetEngine().GetTime().SetTimeScale(2.0f);
        co_await engine::WaitSeconds(1.0f);
        GetEngine().GetTime().SetTimeScale(1.0f);
        auto load = GetEngine().GetScenes().LoadAsync("SecondScene");
        // Activation is held back so that the routine can report the loaded scene before it takes
        // over. The wait below therefore tests for 0.9, not for full progress, and load itself is
        // awaited only once activation is allowed.
        load.SetAllowActivation(false);
        co_await engine::WaitUntil([load] { return load.Progress() >= 0.9f; });
        std::printf("second scene loaded, activating\n");
        load.SetAllowActivation(true);
        co_await load;
        co_await engine::WaitRealSeconds(1.0f);
        std::printf("done\n");
        // Ends the Run call in main, so the routine has to reach this line for the demo to exit.
        GetEngine().GetApplication().Quit();
    }
};

} // namespace

int main(int argc, char** argv) {
    engine::EngineOptions options;
    // The count is tested first, so argv[1] is read only when an argument was given; later
    // arguments are ignored.
    options.realTime = argc > 1 && std::strcmp(argv[1], "--realtime") == 0;
    engine::Engine engine(options);
    platform::Log::EnableStderr(true);

    auto& scenes = engine.GetScenes();
    scenes.Register("DemoScene", [](engine::Scene& scene) {
        scene.CreateObject("Spinner").AddComponent<Spinner>();
        auto& director = scene.CreateObject("Director");
        director.AddComponent<Director>();
        // The director's routine loads the second scene and must outlive the first one, or it
        // would never get to Quit.
        director.KeepAcrossLoads();
    });
    scenes.Register("SecondScene", [](engine::Scene& scene) {
        // The negative rate turns this spinner the other way at twice the default speed, so the
        // reports show which scene is active.
        scene.CreateObject("Spinner").AddComponent<Spinner>().degreesPerSecond = -180;
    });
    scenes.Load("DemoScene");
    engine.GetApplication().SetTargetFrameRate(60);
    engine.Run();
    return 0;
}
