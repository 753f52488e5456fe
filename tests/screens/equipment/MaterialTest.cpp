// The materials screen from the lobby template: the tab filter (rows of tab type 0 under no
// tab), the first row selected per tab, the owned amounts with their limits and separators,
// the name colours, the obtained-material popup's pictures and its material cells.
#include "EquipFixture.h"

#include "data/tables/GoodsTables.h"
#include "screens/equipment/MaterialWidgets.h"
#include "screens/equipment/PopMaterial.h"

namespace {

constexpr const char* kMaterial = "Popups/PopMaterial/";

class MaterialTest : public EquipTest {
protected:
    PopMaterial& OpenMaterial() {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        Pop().Open(GameType::E_PopupState::POP_MATERIAL);
        Settle();
        engine.AdvanceSeconds(0.5); // the opening tween
        return *Pop().cPopMaterial;
    }
    /// The ids the filled cells show, in order.
    static std::vector<std::string> Listed(PopMaterial& popup) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < popup.trf_contents->ChildCount(); ++i)
            if (const auto* row = popup.trf_contents->Child(i)->GetComponent<PopMaterialItem>()->matInfoDB)
                ids.push_back(row->item_id);
        return ids;
    }
    static PopMaterialItem& CellOf(PopMaterial& popup, std::size_t i) {
        return *popup.trf_contents->Child(i)->GetComponent<PopMaterialItem>();
    }
};

TEST_F(MaterialTest, TabsListTheirRowsInTableOrderAndSelectTheFirst) {
    GX::pd->soul_stone = 1234;
    // Every shipped material has its second line: the first one listed takes the tables' none
    // mark, which the popup shows as no line.
    GX::gd->dicMatInfoDB.Find("piece_equip")->data_desc_2 = "~";
    PopMaterial& mat = OpenMaterial();
    ASSERT_TRUE(mat.Owner().ActiveSelf());
    // All tabs but the rows of tab type 0 (gold, oracle, quest points).
    const auto all = Listed(mat);
    EXPECT_EQ(all.size(), 15u);
    for (const char* hidden : {"gold", "oracle", "user_quest_point"})
        EXPECT_EQ(std::count(all.begin(), all.end(), hidden), 0) << hidden;
    EXPECT_EQ(mat.mat_info_key, "piece_equip");
    EXPECT_EQ(mat.lb_desc1->text, "장비 조각입니다.");
    EXPECT_EQ(mat.lb_desc2->text, "") << "the tables' none mark is no second line";
    EXPECT_TRUE(CellOf(mat, 0).obj_selected->ActiveSelf());
    EXPECT_FALSE(CellOf(mat, 19).obj_info->ActiveSelf()) << "cells past the list are empty";

    ASSERT_TRUE(screen.Click(std::string(kMaterial) + "Tabs/Tab1"));
    EXPECT_EQ(Listed(mat).front(), "soul_stone");
    EXPECT_EQ(mat.mat_info_key, "soul_stone");
    EXPECT_EQ(mat.lb_name->text, "영혼석");
    EXPECT_EQ(mat.lb_max->text, "1,234 / [cecece]50,000[-]");
    EXPECT_EQ(CellOf(mat, 0).lb_count->text, "[c]1,234[/c]");
    EXPECT_EQ(mat.spr_tab[1]->gradientTop, engine::Color::FromBytes(127, 190, 206));
    EXPECT_EQ(mat.spr_tab[0]->gradientTop, engine::Color::FromBytes(178, 147, 124));

    // A tap selects its row; a row without a limit shows the owned amount only.
    ASSERT_TRUE(screen.Click(std::string(kMaterial) + "Contents/Cell1"));
    EXPECT_EQ(mat.mat_info_key, "immortal_coin");
    EXPECT_EQ(mat.lb_max->text, "0");
    EXPECT_TRUE(CellOf(mat, 1).obj_selected->ActiveSelf());
    EXPECT_FALSE(CellOf(mat, 0).obj_selected->ActiveSelf());

    // Reopening keeps the tab and selects its first row again.
    ASSERT_TRUE(screen.Click(std::string(kMaterial) + "Close"));
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(mat.Owner().ActiveSelf());
    Pop().Open(GameType::E_PopupState::POP_MATERIAL);
    EXPECT_EQ(mat.eTabType, PopMaterial::E_TabType::TAB_1);
    EXPECT_EQ(mat.mat_info_key, "soul_stone");
}

TEST_F(MaterialTest, AmountsAboveTwoToTheThirtyFirstShowInFullWithSeparators) {
    GX::gd->dicMatInfoDB.Find("gold")->tab_type = 3;
    GX::pd->gold = 5'000'000'000;
    PopMaterial& mat = OpenMaterial();
    ASSERT_TRUE(screen.Click(std::string(kMaterial) + "Tabs/Tab3"));
    ASSERT_EQ(Listed(mat), (std::vector<std::string>{"gold", "namechange", "pvp_reward_box", "big_stone"}));
    EXPECT_EQ(CellOf(mat, 0).lb_count->text, "[c]5,000,000,000[/c]");
    EXPECT_EQ(mat.lb_max->text, "5,000,000,000 / [cecece]999,999,999,999,999[-]");
    ASSERT_TRUE(screen.Click(std::string(kMaterial) + "Contents/Cell3"));
    EXPECT_EQ(mat.lb_max->text, "0 / [cecece]9,000,000,000[-]");
}

TEST_F(MaterialTest, NameColoursIgnoreCase) {
    auto& holder = engine.CreateObject("label");
    auto& label = holder.AddComponent<engine::Label>();
    for (const auto& [id, rgba] : std::vector<std::pair<std::string, std::uint32_t>>{{"Ticket", 0xFF5454FF},
                                                                                     {"TICKET", 0xFF5454FF},
                                                                                     {"devilcoin", 0x47ABFFFF},
                                                                                     {"Shard", 0xCA52FFFF},
                                                                                     {"helldust", 0xCA52FFFF},
                                                                                     {"user_star_stone", 0xECACFFFF},
                                                                                     {"gold", 0xFFFFFFFF},
                                                                                     {"", 0xFFFFFFFF}}) {
        PopMaterial::SetUINameColor(&label, id);
        EXPECT_EQ(label.color, engine::Color::FromRgba(rgba)) << id;
    }
}

TEST_F(MaterialTest, TheObtainedPopupShowsFragmentsStonesAndMoneyAsTheirKindIsSpelled) {
    // The obtained-material popup ships inside the materials screen's template, though nothing
    // in the client opens it: it is opened here by hand on that template.
    OpenMaterial();
    engine::GameObject* root = screen.Find(std::string(kMaterial) + "PopMatResult");
    ASSERT_TRUE(root);
    auto& popup = *root->GetComponent<PopMatResult>();
    struct Case {
        const char* kind;
        bool piece, money, stone;
    };
    for (const Case& c : {Case{"PieceHell", true, false, false}, Case{"soulstone2", false, false, true},
                          Case{"SoulStone2", false, true, false}, Case{"gold", false, true, false}}) {
        popup.Open(c.kind, 3'000'000'000);
        EXPECT_TRUE(root->ActiveSelf()) << c.kind;
        EXPECT_EQ(popup.spr_piece->Owner().ActiveSelf(), c.piece) << c.kind;
        if (c.piece) {
            const std::string* sprite = GX::gd->GetUIMoney_sprite_name(c.kind);
            ASSERT_TRUE(sprite) << c.kind;
            EXPECT_EQ(popup.spr_piece->spriteName, *sprite);
        }
        EXPECT_EQ(popup.spr_money->Owner().ActiveSelf(), c.money) << c.kind;
        EXPECT_EQ(popup.obj_soulstone2->ActiveSelf(), c.stone) << c.kind;
        EXPECT_FALSE(popup.obj_soulstone1->ActiveSelf()) << c.kind;
        EXPECT_EQ(popup.txt_amount->text, "3000000000");
    }
    ASSERT_TRUE(screen.Click(std::string(kMaterial) + "PopMatResult/Ok"));
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(MaterialTest, TheObtainedPopupsMaterialCellsHideUntilSetAndShowTheirCountInFull) {
    // Like the popup, its cells ship in the template and nothing fills them: set here by hand.
    OpenMaterial();
    engine::GameObject* cell = screen.Find(std::string(kMaterial) + "PopMatResult/Frame/Mats/Mat0");
    ASSERT_TRUE(cell);
    auto& slot = *cell->GetComponent<MultiMatItemSlot>();
    ASSERT_TRUE(slot.obj_mat && slot.spr_mat && slot.lbl_mat) << "the template binds the cell's parts";
    slot.Init();
    EXPECT_FALSE(slot.obj_mat->ActiveSelf());
    slot.SetItem("icon_soul_stone", 3'000'000'000);
    EXPECT_TRUE(slot.obj_mat->ActiveSelf());
    EXPECT_EQ(slot.spr_mat->spriteName, "icon_soul_stone");
    EXPECT_EQ(slot.lbl_mat->text, "3000000000") << "a plain decimal, past 2^31";
    slot.Init();
    EXPECT_FALSE(slot.obj_mat->ActiveSelf());
}

} // namespace
