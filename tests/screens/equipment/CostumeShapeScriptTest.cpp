// A costume takes another's shape as a player does it, from boot on against the local server:
// the veteran's knight's helmet takes the shape of its wraith mask, which the server keeps.
#include "../ScriptFixture.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using CostumeShapeScriptTest = VeteranScriptTest;

TEST_F(CostumeShapeScriptTest, TheKnightsHelmetTakesTheWraithMasksShape) {
    // The costume grid lists the sword, the mask and the helmet; in the shape mode it lists the
    // costumes of the helmet's kind whose shape it may take: the mask.
    const std::string grid = "\"MainScene/Popups/PopEquip/Avatar/Grid/CellTemplate: ";
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/StatTabs/Avatar
)" "click " + grid + "2x0\"\n"
                     "click MainScene/Popups/PopEquip/PopAvatarInfo/BtnShape\n"
                     "click " + grid + "0x0\"\n"
                     "click MainScene/Popups/PopEquip/PopAvatarInfo/BtnShape\n"
                     "settle\n");
    if (HasFatalFailure()) return;
    const nlohmann::ordered_json account = server.Account();
    std::string shape;
    for (const auto& row : account["tbl_user_avatar_list"])
        if (row.value("avatar_id", std::string()) == "AV_A_H01") shape = row.value("s_avatar_id", std::string());
    EXPECT_EQ(shape, "AV_A_H02");
    ASSERT_TRUE(GX::pd->GetAvatarData("AV_A_H01"));
    EXPECT_EQ(GX::pd->GetAvatarData("AV_A_H01")->S_AvatarId, "AV_A_H02");
}

} // namespace
