#pragma once
// The equipment screen's costume tab against the local server: costume and option tables
// loaded, helpers that give the player costumes and extracted options alike on both sides,
// and the tab opened from the screen's stat tabs.

#include "EquipFixture.h"

#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopAvatarInfoAskMsg.h"
#include "state/AvatarData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AvatarTest : public EquipTest {
protected:
    struct Owned {
        std::string id;
        std::string options = "";
        std::string look = "~";
    };
    struct Loose {
        std::int64_t uid;
        int type;
        std::string options;
    };

    AvatarTest();
    ~AvatarTest() override;
    void SetUp() override;
    void TearDown() override;

    /// Owned costumes on both sides, worn nowhere; none is new.
    void GiveAvatars(const std::vector<Owned>& avatars);
    /// Extracted options on both sides.
    void GiveOptions(const std::vector<Loose>& options);
    /// `count` client-only options of one type.
    static void AddClientOptions(int count, int type);
    /// The costume tab of the opened equipment screen, by its stat tab.
    PopEquip& OpenAvatarTab();
    /// Taps the costume grid's cell that shows a costume / the option grid's cell of an option.
    void TapAvatar(PopEquip& equip, const std::string& id);
    void TapOption(PopEquip& equip, const std::shared_ptr<AvatarAddingOption>& option);
    /// The detail opened on a costume by a tap on its inventory cell.
    PopAvatarInfo& Detail(PopEquip& equip, const std::string& id);
    /// Taps a button of the costume detail ("BtnEquip", "BtnShape" ...).
    void TapDetail(const std::string& button);
    static std::shared_ptr<AvatarData> Costume(const std::string& id);
    /// The server's costume row of an id (null when absent).
    [[nodiscard]] nlohmann::ordered_json ServerAvatar(const std::string& id) const;
    [[nodiscard]] std::int64_t ServerOracle() const;
    /// A hot-time event of a kind running for an hour on the client's clock.
    static void RunEvent(const std::string& kind, int rate);
};
