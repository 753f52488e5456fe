#include "support/EngineTest.h"

#include "platform/SettingsStore.h"

namespace testing_support {

EngineTest::EngineTest() {
    platform::SettingsStore::ResetCurrent();
}

// Class registrations (ComponentRegistry) are facts of the program, not state of a
// run: they stay. Tests that need an empty registry call ComponentRegistry::Reset.
EngineTest::~EngineTest() {
    platform::SettingsStore::ResetCurrent();
}

} // namespace testing_support
