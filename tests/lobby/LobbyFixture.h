#pragma once
// The lobby scene built from its template against the local game server, on the client's
// own start-up: a logged-in player with a name and a kingdom, and helpers to enter the
// lobby and read it.

#include "app/MainScene.h"
#include "app/AppRuntime.h"
#include "state/OpenManager.h"
#include "app/lobby/LobbyScene.h"
#include "net/NetFixture.h"
#include "support/ScreenHarness.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopStack.h"
#include "app/PopupManager.h"
#include "ui/SideTalkingSystem.h"
#include "data/GlobalTables.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class LobbyTest : public NetFixture {
protected:
    LobbyTest() = default;
    explicit LobbyTest(devserver::Options options) : NetFixture(std::move(options)) {}
    void SetUp() override {
        NetFixture::SetUp();
        app::InstallClient(engine); // every hook, class and scene of the client's start-up
        OpenManager::ResetInstance();
        PopStack::Init();
        PopAnimCtrl::isAnimLock = false;
        SideTalkingSystem::isTalkingLock = false;
        GX::pd->heroName = "용사";
        GX::pd->herokingdom = "griffon";
        LogIn();
    }
    void TearDown() override {
        PopStack::Init();
        PopAnimCtrl::isAnimLock = false;
        NetFixture::TearDown();
    }

    /// Loads the lobby and runs its first frame (the start steps).
    MainScene& Enter() {
        engine.GetScenes().Load("MainScene");
        engine.Frame();
        MainScene* root = GX::gd->GetMainSceneComponent();
        EXPECT_NE(root, nullptr);
        screen.SetRoot(root->Owner());
        popup = root->cPopReboot.Get();
        return *root;
    }
    PopupManager& Pop() { return *GX::gd->GetMainSceneComponent()->pop; }
    BackgroundManager& Door() { return *GX::gd->GetMainSceneComponent()->backGroundMgr; }

    /// How many log lines contain the text.
    [[nodiscard]] long LogCount(std::string_view text) const {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [&](const platform::LogLine& l) {
            return l.text.find(text) != std::string::npos;
        });
    }
    /// The shipped content-unlock rows, which the lobby's observers and the unlock notice read.
    static void LoadUnlockRows() { GX::gd->SetOpenContentsDB(GX::gd->GetJsonData("OpenContentsDB.json")); }
    static void SetGlobal(int row, const std::string& value) {
        SPEC_GLOBALDATA r;
        r.nGlobalIndex = row;
        r.GlobalValue = value;
        GX::gd->specGlobalData.Remove(row);
        GX::gd->specGlobalData.TryAdd(row, r);
    }

    testing_support::ScreenHarness screen{engine};
};
