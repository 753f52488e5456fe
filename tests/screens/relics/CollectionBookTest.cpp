// The collection book: its three lists of 100 entries, the tab tests, the first
// collection, the cards, a red dot past the scene's dots, and the lobby hero.
#include "CollectionFixture.h"
#include "screens/relics/CollectionCards.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "screens/companions/PopFriendInfoDetail.h"
#include "screens/hero/UI_SetCostume.h"
#include "data/CollectionTables.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/UnitTables.h"

namespace {

using GameType::E_GRADE;

// A grade tab whose filter matches nothing clears the selected collection and hides the card, but
// the lists keep their fixed length and fill their cells as placeholders.
TEST_F(CollectionBookTest, AGradeTabWithoutCollectionsShowsAnEmptyCardAndPlaceholders) {
    PopCollection& book = Open();
    Tap("Popups/PopCollection/Equip/GradeTabs/Ancient"); // no collection of that grade ships
    EXPECT_EQ(book.collectionDB, nullptr);
    EXPECT_FALSE(book.cPopCollectionEquipInfo->Owner().ActiveSelf());
    EXPECT_EQ(book.grid_equip_slots->MaxCellData(), PopCollection::kListEntries);
    EXPECT_EQ(book.contentsAvatar->MaxCellData(), PopCollection::kListEntries);
    EXPECT_EQ(book.contentsFriend->MaxCellData(), PopCollection::kListEntries);
    const auto cells = Cells<EquipSetItem>(book.grid_equip_slots);
    // The loop below would pass without checking anything on an empty pool, so the pool is
    // required to hold cells first.
    ASSERT_FALSE(cells.empty());
    for (auto* cell : cells) {
        EXPECT_TRUE(Shown(cell->obj_unknown));
        EXPECT_FALSE(Shown(cell->obj_info));
    }
    EXPECT_EQ(book.txt_total_num->text, "0/20") << "the parts of the five shipped collections";
}

// COL_JEWELS holds an earring, a necklace and a ring, and the Ring tab matches all three kinds. It
// therefore gives three entries there and COL_BASIC one, four in all, against two on the ALL tab.
// listCollectionDB and listEquipDB run in parallel: the same index names the collection and the
// part that matched.
TEST_F(CollectionBookTest, PartTabsListACollectionOncePerMatchingPart) {
    AddCollection("COL_JEWELS", 2, {"A_ER_1", "A_NK_1", "A_RG_1"});
    PopCollection& book = Open();
    Tap("Popups/PopCollection/Equip/GradeTabs/Legend");
    ASSERT_EQ(book.listCollectionDB.size(), 2u) << "ALL: one entry a collection";
    EXPECT_EQ(book.listEquipDB[0]->equip_id, "WS_0_1") << "the icon's equipment";

    Tap("Popups/PopCollection/Equip/PartTabs/Ring");
    const auto* basic = GX::gd->dicCollectionDB.Find("COL_BASIC");
    const auto* jewels = GX::gd->dicCollectionDB.Find("COL_JEWELS");
    ASSERT_EQ(book.listCollectionDB.size(), 4u);
    const std::vector<std::pair<const CollectionDB*, std::string>> want{
        {basic, "A_ER_1"}, {jewels, "A_ER_1"}, {jewels, "A_NK_1"}, {jewels, "A_RG_1"}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Entries are compared as pointers into the table, so the lists must hold the table's own
        // rows and not copies of them.
        EXPECT_EQ(book.listCollectionDB[i], want[i].first) << i;
        EXPECT_EQ(book.listEquipDB[i]->equip_id, want[i].second) << i;
        EXPECT_EQ(EquipCell(static_cast<int>(i)).equip_present, book.listEquipDB[i]) << i;
    }
    EXPECT_EQ(EquipCell(4).collectionDB, nullptr) << "past the entries: the placeholder";
    EXPECT_EQ(book.spr_tab_equip_part[4]->spriteName, "book3");
    EXPECT_EQ(book.spr_tab_equip_part[6]->spriteName, "book2");

    // The same tab again rebuilds nothing.
    book.listCollectionDB.clear();
    // The list was emptied by hand, so a rebuild by either tap would fill it again. Ring and
    // Legend are both already selected at this point.
    Tap("Popups/PopCollection/Equip/PartTabs/Ring");
    Tap("Popups/PopCollection/Equip/GradeTabs/Legend");
    EXPECT_TRUE(book.listCollectionDB.empty());
}

// Each shipped grade tab lists one collection, so a started one behind another in table order
// needs the test's own second collection and record.
TEST_F(CollectionBookTest, TheFirstCollectionPrefersAStartedOneInTwoPasses) {
    // COL_JEWELS is added after the shipped rows, so plain table order would pick COL_BASIC.
    // SetRecord leaves a record for COL_JEWELS alone, which makes it the one started collection on
    // this tab.
    AddCollection("COL_JEWELS", 2, {"A_ER_1", "A_NK_1", "A_RG_1"});
    SetRecord("1/1/1/0/0/", 0, "COL_JEWELS");
    PopCollection& book = Open();
    Tap("Popups/PopCollection/Equip/GradeTabs/Legend");
    EXPECT_EQ(book.collectionDB, GX::gd->dicCollectionDB.Find("COL_JEWELS")) << "started beats table order";
    // COL_JEWELS has no helm and drops out here in spite of its record. No started collection
    // matches, so the second pass takes COL_BASIC, which is not started.
    Tap("Popups/PopCollection/Equip/PartTabs/Helm");
    EXPECT_EQ(book.collectionDB, GX::gd->dicCollectionDB.Find("COL_BASIC")) << "pass 2: a matching part";
    // The LEGEND tab gathers the grades up to it; the others take their own grade.
    EXPECT_TRUE(PopCollection::IsSameGradeTab(E_GRADE::LEGEND, 1));
    // 3 is the last grade the LEGEND tab takes and 4 the first it leaves out, which is why the
    // collections these tests add with grade 2 appear under Legend.
    EXPECT_TRUE(PopCollection::IsSameGradeTab(E_GRADE::LEGEND, 3));
    EXPECT_FALSE(PopCollection::IsSameGradeTab(E_GRADE::LEGEND, 4));
    EXPECT_TRUE(PopCollection::IsSameGradeTab(E_GRADE::SDIVINE, 6));
    EXPECT_FALSE(PopCollection::IsSameGradeTab(E_GRADE::SDIVINE, 7));
}

// The card's buttons and panels share their index: 0 is the unique effect, 1 the set bonus, 2 the
// story. With no unique effect to show, the card opens on panel 1.
TEST_F(CollectionBookTest, TheSetCardShowsItsTabsAndHidesDefaultParts) {
    AddEquip("W_A_D", 0, 5);
    // The parts become W_A_D, WS_0_101 and three "~" fillers. W_A_D has a real row in the table,
    // so its icon has to be hidden for being a default piece and not for lack of data.
    AddCollection("COL_DEFAULT", 5, {"W_A_D", "WS_0_101"});
    PopCollection& book = Open();
    Tap("Popups/PopCollection/Equip/GradeTabs/Divine"); // COL_SET01 (set and story) and COL_DEFAULT
    PopCollectionEquipInfo& card = *book.cPopCollectionEquipInfo;
    // Neither collection on this tab has a record, so the first in table order is selected.
    // COL_DEFAULT was added last and has to be selected by hand further down.
    ASSERT_EQ(card.collectionDB, GX::gd->dicCollectionDB.Find("COL_SET01"));
    EXPECT_FALSE(card.obj_tab_set_story_button[0]->ActiveSelf()) << "no unique effect";
    EXPECT_TRUE(card.obj_tab_set_story_button[1]->ActiveSelf());
    EXPECT_TRUE(card.obj_tab_set_story_button[2]->ActiveSelf());
    EXPECT_TRUE(card.obj_tab_set_story[1]->ActiveSelf()) << "the set bonus tab";
    Tap("Popups/PopCollection/Equip/Card/TabButtons/Tab2");
    EXPECT_TRUE(card.obj_tab_set_story[2]->ActiveSelf());
    EXPECT_FALSE(card.obj_tab_set_story[1]->ActiveSelf());
    EXPECT_EQ(card.lb_story->text, GX::gd->dicCollectionDB.Find("COL_SET01")->data_desc);

    // SetCollectionDB changes the selection and RefreshUI_equip then draws it on the same card
    // object, so the card reference taken above stays in use.
    book.SetCollectionDB(GX::gd->dicCollectionDB.Find("COL_DEFAULT"));
    book.RefreshUI_equip();
    auto* parts = card.tr_set_icon_slot.Get();
    EXPECT_FALSE(parts->Child(0)->ActiveSelf()) << "a default piece stands for no part";
    EXPECT_TRUE(parts->Child(1)->ActiveSelf());
    EXPECT_FALSE(parts->Child(2)->ActiveSelf()) << "\"~\"";
    // Without set, unique effect or story: no tab button and no panel.
    for (std::size_t i = 0; i < 3; ++i) {
        // The card has just shown COL_SET01 with two buttons on, so this also proves that a redraw
        // switches off what the former collection left. COL_DEFAULT lacks all three because
        // AddCollection copies COL_BASIC; giving COL_BASIC a story or set bonus would break this
        // check.
        EXPECT_FALSE(card.obj_tab_set_story_button[i]->ActiveSelf()) << i;
        EXPECT_FALSE(card.obj_tab_set_story[i]->ActiveSelf()) << i;
    }
}

// A part icon on the set card opens the item card for that part. Grade frame, kind icon and value
// come from the equipment table, while the lock depends on the count in the collection record.
TEST_F(CollectionBookTest, TheItemCardShowsAPartAtItsMaximumAndLockedUntilCollected) {
    // The shipped hell set: its sword, helm and armour, then two empty parts.
    PopCollection& book = Open();
    Tap("Popups/PopCollection/Equip/GradeTabs/Hell");
    ASSERT_EQ(book.collectionDB, GX::gd->dicCollectionDB.Find("COL_SET04"));
    Tap("Popups/PopCollection/Equip/Card/Parts/Part0");
    PopCollectEquipView& view = *book.cPopCollectEquipView;
    ASSERT_TRUE(view.Owner().ActiveInHierarchy());
    EXPECT_TRUE(view.gradeHell->ActiveSelf());
    EXPECT_FALSE(view.gradeSdivine->ActiveSelf());
    EXPECT_FALSE(view.gradeCommon->ActiveSelf());
    EXPECT_EQ(view.Equip_Type->spriteName, "ava_icon_2") << "a weapon";
    EXPECT_TRUE(view.obj_lock->ActiveSelf()) << "never collected";
    const EquipDB* row = GX::gd->GetEquipDB("W_0_201");
    // The value shown is the row's upper bound, so the player needs no such item for the card to
    // be filled.
    EXPECT_EQ(view.lb_stat_value->text, std::to_string(row->option_value_max));
    Tap("Popups/PopCollection/EquipView/Close");
    EXPECT_FALSE(view.Owner().ActiveSelf());

    // The unlocked card on a written record: no shipped account has collected a hell-set piece.
    SetRecord("1/0/0/0/0/", 0, "COL_SET04");
    // The record changed while the book was open and the test redraws nothing, so opening the item
    // card again has to pick up the new count. Only the first of the five counts is 1, and that is
    // the part opened here.
    Tap("Popups/PopCollection/Equip/Card/Parts/Part0");
    EXPECT_FALSE(view.obj_lock->ActiveSelf());
    EXPECT_FALSE(screen.Active("Popups/PopCollection/Equip/Card/Parts/Part3")) << "\"~\": no part to open";
    // Each pair is an item kind and the number of its icon. Kind 0 gives 2, which is the
    // "ava_icon_2" seen on the sword above. The numbers follow no formula, so each pair is listed.
    const std::vector<std::pair<int, int>> kinds{{4, 17}, {5, 15}, {6, 16}, {7, 13}, {8, 7}, {0, 2}, {3, 5}, {10, 12}};
    for (const auto& [kind, icon] : kinds) EXPECT_EQ(PopCollectEquipView::KindIconNumber(kind), icon) << kind;
}

// The red dots of a ready step the shipped veteran plays in CollectionStepScriptTest; here a
// grade past the six dots, which no shipped collection has, so the rows are the test's own.
TEST_F(CollectionBookTest, ARedDotTheSceneDoesNotHaveIsSkipped) {
    AddEquip("A_RG_9", 8, 9);
    AddCollection("COL_BEYOND", 9, {"A_RG_9"}); // index 6: past the six grade dots
    // The first part's count of 30 with no step taken leaves a reward waiting, which is what asks
    // for a dot.
    SetRecord("30/0/0/0/0/", 0, "COL_BEYOND");
    PopCollection& book = Open();
    // The ready step still counts for the return value and for the equipment tab's own dot; only
    // the grade dot is left out. Using index 6 on six dots without a range check would read past
    // the end.
    EXPECT_TRUE(book.RefreshNoti());
    EXPECT_TRUE(book.Equip_tab_Noti->ActiveSelf());
    // None of the six may light up in its place, or the player would be sent to a grade with
    // nothing to claim.
    for (const auto& dot : book.equip_GradeNoti) EXPECT_FALSE(dot->ActiveSelf());

    // Its handles are all empty, so RefreshNoti has to test them before use.
    PopCollection bare; // a book without its red dots answers no
    EXPECT_FALSE(bare.RefreshNoti());
}

// The book borrows the lobby's one hero: each tab moves it to another anchor and dresses it, and
// closing has to restore both its place and its outfit. The steps build on each other, so their
// order matters.
TEST_F(CollectionBookTest, TheLobbyHeroStandsAndDressesForEachTabAndComesBack) {
    // Costumes are listed by their own icon; a set is dressed whole on the ALL tab. The pieces
    // wear textures that ship, so the materials show what was dressed.
    auto addAvatar = [](const std::string& id, int kind, const std::string& texture) {
        // A shipped row is the base, so the fields not set here keep usable values.
        AvatarDB row = *GX::gd->GetAvatarDB("AV_A_W01");
        row.avatar_id = row.icon_id = id;
        row.res_id = texture;
        row.item_type = kind;
        // Both rows carry the same set string, so the whole set can be found from either piece.
        row.collection_set_id = "AV_T_W01/AV_T_H01";
        row.avatar_rank = 1; // a rank no shipped head piece has
        GX::gd->dicAvatarDB.TryAdd(id, row);
    };
    addAvatar("AV_T_W01", 0, "W_BASE");
    addAvatar("AV_T_H01", 2, "H_BASE_G_F");
    GX::gd->LoadHeroBaseTexture();
    PopCollection& book = Open();
    MainScene& lobby = *GX::gd->GetMainSceneComponent();
    UI_SetCostume& rig = *lobby.ui_setCostume;
    // Read anew on every call, because the hero changes its parent during the test.
    auto anchor = [&] { return rig.cHeroPlay->Owner().Parent(); };
    // A material without a texture yields an empty string, so a missing texture fails the
    // comparison instead of ending the test.
    auto texture = [](const engine::MaterialPtr& material) { return material->MainTexture().value_or(""); };
    EXPECT_EQ(texture(rig.mat_wing), "Textures/Equip/Wing/WING_BASE") << "the preview outfit's base wing";
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE") << "the preview outfit's helm row";
    EXPECT_EQ(anchor(), lobby.pos_hero_collection.Get());

    Tap("Popups/PopCollection/BottomTabs/Avatar");
    EXPECT_EQ(anchor(), lobby.pos_hero_collectionAvatar.Get());
    EXPECT_TRUE(book.objAvatarInfo->ActiveSelf());
    EXPECT_FALSE(book.equipInfo->ActiveSelf());
    Tap("Popups/PopCollection/Avatar/RankTabs/Rank1");
    // Both added rows have rank 1, but the ALL tab lists a set by its head piece, so AV_T_W01 gets
    // no entry of its own.
    ASSERT_EQ(book.listAvatarDB.size(), 1u) << "ALL lists the head pieces";
    EXPECT_EQ(book.listAvatarDB.front()->avatar_id, "AV_T_H01");
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/W_BASE") << "the whole set";
    // The helm went from H_BASE to H_BASE_G_F, so the tap on the rank did dress the hero.
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE_G_F");
    EXPECT_EQ(book.txt_total_num->text, "0/13") << "the eleven shipped looks and the two added";

    Tap("Popups/PopCollection/Avatar/TypeTabs/Weapon");
    // With the helm's texture wiped, the H_BASE found below can only come from a new dressing.
    // Going through Wing makes the second Weapon tap a real change of tab.
    rig.mat_helm->SetMainTexture(std::nullopt);
    Tap("Popups/PopCollection/Avatar/TypeTabs/Wing");
    Tap("Popups/PopCollection/Avatar/TypeTabs/Weapon");
    // The rank stays at 1 when the type changes, which leaves one weapon.
    ASSERT_EQ(book.listAvatarDB.size(), 1u);
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/W_BASE");
    EXPECT_EQ(texture(rig.mat_wing), "Textures/Equip/Wing/WING_BASE") << "only the weapon is dressed";
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE") << "the default helm row";
    // The clip being played and the hero's stored clipName are separate values. The preview may
    // change only the first, or the lobby hero would lose its own idle clip.
    EXPECT_EQ(rig.cHeroPlay->bone_animation->CurrentClip(), "idle_greatsword") << "the preview plays";
    EXPECT_EQ(rig.cHeroPlay->clipName, GX::gd->GetEquipDB("W_BASE")->idle_clip_name)
        << "the lobby hero keeps its own clip";

    Tap("Popups/PopCollection/Close");
    Settle();
    // The book stays active until its closing tween has run, so ActiveSelf below needs this time
    // to pass.
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 1u);
    EXPECT_FALSE(book.Owner().ActiveSelf());
    // rfind with position 0 matches only at the very start, which makes this a prefix test:
    // ".../H_BASE_G_F" passes and plain ".../H_BASE" fails. The helm was H_BASE just before
    // closing, so the outfit was put back on.
    EXPECT_EQ(texture(rig.mat_helm).rfind("Textures/Equip/Helm/H_BASE_G_", 0), 0u) << "the own outfit, bare";
    EXPECT_EQ(rig.cHeroPlay->clipName, GX::gd->GetEquipDB("W_BASE")->idle_clip_name) << "no weapon: W_BASE";
    EXPECT_EQ(anchor(), lobby.pos_hero_main.Get());
}

// When the card is given a costume, its grid must place the visible icons again, side by side and
// without a gap for a costume the table lacks.
TEST_F(CollectionBookTest, TheCostumeCardLaysTheShownSetIconsOutAgain) {
    for (int i = 0; i < 2; ++i) {
        AvatarDB row = *GX::gd->GetAvatarDB("AV_A_H01");
        row.avatar_id = row.icon_id = "AV_G_" + std::to_string(i);
        row.item_type = i == 0 ? 2 : 3;
        // The middle id has no row in the table and the string ends in a slash, so three ids and
        // an empty tail must come down to two icons.
        row.collection_set_id = "AV_G_0/AV_NOPE/AV_G_1/";
        GX::gd->dicAvatarDB.TryAdd(row.avatar_id, row);
    }
    PopCollection& book = Open();
    Tap("Popups/PopCollection/BottomTabs/Avatar");
    PopCollectionAvatarInfo& card = *book.cPopCollectionAvatarInfo;
    engine::GameObject& icons = *card.trf_set;
    ASSERT_EQ(&card.grid_set->Owner(), &icons) << "the grid lays the set icons out";
    // Every icon is pushed to a wrong place first, so positions 0 and cellWidth can only result
    // from a new layout.
    for (std::size_t i = 0; i < icons.ChildCount(); ++i) icons.Child(i)->GetTransform().SetLocalPosition({-7, 3, 0});
    const int before = card.grid_set->RepositionCount();
    card.SetData(*GX::gd->GetAvatarDB("AV_G_1"));
    EXPECT_EQ(card.grid_set->RepositionCount(), before + 1);
    ASSERT_EQ(card.grid_set->Cells().size(), 2u) << "the missing costume takes no icon";
    EXPECT_EQ(card.grid_set->Cells()[0]->Find("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "AV_G_0");
    // The second icon stands one cell width from the first, where AV_NOPE would have stood had it
    // kept a place.
    EXPECT_FLOAT_EQ(icons.Child(0)->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(icons.Child(1)->GetTransform().LocalPosition().x, card.grid_set->cellWidth);
    EXPECT_FLOAT_EQ(icons.Child(1)->GetTransform().LocalPosition().y, 0.0f);
}

// A companion that is not collected is listed on the Unique tab but not put on the card, which
// goes on showing the one before it.
TEST_F(CollectionBookTest, TheUniqueCompanionTabKeepsTheCardWhenItsFirstIsNotCollected) {
    PopCollection& book = Open();
    Tap("Popups/PopCollection/BottomTabs/Friend");
    Tap("Popups/PopCollection/Friend/GradeTabs/Grade2"); // grade 5: F_005
    PopCollectionFriendInfo& card = *book.cPopCollectionFriendInfo;
    ASSERT_NE(card.friendDB, nullptr);
    EXPECT_EQ(card.friendDB->unit_id, "F_005");
    Tap("Popups/PopCollection/Friend/GradeTabs/Grade3"); // grade 6: only the unique F_006
    Tap("Popups/PopCollection/Friend/Unique");
    // F_006 is in the list even now; being uncollected only keeps it off the card.
    ASSERT_EQ(book.listFriendDB.size(), 1u);
    EXPECT_EQ(card.friendDB->unit_id, "F_005") << "F_006 is not collected";
    EXPECT_FALSE(book.obj_unique->ActiveSelf());

    GX::pd->SetFriendCollected("F_006");
    // Leaving the Unique tab and coming back makes the book choose its first companion again, now
    // that F_006 is collected.
    Tap("Popups/PopCollection/Friend/NonUnique");
    Tap("Popups/PopCollection/Friend/Unique");
    EXPECT_EQ(card.friendDB->unit_id, "F_006");
    EXPECT_TRUE(book.obj_unique->ActiveSelf());
    EXPECT_EQ(book.txt_total_num->text, "1/8") << "the deleted companion is not counted";
    auto cells = Cells<CollectFriendItem>(book.contentsFriend);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->collectId, "F_006");
    EXPECT_EQ(cells[0]->spr_bg->spriteName, "bg_select");
    // The list has one companion, so the second cell is a placeholder: it has no id and keeps the
    // unselected background.
    EXPECT_FALSE(cells[1]->collectId.has_value());
    EXPECT_EQ(cells[1]->spr_bg->spriteName, "bg_magic");
}

TEST_F(CollectionBookTest, TheCompanionCardsSkillsOpenTheBreakdownWithoutLockOrOtherBonuses) {
    Open();
    Tap("Popups/PopCollection/BottomTabs/Friend");
    Tap("Popups/PopCollection/Friend/GradeTabs/Grade2"); // grade 5: F_005
    // The click is asserted and not sent through Tap, which would carry on after a failure and let
    // the lines below use a popup that never opened.
    ASSERT_TRUE(screen.Click("Popups/PopCollection/Friend/Card/Skills"));
    PopFriendInfoDetail& detail = *Pop().cPopFriendInfoDetail;
    ASSERT_TRUE(detail.Owner().ActiveSelf());
    EXPECT_EQ(detail.eStep, PopFriendInfoDetail::E_Step::SKILL);
    ASSERT_TRUE(detail.friendData);
    EXPECT_EQ(detail.friendData->UnitId, "F_005");
    EXPECT_EQ(detail.friendData->Rank, 1);
    EXPECT_EQ(detail.friendData->Level, 1);
    EXPECT_FALSE(detail.bApplySkillIconLock);
    EXPECT_FALSE(detail.bApplyOtherFriendStat);
}

} // namespace

namespace {

// The set has seven costumes, more than the card has icons or effect lines. The card must fill
// what it has and stop there instead of indexing past its children.
TEST_F(CollectionBookTest, ACostumeSetLongerThanTheCardShowsTheLinesThatFit) {
    std::string set;
    for (int i = 0; i < 7; ++i) set += "AV_L_" + std::to_string(i) + "/";
    for (int i = 0; i < 7; ++i) {
        AvatarDB row = *GX::gd->GetAvatarDB("AV_A_H01");
        row.avatar_id = row.icon_id = "AV_L_" + std::to_string(i);
        // Only AV_L_0 is a head piece, so the ALL tab of rank 1 lists one costume. That is why
        // cell 0 holds a row and cell 1 is a placeholder further down.
        row.item_type = i == 0 ? 2 : 3;
        row.avatar_rank = 1; // a rank no shipped head piece has
        row.collection_set_id = set;
        GX::gd->dicAvatarDB.TryAdd(row.avatar_id, row);
    }
    PopCollection& book = Open();
    Tap("Popups/PopCollection/BottomTabs/Avatar");
    Tap("Popups/PopCollection/Avatar/RankTabs/Rank1");
    PopCollectionAvatarInfo& card = *book.cPopCollectionAvatarInfo;
    for (const auto& line : card.lb_FixedEffectName) EXPECT_TRUE(line->Owner().Parent()->ActiveSelf());
    std::size_t icons = 0;
    for (std::size_t i = 0; i < card.trf_set->ChildCount(); ++i) icons += card.trf_set->Child(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(icons, card.trf_set->ChildCount()) << "the set icons stop at the children there are";

    // A costume cell shows its row on the card; a placeholder cell only plays its sound.
    auto cells = Cells<CollectionAvatarItem>(book.contentsAvatar);
    ASSERT_GE(cells.size(), 2u);
    ASSERT_NE(cells[0]->aDB, nullptr);
    EXPECT_FALSE(cells[0]->obj_unknown->ActiveSelf());
    EXPECT_EQ(cells[1]->aDB, nullptr);
    EXPECT_TRUE(cells[1]->obj_unknown->ActiveSelf());
    // The name is cleared so that a card redrawn by the placeholder's tap would show itself as new
    // text. The tap on the real cell then has to fill it.
    card.lb_itemName->text.clear();
    TapCell(*cells[1]);
    EXPECT_TRUE(card.lb_itemName->text.empty());
    TapCell(*cells[0]);
    EXPECT_NE(card.lb_itemName->text.find(cells[0]->aDB->data_name), std::string::npos) << card.lb_itemName->text;
}

} // namespace

namespace {

// The set has four costumes and the card five places, so the fifth has to be hidden. Comparing the
// whole vector checks the number of icons and their order together.
TEST_F(CollectionBookTest, TheShippedKnightSetShowsItsPiecesOnTheCostumeCard) {
    Open();
    ASSERT_TRUE(screen.Click("Popups/PopCollection/BottomTabs/Avatar"));
    ASSERT_TRUE(screen.Click("Popups/PopCollection/Avatar/RankTabs/Rank3"));
    std::vector<std::string> icons;
    for (int i = 0; i < 5; ++i) {
        const std::string piece = "Popups/PopCollection/Avatar/Card/Set/Piece" + std::to_string(i);
        if (screen.Active(piece))
            icons.push_back(screen.Find(piece + "/spr_icon")->GetComponent<engine::Sprite>()->spriteName);
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"AV_A_W01", "AV_A_S01", "AV_A_H01", "AV_A_R01"}));
}

} // namespace
