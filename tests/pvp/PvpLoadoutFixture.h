#pragma once
// The PVP loadout screens in the PVP scene against the local server. Each screen is built
// from a small layout made here under the UI root, holding just what its tests read, and
// the scene's ready screen owns it: its hiding of the owner's content is recorded, and so
// is each reload of the player's own account that a reported change starts.

#include "PvpFixtures.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPLoadoutHooks.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupManager.h"
#include "state/OtherUserInfo.h"
#include "support/ScreenHarness.h"
#include "ui/LineMsg.h"
#include "ui/UIReuseGrid.h"
#include "engine/ui/Layout.h"

#include <string>
#include <string_view>
#include <vector>

class PvpLoadoutTest : public pvp_test::PvpLobbyTest {
protected:
    ~PvpLoadoutTest() override { PVPPopStack::Reset(); }

    /// The object at the path under `root`, made with every missing step.
    static engine::GameObject& Node(engine::GameObject& root, std::string_view path);
    template <class T>
    static T& Add(engine::GameObject& root, std::string_view path) {
        engine::GameObject& node = Node(root, path);
        if (T* existing = node.GetComponent<T>()) return *existing;
        return node.AddComponent<T>();
    }
    /// A button at the path.
    static engine::GameObject& Btn(engine::GameObject& root, std::string_view path);
    /// A tab: a button with its backdrop, icon, name and a hidden lock.
    static engine::GameObject& Tab(engine::GameObject& root, std::string_view path);
    /// A recycling list at `viewPath` (its grid at "Grid"), five cells a row.
    static void ReuseList(engine::GameObject& root, const std::string& viewPath);
    static std::string Bg(engine::GameObject& root, std::string_view path);

    /// A screen of type T built by `layout` under the UI root, initialised with the root and
    /// owned by the test.
    template <class T, class Layout>
    T& MakeScreen(const std::string& name, Layout layout) {
        engine::GameObject& object = Ui().Owner().AddChild(name);
        object.SetActive(false);
        layout(object);
        T& screen = object.template AddComponent<T>();
        screen.Init(&Ui());
        Own(screen);
        harness.SetRoot(object);
        return screen;
    }

    /// The ready screen's two actions, with records around them.
    void Own(PVPLoadoutHooks& screen);

    /// The scene's ready screen, which owns the shipped loadout screens.
    PVPPopReadyBattle& Ready() { return *Ui().cPopupManager->cPopReadyBattle.Get(); }
    /// Opens the shipped loadout screen `member` of the ready screen by its button (the ready
    /// screen first, an opponent picked, when it is not shown) and lets its requests settle.
    template <class T>
    T& OpenFromReady(const std::string& button, engine::Handle<T> PVPPopReadyBattle::*member) {
        if (!Ready().Owner().ActiveSelf()) PickOpponent();
        pvp_test::Tap(Ready(), button);
        T& screen = *(Ready().*member).Get();
        EXPECT_TRUE(screen.Owner().ActiveSelf()) << button;
        harness.SetRoot(screen.Owner());
        Settle();
        return screen;
    }

    /// Taps the first shown cell of type C in the list whose data `shows` the wanted entry.
    template <class C, class Shows>
    static void TapCell(UIReuseGrid& grid, Shows shows, const std::string& what) {
        for (UIReuseScrollViewCell* c : grid.CellListData())
            if (auto* cell = dynamic_cast<C*>(c); cell && shows(*cell) && cell->Owner().ActiveInHierarchy()) {
                EXPECT_TRUE(cell->Owner().template GetComponent<engine::Button>()->Tap()) << "the cell of " << what;
                return;
            }
        ADD_FAILURE() << "no cell shows " << what;
    }

    /// Frames until no request is in flight.
    void Settle();
    [[nodiscard]] std::string Option(const char* key) const;
    [[nodiscard]] std::string ToastText();
    /// Entry p of a "/"-ended list; "~" for an empty or missing one.
    static std::string Cell(const std::string& page, int p);
    [[nodiscard]] static std::string Field(const nlohmann::json& sent, const char* key);

    testing_support::ScreenHarness harness{engine};
    std::vector<bool> parentHidden;
    int reloads = 0;
};
