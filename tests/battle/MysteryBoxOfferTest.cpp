// The field's mystery box on the shipped box rows: the offer of an advert box, its
// advert's results, the payout by box kind and the banner of a granted buff, on a zone stage.

#include "MonsterStageSupport.h"
#include "battle/RewardedAdManager.h"
#include "platform/PhoneServices.h"
#include "state/VHMysteryBoxCooldownManager.h"
#include "data/tables/BoxTables.h"
#include "ui/PartialUIMysteryBoxDesc.h"
#include "screens/content/PopBuff.h"
#include "state/PStageClear.h"
#include "support/EngineTest.h"
#include "ui/LineMsg.h"
#include "battle/DropArtifactBox.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

namespace monster_test {
namespace {

using Result = RewardedAdManager::ShowResult;

// The shipped gold bonus: an advert box whose buff runs 1800 s and cools down as long.
constexpr std::int32_t kAdvertBuff = 11;

class MysteryBoxOfferTest : public testing_support::EngineTest {
protected:
    MysteryBoxOfferTest() {
        ResetHolders();
        RegisterTypes();
        RewardedAdManager::ResetInstance();
        VHMysteryBoxCooldownManager::ResetInstance();
        GameData& data = GX::gd;
        data.SetMysteryBoxDB(data.GetJsonData("MysteryBoxDB.json"));
        // The stage is built in code without the game scene's HUD template, so the offer popup and
        // the banner are wired here as that template wires them; MysteryBoxRoadTest plays the shipped HUD.
        stage.Build();
        engine.Frame();
        UIManager& hud = *stage.hud;
        hud.gm = stage.gm; // as the scene's template links them
        stage.gm->ads = &stage.gm->Owner().AddComponent<RewardedAdManager>();
        toast = &stage.hudObject->AddChild("Toast").AddComponent<LineMsg>();
        hud.cLineMsg = toast;
        auto& popupObject = stage.hudObject->AddChild("PopBuff");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<PopBuff>();
        popup->gm = stage.gm;
        popup->txt_title = &popupObject.AddChild("Title").AddComponent<engine::Label>();
        popup->txt_desc = &popupObject.AddChild("Desc").AddComponent<engine::Label>();
        popup->spr_icon = &popupObject.AddChild("Icon").AddComponent<engine::Sprite>();
        hud.cPopBuff = popup;
        auto& bannerObject = stage.hudObject->AddChild("BuffBanner");
        bannerObject.SetActive(false);
        banner = &bannerObject.AddComponent<PartialUIMysteryBoxDesc>();
        banner->widget_root = &bannerObject.AddComponent<engine::Sprite>();
        banner->lb_name = &bannerObject.AddChild("Name").AddComponent<engine::Label>();
        hud.cPartialUIMysteryBoxDesc = banner;
    }
    ~MysteryBoxOfferTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
        RewardedAdManager::ResetInstance();
        VHMysteryBoxCooldownManager::ResetInstance();
    }

    [[nodiscard]] bool BoxShown() const { return stage.mysteryBox->Owner().ActiveSelf(); }
    [[nodiscard]] bool PopupShown() const { return popup->Owner().ActiveSelf(); }
    [[nodiscard]] bool Paid() const { return GX::pd->mysterybox_bufftime[kAdvertBuff] > 0; }
    [[nodiscard]] bool Cooling(std::int32_t id) const {
        return VHMysteryBoxCooldownManager::Instance().IsCooldown(id);
    }
    // This stage's waves spawn no box and it has no camera to tap through, so the box is shown
    // and tapped by call; the advert's results and the rowless box are edge cases no road picks.
    void TapAdvertBox() {
        if (!BoxShown()) stage.mysteryBox->ShowMysteryBox(kAdvertBuff);
        stage.mysteryBox->OnClick();
    }
    void RunFor(double seconds) { stage.RunUntil(engine.GetTime().Now() + seconds); }

    MonsterStage stage{engine};
    LineMsg* toast = nullptr;
    PopBuff* popup = nullptr;
    PartialUIMysteryBoxDesc* banner = nullptr;
};

TEST_F(MysteryBoxOfferTest, AnAdvertBoxOpensItsOfferPausedAndDecliningTakesTheBoxAwayUnpaid) {
    TapAdvertBox();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(popup->txt_title->text, "골드 보너스");
    EXPECT_EQ(popup->txt_desc->text, "골드 보너스 효과");
    EXPECT_EQ(popup->spr_icon->spriteName, "icon_mb_goldbuff");
    EXPECT_TRUE(stage.gm->IsPause());
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);

    popup->OnClickNo();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(stage.gm->IsPause());
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(Paid());
    EXPECT_FALSE(Cooling(kAdvertBuff)) << "a declined box starts no cool-down";

    // The back key closes the offer and leaves the box on the field.
    TapAdvertBox();
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frames(2);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(stage.gm->IsPause());
    // Without a row the offer keeps its last texts.
    popup->OpenUI(nullptr);
    EXPECT_EQ(popup->txt_title->text, "골드 보너스");
}

TEST_F(MysteryBoxOfferTest, WatchingTheAdvertPaysTheBoxOnlyWhenTheAdvertFinishes) {
    struct Case {
        const char* name;
        bool live;
        bool ready;
        std::optional<Result> result; ///< the advert's end, when one plays
        bool paid;
        bool toastShown;
    } const cases[] = {{"a build that is not live", false, false, std::nullopt, true, false},
                       {"no advert ready", true, false, std::nullopt, false, true},
                       {"a skipped advert", true, true, Result::Skipped, false, false},
                       {"a failed advert", true, true, Result::Failed, false, false},
                       {"a watched advert", true, true, Result::Finished, true, false}};
    RewardedAdManager& ads = *stage.gm->ads;
    for (const Case& c : cases) {
        GX::gd->isLive = c.live;
        platform::PhoneServices::Current().adverts.loaded = c.ready;
        GX::pd->mysterybox_bufftime = {};
        for (auto& [id, left] : VHMysteryBoxCooldownManager::Instance().dicCooldownRemainTime) left = 0;
        toast->lastMsg.clear();
        const int shown = ads.shownCount;
        TapAdvertBox();
        popup->OnClickYes();
        EXPECT_FALSE(PopupShown()) << c.name;
        EXPECT_EQ(ads.shownCount - shown, c.result ? 1 : 0) << c.name;
        EXPECT_EQ(stage.gm->IsPause(), c.result.has_value()) << c.name << ": the stage waits for the advert";
        if (c.result) ads.OnResultFinished(*c.result);
        EXPECT_FALSE(stage.gm->IsPause()) << c.name;
        EXPECT_EQ(Paid(), c.paid) << c.name;
        EXPECT_EQ(Cooling(kAdvertBuff), c.paid) << c.name;
        EXPECT_EQ(BoxShown(), !c.paid) << c.name << ": an unpaid box stays on the field";
        EXPECT_EQ(toast->lastMsg, c.toastShown ? "아직 준비되지 않은 기능입니다." : "") << c.name;
        if (!c.paid) {
            TapAdvertBox();
            EXPECT_TRUE(PopupShown()) << c.name << ": tapping again reopens the offer";
            popup->Close();
        }
    }
}

// Every kind and a rowless id paid by call: the shipped weights draw them at random on a road.
TEST_F(MysteryBoxOfferTest, EachBoxKindPaysItsOwnRewardAndCoolsDownByItsRow) {
    struct Case {
        std::int32_t id;
        std::int64_t gold;
        std::int32_t oracle;
        bool lightning;
        bool cools;
    } const cases[] = {
        {1, 3000, 0, false, false}, // (50 + 100) / 100 = 1: the shipped ZN_002 boss gold once
        {8, 12000, 0, false, true}, // (300 + 100) / 100 = 4, cooling 900 s
        {15, 0, 10, false, false},  {5, 0, 0, true, false}, // the lightning, without cool-down
        {99, 0, 0, false, true}, // no row: nothing paid; an id never loaded counts as cooling
    };
    PersistData& player = GX::pd;
    for (const Case& c : cases) {
        player.gold = 0;
        player.oracle = 0;
        *player.pStageClear = PStageClear{};
        stage.gm->arti_lighting = false;
        const std::size_t thrown = stage.layers[6]->ChildCount();
        stage.hud->SetRewardMysteryBox(c.id);
        EXPECT_EQ(player.gold, c.gold) << c.id;
        EXPECT_EQ(player.pStageClear->gold, c.gold) << c.id;
        EXPECT_EQ(player.pStageClear->log_gold_mystery_box, c.gold) << c.id;
        EXPECT_EQ(player.oracle, c.oracle) << c.id;
        EXPECT_EQ(player.pStageClear->oracle, c.oracle) << c.id;
        EXPECT_EQ(stage.gm->arti_lighting, c.lightning) << c.id;
        EXPECT_EQ(Cooling(c.id), c.cools) << c.id;
        const std::size_t pickups = c.gold > 0 || c.oracle > 0 ? 10u : 0u;
        EXPECT_EQ(stage.layers[6]->ChildCount() - thrown, pickups) << c.id << ": at most ten shown pickups";
    }
    EXPECT_EQ(player.mysterybox_bufftime[5], 45) << "the buff box's seconds";
    player.mysterybox_bufftime[5] = 4;
    stage.hud->SetRewardMysteryBox(5);
    EXPECT_EQ(player.mysterybox_bufftime[5], 45) << "a running buff starts over";
}

// Two buffs within the banner's seconds, which no road's random draws time: shown by call.
TEST_F(MysteryBoxOfferTest, ANewBuffBannerReplacesOneStillShowingFromAlphaZero) {
    const MysteryBoxDB& first = *GX::gd->dicMysteryBoxDB.Find(kAdvertBuff);
    const MysteryBoxDB& second = *GX::gd->dicMysteryBoxDB.Find(5);
    banner->Show(first);
    EXPECT_TRUE(banner->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(banner->widget_root->Alpha(), 0.0f);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(banner->widget_root->Alpha(), 1.0f);
    banner->Show(second);
    EXPECT_EQ(banner->lb_name->text, "번개");
    EXPECT_FLOAT_EQ(banner->widget_root->Alpha(), 0.0f);
    RunFor(2.5);
    EXPECT_TRUE(banner->Owner().ActiveSelf()) << "the first banner's end never comes";
    RunFor(0.6);
    EXPECT_FALSE(banner->Owner().ActiveSelf());
    EXPECT_FALSE(banner->mySequence);
}

} // namespace
} // namespace monster_test
