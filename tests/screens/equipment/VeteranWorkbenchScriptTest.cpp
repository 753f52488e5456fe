// The veteran's spare items worked on by taps against the local server, as the account ships
// them: the normal and the rare piece dismantled into equipment pieces, the +8 sword's level
// moved onto the +2 sword, a ruby set into the silver ring's open socket and taken out again,
// the three rubies made into one of the next level,
// and the +2 sword reforged with the account's one ticket (the reforge-cost rows price grades
// 2 and 5 only) and the new roll taken; and the worn shield's detail reading its options.
#include "../ScriptFixture.h"
#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Plays the workbench features of the equipment screen through click scripts and compares the
// results in up to three places: the request bodies the server received, the server's account, and
// the device's own state in GX::pd. Each test opens the screen first, and those that change the
// account note the old balances and clear the received requests before acting, so that counts and
// differences belong to that action alone. HasFatalFailure is asked after each script because a
// fatal failure inside a called function leaves only that function, and the test would otherwise
// carry on from the wrong screen.
constexpr std::int64_t kSwordAt8 = 50000000110;    ///< W_0_101 at +8, unequipped
constexpr std::int64_t kSwordAt2 = 50000000111;    ///< W_0_101 at +2, unequipped
constexpr std::int64_t kSilverRing = 50000000112;  ///< A_RG_2, grade 3, its first socket open
constexpr std::int64_t kNormalPiece = 50000000114; ///< W_2_1, grade 1
constexpr std::int64_t kRarePiece = 50000000115;   ///< WS_0_1, grade 2
constexpr std::int64_t kShield = 50000000102;      ///< WS_0_101 at +15, worn

// Ends in a slash, so widget names are appended directly. It is a plain char pointer, so one side
// of each + must already be a std::string, hence the std::string("click ") wrappers.
constexpr const char* kEquip = "MainScene/Popups/PopEquip/";

class VeteranWorkbenchScriptTest : public VeteranScriptTest {
protected:
    /// The equipment screen opened from the lobby menu.
    void OpenEquip() { PlayFromTheLobby("click MainScene/UI/Menu/Equip\nwait 1\n"); }
    /// The path of the inventory cell that shows an item, wherever the list's order puts it.
    [[nodiscard]] std::string CellOf(std::int64_t uid) const { return EquipCellPath(uid); }
    // Searches a new copy of the account on each call, so a result does not follow later changes
    // and has to be fetched again after an action. An item that is gone comes back as a null
    // value, which the dismantle test relies on.
    [[nodiscard]] nlohmann::json ServerItem(std::int64_t uid) const {
        const auto account = server.Account();
        for (const auto& item : account["tbl_user_item_list"])
            if (item.value("item_uid", std::int64_t{0}) == uid) return item;
        return nlohmann::json();
    }
    // Gives the bodies sent to one path since the last ClearReceived. Parsing has exceptions
    // turned off, so a body that does not read still counts as an entry and the size checks stay
    // exact.
    [[nodiscard]] std::vector<nlohmann::json> Sent(const std::string& path) const {
        std::vector<nlohmann::json> bodies;
        for (const auto& r : server.Received())
            if (r.path == path) bodies.push_back(nlohmann::json::parse(r.json, nullptr, false));
        return bodies;
    }
    // Covers just the requests since the last ClearReceived, so it belongs at the end of a test,
    // after the final settle.
    void ExpectNoViolation() const {
        for (const auto& r : server.Received())
            EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
    }
};

TEST_F(VeteranWorkbenchScriptTest, TheWornShieldsDetailReadsEachOfItsOptionsBlockChanceAmongThem) {
    OpenEquip();
    if (HasFatalFailure()) return;
    // Both number styles are covered: the first three options are flat amounts, the fourth a
    // percentage.
    Play("click " + CellOf(kShield) + "\n" + std::string("text ") + kEquip + "PopEquipInfo/Name 용사의 방패\n" +
         "text " + kEquip + "PopEquipInfo/Options/Option0/lb_desc 공격력 +10\n" +
         "text " + kEquip + "PopEquipInfo/Options/Option1/lb_desc 방어력 +10\n" +
         "text " + kEquip + "PopEquipInfo/Options/Option2/lb_desc 생명력 +10\n" +
         "text " + kEquip + "PopEquipInfo/Options/Option3/lb_desc 막기 확률 +20%\n");
}

TEST_F(VeteranWorkbenchScriptTest, TheNormalAndTheRarePieceAreDismantledIntoThreeEquipmentPieces) {
    OpenEquip();
    if (HasFatalFailure()) return;
    const std::int64_t pieces = server.Account()["tbl_user"].value("user_equip_piece", std::int64_t{0});
    // Forgets the traffic of the boot, the lobby and the screen's opening, which would otherwise
    // be mixed with the requests checked below.
    server.ClearReceived();
    // The normal piece's detail opens the dismantle list with it; a tap on the rare piece adds it.
    Play("click " + CellOf(kNormalPiece) + "\n" + std::string("click ") + kEquip +
         "PopEquipInfo/Buttons/Disassemble\n" + std::string("text ") + kEquip +
         "PopDisassemble/Count 1/100\n");
    if (HasFatalFailure()) return;
    // CellOf runs while the script text is being built, before any of its lines play. A separate
    // Play therefore looks the rare piece up in the list as the first script left it.
    Play("click " + CellOf(kRarePiece) + "\n" + std::string("text ") + kEquip +
         "PopDisassemble/Count 2/100\n" + "click " + kEquip + "PopDisassemble/Disassemble\nsettle\n");
    if (HasFatalFailure()) return;
    const auto sent = Sent("VHItem/DisassembleItem");
    ASSERT_EQ(sent.size(), 1u);
    // Looks for the uids as digits in the whole body, so the check does not depend on field names
    // or order. Both have eleven digits, so neither can match inside the other.
    EXPECT_EQ(sent[0].dump().find(std::to_string(kNormalPiece)) != std::string::npos &&
                  sent[0].dump().find(std::to_string(kRarePiece)) != std::string::npos,
              true)
        << sent[0].dump();
    EXPECT_TRUE(ServerItem(kNormalPiece).is_null());
    EXPECT_TRUE(ServerItem(kRarePiece).is_null());
    EXPECT_FALSE(ServerItem(kSilverRing).is_null()) << "only the picks go";
    EXPECT_EQ(server.Account()["tbl_user"].value("user_equip_piece", std::int64_t{0}), pieces + 3)
        << "a piece for the normal grade, two for the rare";
    // The device must agree with the server, which shows that the reply was applied and not just
    // accepted.
    EXPECT_EQ(GX::pd->piece_equip, pieces + 3);
    EXPECT_FALSE(GX::pd->GetEquipData(kNormalPiece));
    EXPECT_FALSE(Shown(std::string(kEquip) + "PopDisassemble"));
    ExpectNoViolation();
}

TEST_F(VeteranWorkbenchScriptTest, TheSwordAtPlusEightGivesItsLevelToTheSwordAtPlusTwo) {
    OpenEquip();
    if (HasFatalFailure()) return;
    const std::int64_t stones = server.Account()["tbl_user"].value("user_infinity_stone", std::int64_t{0});
    // Fixes the outcome in advance, so the level transfer does not hang on a random roll.
    server.SetOdinPowerOutcomes({"SUCCESS"});
    server.ClearReceived();
    Play(std::string("click ") + kEquip + "StatTabs/Power\nwait 1\n");
    if (HasFatalFailure()) return;
    Play("click " + CellOf(kSwordAt8) + "\n" + std::string("click ") + kEquip + "PopOdinPower/BtnSelect\n");
    if (HasFatalFailure()) return;
    // The message is expected to name +8 on both sides: the target appears with the level it has
    // just received, not its former +2.
    Play("click " + CellOf(kSwordAt2) + "\n" + std::string("click ") + kEquip +
         "PopOdinPower/BtnOk\nclick MainScene/Popups/PopOdinWarning/Yes\nsettle\nwait 1\n" + "click " +
         kEquip + "PopEnhanceMoveResult/Ready\nwait 1\n" + "text " + kEquip +
         "PopEnhanceMoveResult/BigSuccess/Message 용사의 검 +8강 장비에서 용사의 검 +8강 장비로 "
         "강화이전에 성공하였습니다.\n" +
         "click " + kEquip + "PopEnhanceMoveResult/Close\n");
    if (HasFatalFailure()) return;
    const auto sent = Sent("VHOdin/Power");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("source_uid", std::int64_t{0}), kSwordAt8);
    EXPECT_EQ(sent[0].value("target_uid", std::int64_t{0}), kSwordAt2);
    // The level is moved, not copied or added: the source falls from 8 to 0 and the target goes
    // from 2 to 8, not 10. The default of -1 makes a missing field fail instead of passing as 0.
    EXPECT_EQ(ServerItem(kSwordAt8).value("item_level", -1), 0);
    EXPECT_EQ(ServerItem(kSwordAt2).value("item_level", -1), 8);
    EXPECT_EQ(GX::pd->GetEquipData(kSwordAt2)->Level, 8);
    EXPECT_LT(server.Account()["tbl_user"].value("user_infinity_stone", std::int64_t{0}), stones)
        << "the transfer is paid in infinity stones";
    EXPECT_FALSE(Shown(std::string(kEquip) + "PopEnhanceMoveResult"));
    ExpectNoViolation();
}

TEST_F(VeteranWorkbenchScriptTest, ARubyGoesIntoTheSilverRingsOpenSocketAndComesOutAgain) {
    OpenEquip();
    if (HasFatalFailure()) return;
    // The screen counts sockets from 0 and the server's fields from 1, so Hall0 is
    // item_jewel_slot_1 on the server and JewelSlot[0] on the device.
    const std::string halls = std::string(kEquip) + "PopEquipInfo/Bottom/Panels/Jewel/Halls/Hall0";
    server.ClearReceived();
    // The ring has no set, so its detail opens on the sockets; the open socket selects the
    // first ruby, the jewel kind that fits rings, which the veteran holds three of.
    Play("click " + CellOf(kSilverRing) + "\n" + "click " + halls + "\n" + "text " + kEquip +
         "PopJewelInfo/Count 3\n" + "click " + kEquip + "PopJewelInfo/Buttons/Equip\nsettle\n");
    if (HasFatalFailure()) return;
    const auto sent = Sent("VHItem/EquipJewel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("item_uid", std::int64_t{0}), kSilverRing);
    EXPECT_EQ(sent[0].value("jewel_id", ""), "JW_A_01");
    EXPECT_EQ(ServerItem(kSilverRing).value("item_jewel_slot_1", ""), "JW_A_01");
    // Position 0 means the ruby's entry must open the string, and the slash ends its number, so
    // "=2/" cannot match a longer count. One of the three rubies is now in the ring.
    EXPECT_EQ(server.Account()["tbl_user_jewel"].value("jewel_string", "").find("JW_A_01=2/"), 0u)
        << server.Account()["tbl_user_jewel"].dump();
    EXPECT_EQ(GX::pd->GetEquipData(kSilverRing)->JewelSlot[0], "JW_A_01");
    const auto* stat = engine.FindObject(std::string(kEquip) + "PopEquipInfo/Bottom/Panels/Jewel/Stat");
    ASSERT_TRUE(stat);
    EXPECT_FALSE(stat->GetComponent<engine::Label>()->text.empty()) << "the detail lists the ruby's stat";

    // Taps the same socket, which now holds the ruby, so this half depends on the first having
    // succeeded. Afterwards the slot must read "h" again, and the count must return from 2 to 3.
    Play("click " + halls + "\n" + "click " + kEquip + "PopJewelInfo/Buttons/UnEquip\nsettle\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ServerItem(kSilverRing).value("item_jewel_slot_1", ""), "h");
    EXPECT_EQ(server.Account()["tbl_user_jewel"].value("jewel_string", "").find("JW_A_01=3/"), 0u);
    ExpectNoViolation();
}

TEST_F(VeteranWorkbenchScriptTest, TheThreeRubiesAreMadeIntoOneOfTheNextLevelForItsGold) {
    const std::int64_t gold = server.Account()["tbl_user"].value("user_gold", std::int64_t{0});
    // The jewel tab opens on the weapon jewels' first level: the rubies, three owned, the recipe's
    // number; a second plus finds no more.
    OpenEquip();
    if (HasFatalFailure()) return;
    server.ClearReceived();
    // The cost is read after the second plus: it must still be the 1,000 gold of a single craft,
    // which shows that the extra tap added nothing.
    Play(std::string("click ") + kEquip + "StatTabs/Jewel\n" + "text " + kEquip + "PopJewelInfo/Count 3\n" +
         "click " + kEquip + "PopJewelInfo/Buttons/Make\n" + "shown " + kEquip + "PopOdinJewel\n" + "click " +
         kEquip + "PopOdinJewel/Plus\n" + "click " + kEquip + "PopOdinJewel/Plus\n" + "text " + kEquip +
         "PopOdinJewel/Cost/Amount 1,000\n" + "click " + kEquip +
         "PopOdinJewel/Merge\nclick MainScene/Popups/PopOdinWarning/Yes\nsettle\n");
    if (HasFatalFailure()) return;
    const auto sent = Sent("VHOdin/JewelMake");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("jewel_id", ""), "JW_A_01");
    // The count sent is the number of rubies used up, not the number of jewels made.
    EXPECT_EQ(sent[0].value("jewel_count", 0), 3);
    const std::string jewels = server.Account()["tbl_user_jewel"].value("jewel_string", "");
    // All three rubies are spent, so their old entry must not appear. The check accepts either a
    // dropped entry or one left at zero, and the new jewel may stand anywhere in the string.
    EXPECT_EQ(jewels.find("JW_A_01=3"), std::string::npos) << jewels;
    EXPECT_NE(jewels.find("JW_A_02=1/"), std::string::npos) << jewels;
    EXPECT_EQ(server.Account()["tbl_user"].value("user_gold", std::int64_t{0}), gold - 1000);
    EXPECT_EQ(GX::pd->gold, gold - 1000);
    const std::int32_t* made = GX::pd->jewelDic.Find("JW_A_02");
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, 1);
    ExpectNoViolation();
}

TEST_F(VeteranWorkbenchScriptTest, TheSwordAtPlusTwoIsReforgedWithTheOneTicketAndTheNewRollIsTaken) {
    OpenEquip();
    if (HasFatalFailure()) return;
    server.ClearReceived();
    // The closing wait lets the panels finish sliding in, which ReforgeTest times at about 0.4
    // seconds, before a side is tapped.
    Play("click " + CellOf(kSwordAt2) + "\n" + "click " + kEquip +
         "PopEquipInfo/Buttons/Reforge\nclick MainScene/Popups/PopConfirm/Yes\nsettle\n" + "shown " + kEquip +
         "PopReforge\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_EQ(Sent("VHItem/SetReforgeUserItem").size(), 1u);
    const std::string pending = ServerItem(kSwordAt2).value("item_wait_reforge_value", "");
    ASSERT_NE(pending, "~");
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(server.Account()["tbl_user"].value("user_reforge_ticket", -1), 0) << "the ticket paid";
    // The roll is not scripted here, so it is read from the pending text, where it stands before
    // the colon: "8000:1=4/" would give 8000. The two asserts above come first because stoll
    // throws on text with no leading number, such as "~".
    const std::int64_t roll = std::stoll(pending.substr(0, pending.find(':')));

    // The popup stays up for a second after the reply and then slides out, about 1.5 seconds in
    // all by ReforgeTest, so a shorter wait could find it still showing.
    Play(std::string("click ") + kEquip + "PopReforge/After/Select\nsettle\nwait 2\n");
    if (HasFatalFailure()) return;
    const auto chosen = Sent("VHItem/ConfirmReforgeUserItem");
    ASSERT_EQ(chosen.size(), 1u);
    // This flag travels as text, unlike the numeric uids and counts in the other requests. The
    // default must be a string too, since value() throws when the stored type does not fit.
    EXPECT_EQ(chosen[0].value("new_reforge_confirm_flag", ""), "1");
    const auto sword = ServerItem(kSwordAt2);
    EXPECT_EQ(sword.value("item_init_value", std::int64_t{0}), roll);
    EXPECT_EQ(sword.value("item_wait_reforge_value", ""), "~");
    EXPECT_EQ(GX::pd->GetEquipData(kSwordAt2)->InitValue, roll);
    EXPECT_EQ(sword.value("item_level", -1), 2) << "a reforge keeps the level";
    EXPECT_FALSE(Shown(std::string(kEquip) + "PopReforge"));
    EXPECT_TRUE(Shown(std::string(kEquip) + "PopEquipInfo")) << "the detail shows the new roll";
    ExpectNoViolation();
}

} // namespace
