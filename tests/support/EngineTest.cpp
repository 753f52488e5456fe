#include "support/EngineTest.h"

#include "platform/SettingsStore.h"

namespace testing_support {

EngineTest::EngineTest() {
    platform::SettingsStore::ResetCurrent();
}

EngineTest::~EngineTest() {
    engine::ComponentRegistry::Reset();
    platform::SettingsStore::ResetCurrent();
}

} // namespace testing_support
