// The costume shop panel inside the shop against the local server: tab lists, the info
// panel of a package with its bonuses, cell marks, the lobby figure, the banner strip on
// the frame clock, the purchase that takes its price once, and the one-costume viewer.
#include "screens/shop/ShopFixture.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "data/tables/AvatarTables.h"
#include "engine/Resources.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/AvatarShopWidgets.h"
#include "screens/shop/BannerSlider.h"
#include "screens/shop/PopAvatarShop.h"
#include "state/AvatarData.h"
#include "state/PersistData.h"
#include "support/ResourceOverlay.h"
#include "ui/PopAnimCtrl.h"
#include "engine/ui/Controls.h"

namespace {

// Drives the costume shop panel by taps on screen paths and checks what the screen, the client
// state and the local server hold afterwards. Some cases replace the client's costume table first,
// others run on the shipped one; a replacement has to be in place before OpenPanel, which opens
// the shop and switches to the panel. From there cells are addressed by their position in the
// current list, so the same cell path can stand for another row after a tab change. The hero
// figure is reached through static links that the fixture installs and resets around each case.
constexpr const char* kPanel = "Popups/PopShop/AvatarShop";

// Builds a shown row priced at 100 immortal_coin with no bonus: "~" marks an empty bonus place,
// and the three types pair by index with the three values. The avatars string holds one id or
// several joined by "/". The discount also picks the cell's mark: 25 gives a sale label of 25%, -1
// the new label, 0 neither.
AvatarShopDB ShopRow(int id, int saleType, std::string avatars, int discount = 0, int show = 1) {
    AvatarShopDB row;
    row.avatarshop_id = id;
    row.ui_show = show;
    row.sale_type = saleType;
    row.avatar_id_list = std::move(avatars);
    row.res_id = "shop_" + std::to_string(id);
    row.data_name = "row " + std::to_string(id);
    row.discount = discount;
    row.cost_type = "immortal_coin";
    row.cost_value = 100;
    row.bonus_avatar = "~";
    row.bonus_type = {"~", "~", "~"};
    row.bonus_value = {0, 0, 0};
    return row;
}

class AvatarShopTest : public ShopTest {
protected:
    // The base fixture comes up first, then the links that let the panel dress the hero figure.
    void SetUp() override {
        ShopTest::SetUp();
        app::InstallHeroFigureLinks();
    }
    // The links are static and would outlive the case, so they are reset before the base fixture
    // is taken down.
    void TearDown() override {
        HeroFigureLinks::Reset();
        ShopTest::TearDown();
    }
    // Goes through the shop's own tab, so the panel is opened as a player opens it, and runs one
    // frame before handing it out. Table rows and textures a case depends on must be set before
    // this call.
    PopAvatarShop& OpenPanel() {
        OpenShop();
        EXPECT_FALSE(screen.Active(kPanel)) << "the shop opens on its rows";
        EXPECT_TRUE(screen.Click("Popups/PopShop/Tabs/Avatar"));
        engine.Frame();
        return *screen.Find(kPanel)->GetComponent<PopAvatarShop>();
    }
    // The index is a place in the list now drawn, not a row id: with rows 1, 2, 3, 5, 6 listed,
    // cell 3 holds row 5.
    static std::string Cell(int i) { return std::string(kPanel) + "/List/Cells/Cell" + std::to_string(i); }
    static std::string Info(std::string_view rest) { return std::string(kPanel) + "/Info/" + std::string(rest); }
    // Reads the ids from the rows bound to the active cells, in cell order. It looks at 12 cells,
    // so a longer list would be cut off here.
    [[nodiscard]] std::vector<int> ListedIds(const PopAvatarShop& panel) const {
        std::vector<int> ids;
        for (int i = 0; i < 12; ++i)
            if (screen.Active(Cell(i)))
                ids.push_back(screen.Find(Cell(i))->GetComponent<AvatarShopItem>()->avatarShopDB->avatarshop_id);
        return ids;
    }
    // Marks a costume as owned in the client's state alone; the server's account is untouched. The
    // dictionary is keyed by the row's icon_id, not by the avatar id, so the id must name a row of
    // the avatar table.
    void OwnAvatar(const std::string& id) {
        const AvatarDB* row = GX::gd->GetAvatarDB(id);
        auto avatar = std::make_shared<AvatarData>();
        avatar->AvatarId = id;
        GX::pd->avatarItemOwnDic[row->icon_id] = avatar;
    }
};

TEST_F(AvatarShopTest, TabsListTheirRowsInTableOrderAndKeepTheSelection) {
    auto& rows = GX::gd->avatarShopDBList;
    // Row 4 differs from row 3 in its id and in ui_show 0, so its absence from the lists below
    // comes from that flag.
    rows = {ShopRow(1, 10, "AV_A_G01"), ShopRow(2, 2, "AV_A_H01"), ShopRow(3, 10, "AV_A_G02"),
            ShopRow(4, 10, "AV_A_G02", 0, 0), ShopRow(5, 99, "AV_A_W01/AV_A_S01"), ShopRow(6, 101, "AV_A_R01")};
    PopAvatarShop& panel = OpenPanel();
    EXPECT_EQ(ListedIds(panel), (std::vector<int>{1, 2, 3, 5, 6})); // ALL: every shown row
    ASSERT_NE(panel.avatarShopDB, nullptr);
    EXPECT_EQ(panel.avatarShopDB->avatarshop_id, 1);

    screen.Click(Cell(1));
    // Row 2 was picked just before and has sale type 2, so it is not among the type 10 rows this
    // tab lists.
    screen.Click(std::string(kPanel) + "/Tabs/Wing");
    EXPECT_EQ(ListedIds(panel), (std::vector<int>{1, 3}));
    EXPECT_EQ(panel.avatarShopDB->avatarshop_id, 2); // a tab change keeps the selection
    EXPECT_EQ(screen.Find(std::string(kPanel) + "/Tabs/Wing")->GetComponent<engine::Sprite>()->gradientTop,
              engine::Color::FromBytes(127, 190, 206));
    // No row here belongs to this tab: an empty list must not clear the selected row either.
    screen.Click(std::string(kPanel) + "/Tabs/Armor");
    EXPECT_TRUE(ListedIds(panel).empty());
    EXPECT_EQ(panel.avatarShopDB->avatarshop_id, 2);
    EXPECT_EQ(PopAvatarShop::GetUISpriteIndex(PopAvatarShop::E_AvatarShopTab::WING), 6);
    // A value outside the enum falls back to index 0.
    EXPECT_EQ(PopAvatarShop::GetUISpriteIndex(static_cast<PopAvatarShop::E_AvatarShopTab>(42)), 0);
}

TEST_F(AvatarShopTest, APackageFillsItsSlotsBonusesAndTheFigure) {
    AvatarShopDB package = ShopRow(7, 99, "AV_A_W01/AV_A_S01/AV_A_H01", 25);
    package.bonus_avatar = "AV_A_G02";
    package.bonus_type = {"~", "gold", "~"};
    package.bonus_value = {0, 1234567, 0};
    GX::gd->avatarShopDBList = {package, ShopRow(8, 2, "AV_A_H01", -1), ShopRow(9, 2, "AV_A_H02", 0)};
    PopAvatarShop& panel = OpenPanel();
    ASSERT_EQ(panel.avatarShopDB->avatarshop_id, 7);
    // The three listed costumes fill slots 0 to 2 from the left, while the bonus costume has its
    // fixed place in slot 5, which leaves 3 and 4 hidden.
    for (int slot : {0, 1, 2, 5}) EXPECT_TRUE(screen.Active(Info("Icons/Slot" + std::to_string(slot)))) << slot;
    for (int slot : {3, 4}) EXPECT_FALSE(screen.Active(Info("Icons/Slot" + std::to_string(slot)))) << slot;
    EXPECT_EQ(screen.SpriteName(Info("Icons/Slot5/Icon")), "AV_A_G02");
    EXPECT_TRUE(screen.Active(Info("BonusRoot")));
    // Bonuses keep their index: the gold at index 1 shows in Bonus1 and does not move up into the
    // empty first place.
    EXPECT_FALSE(screen.Active(Info("BonusRoot/Bonus0")));
    EXPECT_TRUE(screen.Active(Info("BonusRoot/Bonus1")));
    EXPECT_EQ(screen.Text(Info("BonusRoot/Bonus1/Value")), "1,234,567");
    EXPECT_EQ(screen.Text(std::string(kPanel) + "/Gold"), "1,000,000");

    // Cell marks: sale, new, neither; an owned package shows only the owned label.
    EXPECT_TRUE(screen.Active(Cell(0) + "/Sale"));
    EXPECT_EQ(screen.Text(Cell(0) + "/Sale/Percent"), "25%");
    EXPECT_TRUE(screen.Active(Cell(0) + "/Bonus"));
    EXPECT_TRUE(screen.Active(Cell(1) + "/New"));
    EXPECT_FALSE(screen.Active(Cell(2) + "/New"));
    EXPECT_FALSE(screen.Active(Cell(2) + "/Sale"));
    // One owned costume out of the package's three is enough to mark the whole package as owned.
    OwnAvatar("AV_A_S01");
    screen.Click(Cell(1)); // a redraw shows what is owned now
    EXPECT_TRUE(screen.Active(Cell(0) + "/Own"));
    EXPECT_FALSE(screen.Active(Cell(0) + "/Buy"));
    EXPECT_FALSE(screen.Active(Cell(0) + "/Sale"));
}

TEST_F(AvatarShopTest, TheFigureWearsTheSelectedRowAndComesBackWhenThePanelHides) {
    // The shipped bare textures with the costumes' own laid over them; the preview outfit's
    // armor row is the shipped one.
    testing_support::ResourceOverlay resources(engine.GetResources().Root());
    for (const char* path : {"Textures/Equip/Weapon/res_AV_A_W01.png", "Textures/Equip/Helm/res_AV_A_H01.png"})
        resources.Put(path, "png");
    // The root has to change before the base textures are loaded and the panel is opened, so that
    // both look in the overlay.
    engine.GetResources().SetRoot(resources.Root());
    GX::gd->LoadHeroBaseTexture();
    // The sex picks the bare textures of our own outfit, hence the _M ending of the names expected
    // below.
    GX::pd->heroSex = "m";
    GX::gd->avatarShopDBList = {ShopRow(7, 99, "AV_A_W01/AV_A_H01"), ShopRow(8, 2, "AV_A_H01")};
    OpenPanel();
    UI_SetCostume& rig = *HeroFigureLinks::Rig();
    // A material without a main texture reads as an empty string, so a missing one shows up as a
    // failed comparison.
    const auto texture = [](const engine::MaterialPtr& material) { return material->MainTexture().value_or(""); };

    EXPECT_EQ(texture(rig.mat_armor), "Textures/Equip/Armor/A_BASE") << "a package starts from the preview outfit";
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/res_AV_A_W01");
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/res_AV_A_H01");

    screen.Click(Cell(1)); // one costume: our own outfit under it
    // The armor tells the two starting outfits apart: A_BASE under a package, A_BASE_G_M under a
    // single costume.
    EXPECT_EQ(texture(rig.mat_armor), "Textures/Equip/Armor/A_BASE_G_M");
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/res_AV_A_H01");

    ASSERT_TRUE(screen.Click(std::string(kPanel) + "/Close"));
    engine.Frame();
    EXPECT_FALSE(screen.Active(kPanel));
    EXPECT_TRUE(screen.Active("Popups/PopShop/List")) << "the shop is back on its rows";
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE_G_M") << "our own outfit is back";
    EXPECT_EQ(texture(rig.mat_armor), "Textures/Equip/Armor/A_BASE_G_M");
    // The engine goes back to its default root while the overlay still exists.
    engine.GetResources().SetRoot(engine::Resources::DefaultRoot());
}

TEST_F(AvatarShopTest, BannersCycleInOrderAndWaitForTheAnimationLock) {
    PopAvatarShop& panel = OpenPanel();
    BannerSlider& strip = *screen.Find(std::string(kPanel) + "/Banner")->GetComponent<BannerSlider>();
    ASSERT_EQ(strip.banners.size(), 3u);
    ASSERT_TRUE(strip.currentPointer);
    // Starts with the banner on show, so three waits give four entries and the last one proves the
    // wrap from 3 to 1.
    std::vector<std::string> shown{strip.currentPointer->texture};
    for (int i = 0; i < 3; ++i) {
        // Long enough for one change of banner and too short for two.
        engine.AdvanceSeconds(10.6);
        shown.push_back(strip.currentPointer->texture);
    }
    const std::string banner = "Textures/Banner/banner_avatar_";
    EXPECT_EQ(shown, (std::vector<std::string>{banner + "1", banner + "2", banner + "3", banner + "1"}));

    // The lock is a static flag, so it has to be cleared again below. Twelve seconds is longer
    // than the wait that changed the banner above, so only the lock can be holding it.
    PopAnimCtrl::isAnimLock = true;
    engine.AdvanceSeconds(12);
    EXPECT_EQ(strip.currentPointer->texture, banner + "1"); // held while locked
    PopAnimCtrl::isAnimLock = false;
    // The wait already ran out under the lock, so the change follows at once and not after another
    // full interval.
    engine.AdvanceSeconds(0.6); // the first frames after the lock slide it
    EXPECT_EQ(strip.currentPointer->texture, banner + "2");

    // A tap opens the banner's tab and cell at once, under the lobby's fade (banner 2: tab
    // ALL, cell 0); nothing stays pending.
    PopShop& shopScreen = *Pop().cPopShop;
    // Moves to another tab and row first, so that finding tab ALL and row 1 afterwards can only
    // come from the banner tap.
    ASSERT_TRUE(screen.Click(std::string(kPanel) + "/Tabs/Weapon"));
    ASSERT_TRUE(screen.Click(Cell(1)));
    ASSERT_EQ(panel.avatarShopDB->avatarshop_id, 2);
    ASSERT_TRUE(screen.Click(std::string(kPanel) + "/Banner"));
    EXPECT_EQ(panel.avatarTabIndex, PopAvatarShop::E_AvatarShopTab::ALL);
    ASSERT_NE(panel.avatarShopDB, nullptr);
    EXPECT_EQ(panel.avatarShopDB->avatarshop_id, 1);
    EXPECT_FALSE(shopScreen.onJoinAvatarShop);
    // A join step already pending runs in place of the banner's.
    bool older = false;
    // The pending step is run by the tap and then cleared, so it cannot run a second time.
    shopScreen.onJoinAvatarShop = [&older] { older = true; };
    engine.AdvanceSeconds(1.5); // the fade's lock ends
    screen.Click(std::string(kPanel) + "/Banner");
    EXPECT_TRUE(older);
    EXPECT_FALSE(shopScreen.onJoinAvatarShop);
}

TEST_F(AvatarShopTest, APurchaseTakesThePriceOnceAndGivesEveryCostumeAndBonus) {
    // A balance equal to the price must be accepted and end at 0.
    SetBalance("immortal_coin", "user_immortal_coin", 900); // exactly the shipped package's price
    PopAvatarShop& panel = OpenPanel();
    screen.Click(std::string(kPanel) + "/Tabs/Package");
    ASSERT_EQ(ListedIds(panel), (std::vector<int>{5}));
    screen.Click(Cell(0));
    screen.Click(Info("Buy"));
    ASSERT_TRUE(screen.Active("Popups/PopShop/BuyAvatar"));
    EXPECT_EQ(screen.Text("Popups/PopShop/BuyAvatar/Cost"), "900");
    // Cleared after the dialog is up, so the count below covers what the confirmation sends.
    server.ClearReceived();
    screen.Click("Popups/PopShop/BuyAvatar/Yes");
    // A second tap on yes while the first is in flight (nothing when the dialog has gone).
    screen.Find("Popups/PopShop/BuyAvatar/Yes")->GetComponent<engine::Button>()->Tap();
    Settle();
    ASSERT_EQ(Received("VHShop/BuyShopAvatar").size(), 1u);
    EXPECT_EQ(ServerMoney("user_immortal_coin"), 0);
    EXPECT_EQ(GX::pd->immortal_coin, 0);
    // The account starts with 1,000,000 gold, as the panel shows in the package case; the rest is
    // the package's gold bonus.
    EXPECT_EQ(ServerMoney("user_gold"), 2000000);
    const auto owned = server.Account()["tbl_user_avatar_list"];
    std::vector<std::string> ids;
    for (const auto& a : owned) ids.push_back(a.value("avatar_id", ""));
    // Counts entries instead of looking for one, so a costume granted twice fails as well.
    for (const char* id : {"AV_A_W01", "AV_A_S01", "AV_A_H01", "AV_A_R01", "AV_A_G02"})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    EXPECT_TRUE(GX::pd->IsOwnAvatar("AV_A_G02"));
    EXPECT_FALSE(screen.Active(Info("Owned"))); // shown at the next redraw
    screen.Click(std::string(kPanel) + "/Tabs/Package");
    EXPECT_TRUE(screen.Active(Info("Owned")));

    // Short goods: the toast, no dialog, nothing sent.
    server.ClearReceived();
    screen.Click(std::string(kPanel) + "/Tabs/All");
    // An owned row hides its buy button, so the row must be unowned for the empty balance to be
    // what stops the purchase.
    screen.Click(Cell(1) + "/Buy"); // row 2, not in the package
    EXPECT_FALSE(screen.Active("Popups/PopShop/BuyAvatar"));
    // Gives a request time to arrive; without it the empty check could pass too early.
    Settle();
    EXPECT_TRUE(Received("VHShop/BuyShopAvatar").empty());
}

TEST_F(AvatarShopTest, TheCostumeViewerShowsOneCostumesIconAndOnlyItsRanksEdge) {
    // The viewer ships in the shop's template and no flow opens it: opened here by hand.
    OpenShop();
    engine::GameObject* root = screen.Find("Popups/PopShop/AvatarView");
    ASSERT_TRUE(root);
    auto& viewer = *root->GetComponent<PopAvatarView>();
    struct Case {
        const char* avatar;
        int edge; // the child of the rank root that shows
    };
    // The edges go 0, 1, 2 and back to 1 without closing the viewer in between, so an edge left on
    // from the costume before would be caught.
    for (const Case c : {Case{"AV_A_G02", 0}, Case{"AV_A_W02", 1}, Case{"AV_A_G01", 2}, Case{"AV_A_W01", 1}}) {
        SCOPED_TRACE(c.avatar);
        viewer.OpenUI(c.avatar);
        EXPECT_TRUE(root->ActiveSelf());
        EXPECT_EQ(screen.SpriteName("Popups/PopShop/AvatarView/Icon"), GX::gd->GetAvatarDB(c.avatar)->icon_id);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(screen.Active("Popups/PopShop/AvatarView/Rank/Edge" + std::to_string(i)), i == c.edge) << i;
    }
    ASSERT_TRUE(screen.Click("Popups/PopShop/AvatarView/Ok"));
    EXPECT_FALSE(root->ActiveSelf());
}

} // namespace
