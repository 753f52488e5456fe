// Every test of an executable that links `test_client_links` runs with the model's scene
// links and account sync installed, as the client's start-up leaves them: the stage, lobby
// and popups that the units, screens and senders look up, and the uploads of the player
// state. Each test starts with those alone: the other hook tables a test fills are emptied
// before the next test, so a test passes in any order exactly as it passes alone.
#include "app/wiring/SceneLinksInstall.h"
#include "net/AccountSyncInstall.h"
#include "support/ClientHooks.h"

#include <gtest/gtest.h>

namespace {

struct ClientLinks : testing::Environment {
    void SetUp() override {
        app::InstallSceneLinks();
        net::InstallAccountSync();
    }
};

[[maybe_unused]] testing::Environment* const kClientLinks =
    testing::AddGlobalTestEnvironment(new ClientLinks);

struct FreshClientHooks : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testing_support::ResetClientHooks(); }
};

[[maybe_unused]] const bool kFreshClientHooks = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshClientHooks);
    return true;
}();

} // namespace
