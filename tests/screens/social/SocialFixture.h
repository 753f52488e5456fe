#pragma once
// The lobby built from its template against the local game server, with the social
// screens' links installed and the few tables and inventory sizes they read.

#include "lobby/LobbyFixture.h"
#include "state/PersistData.h"

#include <memory>
#include <string>
#include <vector>

class EquipData;

class SocialTest : public LobbyTest {
protected:
    SocialTest();
    ~SocialTest() override;
    void SetUp() override;

    /// The lobby with its door open.
    MainScene& Lobby();
    /// The toast line's text.
    std::string Toast();
    /// Runs frames until every exchange has ended.
    void Wait();

    std::vector<std::string> moneyViews;
    std::vector<std::shared_ptr<EquipData>> itemViews;
    std::vector<std::string> heroes;
};
