#pragma once
// The lobby against the local server with the alchemy, shop, collection and equipment
// tables loaded, and the player's alchemy slots, items and oracle alike on both sides.

#include "lobby/LobbyFixture.h"
#include "screens/relics/PopAlchemy.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

class AlchemyTest : public LobbyTest {
protected:
    AlchemyTest();
    ~AlchemyTest() override;
    void SetUp() override;

    void SetOracle(std::int64_t amount);
    [[nodiscard]] std::int64_t ServerOracle() const;

    /// Opened sub slots as (kind, sub, status, option id), on both sides.
    void SetSlots(const std::vector<std::tuple<int, int, int, std::string>>& slots);
    /// The server's record of a sub slot; null when locked.
    [[nodiscard]] nlohmann::ordered_json ServerSlot(int kind, int sub) const;

    /// Owned items (uid, equipment id, locked, jewel) on both sides.
    void SetItems(const std::vector<std::tuple<std::int64_t, std::string, int, std::string>>& items);
    [[nodiscard]] std::vector<std::int64_t> ServerItems() const;

    /// The lobby with its door open and the alchemy screen shown by its menu button.
    PopAlchemy& OpenAlchemy();
    static std::string Kind(int k);
    [[nodiscard]] std::string Toast() const;
};
