// Casts per second over a battle-sized field: 200 box colliders on two layers.
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

struct Field {
    Engine engine;
    Physics2D& physics = Physics2D::Of(engine);
    LayerMask monsters = Layers::Mask({"MonsterLayer"});

    explicit Field(int colliders) {
        Random& random = engine.GetRandom();
        GameObject& layer = engine.CreateObject("Units");
        for (int i = 0; i < colliders; ++i) {
            GameObject& unit = layer.AddChild("unit" + std::to_string(i));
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
        benchmark::DoNotOptimize(field.physics.LinecastAll({-20, 0.5f}, {20, 0.5f}, field.monsters));
    }
    state.counters["casts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinecastAllSorted)->Arg(200);

} // namespace

BENCHMARK_MAIN();
