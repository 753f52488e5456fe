#pragma once
// The lobby against the local game server on the veteran's account, with the dungeon screens'
// links installed and the shipped dungeon, zone and global tables: the gold dungeon cleared
// (the raid open), 3 free entries and 1000 oracle for a few paid runs.

#include "lobby/LobbyFixture.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class DungeonTest : public LobbyTest {
protected:
    static constexpr std::int64_t kOracle = 1000; ///< the veteran's

    DungeonTest();
    ~DungeonTest() override;
    void SetUp() override;
    void TearDown() override;

    /// The lobby with its door open.
    void EnterLobby();
    /// The dungeon list opened from the menu, its schedule in and the fade past.
    void OpenList();
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
    [[nodiscard]] nlohmann::json Sent(const devserver::Receipt& r) const;
    [[nodiscard]] std::int64_t ServerUser(const char* key) const;
};
