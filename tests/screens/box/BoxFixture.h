#pragma once
// The lobby against the local server with the box and random-box tables loaded, helpers
// that give the player boxes, items and slots alike on both sides, and readers of the
// server's account.

#include "../shop/ShopFixture.h"

#include "data/GameType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BoxTest : public ShopTest {
protected:
    BoxTest();
    ~BoxTest() override;
    void SetUp() override;

    /// Sets the open box slots on both sides.
    void SetOpenBoxSlots(int open);
    /// Replaces the boxes on both sides with `count` boxes of a reward row (uids 7001...).
    void GiveBoxes(int count, const std::string& reward = "RW_BOX_N01", int boxType = 0);
    /// Leaves `free` free equipment places (the client's count; the server does not check).
    void FreeEquipPlaces(int free);
    [[nodiscard]] std::vector<std::int64_t> ServerBoxes() const;
    [[nodiscard]] std::size_t ServerItems() const;
    [[nodiscard]] nlohmann::ordered_json ServerOption() const;
    /// Opens a lobby full screen as its menu does.
    void OpenPopup(GameType::E_PopupState state);
};
