// Tween steps and template copies: the per-frame costs of a busy screen or battle.
#include "engine/Engine.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Times two costs in isolation: advancing many running tweens, and copying an object tree from a
// template. The tween benchmark steps the runner directly, without the rest of a frame, while the
// template one runs a full frame after each copy is destroyed.
void BM_TweenFrame(benchmark::State& state) {
    Engine engine;
    GameObject& root = engine.CreateObject("Root");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& o = root.AddChild("o");
        // Endless loops keep the number of live tweens at count; a tween that finished would leave
        // later updates with less work than the counter claims.
        Tweens::LocalMove(o.GetTransform(), {1, 2, 0}, 1.0f)->SetLoops(Tween::kInfinite, LoopType::Yoyo);
    }
    TweenRunner& runner = Tweens::Of(engine);
    for (auto _ : state)
        runner.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TweenFrame)->Arg(500);

void BM_InstantiateTemplate(benchmark::State& state) {
    Engine engine;
    TemplateLibrary& library = TemplateLibrary::Of(engine);
    // The JSON text is parsed once, before the timed loop.
    library.Add("Prefabs/Unit/Bench", Json::parse(R"({
      "name": "Unit", "layer": "MonsterLayer",
      "components": [{"type": "BoxCollider2D", "size": [1, 2]}, {"type": "SpriteRenderer", "spriteName": "body"}],
      "children": [{"name": "Body", "components": [{"type": "FrameAnimator", "defaultClip": "idle",
        "clips": [{"name": "idle", "loop": true, "fps": 8, "frames": ["a", "b", "c"]}]}]},
        {"name": "Shadow", "components": [{"type": "SpriteRenderer", "spriteName": "shadow"}]}]
    })"));
    for (auto _ : state) {
        GameObject* unit = library.Instantiate("Prefabs/Unit/Bench");
        unit->Destroy();
        // The frame is timed too, so the result covers copy, destroy and frame together.
        engine.Frame();
    }
}
BENCHMARK(BM_InstantiateTemplate);

} // namespace
