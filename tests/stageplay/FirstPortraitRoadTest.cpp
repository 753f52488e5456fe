// The veteran's first portrait as its first login against the local server leaves it: it holds
// the knight's portrait and wears none, and the hero's level 30 earns the mage's portrait at the
// end of the account load. Each record goes out in one request (a second for the same record
// would race the first): the mage's earned, not worn, and the knight's, the first held, worn.
// The server and the client keep the knight's worn.

#include "StagePlayFixture.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, TheVeteransFirstLoginEarnsAndWearsTheMagesPortraitInOneRequest) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play("settle\n");
    if (HasFatalFailure()) return;

    const auto sends = [&](const std::string& relic) {
        std::vector<nlohmann::json> out;
        for (const auto& body : Received("VHRelic/SetRelic"))
            if (body.value("relic_id", std::string()) == relic) out.push_back(body);
        return out;
    };
    const auto mage = sends("R_8002");
    ASSERT_EQ(mage.size(), 1u) << "a second request for the record would race the first";
    EXPECT_EQ(Whole(mage[0], "relic_level"), 1);
    EXPECT_EQ(Whole(mage[0], "is_equip"), 0) << "the knight's is held first";
    const auto knight = sends("R_8001");
    ASSERT_EQ(knight.size(), 1u);
    EXPECT_EQ(Whole(knight[0], "is_equip"), 1);

    const auto account = server->Account();
    const auto worn = [&](const std::string& relic) {
        for (const auto& row : account["tbl_user_relic_list"])
            if (row.value("relic_id", std::string()) == relic) return row.value("is_equip", 0) == 1;
        return false;
    };
    EXPECT_TRUE(worn("R_8001"));
    EXPECT_FALSE(worn("R_8002"));
    EXPECT_TRUE(GX::pd->IsRelicEquiped("R_8001")) << "the reply's row";
}

} // namespace
} // namespace stageplay
