// Simulated battle seconds per wall second: template-made units on two sides walk,
// stop at contact and trade shots on the fixed frame step: the heroes' instant shots
// against monsters that throw line, curve, beat, pass-through and fall shots.

#include "battle/ResourcePool.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "data/ReadOnly.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/AttackShot.h"
#include "battle/HitedLabel2.h"
#include "battle/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

constexpr int kFramesPerIteration = 60;
constexpr const char* kMonsters[] = {
    "Prefabs/Unit/Monster/Slime/Slime", "Prefabs/Unit/Monster/M_001/M_001", "Prefabs/Unit/Monster/M_002/M_002",
    "Prefabs/Unit/Monster/M_003/M_003", "Prefabs/Unit/Monster/M_101/M_101", "Prefabs/Unit/Monster/Orc/Orc"};

void Place(engine::Engine& engine, const char* path, float x, int dir, const char* enemies) {
    engine::GameObject* object = engine::TemplateLibrary::Of(engine).Instantiate(path);
    auto* unit = object->GetComponent<BaseUnit>();
    unit->SetDirection(dir);
    object->GetTransform().SetLocalPosition({x, 0, 0});
    unit->targetLayer = engine::Layers::Mask({enemies});
    unit->unitType = dir > 0 ? E_UnitType::HERO : E_UnitType::MONSTER;
    // Bodies that outlast the run keep the fight going at a steady size.
    unit->statData.MaxHealthPoint(1'000'000'000'000);
    unit->statData.HealthPoint(1'000'000'000'000);
}

/// The stage's label pool: a few labels of each kind, recycled as their motions end.
void MakeLabels(engine::Engine& engine, GameManager& gm) {
    auto& pool = engine.CreateObject("Pool").AddComponent<ResourcePool>();
    gm.pool = &pool;
    auto& hud = engine.CreateObject("UIManager").AddComponent<UIManager>();
    hud.labelLayer = &engine.CreateObject("Labels");
    gm.um = &hud;
    engine::GameObject& root = engine.CreateObject("LabelPool");
    for (int kind = 0; kind <= static_cast<int>(LabelType::LabelBlock); ++kind) {
        const char* name = ResourcePool::LabelName(static_cast<LabelType>(kind));
        engine::GameObject& node = root.AddChild(name);
        for (int i = 0; i < 16; ++i) {
            engine::GameObject& label = node.AddChild(name);
            label.AddComponent<HitedLabel2>();
            label.SetActive(false);
        }
    }
    pool.InitLabelPool(&root);
}

/// A fight of `units` units, half on each side, past its first frames.
struct Fight {
    explicit Fight(std::int64_t units) {
        engine::RegisterEngineTemplateTypes();
        RegisterUnitTemplateTypes();
        RegisterSkillTemplateTypes();
        ReadOnly::Get().fAttackAccRate = 100.0f;
        auto& gm = engine.CreateObject("GameManager").AddComponent<GameManager>();
        gm.shotLayer = &engine.CreateObject("ShotLayer");
        MakeLabels(engine, gm);
        for (std::int64_t i = 0; i < units / 2; ++i) {
            const float spread = 0.15f * static_cast<float>(i);
            Place(engine, "Prefabs/Unit/Hero/Knight", -3.0f - spread, +1, "MonsterLayer");
            Place(engine, kMonsters[static_cast<std::size_t>(i) % std::size(kMonsters)], 3.0f + spread, -1,
                  "UnitLayer");
        }
        engine.Frames(2);
    }
    /// Wall seconds per unit and frame over `frames` frames.
    double SecondsPerUnitFrame(int frames, std::int64_t units) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f)
            engine.Frame();
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(t1 - t0).count() / static_cast<double>(frames * units);
    }
    engine::Engine engine;
};

void BM_Fight(benchmark::State& state) {
    Fight fight(state.range(0));
    for (auto _ : state) {
        for (int f = 0; f < kFramesPerIteration; ++f)
            fight.engine.Frame();
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                           kFramesPerIteration *
                                                           fight.engine.GetTime().FrameStep(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Fight)->Arg(2)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

/// The cost of a unit's frame at 50 and at 200 units against the cost at 2 ("per_unit_50_2",
/// "per_unit_200_2"; 1 when the cost grows with the units, not their square). The fights
/// alternate in rounds so a loaded machine weighs on each alike; each keeps the best round.
void BM_PerUnitCostRatio(benchmark::State& state) {
    constexpr int kRounds = 5, kFrames = 120; // the same stretch of each fight
    for (auto _ : state) {
        Fight two(2), fifty(50), many(200);
        double best2 = 1e9, best50 = 1e9, best200 = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            best2 = std::min(best2, two.SecondsPerUnitFrame(kFrames, 2));
            best50 = std::min(best50, fifty.SecondsPerUnitFrame(kFrames, 50));
            best200 = std::min(best200, many.SecondsPerUnitFrame(kFrames, 200));
        }
        state.counters["per_unit_50_2"] = best50 / best2;
        state.counters["per_unit_200_2"] = best200 / best2;
    }
}
BENCHMARK(BM_PerUnitCostRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
