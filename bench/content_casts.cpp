// Casts per second over a battle-sized field: 200 box colliders on two layers, and the battle's
// pattern of a frame, where each unit steps, reads its box and casts ahead of it.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

// Measures how fast physics queries run over a crowd of box colliders. Field builds an engine and
// spreads the boxes at random over a strip 40 wide and 2 high, and each benchmark makes its own
// before its timed loop. Two benchmarks repeat a single query from outside the crowd, while the
// third moves each unit and casts from its front edge, so its queries follow fresh transform
// changes. No engine frame runs in between.
struct Field {
    Engine engine;
    // Initialized from engine, so it has to stay declared below it.
    Physics2D& physics = Physics2D::Of(engine);
    LayerMask monsters = Layers::Mask({"MonsterLayer"});

    explicit Field(int colliders) {
        Random& random = engine.GetRandom();
        GameObject& layer = engine.CreateObject("Units");
        for (int i = 0; i < colliders; ++i) {
            GameObject& unit = layer.AddChild("unit" + std::to_string(i));
            // Odd units go to the monster side, so 200 colliders put 100 on each layer.
            unit.SetLayer(Layers::NameToLayer(i % 2 ? "MonsterLayer" : "UnitLayer"));
            unit.GetTransform().SetLocalPosition({random.Range(-20.0f, 20.0f), random.Range(-1.0f, 1.0f), 0});
            auto& box = unit.AddComponent<BoxCollider2D>();
            box.size = {0.8f, 1.6f};
            box.offset = {0, 0.8f};
        }
    }
};

void BM_RaycastNearest(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    float y = 0;
    for (auto _ : state) {
        // The height climbs by 0.01 and drops back to -1 once past 1, so successive rays meet
        // different boxes.
        y = y > 1.0f ? -1.0f : y + 0.01f;
        benchmark::DoNotOptimize(field.physics.Raycast({-20, y}, {1, 0}, 6.0f, field.monsters));
    }
    state.counters["casts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaycastNearest)->Arg(200);

void BM_LinecastAllSorted(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Boxes stand 1.6 high on bases between -1 and 1, so this line crosses the monsters whose
        // base is at 0.5 or lower.
        benchmark::DoNotOptimize(field.physics.LinecastAll({-20, 0.5f}, {20, 0.5f}, field.monsters));
    }
    state.counters["casts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinecastAllSorted)->Arg(200);

/// Every unit steps forward, reads its own box width and casts ahead for the other side, as
/// the battle's units do each frame ("unit_steps/s").
void BM_StepAndCast(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    std::vector<BoxCollider2D*> boxes;
    const GameObject* layer = field.engine.FindObject("Units");
    for (std::size_t i = 0; i < layer->ChildCount(); ++i)
        boxes.push_back(layer->Child(i)->GetComponent<BoxCollider2D>());
    const LayerMask units = Layers::Mask({"UnitLayer"});
    float step = 0.01f;
    for (auto _ : state) {
        // The sign flips on each pass, so units sway around their places instead of drifting out
        // of the field.
        step = -step;
        for (BoxCollider2D* box : boxes) {
            Transform& t = box->Owner().GetTransform();
            Vec3 p = t.LocalPosition();
            p.x += step;
            t.SetLocalPosition(p);
            const float front = t.Position().x + box->WorldBox().Size().x * 0.5f;
            const LayerMask enemies = box->Layer() == Layers::NameToLayer("UnitLayer") ? field.monsters : units;
            // Both sides cast towards +x; only the layer mask differs.
            benchmark::DoNotOptimize(field.physics.Raycast({front, p.y}, {1, 0}, 1.5f, enemies));
        }
    }
    state.counters["unit_steps/s"] = benchmark::Counter(static_cast<double>(state.iterations() * boxes.size()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepAndCast)->Arg(50)->Arg(200);

} // namespace

BENCHMARK_MAIN();
