// Every test of an executable that links `test_client_links` runs with the model's scene links and account sync
// installed, as the client's start-up leaves them: the stage, lobby and popups
// that the units, screens and senders look up, and the uploads of the player state.
#include "app/SceneLinksInstall.h"
#include "net/AccountSyncInstall.h"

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

} // namespace
