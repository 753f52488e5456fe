// Enhancement outcomes as the local server rolls them, played by taps from boot on: on a seed
// the server is started with, the veteran's silver ring run to +4 meets a failure, a level
// lost, a destruction and the repair the run's next try makes, each replayed on the popup's
// result line, and the server's account ends with the ring intact at +4.
#include "../ScriptFixture.h"
#include "support/LocalServer.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t kSilverRing = 50000000112; // A_RG_2, grade 3, at +1

devserver::Options SeededVeteran() {
    devserver::Options options = testing_support::VeteranOptions();
    // This seed's rolls over the ring's rows to +4: SUCCESS, SUCCESS, FAIL, DOWN, SUCCESS,
    // DESTROY, REPAIR, SUCCESS.
    options.enhance_seed = 553;
    return options;
}

class EnhanceRollsScriptTest : public VeteranScriptTest {
protected:
    EnhanceRollsScriptTest() : VeteranScriptTest(SeededVeteran()) {}
};

TEST_F(EnhanceRollsScriptTest, ARunToATargetMeetsAFailureALevelDownADestructionAndARepair) {
    PlayFromTheLobbyPastItsPopups("click MainScene/UI/Menu/Equip\nwait 1\n");
    if (HasFatalFailure()) return;
    const std::string pop = "MainScene/Popups/PopEquip/PopEnhance/";
    Play("click " + EquipCellPath(kSilverRing) + "\nclick MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Enhance\n" +
         "click " + pop + "Info/Target/Plus\nclick " + pop + "Info/Target/Plus\nclick " + pop + "Info/Target/Plus\n" +
         "text " + pop + "Info/Target/Level +4\n" + "click " + pop + "Info/BtnEnhance\n" + "click " + pop +
         "PopEquipEnhanceWarning/Ok\n" +
         // The replay, one result a step.
         "text " + pop + "Result/Line +2 강화에 성공하였습니다.\n" + "text " + pop + "Result/Line +3 강화에 성공하였습니다.\n" +
         "text " + pop + "Result/Line 강화에 실패하였습니다.\n" + "text " + pop + "Result/Line 강화레벨이 하락하였습니다.\n" +
         "text " + pop + "Info/Dial/Level +2\n" + "text " + pop + "Result/Line +3 강화에 성공하였습니다.\n" + "text " +
         pop + "Result/Line 파괴되었습니다.\n" + "text " + pop + "Result/Line 수리되었습니다.\n" + "text " + pop +
         "Result/Line +4 강화에 성공하였습니다.\n" + "text " + pop + "TryCount 강화시도횟수: 8\n" + "text " + pop +
         "Info/BtnEnhance/Name 강화\n");
    if (HasFatalFailure()) return;
    const auto account = server.Account();
    for (const auto& item : account["tbl_user_item_list"])
        if (item["item_uid"] == kSilverRing) {
            EXPECT_EQ(item["item_level"], 4);
            EXPECT_EQ(item["item_state"], 0) << "the run's repair left it intact";
            EXPECT_EQ(item["enhance_fail_count"], 0) << "the last success emptied the pity gauge";
        }
    for (const auto& r : server.Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

} // namespace
