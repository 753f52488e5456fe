#pragma once
// The lobby against the local game server with the dungeon screens' links installed, the
// sample raid dungeon "DG_RAID" and tower floors in the tables, and the player's account
// on both sides: 3 free entries and enough oracle for a few paid runs.

#include "lobby/LobbyFixture.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class DungeonTest : public LobbyTest {
protected:
    static constexpr std::int64_t kOracle = 1000;

    DungeonTest();
    ~DungeonTest() override;
    void SetUp() override;
    void TearDown() override;

    static void AddDungeon(const std::string& id, int type, int level, int start);
    static void AddCost(const std::string& id, int n, std::int64_t value);
    static void AddFloor(int n);

    /// The lobby with its door open.
    void EnterLobby();
    /// The dungeon list opened from the menu, its schedule in and the fade past.
    void OpenList();
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
    [[nodiscard]] nlohmann::json Sent(const devserver::Receipt& r) const;
    [[nodiscard]] std::int64_t ServerUser(const char* key) const;
};
