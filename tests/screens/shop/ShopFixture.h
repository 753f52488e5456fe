#pragma once
// The lobby from its template against the local server, with the shop's tables loaded
// from the game's sources and the player's balances set alike on both sides, and helpers
// that read the server's account.

#include "lobby/LobbyFixture.h"
#include "screens/shop/PopShop.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

class ShopTest : public LobbyTest {
protected:
    ShopTest();
    ~ShopTest() override;
    void SetUp() override;

    /// Sets a balance on the client and on the server alike.
    void SetBalance(const std::string& kind, const std::string& field, std::int64_t amount);
    [[nodiscard]] std::int64_t ServerMoney(const std::string& field) const;
    /// The server's purchase count of a row; -1 without a record.
    [[nodiscard]] int ServerBought(int row) const;
    /// The last toast, and how long it shows.
    [[nodiscard]] std::string Toast() const;
    [[nodiscard]] float ToastSeconds() const;
    /// Forgets the last toast.
    void ClearToast();
    [[nodiscard]] LineMsg& Line() const;

    /// The lobby with its door open and the shop opened through a menu button.
    PopShop& OpenShop(const std::string& button = "UI/Menu/Shop");
    std::string Text(const std::string& path);
    bool Active(const std::string& path);
    static std::string Cell(int i);
    /// How many purchase requests the server received.
    [[nodiscard]] std::size_t Purchases() const;
};
