// Cost of the frame loop: per component update, per pending and per firing delayed call.

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

// Splits the cost of a frame by what fills it: component updates, calls that wait, calls that
// fire, sleeping coroutines, and nothing at all. Each loaded benchmark creates its items, runs two
// untimed frames so that start-up work stays out of the figures, then times single frames and lets
// PerItem turn the total into a cost per item. Idle overrides nothing, so it can own delayed calls
// without adding an update of its own.
struct Spinner : engine::Component {
    float angle = 0;
    void OnUpdate() override { angle += 1.0f; }
};

struct Idle : engine::Component {};

/// ns per item: the frame's time divided by the items it handled.
void PerItem(benchmark::State& state, std::int64_t itemsPerFrame, const char* name) {
    // Rate gives items per second and invert turns that into seconds per item: 10000 items over
    // 100 frames in 0.1 s are 10 million a second, so 100 ns each.
    state.counters[name] = benchmark::Counter(static_cast<double>(itemsPerFrame) * state.iterations(),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ComponentUpdates(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Engine engine;
    // Ten spinners per object, so count should be a multiple of ten or PerItem would divide by
    // more updates than ran.
    for (std::int64_t i = 0; i < count / 10; ++i) {
        auto& object = engine.CreateObject("unit");
        for (int k = 0; k < 10; ++k)
            object.AddComponent<Spinner>();
        object.AddComponent<Idle>(); // costs nothing per frame
    }
    engine.Frames(2); // start them and settle the lists
    for (auto _ : state)
        engine.Frame();
    PerItem(state, count, "s/update");
}
BENCHMARK(BM_ComponentUpdates)->Arg(10000)->Arg(1000);

void BM_PendingDelayedCalls(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Engine engine;
    auto& owner = engine.CreateObject("owner").AddComponent<Idle>();
    // Delays begin at a million seconds, so the calls stay pending while the frames are timed.
    for (std::int64_t i = 0; i < count; ++i)
        owner.CallLater("wait", 1e6f + static_cast<float>(i), [] {});
    engine.Frames(2);
    for (auto _ : state)
        engine.Frame();
    PerItem(state, count, "s/pending call");
}
BENCHMARK(BM_PendingDelayedCalls)->Arg(10000)->Arg(1000);

void BM_FiringRepeatingCalls(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Engine engine;
    auto& owner = engine.CreateObject("owner").AddComponent<Idle>();
    std::int64_t fired = 0;
    const float step = engine.GetTime().FrameStep();
    // Delay and interval both equal one frame step, so each call is due again every frame.
    for (std::int64_t i = 0; i < count; ++i)
        owner.CallRepeating("tick", step, step, [&fired] { ++fired; });
    engine.Frames(2);
    for (auto _ : state)
        engine.Frame();
    PerItem(state, count, "s/fired call");
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_FiringRepeatingCalls)->Arg(10000)->Arg(1000);

struct Looper : engine::Component {
    int laps = 0;
    engine::Routine EverySecond() {
        // The loop has no exit, so a started routine keeps waiting for as long as it is resumed.
        while (true) {
            co_await engine::WaitSeconds(1.0f);
            ++laps;
        }
    }
};

void BM_WaitingRoutines(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Engine engine;
    for (std::int64_t i = 0; i < count; ++i) {
        auto& looper = engine.CreateObject("unit").AddComponent<Looper>();
        looper.StartRoutine(looper.EverySecond());
    }
    engine.Frames(2);
    for (auto _ : state)
        engine.Frame(); // one in 60 frames resumes each routine
    PerItem(state, count, "s/routine");
}
BENCHMARK(BM_WaitingRoutines)->Arg(1000);

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state)
        engine.Frame();
}
BENCHMARK(BM_EmptyFrame);

} // namespace

BENCHMARK_MAIN();
