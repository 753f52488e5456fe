// The jewel key grid, the jewel family of an equipment type and the socket routines.

#include "data/GameData.h"
#include "data/JewelTables.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using GameType::E_JewelStatus;

// Builds a jewel with nine option places, one per equipment type index. Places that the caller
// leaves out stay at -1, meaning that the jewel gives nothing there.
JewelDB Jewel(std::string key, std::int32_t type, std::int32_t level,
              std::vector<std::int32_t> options = {}) {
    JewelDB j;
    j.JewelID = std::move(key);
    j.Type = type;
    j.Level = level;
    j.option_type.assign(9, -1);
    // Writes into the nine places made above, so a caller may pass at most nine options.
    for (std::size_t i = 0; i < options.size(); ++i)
        j.option_type[i] = options[i];
    return j;
}

EquipData SocketItem(std::vector<std::string> sockets) {
    EquipData item;
    // Copies no more texts than the item has sockets; with fewer, the remaining sockets keep what
    // a new item has.
    std::copy_n(sockets.begin(), std::min(sockets.size(), item.JewelSlot.size()), item.JewelSlot.begin());
    return item;
}

} // namespace

TEST(JewelKeys, GridHoldsEachFamilyAndLevelWithTheLaterRowWinning) {
    GameData gd;
    // The grid is indexed by type and by level less one: type 0, level 1 goes to [0][0] and level
    // 10 to [0][9].
    gd.jewelDBDic.TryAdd("JW_A_01", Jewel("JW_A_01", 0, 1));
    gd.jewelDBDic.TryAdd("JW_A_10", Jewel("JW_A_10", 0, 10));
    gd.jewelDBDic.TryAdd("JW_D_03", Jewel("JW_D_03", 3, 3));
    // Has the type and level of the row before it and is added later, so it takes over their
    // shared cell [3][2].
    gd.jewelDBDic.TryAdd("JW_D_03b", Jewel("JW_D_03b", 3, 3));
    gd.jewelDBDic.TryAdd("JW_BAD", Jewel("JW_BAD", 4, 11)); // outside the grid: ignored
    gd.InitJewelKeys();
    EXPECT_EQ(gd.initJewelKeys[0][0], "JW_A_01");
    EXPECT_EQ(gd.initJewelKeys[0][9], "JW_A_10");
    EXPECT_EQ(gd.initJewelKeys[3][2], "JW_D_03b");
    // Cells that no row fills stay without a value, which is different from holding an empty key.
    EXPECT_FALSE(gd.initJewelKeys[1][0].has_value());
    EXPECT_FALSE(gd.initJewelKeys[3][9].has_value());
}

TEST(JewelKeys, FamilyOfAnEquipmentTypeIsTheFirstJewelServingIt) {
    GameData gd;
    // With an empty table the search has nothing to go through and must answer -1.
    EXPECT_EQ(gd.GetEquipJewelType(0), -1) << "no jewels at all";
    gd.jewelDBDic.TryAdd("JW_D_01", Jewel("JW_D_01", 3, 1)); // gives nothing anywhere
    // This jewel serves types 2 and 3 and the next one types 0 and 3. Both serve 3, so the order
    // in which they are added decides the answer for it.
    gd.jewelDBDic.TryAdd("JW_B_01", Jewel("JW_B_01", 1, 1, {-1, -1, 7, 6}));
    gd.jewelDBDic.TryAdd("JW_C_01", Jewel("JW_C_01", 2, 1, {0, -1, -1, 6}));
    // Type 0 finds family 2 and type 2 finds family 1. Type 3 also gives 1, as that jewel comes
    // first. Types 1 and 8 have a place but no jewel serves them, and 10 and -1 have no place, so
    // these give -1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 2},  {2, 1},   {3, 1},  {1, -1},
                                                           {8, -1}, {10, -1}, {-1, -1}};
    for (const auto& [type, family] : cases)
        EXPECT_EQ(gd.GetEquipJewelType(type), family) << type;

    const JewelDB& b = *gd.GetJewelDB("JW_B_01");
    // The reads take the equipment type as index and answer -1 outside the nine places, so callers
    // may pass a type unchecked.
    EXPECT_EQ(b.GetOptionType(3), 6);
    EXPECT_EQ(b.GetOptionType(10), -1) << "a wing has no place";
    EXPECT_EQ(b.GetOptionValue(-1), -1);

    // Keys are matched with their case, and an absent key is simply no jewel.
    EXPECT_TRUE(gd.IsJewel("JW_B_01"));
    EXPECT_FALSE(gd.IsJewel("jw_b_01"));
    EXPECT_FALSE(gd.IsJewel(std::nullopt));
    EXPECT_EQ(gd.GetJewelIconId("JW_C_01"), "JW_C_01");
    EXPECT_EQ(gd.GetJewelIconId("JW_Z_09"), "JW_Z_09") << "an unknown key is its own sprite";
}

TEST(JewelSockets, StatesOfSocketTexts) {
    // Two texts have a fixed meaning: "~" is a locked socket and "h" an open, empty one. Any other
    // text counts as a jewel, even "anything", since the state is read without a look into the
    // jewel table.
    const EquipData item = SocketItem({"~", "h", "JW_A_01", "anything", "h"});
    const E_JewelStatus expected[] = {E_JewelStatus::LOCK, E_JewelStatus::HALL, E_JewelStatus::JEWELED,
                                      E_JewelStatus::JEWELED, E_JewelStatus::HALL};
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(GameData::GetJewelStatus(item, i), expected[i]) << i;
    EXPECT_EQ(GameData::GetJewelKey(item, 2), "JW_A_01");
    // an index outside the five sockets reads as no socket
    EXPECT_EQ(GameData::GetJewelStatus(item, 5), E_JewelStatus::LOCK);
    // Both ends are checked. Outside the sockets the state is LOCK and the key "~", so the two
    // lookups agree with each other.
    EXPECT_EQ(GameData::GetJewelStatus(item, -1), E_JewelStatus::LOCK);
    EXPECT_EQ(GameData::GetJewelKey(item, 7), "~");
}

TEST(JewelSockets, HolesAndJewelsOfAnItem) {
    // The columns are the sockets, whether there is a hole and whether there is a jewel. A filled
    // socket counts as a hole too, so the last row is true for both. One socket is enough, in
    // whatever place.
    const std::tuple<std::vector<std::string>, bool, bool> cases[] = {
        {{"~", "~", "~", "~", "~"}, false, false},
        {{"~", "~", "h", "~", "~"}, true, false},
        {{"~", "~", "~", "~", "JW_A_02"}, true, true},
    };
    for (const auto& [sockets, hole, jewel] : cases) {
        const EquipData item = SocketItem(sockets);
        EXPECT_EQ(GameData::IsJewelhole(item), hole);
        EXPECT_EQ(GameData::IsJewelEquipped(item), jewel);
    }
}

TEST(JewelSockets, OpeningAndFillingSockets) {
    EquipData item = SocketItem({"JW_A_01", "~", "~", "~", "~"});
    // Rewrites all five sockets: the first two become open and the others locked. The jewel that
    // was in the first socket is replaced by "h".
    GameData::SetEquipJewelValue(item, 2);
    EXPECT_EQ(std::vector<std::string>(item.JewelSlot.begin(), item.JewelSlot.end()),
              (std::vector<std::string>{"h", "h", "~", "~", "~"}));
    // The jewel goes into the socket with index 1, the second one, which the call before had
    // opened.
    GameData::AddJewelToEquipment(item, "JW_B_03", 1);
    // Opens the single socket with index 4. The locked ones before it stay locked, so sockets need
    // not open in order.
    GameData::AddJewelHall(item, 4);
    EXPECT_EQ(std::vector<std::string>(item.JewelSlot.begin(), item.JewelSlot.end()),
              (std::vector<std::string>{"h", "JW_B_03", "~", "~", "h"}));
    // Indexes 5 and -1 lie outside the five sockets and must be ignored by both routines. The
    // count of 0 afterwards locks everything again, including the socket that holds a jewel.
    GameData::AddJewelHall(item, 5);
    GameData::AddJewelToEquipment(item, "JW_B_03", -1);
    GameData::SetEquipJewelValue(item, 0);
    EXPECT_EQ(std::vector<std::string>(item.JewelSlot.begin(), item.JewelSlot.end()),
              std::vector<std::string>(5, "~"));
}

TEST(JewelSockets, SocketIconsShowHolesAndJewels) {
    engine::Engine engine;
    engine::GameObject& icons = engine.CreateObject("jewels");
    auto& grid = icons.AddComponent<engine::Grid>();
    std::vector<engine::Sprite*> sprites;
    // Each socket is a child of the icon object with its sprite on a child named "spr_icon", the
    // structure on which the icon routine works.
    for (int i = 0; i < 4; ++i) // one socket icon short: socket 4 has no child
        sprites.push_back(&icons.AddChild("socket" + std::to_string(i))
                               .AddChild("spr_icon")
                               .AddComponent<engine::Sprite>());
    // The marker shows which sprites the routine writes to and which it leaves alone.
    for (auto* sprite : sprites)
        sprite->spriteName = "stale";

    GameData::SetUIIconJewel_equip_new(nullptr, nullptr); // nothing to show on: no effect
    // Has an open socket, a jewel and two locked ones, and a jewel in the fifth socket, for which
    // there is no icon. The missing child has to be skipped.
    const EquipData item = SocketItem({"h", "~", "JW_A_03", "~", "JW_A_04"});
    // Only the difference is checked later, so repositions made while the objects were set up do
    // not count.
    const int before = grid.RepositionCount();
    GameData::SetUIIconJewel_equip_new(&icons, &item);
    const bool shown[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(icons.Child(i)->ActiveSelf(), shown[i]) << i;
    // An open socket without a jewel is shown with an empty sprite name, and a filled one takes
    // the jewel's key as its sprite.
    EXPECT_EQ(sprites[0]->spriteName, "");
    EXPECT_EQ(sprites[2]->spriteName, "JW_A_03");
    EXPECT_EQ(sprites[1]->spriteName, "stale") << "a locked socket is only hidden";
    // The grid is laid out once for the whole item, not once per socket.
    EXPECT_EQ(grid.RepositionCount(), before + 1);

    // No item means that no socket may stay visible, so icons left from the item shown before are
    // hidden.
    GameData::SetUIIconJewel_equip_new(&icons, nullptr);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(icons.Child(i)->ActiveSelf()) << i;
}
