/*
 * Runs the real client against a local game server from text scripts and turns a failed step into
 * a fatal test failure. The constructor starts the server and points the client at it.
 * PlayFromTheLobby then loads the logo scene, creates the runner and plays up to the lobby, and
 * Play continues on that same runner. The path helpers look up live objects, so their results hold
 * only for the screen as it stands at the call.
 */
#include "ScriptFixture.h"

#include "client/ClientScript.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/PopEquip.h"
#include "state/EquipData.h"
#include "state/AvatarData.h"
#include "support/LocalServer.h"
#include "ui/PopAnimCtrl.h"
#include "ui/UIReuseGrid.h"

#include <string>
#include <utility>

ScriptTest::ScriptTest() : ScriptTest(devserver::Options{}) {}

// Googletest allows no ASSERT in a constructor, so a server that fails to start is recorded as a
// failure and construction goes on.
ScriptTest::ScriptTest(devserver::Options options) : server(std::move(options)) {
    // A popup tween or fade that a previous test left running holds every tap.
    PopAnimCtrl::isAnimLock = false;
    TitleConnection::Install(nullptr); // the game server protocol
    EXPECT_TRUE(server.Start());
    testing_support::PointClientAt(server, true);
}

ScriptTest::~ScriptTest() {
    runner.reset();
    // The client's open connections go first, so the server stops without waiting them out.
    platform::HttpClient::Instance().SetTransport(nullptr);
    server.Stop();
    platform::DeploymentSettings::Reset();
}

// Keeps the new player's script up to its first click on the Zone button and appends the steps
// there. If that click is absent, find gives npos and the whole script is kept. A new runner is
// made on each call. ASSERT returns from this function only, so the caller has to test
// HasFatalFailure itself.
void ScriptTest::PlayFromTheLobby(std::string_view steps) {
    const std::string_view start = client::NewPlayerScript();
    std::string script(start.substr(0, start.find("click MainScene/UI/Menu/Zone")));
    script += steps;
    engine.GetScenes().Load("LogoScene");
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    ASSERT_TRUE(runner->Run(client::ParseScript(script))) << runner->Failure();
}

void ScriptTest::Play(std::string_view steps) {
    ASSERT_TRUE(runner) << "the client was booted first";
    ASSERT_TRUE(runner->Run(client::ParseScript(steps))) << runner->Failure();
}

bool ScriptTest::Shown(std::string_view path) const {
    const engine::GameObject* object = engine.FindObject(path);
    return object && object->ActiveInHierarchy();
}

// Works in two stages, from costume id to its index in the listed data, then from index to the
// cell now showing it. With the costume at entry 3, the active cell whose Index() is 3 gives the
// name, whatever that name is. Null entries still count towards the index.
std::string ScriptTest::CostumeCellPath(const std::string& avatarId) const {
    const engine::GameObject* screen = engine.FindObject("MainScene/Popups/PopEquip");
    const auto* equip = screen ? screen->GetComponent<PopEquip>() : nullptr;
    if (!equip) {
        ADD_FAILURE() << "no equipment screen";
        return {};
    }
    const auto& listed = equip->list_inventory_view_avatar_data;
    int entry = -1;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i] && listed[i]->AvatarId == avatarId) entry = static_cast<int>(i);
    if (entry < 0) {
        ADD_FAILURE() << avatarId << " is not listed";
        return {};
    }
    for (const UIReuseScrollViewCell* shown : equip->grid_avatar_inven->CellListData())
        if (shown && shown->Owner().ActiveInHierarchy() && shown->Index() == entry)
            return "MainScene/Popups/PopEquip/Avatar/Grid/" + shown->Owner().Name();
    ADD_FAILURE() << avatarId << " is on no shown cell";
    return {};
}

std::string ScriptTest::EquipCellPath(std::int64_t uid) const {
    // Other objects may carry an EquipItem for the same uid, so only an active one directly under
    // a parent named Grid counts.
    for (const EquipItem* item : engine.FindComponents<EquipItem>())
        if (item->equipData && item->equipData->equip_uid == uid && item->Owner().ActiveInHierarchy() &&
            item->Owner().Parent() && item->Owner().Parent()->Name() == "Grid")
            return "MainScene/Popups/PopEquip/Equip/Grid/" + item->Owner().Name();
    ADD_FAILURE() << "the inventory shows no item " << uid;
    return "MainScene/Popups/PopEquip/Equip/Grid/none";
}

VeteranScriptTest::VeteranScriptTest() : ScriptTest(testing_support::VeteranOptions()) {}

// Adds nothing to the options, so the caller starts from VeteranOptions to keep the veteran's
// account.
VeteranScriptTest::VeteranScriptTest(devserver::Options options) : ScriptTest(std::move(options)) {}

void VeteranScriptTest::PlayFromTheLobbyPastItsPopups(std::string_view steps) {
    PlayFromTheLobby("click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\n" +
                     std::string(steps));
}

std::string_view BuyTwoGoldPouchesScript() {
    // Each pouch adds 50 points: 10 + 2 * 50 = 110. PopUnlock is closed twice because the relic
    // notice comes before the VIP2 one.
    return R"(click MainScene/UI/Menu/_shop_gold
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
shown MainScene/Popups/PopUnlock/Icons/Relic
click MainScene/Popups/PopUnlock/Close
text MainScene/Popups/PopUnlock/Name VIP2
click MainScene/Popups/PopUnlock/Close
click MainScene/Popups/PopShop/Close
)";
}

namespace {
devserver::Options ChampionOptions() {
    devserver::Options options = testing_support::VeteranOptions();
    options.champion = true;
    return options;
}
} // namespace

ChampionScriptTest::ChampionScriptTest() : ScriptTest(ChampionOptions()) {}
