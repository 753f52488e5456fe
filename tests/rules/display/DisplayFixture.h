#pragma once
// A fresh static-data holder, player state, relic and unlock managers and engine per test, with
// helpers to add table rows and widgets.

#include "app/wiring/SceneLinksInstall.h"
#include "state/OpenManager.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/PLogger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "state/RelicManager.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>
#include <string>

namespace display_test {

/// Resets the process-wide holders when a test starts and when it ends.
struct FreshHolders {
    FreshHolders() {
        Reset();
        app::InstallSceneLinks(); // the lobby, HUD and popups the display routines drive
    }
    ~FreshHolders() { Reset(); }
    static void Reset() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        RelicManager::ResetInstance();
        OpenManager::ResetInstance();
    }
};

class DisplayTest : public ::testing::Test, private FreshHolders {
protected:
    GameData& gd = GameData::GetInstance();
    PersistData& pd = PersistData::GetInstance();
    platform::LogCapture log;
    engine::Engine engine;

    engine::Label& NewLabel(std::string name = "label") {
        return engine.CreateObject(std::move(name)).AddComponent<engine::Label>();
    }
    engine::Sprite& NewSprite(std::string name = "sprite") {
        return engine.CreateObject(std::move(name)).AddComponent<engine::Sprite>();
    }
    /// A root with `count` children, each with a sprite.
    engine::GameObject& NewRoot(std::size_t count) {
        engine::GameObject& root = engine.CreateObject("root");
        for (std::size_t i = 0; i < count; ++i)
            root.AddChild("child" + std::to_string(i)).AddComponent<engine::Sprite>();
        return root;
    }
    void AddAvatar(const std::string& id, int rank) {
        AvatarDB row;
        row.avatar_rank = rank;
        gd.dicAvatarDB.TryAdd(id, row);
    }
};

/// Which children of the root are active, as a text of 0 and 1.
inline std::string ShownChildren(const engine::GameObject& root) {
    std::string out;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        out += root.Child(i)->ActiveSelf() ? '1' : '0';
    return out;
}

} // namespace display_test
