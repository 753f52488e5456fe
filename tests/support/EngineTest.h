#pragma once
// A GoogleTest fixture with a fresh engine per test and a fresh settings store,
// a capture of the debug log, plus a hook recorder for lifecycle assertions.

#include "engine/Engine.h"
#include "platform/Log.h"
#include "support/JsonText.h" // the JSON printer of failed checks

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

/// Shared list of "<name>.<Hook>" entries that Recorder components append to.
using Journal = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs frames until `seconds` of unscaled time have passed.
    void Advance(double seconds) { engine.AdvanceSeconds(seconds); }

    platform::LogCapture log;
    Journal journal; ///< outlives the engine, whose teardown still writes to it
    engine::Engine engine;
};

/// A component that writes each hook it receives to a journal.
class Recorder : public engine::Component {
public:
    Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    int updates = 0;

private:
    void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }
    void OnCreate() override { Note("OnCreate"); }
    void OnShow() override { Note("OnShow"); }
    void OnStart() override { Note("OnStart"); }
    void OnUpdate() override {
        ++updates;
        Note("OnUpdate");
    }
    void OnLateUpdate() override { Note("OnLateUpdate"); }
    void OnHide() override { Note("OnHide"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    Journal* journal_;
    std::string tag_;
};

} // namespace testing_support
