#include "engine/Signal.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Callbacks that change the list while it is emitted: a later one dropped is skipped, one
// connected waits for the next emit, one dropping itself finishes its call, and a nested emit
// calls what is connected at its own start.
TEST(SignalTest, ChangesDuringAnEmitTakeEffectAsTheyHappen) {
    Signal<int> signal;
    std::vector<std::string> calls;
    std::optional<Connection> second, late;
    bool nested = false;
    Connection first = signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) second.reset();
        if (v == 1) late = signal.Connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
        if (v == 2 && !nested) {
            nested = true;
            signal.Emit(3);
        }
    });
    second = signal.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
    Connection self;
    self = signal.Connect([&](int v) {
        calls.push_back("self " + std::to_string(v));
        self.Reset();
        calls.push_back("self done");
    });
    EXPECT_EQ(signal.Size(), 3u);

    signal.Emit(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "self 1", "self done"));
    EXPECT_EQ(signal.Size(), 2u) << "first and late";

    calls.clear();
    signal.Emit(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "first 3", "late 3", "late 2"));

    calls.clear();
    late.reset();
    first.Reset();
    signal.Emit(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(signal.Size(), 0u);
}

// The signal may go while one of its callbacks runs: the emit ends without touching it.
TEST(SignalTest, ASignalDestroyedByItsCallbackEndsItsEmit) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    Connection a = signal->Connect([&] { signal.reset(); });
    Connection b = signal->Connect([&] { ++after; });
    signal->Emit();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 1) << "the callbacks connected at the start still run";
}

} // namespace
} // namespace engine
