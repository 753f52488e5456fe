// The random-box shop as a player uses it from the lobby against the local server: its tabs
// and time sales, free, single and ten-plus-one draws with their checks, the opening view
// with its bonuses, and what refusals, double taps and faults leave behind.
#include "BoxFixture.h"

#include "app/wiring/DungeonLinksInstall.h"
#include "app/wiring/HeroFigureLinksInstall.h"
#include "data/tables/AvatarTables.h"
#include "engine/render/Renderers.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/PopBuyRandomBox.h"
#include "screens/shop/PopOpenRandomBox.h"
#include "screens/shop/PopRandomBox.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/MgrTime.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Controls.h"

namespace {

// Takes draws through the random-box shop, from a cell through the purchase dialog to the server,
// whose reply opens the view where the boxes are revealed. OpenShop writes the sales, the
// free-draw times and the free places before the menu click, because the shop picks its first tab
// and contents on opening. Confirm presses yes in the dialog and waits, and Buy and View reach the
// dialog and the opening view directly. Some tests call SetUI, OpenUI or the send manager
// themselves, to set up a chosen case or to meet the server's checks without the client's in
// front.
constexpr const char* kMain = "Popups/PopRandomBox/Main";
constexpr const char* kBuy = "Popups/PopRandomBox/Buy";
constexpr const char* kOpen = "Popups/PopRandomBox/PopOpenRandomBox";
const std::string kEquipCell = std::string(kMain) + "/Panels/Equip/Cell0"; // RB_EQUIP_FREE
const std::string kPremiumCell = std::string(kMain) + "/Panels/Equip/Cell1"; // RB_EQUIP_PREMIUM

class RandomBoxTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        app::InstallDungeonLinks();
    }
    std::int64_t Now() { return MgrTime::Instance().GetCurrentTime(); }
    /// Free draws not yet due on both sides (an hour ahead), unless a test says otherwise.
    void SetFreeTimes(std::int64_t equip, std::int64_t other) {
        // Both sides keep these times, so both are written. With only one changed, the client
        // would offer a free draw the server refuses, or hide one it would grant. Equipment has a
        // time of its own, while friend and avatar boxes share the second argument.
        auto& pd = *GX::pd;
        pd.next_reset_free_equip_randombox = equip;
        pd.next_reset_free_friend_randombox = other;
        pd.next_reset_free_avatar_randombox = other;
        server.EditAccount([&](nlohmann::ordered_json& a) {
            a["tbl_user_option"]["next_reset_free_equip_randombox"] = equip;
            a["tbl_user_option"]["next_reset_free_friend_randombox"] = other;
            a["tbl_user_option"]["next_reset_free_avatar_randombox"] = other;
        });
    }
    /// The shop opened by its lobby menu button, past its opening fade.
    PopRandomBox& OpenShop(const nlohmann::ordered_json& sales = nlohmann::ordered_json::array()) {
        Enter();
        // The list decides where the shop opens: with a known sale it starts on the time-sale tab,
        // with an empty list on the equipment tab and without a sale tab.
        server.EditAccount([&](nlohmann::ordered_json& a) { a["tbl_server_random_box_list"] = sales; });
        SetFreeTimes(Now() + 3600, Now() + 3600);
        FreeEquipPlaces(20);
        Settle();
        engine.AdvanceSeconds(1.5);
        EXPECT_TRUE(screen.Click("UI/Menu/Randombox"));
        Settle();
        engine.AdvanceSeconds(2);
        return *Pop().cPopRandomBox;
    }
    PopBuyRandomBox& Buy() { return *Pop().cPopRandomBox->cPopBuyRandomBox; }
    PopOpenRandomBox& View() { return *Pop().cPopRandomBox->OpenView(); }
    // Counts requests received since the last ClearReceived, not purchases that went through.
    // Tests that do not clear compare the count before and after instead.
    std::size_t Draws() const { return Received("VHRandomBox/BuyRandomBox").size(); }
    /// Confirms the shown purchase and waits for the reply.
    void Confirm() {
        // The result of the click is not checked, because some tests confirm a purchase that the
        // client is meant to refuse; the caller checks what came of it.
        screen.Click(std::string(kBuy) + "/Yes");
        Settle();
    }
};

TEST_F(RandomBoxTest, TheShopSwapsWithTheLobbyAtTheFadeAndFillsTheCurrentTab) {
    PopRandomBox& shop = OpenShop();
    EXPECT_TRUE(Active(kMain));
    EXPECT_FALSE(Active("UI/TopBar")) << "the lobby interface is hidden under the fade";
    EXPECT_EQ(shop.BoxType, PopRandomBox::RandomBoxType::e_Boxequip);
    EXPECT_EQ(Text(kEquipCell + "/Name"), "장비 상자");
    EXPECT_EQ(Text(kPremiumCell + "/Name"), "프리미엄 장비 상자");
    EXPECT_FALSE(Active(std::string(kMain) + "/Tabs/TimeSale")) << "no time sale listed";
    EXPECT_EQ(Text(std::string(kMain) + "/Money/Money2"), "5,000");
    // Closing fades back to the lobby.
    screen.Click(std::string(kMain) + "/Close");
    // Leaves time for the whole fade, since the swap back to the lobby happens during it and not
    // at the click.
    engine.AdvanceSeconds(2);
    EXPECT_FALSE(shop.Owner().ActiveSelf());
    EXPECT_TRUE(Active("UI/TopBar"));
}

// A tab's cells rise from a random height to height 0 and fade in, 0.1 s apart; the event tab's
// coin strip slides in from the left.
TEST_F(RandomBoxTest, ATabsCellsRiseAndFadeInOneAfterAnotherAndTheCoinStripSlidesIn) {
    OpenShop();
    const auto cell = [&](int i) -> engine::GameObject& {
        return *screen.Find(std::string(kMain) + "/Panels/Friend/Cell" + std::to_string(i));
    };
    const auto alpha = [&](int i) { return cell(i).GetComponent<engine::Panel>()->alpha; };
    const auto height = [&](int i) { return cell(i).GetTransform().LocalPosition().y; };
    for (int i = 0; i < 2; ++i) ASSERT_NE(cell(i).GetComponent<engine::Panel>(), nullptr) << "the cell's widget";
    ASSERT_TRUE(screen.Toggle(std::string(kMain) + "/Tabs/Friend"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(alpha(i), 0.0f);
        EXPECT_GE(height(i), -70.0f);
        EXPECT_LE(height(i), 60.0f);
    }
    // The starting height is random, so it is read here and compared with itself: the second cell
    // must not have moved while it waits.
    const float secondStart = height(1);
    // 0.05 s lies before the second cell's start at 0.1 s, so only the first may have begun. At
    // 0.45 s in total both have arrived, and there the height is known again.
    engine.AdvanceSeconds(0.05);
    EXPECT_GT(alpha(0), 0.0f);
    EXPECT_EQ(alpha(1), 0.0f) << "the second cell waits 0.1 s";
    EXPECT_EQ(height(1), secondStart);
    engine.AdvanceSeconds(0.4);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(alpha(i), 1.0f);
        EXPECT_NEAR(cell(i).GetTransform().Position().y, 0.0f, 1e-3);
    }

    engine::Transform& strip = screen.Find(std::string(kMain) + "/Panels/Event/Coins")->GetTransform();
    ASSERT_TRUE(screen.Toggle(std::string(kMain) + "/Tabs/Event"));
    // Checked before time advances: choosing the tab has to put the strip at its start at once, or
    // it would show at its end place for a moment and then jump.
    EXPECT_FLOAT_EQ(strip.LocalPosition().x, -300.0f);
    engine.AdvanceSeconds(0.35);
    EXPECT_FLOAT_EQ(strip.LocalPosition().x, 24.0f);
}

// The time-sale cell rises and fades in at once when its tab is chosen.
TEST_F(RandomBoxTest, TheTimeSaleCellRisesAndFadesInWithoutDelay) {
    OpenShop({{{"randombox_id", "RB_FRIEND_FREE"}, {"end_datetime", 9000000000}}});
    engine::GameObject& cell = *screen.Find(std::string(kMain) + "/Panels/TimeSale/Sale/Slot");
    const auto alpha = [&] { return cell.GetComponent<engine::Panel>()->alpha; };
    // The shop has opened on the sale tab, so another tab is chosen first and given time to
    // finish; only then is choosing the sale a real change that starts the motion anew.
    ASSERT_TRUE(screen.Toggle(std::string(kMain) + "/Tabs/Equip"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(screen.Toggle(std::string(kMain) + "/Tabs/TimeSale"));
    EXPECT_EQ(alpha(), 0.0f);
    const float start = cell.GetTransform().LocalPosition().y;
    EXPECT_GE(start, -70.0f);
    EXPECT_LE(start, 60.0f);
    engine.AdvanceSeconds(0.05);
    EXPECT_GT(alpha(), 0.0f) << "no delay";
    // The random start can be exactly 0, the height the cell rises to. There is then no movement
    // to see, and the check would fail without a fault in the cell.
    if (start != 0.0f) {
        EXPECT_NE(cell.GetTransform().LocalPosition().y, start);
    }
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_NEAR(cell.GetTransform().Position().y, 0.0f, 1e-3);
}

TEST_F(RandomBoxTest, TimeSalePagesWrapAndUnknownEntriesAreSkipped) {
    const std::int64_t end = 9000000000;
    PopRandomBox& shop = OpenShop({{{"randombox_id", "RB_EQUIP_PREMIUM"}, {"end_datetime", end}},
                                   {{"randombox_id", "RB_NOT_IN_TABLE"}, {"end_datetime", end}},
                                   {{"randombox_id", "RB_FRIEND_FREE"}, {"end_datetime", end}},
                                   {{"randombox_id", "RB_AVATAR_FREE"}, {"end_datetime", end}}});
    EXPECT_EQ(shop.BoxType, PopRandomBox::RandomBoxType::e_Timesale);
    // Four entries are listed but RB_NOT_IN_TABLE has no row, so three pages remain. The unknown
    // one takes no page number either: two steps on from page 1 is the avatar box, listed fourth,
    // as page 3.
    EXPECT_EQ(shop.i_timesale_Maxpage, 3);
    const std::string sale = std::string(kMain) + "/Panels/TimeSale/Sale";
    EXPECT_EQ(Text(sale + "/Page"), "(1/3)");
    EXPECT_EQ(Text(sale + "/Name"), "프리미엄 장비 상자");
    screen.Click(sale + "/Next");
    Settle();
    screen.Click(sale + "/Next");
    Settle();
    EXPECT_EQ(Text(sale + "/Page"), "(3/3)");
    EXPECT_EQ(Text(sale + "/Name"), "아바타 상자");
    screen.Click(sale + "/Next");
    Settle();
    EXPECT_EQ(Text(sale + "/Page"), "(1/3)") << "past the last page: page 1";
    screen.Click(sale + "/Prev");
    Settle();
    EXPECT_EQ(Text(sale + "/Page"), "(1/3)") << "before the first page: page 1";
}

TEST_F(RandomBoxTest, ATimeSaleShowsItsCompanionModelOrItsEquipmentAndClosingRemovesTheModel) {
    const std::int64_t end = 9000000000;
    PopRandomBox& shop = OpenShop({{{"randombox_id", "RB_FRIEND_FREE"}, {"end_datetime", end}},
                                   {{"randombox_id", "RB_EQUIP_PREMIUM"}, {"end_datetime", end}}});
    const std::string sale = std::string(kMain) + "/Panels/TimeSale/Sale";
    ASSERT_EQ(shop.BoxType, PopRandomBox::RandomBoxType::e_Timesale);
    engine::GameObject* model = shop.curUnit.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "F_002") << "the shipped model of the sale's companion";
    EXPECT_EQ(model->Parent(), shop.obj_Pos.Get());
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().y, 1.2f);
    EXPECT_TRUE(Active(sale + "/ModelPos"));
    EXPECT_FALSE(Active(sale + "/Items/Item0"));

    // The equipment sale on the next page: the model goes, the item shows.
    screen.Click(sale + "/Next");
    Settle();
    // The frame lets the removal of the old model take effect before the handle is read.
    engine.Frame();
    EXPECT_EQ(shop.curUnit.Get(), nullptr);
    EXPECT_FALSE(Active(sale + "/ModelPos"));
    EXPECT_TRUE(Active(sale + "/Items/Item0"));

    // Back to the companion, then closed: the model is destroyed with the screen's close.
    screen.Click(sale + "/Next");
    // There are only two pages, so next wraps from the equipment sale back to the companion.
    Settle();
    engine.Frame();
    // A copy of the handle is kept because curUnit could be reset on its own. The copy turns empty
    // only when the model object itself is destroyed, which is what has to be shown.
    engine::Handle<engine::GameObject> shown = shop.curUnit;
    ASSERT_TRUE(shown);
    screen.Click(std::string(kMain) + "/Close");
    engine.AdvanceSeconds(2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(shop.Owner().ActiveSelf());
}

TEST_F(RandomBoxTest, ACostumeTimeSaleDressesTheLobbyHeroUntilAnotherTabOrTheClose) {
    app::InstallHeroFigureLinks();
    GX::gd->LoadHeroBaseTexture();
    // Set before the shop opens, since the costume sale is its first page and dresses the hero at
    // once. The sex is fixed because the hero's own textures, expected after the close, depend on
    // it.
    GX::pd->heroSex = "m";
    const std::int64_t end = 9000000000;
    PopRandomBox& shop = OpenShop({{{"randombox_id", "RB_AVATAR_FREE"}, {"end_datetime", end}}});
    ASSERT_EQ(shop.BoxType, PopRandomBox::RandomBoxType::e_Timesale);
    UI_SetCostume& rig = *HeroFigureLinks::Rig();
    // A material without a texture gives an empty string, so a comparison fails with a readable
    // message instead of reading a value that is not there.
    const auto texture = [](const engine::MaterialPtr& material) { return material->MainTexture().value_or(""); };
    const auto heroAt = [&] { return rig.cHeroPlay->Owner().Parent(); };
    EXPECT_EQ(heroAt(), screen.Find("UI/Hero/pos_hero_random_box"));
    EXPECT_TRUE(Active(std::string(kMain) + "/Panels/TimeSale/Sale/ModelPos"));
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/res_AV_A_W01");
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/res_AV_A_H01");

    // Another tab: the anchor hides and the hero goes back to its place.
    ASSERT_TRUE(screen.Toggle(std::string(kMain) + "/Tabs/Equip"));
    engine.Frame();
    // Only the hero's place is checked after the change of tab; the hero's own look is checked
    // after the close.
    EXPECT_EQ(heroAt(), screen.Find("UI/Hero/pos_hero_main"));
    EXPECT_FALSE(Active(std::string(kMain) + "/Panels/TimeSale/Sale/ModelPos"));
    // Closing puts the hero's own look back.
    screen.Click(std::string(kMain) + "/Close");
    engine.AdvanceSeconds(2);
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE_G_M");
    EXPECT_EQ(heroAt(), screen.Find("UI/Hero/pos_hero_main"));
}

TEST_F(RandomBoxTest, AFreeBoxIsFreeOnlyOnceItsTimeHasPassedAndTheFreeStateClearsTenPlusOne) {
    PopRandomBox& shop = OpenShop();
    // The same cell object serves across the tab switches below, so the reference stays good and
    // the ten-plus-one choice can be read from it each time.
    auto& cell = *screen.Find(kEquipCell)->GetComponent<SlotRandomBoxItem>();
    screen.Click(kEquipCell + "/CheckBox");
    EXPECT_TRUE(cell.CheckTen);
    EXPECT_EQ(Text(kEquipCell + "/Count"), "x10+1");
    EXPECT_EQ(Text(kEquipCell + "/Cost"), "1500");
    // Switching tabs and back keeps the choice.
    screen.Toggle(std::string(kMain) + "/Tabs/Friend");
    EXPECT_EQ(shop.BoxType, PopRandomBox::RandomBoxType::e_Boxfriend);
    screen.Toggle(std::string(kMain) + "/Tabs/Equip");
    EXPECT_TRUE(cell.CheckTen);
    EXPECT_EQ(Text(kEquipCell + "/Count"), "x10+1");

    // At exactly its time the box is not free yet and shows a zero countdown.
    GX::pd->next_reset_free_equip_randombox = Now();
    // The cell works out its state again in the frame. With the time equal to now, 0 seconds are
    // left and the draw is not free yet; it has to lie in the past, which Now() - 1 is.
    engine.Frame();
    EXPECT_FALSE(cell.bFreeBuy);
    EXPECT_EQ(Text(kEquipCell + "/FreeTime"), "남은시간 0시간 0분 0초");
    EXPECT_TRUE(cell.CheckTen);
    // A second later it is free, and the free state clears ten-plus-one.
    GX::pd->next_reset_free_equip_randombox = Now() - 1;
    engine.Frame();
    EXPECT_TRUE(cell.bFreeBuy);
    EXPECT_FALSE(cell.CheckTen);
    EXPECT_TRUE(Active(kEquipCell + "/FreeBtn"));
    EXPECT_FALSE(Active(kEquipCell + "/BuyBtn"));
}

TEST_F(RandomBoxTest, AFreeDrawIsSentFreeEndToEndAndOffersNoReBuy) {
    OpenShop();
    // Only the equipment time is moved into the past, on both sides, after the shop has opened;
    // the next frame turns the cell free without a new visit.
    SetFreeTimes(Now() - 10, Now() + 3600);
    engine.Frame();
    const auto oracle = ServerMoney("user_oracle");
    const auto items = ServerItems();
    server.ClearReceived();
    screen.Click(kEquipCell + "/FreeBtn");
    EXPECT_EQ(Text(std::string(kBuy) + "/BoxCost"), "무료");
    Confirm();
    const auto sent = Received("VHRandomBox/BuyRandomBox");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find(R"("randombox_count":"1","randombox_id":"RB_EQUIP_FREE","is_free":"1")"),
              std::string::npos)
        << sent[0].json;
    // Nothing charged, one item given, the next free draw a day ahead on both sides.
    EXPECT_EQ(ServerItems(), items + 1);
    const std::int64_t next = ServerOption()["next_reset_free_equip_randombox"];
    // The bound is loose, as any time more than an hour ahead passes. The strict part is the next
    // check, where client and server must hold the same value.
    EXPECT_GT(next, Now() + 3600);
    EXPECT_EQ(GX::pd->next_reset_free_equip_randombox, next);
    EXPECT_TRUE(Active(kOpen));
    EXPECT_FALSE(Active(kMain)) << "the shop panel hides behind the opening view";
    EXPECT_FALSE(Active(std::string(kOpen) + "/OpenAll")) << "one box: no open-all";
    screen.Click(std::string(kOpen) + "/Boxes/Box0");
    engine.Frame();
    EXPECT_TRUE(Active(std::string(kOpen) + "/Close"));
    EXPECT_FALSE(Active(std::string(kOpen) + "/ReBuy"));
    // Read after the box is revealed, because i_bonuscount grows only as boxes open. The server
    // credits the bonus with the draw, so the balance is the old one plus that bonus and nothing
    // less.
    EXPECT_EQ(ServerMoney("user_oracle"), oracle + View().i_bonuscount) << "only the bonus changed the balance";
    // The back key waits while the view shows; the close button closes it.
    screen.PressBack();
    EXPECT_TRUE(Active(kOpen));
    screen.Click(std::string(kOpen) + "/Close");
    EXPECT_FALSE(Active(kOpen));
    EXPECT_TRUE(Active(kMain));

    // The spent free draw: the server refuses it and changes nothing.
    const auto before = server.Account();
    // Sent directly with count 1 and the free flag, since the client offers no free draw before
    // the new time. The refusal therefore has to come from the server.
    VHSendManager::Instance().VHRandomBoxBuyRandomBox("RB_EQUIP_FREE", 1, 1);
    Settle();
    EXPECT_EQ(server.Account()["tbl_user_option"], before["tbl_user_option"]);
    EXPECT_EQ(server.Account()["tbl_user_item_list"], before["tbl_user_item_list"]);
}

TEST_F(RandomBoxTest, ATenPlusOneDrawNeedsElevenPlacesAndAPriceEqualToTheBalance) {
    OpenShop();
    SetBalance("oracle", "user_oracle", 5000); // the premium box: 500, ten-plus-one 5000
    screen.Click(kPremiumCell + "/CheckBox");
    // Ten places are one short: the request names 10 draws, but the extra one makes eleven items.
    // The refusal leaves the dialog open, which is why a second Confirm after freeing one more
    // place is enough to buy.
    FreeEquipPlaces(10);
    server.ClearReceived();
    screen.Click(kPremiumCell + "/BuyBtn");
    EXPECT_EQ(Text(std::string(kBuy) + "/BoxCost"), "5000");
    EXPECT_EQ(Text(std::string(kBuy) + "/Name"), "프리미엄 장비 상자 10회 뽑기");
    Confirm();
    EXPECT_EQ(Toast(), "장비 보관함이 가득 찼습니다.");
    EXPECT_EQ(Draws(), 0u);
    FreeEquipPlaces(11);
    const auto items = ServerItems();
    Confirm();
    const auto sent = Received("VHRandomBox/BuyRandomBox");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find(R"("randombox_count":"10")"), std::string::npos);
    EXPECT_EQ(ServerItems(), items + 11);
    EXPECT_EQ(GX::pd->oracle, ServerMoney("user_oracle"));
    // The bonuses are oracle: the balance is the price taken plus what the bonuses gave.
    PopOpenRandomBox& view = View();
    EXPECT_EQ(view.boxcount, 11);
    // All boxes are revealed first, because the count is complete only then. The whole balance of
    // 5000 was the price, so what the server holds now is the sum of the bonuses.
    view.OpenAll();
    EXPECT_EQ(ServerMoney("user_oracle"), view.i_bonuscount);
    EXPECT_TRUE(Active(std::string(kOpen) + "/ReBuy"));
    // The bonuses land at the counter, which plays the goal effect; buying again opens a view whose
    // goal effect is cleared and hidden.
    engine.AdvanceSeconds(2.5);
    ASSERT_TRUE(view.particle_bonus_goal);
    engine::ParticleSystem& goal = *view.particle_bonus_goal;
    EXPECT_TRUE(goal.Owner().ActiveSelf());
    EXPECT_TRUE(goal.IsPlaying());
    // The view uses the same effect object again for the next draw, so the number of clears is
    // noted and must have grown by exactly one after buying again.
    const int cleared = goal.ClearCount();
    // The first draw used up both the balance and the eleven places, so both are restored or the
    // second purchase would be refused.
    SetBalance("oracle", "user_oracle", 5000);
    FreeEquipPlaces(11);
    ASSERT_TRUE(screen.Click(std::string(kOpen) + "/ReBuy"));
    Confirm();
    ASSERT_EQ(Draws(), 2u);
    EXPECT_EQ(goal.ClearCount(), cleared + 1);
    EXPECT_FALSE(goal.Owner().ActiveSelf());
    EXPECT_EQ(Text(std::string(kOpen) + "/BonusCount"), "x0");
}

TEST_F(RandomBoxTest, BalanceAndSpaceChecksFollowTheBoxKind) {
    PopRandomBox& shop = OpenShop();
    auto& buy = Buy();
    // Each row is one combination of price, balance and free places. The third shows the order of
    // the checks: a balance of 500 meets the price of 500, so the missing place is what gets
    // reported. The second has a place but 499 oracle and gets the money message.
    const struct {
        const char* box;
        bool ten;
        int freeEquip;
        std::int64_t balance;
        bool sent;
        const char* toast;
    } cases[] = {
        {"RB_AVATAR_FREE", true, 0, 3000, true, ""},                              // costumes need no space
        {"RB_EQUIP_PREMIUM", false, 1, 499, false, "필요한 재화가 부족 합니다."}, // one short
        {"RB_EQUIP_PREMIUM", false, 0, 500, false, "장비 보관함이 가득 찼습니다."},  // the balance, then space
        {"RB_EQUIP_PREMIUM", false, 1, 500, true, ""},                             // equal to the balance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // A purchase that went through leaves the opening view showing, so it is closed before the
        // next case starts.
        if (View().Owner().ActiveSelf()) View().ClosePop();
        FreeEquipPlaces(c.freeEquip);
        SetBalance("oracle", "user_oracle", c.balance);
        ClearToast();
        const auto before = Draws();
        // The dialog is filled directly instead of through a cell, so costume and equipment boxes
        // run through one loop without changing tabs.
        buy.SetUI(*GX::gd->dicRandomBoxDB.Find(c.box), &shop, nullptr, nullptr, c.ten, false);
        Confirm();
        EXPECT_EQ(Draws() > before, c.sent);
        EXPECT_EQ(Toast(), c.toast);
        // Only refused cases have a fixed balance. After a draw the bonuses add an amount that
        // varies, so there the request count and the empty toast have to do.
        if (!c.sent) {
            EXPECT_EQ(ServerMoney("user_oracle"), c.balance);
        }
        // A refusal leaves the dialog open; it is closed so that the next case fills a fresh one.
        if (buy.Owner().ActiveSelf()) buy.Close();
    }
}

TEST_F(RandomBoxTest, APriceIsComparedAsAWholeNumber) {
    PopRandomBox& shop = OpenShop();
    // 16777217 does not fit a float: compared as floats, a balance one short passes.
    GX::gd->dicRandomBoxDB.Find("RB_EQUIP_PREMIUM")->cost_value[0] = 16777217;
    SetBalance("oracle", "user_oracle", 16777216);
    Buy().SetUI(*GX::gd->dicRandomBoxDB.Find("RB_EQUIP_PREMIUM"), &shop, nullptr, nullptr, false, false);
    // Checked apart from the refusal, because the price must survive the way into the dialog as
    // well. A float has 24 significant bits and would round it to 16777216, which equals the
    // balance and would let the purchase through.
    EXPECT_EQ(Buy().Price, 16777217);
    Confirm();
    EXPECT_EQ(Toast(), "필요한 재화가 부족 합니다.");
    EXPECT_EQ(Draws(), 0u);
}

TEST_F(RandomBoxTest, ADoubleTapDrawsAndChargesOnce) {
    OpenShop();
    SetBalance("oracle", "user_oracle", 5000);
    devserver::Fault hold;
    // The server keeps its answer back until ReleaseHeld, so the first purchase is still on its
    // way when the second yes comes. Without this the reply could arrive first and there would be
    // no double tap to test.
    hold.hold = true;
    server.SetFault("VHRandomBox/BuyRandomBox", hold);
    server.ClearReceived();
    screen.Click(kPremiumCell + "/BuyBtn");
    screen.Click(std::string(kBuy) + "/Yes");
    engine.Frames(2);
    // A second yes while the first purchase is held (nothing when the dialog has gone).
    screen.Find(std::string(kBuy) + "/Yes")->GetComponent<engine::Button>()->Tap();
    server.ReleaseHeld();
    Settle();
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(ServerItems(), server.Account()["tbl_user_item_list"].size());
    // No exact amount is expected: the price of 500 is taken, but the bonuses of the draw give
    // some oracle back. With one request counted above, being below 5000 shows that it was
    // charged.
    EXPECT_LT(ServerMoney("user_oracle"), 5000);
}

TEST_F(RandomBoxTest, FaultsAndRefusalsChangeNeitherAccount) {
    OpenShop();
    SetBalance("oracle", "user_oracle", 5000);
    // One snapshot serves the whole test. Neither faulty round may change the account, so the
    // items can still be compared with it after the direct request at the end.
    const auto before = server.Account();
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        devserver::Fault fault;
        if (kind == 0) {
            fault.rcode = -5;
            fault.error_level = 0; // a message: the lobby stays
        } else {
            fault.drop_connection = true;
        }
        server.SetFault("VHRandomBox/BuyRandomBox", fault);
        screen.Click(kPremiumCell + "/BuyBtn");
        Confirm();
        server.ClearFaults();
        EXPECT_EQ(GX::pd->oracle, 5000);
        EXPECT_FALSE(Active(kOpen));
        EXPECT_EQ(server.Account()["tbl_user"]["user_oracle"], before["tbl_user"]["user_oracle"]);
        EXPECT_TRUE(popup->isOpen) << "the failure is shown";
        // The message and, if it stayed open, the purchase dialog are closed so that the second
        // round can tap the shop cell again.
        PopStack::CloseAt(*popup);
        if (Buy().Owner().ActiveSelf()) Buy().Close();
    }
    // A short balance sent anyway: refused, nothing changes.
    SetBalance("oracle", "user_oracle", 10);
    // Ten-plus-one costs 5000 and the balance is 10. The client would not send this, so the call
    // goes past the dialog to reach the server's own check.
    VHSendManager::Instance().VHRandomBoxBuyRandomBox("RB_EQUIP_PREMIUM", 10, 0);
    Settle();
    EXPECT_EQ(ServerMoney("user_oracle"), 10);
    EXPECT_EQ(server.Account()["tbl_user_item_list"], before["tbl_user_item_list"]);
}

TEST_F(RandomBoxTest, AnOpenedItemShowsItsSocketsACompanionItsGradeAndTheBonusFliesHome) {
    PopRandomBox& shop = OpenShop();
    auto item = std::make_shared<EquipData>();
    item->equip_uid = 515151;
    item->EquipId = "W_2_3";
    // One value for each socket: "h" is an empty socket, a jewel id a filled one and "~" no socket
    // at all. Children 0 and 1 therefore show, the second with the jewel's icon, and child 2 is
    // hidden.
    item->JewelSlot = {"h", "JW_A_01", "~", "~", "~"};
    GX::pd->dicServerEquipList[item->equip_uid] = item;
    auto unit = std::make_shared<FriendData>();
    unit->unit_uid = 626262;
    unit->UnitId = "F_006";
    unit->Rank = 2;
    GX::pd->dicServerFriendList[unit->unit_uid] = unit;
    PopOpenRandomBox& view = View();
    // The rewards name their objects by uid, so the item and the companion had to be in the
    // player's lists before this call. There is one bonus for two boxes, which leaves the second
    // box without any.
    view.OpenUI(2, nullptr, {"user_item:W_2_3:515151", "friend:F_006:626262"}, {"oracle:0:5"}, "oracle", false);
    const auto boxes = view.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    engine::GameObject* sockets = boxes[0]->tr_Juwel.Get();
    ASSERT_NE(sockets, nullptr);
    EXPECT_TRUE(sockets->Child(0)->ActiveSelf()) << "an empty socket";
    EXPECT_TRUE(sockets->Child(1)->ActiveSelf());
    EXPECT_EQ(engine::FindIn<engine::Sprite>(*sockets->Child(1), "spr_icon")->spriteName, "JW_A_01");
    EXPECT_FALSE(sockets->Child(2)->ActiveSelf()) << "no socket";
    // The wanted sprite name is obtained from the same function the game uses, on a spare sprite,
    // so the test does not repeat the name. It must not be empty, or two unset sprites would count
    // as equal.
    auto& expected = engine.CreateObject("ExpectedGrade").AddComponent<engine::Sprite>();
    GameData::SetUIIconGrade(&expected, 6, true);
    ASSERT_FALSE(expected.spriteName.empty());
    EXPECT_EQ(boxes[1]->spr_Item_Grade->spriteName, expected.spriteName) << "the row's grade, unique";

    // One tap on a closed box reveals it; only a second tap opens the item's card.
    ASSERT_TRUE(screen.Click(std::string(kOpen) + "/Boxes/Box0"));
    EXPECT_TRUE(boxes[0]->Open);
    EXPECT_FALSE(Active(std::string(kOpen) + "/ClickItem"));
    ASSERT_TRUE(screen.Click(std::string(kOpen) + "/Boxes/Box0"));
    EXPECT_TRUE(Active(std::string(kOpen) + "/ClickItem"));
    // The item card is put away first, so that the taps on the companion's box do not meet an open
    // card.
    view.cClickItemPop->Owner().SetActive(false);
    // The companion's box opens the companion card, which its own button closes.
    ASSERT_TRUE(screen.Click(std::string(kOpen) + "/Boxes/Box1"));
    ASSERT_TRUE(screen.Click(std::string(kOpen) + "/Boxes/Box1"));
    ASSERT_TRUE(Active(std::string(kOpen) + "/ClickFriend"));
    EXPECT_EQ(screen.SpriteName(std::string(kOpen) + "/ClickFriend/Icon/Portrait"), "F_006");
    EXPECT_FALSE(screen.Text(std::string(kOpen) + "/ClickFriend/Hp").empty());
    ASSERT_TRUE(screen.Click(std::string(kOpen) + "/ClickFriend/Close"));
    EXPECT_FALSE(Active(std::string(kOpen) + "/ClickFriend"));

    // The bonus icon of the first box flies to the counter and hides when it lands.
    view.OpenAll();
    // The icon is a part of the box and is used again for later draws, so after landing it has to
    // be hidden and back at its own place, local x 0. One box has a bonus, hence one burst and one
    // goal effect.
    engine::Sprite& bonus = *boxes[0]->spr_bonus;
    EXPECT_TRUE(bonus.Owner().ActiveSelf());
    engine.AdvanceSeconds(1.0);
    EXPECT_TRUE(bonus.Owner().ActiveSelf()) << "still flying";
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(bonus.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bonus.Owner().GetTransform().LocalPosition().x, 0.0f);
    ASSERT_TRUE(view.particle_bonusEff && view.particle_bonus_goal) << "both effects are bound";
    EXPECT_EQ(view.particle_bonusEff->PlayCount(), 1) << "the burst where the bonus showed";
    EXPECT_EQ(view.particle_bonus_goal->PlayCount(), 1) << "the goal effect when it landed";
    (void)shop;
}

TEST_F(RandomBoxTest, TheOpeningViewAddsBonusesRevealsAllAndBoundsTheBoxes) {
    PopRandomBox& shop = OpenShop();
    PopOpenRandomBox& view = View();
    std::vector<std::string> rewards(11, "gold:0:10");
    rewards[0] = "user_item:A_0_1:424242"; // an item not owned: it reveals, a tap shows nothing
    // Three bonuses for eleven boxes go to the first three. The one worth 0 still marks its box
    // but adds nothing, so the total is 5 + 0 + 2 = 7.
    view.OpenUI(11, nullptr, rewards, {"oracle:0:5", "oracle:0:0", "oracle:0:2"}, "oracle", false);
    const auto boxes = view.Boxes();
    ASSERT_EQ(boxes.size(), 11u);
    EXPECT_TRUE(boxes[0]->bBonus && boxes[1]->bBonus && boxes[2]->bBonus);
    EXPECT_FALSE(boxes[3]->bBonus);
    EXPECT_TRUE(view.flying);
    // Open all during the fly-out: every box at its place, each revealed once.
    EXPECT_TRUE(boxes[1]->Owner().GetComponent<engine::Button>()->Tap());
    // The button took the tap, but during the fly-out it must not reveal the box: a count of 0
    // shows that its bonus was not added. Otherwise box 1 could be counted here and again by
    // OpenAll.
    EXPECT_EQ(view.i_bonuscount, 0);
    view.OpenAll();
    EXPECT_FALSE(view.flying);
    EXPECT_EQ(view.i_bonuscount, 7);
    EXPECT_EQ(Text(std::string(kOpen) + "/BonusCount"), "x7");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i]->Open) << i;
        // OpenAll ends the fly-out early, so it has to put each box at its final place itself; a
        // box left on its way would stay there.
        EXPECT_EQ(boxes[i]->Owner().GetTransform().Position().x, view.InitPos[i].x) << i;
    }
    EXPECT_TRUE(boxes[0]->Owner().GetComponent<engine::Button>()->Tap());
    // The reward names an item the player does not hold, so the box is open but has no item to put
    // on a card, and the tap must pass without effect.
    EXPECT_FALSE(Active(std::string(kOpen) + "/ClickItem"));

    // One draw hides open-all at once; twelve goods show eleven boxes.
    view.OpenUI(1, nullptr, {"gold:0:1"}, {}, "not_a_material", true);
    EXPECT_FALSE(Active(std::string(kOpen) + "/OpenAll"));
    EXPECT_FALSE(Active(std::string(kOpen) + "/BonusIcon"));
    // The view is opened again without being closed, so boxcount has to be set afresh each time.
    // Twelve goods are cut to the eleven boxes there are, and the cut is logged once.
    view.OpenUI(12, nullptr, std::vector<std::string>(12, "gold:0:1"), {}, "oracle", false);
    EXPECT_EQ(view.boxcount, 11);
    EXPECT_EQ(LogCount("more random-box goods than boxes"), 1);
    (void)shop;
}

} // namespace

namespace {

TEST_F(RandomBoxTest, RowsAndCoinsBeyondTheCellsAreNotShown) {
    PopRandomBox& shop = OpenShop();
    auto& table = GX::gd->dicRandomBoxDB;
    for (int i = 0; i < 3; ++i) {
        // The row is copied by value, so its new id and name leave the premium row as it was. Two
        // equipment rows exist already and fill cells 0 and 1; extras 0 and 1 take cells 2 and 3,
        // and extra 2 finds none.
        RandomBoxDB row = *table.Find("RB_EQUIP_PREMIUM");
        row.request_id = "RB_EXTRA_" + std::to_string(i);
        row.name = "추가 " + std::to_string(i);
        table.TryAdd(row.request_id, row);
    }
    // The table was changed after the shop had filled its tab, so the cells are filled again to
    // take in the new rows.
    shop.RefreshSlot();
    // Five active equipment rows in four cells: the fifth is left out, with a log line.
    EXPECT_EQ(Text(std::string(kMain) + "/Panels/Equip/Cell3/Name"), "추가 1");
    EXPECT_EQ(LogCount("more random-box rows than cells: RB_EXTRA_2"), 1);
    // Four coins for three coin cells.
    for (const char* coin : {"gold", "oracle", "soul_stone", "piece_equip"}) {
        RandomBoxDB row = *table.Find("RB_GOODS_EVENT");
        row.request_id = std::string("RB_COIN_") + coin;
        row.cost_type[0] = coin;
        table.TryAdd(row.request_id, row);
    }
    // The event row already there brings infinity_stone, so with the four new rows five coins
    // compete for three cells. That leaves 5 - 3 = 2 out, each with its own log line.
    shop.RefreshEvent(nullptr);
    EXPECT_EQ(LogCount("more event coins than coin cells"), 2) << "infinity_stone, gold and oracle fit";
}

} // namespace
