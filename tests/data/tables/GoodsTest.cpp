// The goods-string predicates and the money routines.

#include "app/MainScene.h"
#include "app/wiring/SceneLinksInstall.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "battle/UIManager.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Fills the name and sprite that the money lookups return; the last field does not matter here and
// stays 0.
ConvertNameDB Name(std::string name, std::string sprite) {
    return {std::move(name), std::move(sprite), 0};
}

// Sets only the id and the cap, the two fields that the maximum-money lookups need.
MatInfoDB Mat(std::string id, std::int64_t cap) {
    MatInfoDB m;
    m.item_id = std::move(id);
    m.max_count = cap;
    return m;
}

} // namespace

TEST(GoodsStrings, PredicatesAreExactAndCaseSensitive) {
    // A local instance is enough, since only the jewel predicate looks into a table; the others
    // are called without an object and judge the text alone.
    GameData gd;
    // This row makes "JW_A_01" a known jewel. IsType_jewel tests for a table key, so the bare id
    // passes and "jewel:JW_A_01" does not.
    JewelDB jewel;
    jewel.JewelID = "JW_A_01";
    gd.jewelDBDic.TryAdd("JW_A_01", jewel);
    using P = std::function<bool(std::string_view)>;
    // Three kinds of match are told apart. The IsSingleItem predicates look at how the text
    // starts, so "user_item:W_0_101:5" is not equipment. IsType_equip and its kin accept their
    // word and colon anywhere, so "reward/equip:W_0_101" passes but "inbox" fails for lack of the
    // colon. IsOneOfPiece needs the whole text, so "piecebp:0:1" fails. The underscore matters for
    // ids: "A_RG_1" is equipment, "AV_A_W01" a costume.
    const std::tuple<const char*, P, std::string_view, bool> cases[] = {
        {"IsSingleItemEquip", GameData::IsSingleItemEquip, "equip:W_0_101", true},
        {"IsSingleItemEquip", GameData::IsSingleItemEquip, "Equip:W_0_101", false},
        {"IsSingleItemEquip", GameData::IsSingleItemEquip, "user_item:W_0_101:5", false},
        {"IsSingleItemAvatar", GameData::IsSingleItemAvatar, "avatar:AV_A_W01", true},
        {"IsSingleItemFriend", GameData::IsSingleItemFriend, "friend:F_001", true},
        {"IsSingleItemBox", GameData::IsSingleItemBox, "box:BOX_01", true},
        {"IsSingleItemBox", GameData::IsSingleItemBox, "BPRand:3", false},
        {"IsSingleItemVIP", GameData::IsSingleItemVIP, "vippoint", true},
        {"IsSingleItemVIP", GameData::IsSingleItemVIP, "VIP", false},
        {"IsSingleItemMonth", GameData::IsSingleItemMonth, "month_pass", true},
        {"IsSingleItemVehicle", GameData::IsSingleItemVehicle, "vehicle:V_001", true},
        {"IsSingleItemJewel", GameData::IsSingleItemJewel, "jewel:JW_A_01", true},
        {"IsSingleItemJewel", GameData::IsSingleItemJewel, "JW_A_01", false},
        {"IsSingleItemAlchemy", GameData::IsSingleItemAlchemy, "alchemy:1003", true},
        {"IsSingleItemEquipRand", GameData::IsSingleItemEquipRand, "ERand:5:2", true},
        {"IsSingleItemEquipRand", GameData::IsSingleItemEquipRand, "erand:5:2", false},
        {"IsSingleItemBpRand", GameData::IsSingleItemBpRand, "BPRand_fire", true},
        {"IsSingleItemJewelRand", GameData::IsSingleItemJewelRand, "JWRand:3", true},
        {"IsType_equip", GameData::IsType_equip, "reward/equip:W_0_101", true},
        {"IsType_equip", GameData::IsType_equip, "equip", false},
        {"IsType_friend", GameData::IsType_friend, "x friend:F_001", true},
        {"IsType_avatar", GameData::IsType_avatar, "avatar:", true},
        {"IsType_box", GameData::IsType_box, "gold:0:5/box:BOX_01", true},
        {"IsType_box", GameData::IsType_box, "inbox", false},
        {"IsMultiItems", GameData::IsMultiItems, "gold:0:5/", true},
        {"IsMultiItems", GameData::IsMultiItems, "gold:0:5", false},
        {"IsMultiItems", GameData::IsMultiItems, "gold:0:5/ruby:0:1", true},
        {"IsOneOfPiece", GameData::IsOneOfPiece, "PieceBP", true},
        {"IsOneOfPiece", GameData::IsOneOfPiece, "piecesdivine", true},
        {"IsOneOfPiece", GameData::IsOneOfPiece, "elecbp", true},
        {"IsOneOfPiece", GameData::IsOneOfPiece, "piece_equip", false},
        {"IsOneOfPiece", GameData::IsOneOfPiece, "piecebp:0:1", false},
        {"IsEquip", GameData::IsEquip, "WS_0_1", true},
        {"IsEquip", GameData::IsEquip, "A_RG_1", true},
        {"IsEquip", GameData::IsEquip, "w_0_1", false},
        {"IsEquip", GameData::IsEquip, "AV_A_W01", false},
        {"IsAvatar", GameData::IsAvatar, "AV_A_W01", true},
        {"IsAvatar", GameData::IsAvatar, "A_RG_1", false},
        {"IsFriend", GameData::IsFriend, "F_001", true},
        {"IsFriend", GameData::IsFriend, "f_001", false},
        {"IsType_jewel", [&](std::string_view t) { return gd.IsType_jewel(t); }, "JW_A_01", true},
        {"IsType_jewel", [&](std::string_view t) { return gd.IsType_jewel(t); }, "jewel:JW_A_01", false},
    };
    // The name and the text are both printed on failure, because the same predicate appears in
    // several rows.
    for (const auto& [name, predicate, text, expected] : cases)
        EXPECT_EQ(predicate(text), expected) << name << "(" << text << ")";
}

TEST(GoodsStrings, SecondPieceOfATypeString) {
    // The text is split at the colons and the second piece returned, whatever follows it. "equip:"
    // has a second piece that is empty, while "gold" has none, so an empty string and no value
    // must stay different answers.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"equip:W_0_101", "W_0_101"},
        {"user_item:W_0_101:77", "W_0_101"},
        {"equip:", ""},
        {"gold", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GameData::GetType_index(text), expected) << text;
}

TEST(Money, NamesSpritesAndCapsLowerCaseTheKind) {
    // The money routines work on the shared instances, so both are reset first to drop what an
    // earlier test may have left in them.
    GameData::ResetInstance();
    PersistData::ResetInstance();
    // Taken after the resets so that the reference names the current instance.
    GameData& gd = *GX::gd;
    // The key is lower case, as the routines that fold the kind will look for it: "Gold" and
    // "GOLD" both have to reach this row.
    gd.dicConvertNameDB.TryAdd("gold", Name("골드", "icon_gold"));
    gd.GlobalTextDBList.TryAdd("TXT_NOT_ENOUGH_MONEY", "이(가) 부족합니다.");
    gd.GlobalTextDBList.TryAdd("TXT_LACK_MONEY", "재화가 부족합니다.");
    gd.dicMatInfoDB.TryAdd("soul_stone", Mat("soul_stone", 50000));
    // The cap of 99 differs from the four bank slots below on purpose, so the checks can tell
    // which of the two was used.
    gd.dicMatInfoDB.TryAdd("goldbar", Mat("goldbar", 99));
    GX::pd->openBankSlotCount = 4;

    // The sprite lookup returns a pointer, null for an unknown kind, while the name lookup returns
    // an empty string in that case.
    EXPECT_EQ(*gd.GetUIMoney_sprite_name("Gold"), "icon_gold");
    EXPECT_EQ(gd.GetUIMoney_name("GOLD"), "골드");
    EXPECT_EQ(gd.GetUIMoney_sprite_name("ruby"), nullptr);
    EXPECT_EQ(gd.GetUIMoney_name("ruby"), "");
    EXPECT_EQ(*gd.GetConvertName_name("gold"), "골드");
    EXPECT_EQ(gd.GetConvertName_name("Gold"), nullptr) << "the plain name lookup keeps the case";

    // The sentence is the money's display name followed directly by the text for a named money.
    // This lookup does not fold the case, so "Gold" gets the general sentence, just like the
    // unknown "ruby".
    EXPECT_EQ(gd.GetDesc_not_enough_money("gold"), "골드이(가) 부족합니다.");
    EXPECT_EQ(gd.GetDesc_not_enough_money("Gold"), "재화가 부족합니다.");
    EXPECT_EQ(gd.GetDesc_not_enough_money("ruby"), "재화가 부족합니다.");

    // The kind is folded first and gold bars are then answered from the open slots, 4. Other kinds
    // take the cap of their table row, and a kind without a row gives 0.
    EXPECT_EQ(gd.GetMaxMoney("GoldBar"), 4) << "the bank slots, not the table row";
    EXPECT_EQ(gd.GetMaxMoney("Soul_Stone"), 50000);
    EXPECT_EQ(gd.GetMaxMoney("ruby"), 0);
    EXPECT_EQ(gd.GetMaxMoneyFromMatInfo("Soul_Stone"), 0) << "the table lookup keeps the case";
    EXPECT_EQ(gd.GetMaxMoneyFromMatInfo("goldbar"), 99);

    // Installed before the first message is shown, because the messages reach the toast lines of
    // the two scenes through these links.
    app::InstallSceneLinks(); // the toast lines of the HUD and the lobby
    // The engine holds the objects and components to which the references below point, so it has
    // to outlive the last check on them.
    engine::Engine world;
    auto& hudObject = world.CreateObject("UIManager");
    auto& hud = hudObject.AddComponent<UIManager>();
    auto& hudToast = hudObject.AddComponent<LineMsg>();
    auto& lobbyObject = world.CreateObject("MainScene");
    auto& lobby = lobbyObject.AddComponent<MainScene>();
    auto& lobbyToast = lobbyObject.AddComponent<LineMsg>();
    // Each scene gets its own toast line, so the checks can tell which of the two a message went
    // to.
    hud.cLineMsg = &hudToast;
    lobby.cLineMsg = &lobbyToast;
    gd.ShowMessage_not_enough_money("gold", &hud);
    gd.ShowMessage_not_enough_money("Gold", &lobby);
    // The cast picks the HUD form of the call, which a bare nullptr would not name. A null target
    // must be accepted without effect.
    gd.ShowMessage_not_enough_money("gold", static_cast<UIManager*>(nullptr));
    // The HUD keeps the sentence of the known "gold" and the lobby the general one of "Gold", so
    // each target shows its own message. One second and height 0 are the values passed along with
    // it.
    EXPECT_EQ(hudToast.lastMsg, "골드이(가) 부족합니다.");
    EXPECT_EQ(hudToast.lastSeconds, 1.0f);
    EXPECT_EQ(hudToast.lastHeight, 0.0f);
    EXPECT_TRUE(hudToast.bShown);
    EXPECT_EQ(lobbyToast.lastMsg, "재화가 부족합니다.");
    // Clears the shared instances again so that the rows and the slot count set here do not reach
    // later tests.
    GameData::ResetInstance();
    PersistData::ResetInstance();
}
