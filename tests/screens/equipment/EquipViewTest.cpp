// The item view card of the lobby: its styles on the virtual clock (grade sound, entry tweens,
// back light), the bottom tabs across items, the sockets, and its close with the share buttons.
#include "EquipFixture.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/PopEquipView.h"
#include "engine/audio/Audio.h"
#include "engine/ui/WidgetTweens.h"

namespace {

using Style = PopEquipView::E_EquipViewStyle;

class EquipViewTest : public EquipTest {
protected:
    PopEquipView& Card() {
        if (!entered_) {
            Enter();
            Settle();
            entered_ = true;
        }
        return *Pop().cPopEquipView;
    }
    /// A card shown on an item as the boxes and packages show it.
    PopEquipView& Show(const std::string& equipId, Style style, bool force = false) {
        PopEquipView& card = Card();
        auto item = GX::gd->CreateEquipData(equipId, 0, 5000);
        card.SetData(item, style, force);
        card.Owner().SetActive(true);
        return card;
    }
    std::vector<std::string> Sounds() { return engine::Audio::Of(engine).Clips(engine::AudioEvent::OneShot); }

    bool entered_ = false;
};

TEST_F(EquipViewTest, NewItemsSoundTheirGradeAndPlayTheEntryTweensWithTheBackLightFromGradeFour) {
    const struct {
        Style style;
        const char* equipId;
        bool force;
        const char* sound; ///< empty: none
        bool light;
        bool tweens;
    } cases[] = {
        {Style::VIEW, "A_RG_3", false, "", false, false},
        {Style::VIEW, "A_RG_3", true, "", true, true}, // forced: light and tweens, still no sound
        {Style::GET_NEW, "A_RG_2", false, "Sounds/UI/equip_grade_3", false, true},
        {Style::GET_NEW, "A_RG_3", false, "Sounds/UI/equip_grade_4", true, true},
        {Style::ODIN_CREATE, "A_RG_3", false, "Sounds/UI/equip_grade_4", true, true},
    };
    for (const auto& c : cases) {
        PopEquipView& card = Card();
        card.Owner().SetActive(false);
        engine::Audio::Of(engine).ClearEvents();
        Show(c.equipId, c.style, c.force);
        const std::string what = std::string(c.equipId) + " style " + std::to_string(static_cast<int>(c.style));
        EXPECT_EQ(Sounds(), c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{}) << what;
        EXPECT_EQ(card.backLight->ActiveSelf(), c.light) << what;
        EXPECT_EQ(card.tweenPosition->Enabled(), c.tweens) << what;
        EXPECT_EQ(card.tweenAlpha->Enabled(), c.tweens) << what;
        if (!c.tweens) continue;
        // Each tween starts from its beginning and has run its 0.3 s a moment later.
        EXPECT_LT(card.tweenAlpha->Factor(), 0.2f) << what;
        engine.AdvanceSeconds(0.35);
        EXPECT_FALSE(card.tweenPosition->Enabled()) << what;
        EXPECT_FLOAT_EQ(card.tweenAlpha->Factor(), 1.0f) << what;
        EXPECT_EQ(card.tweenPosition->Owner().GetTransform().LocalPosition(), card.tweenPosition->to) << what;
    }
}

TEST_F(EquipViewTest, AGradeWithoutItsSoundPlaysNothing) {
    PopEquipView& card = Card();
    card.snd_grade.resize(2);
    engine::Audio::Of(engine).ClearEvents();
    Show("A_RG_2", Style::GET_NEW);
    EXPECT_TRUE(Sounds().empty());
    card.snd_grade[1].clear();
    Show("H_0_1", Style::GET_NEW); // grade 2, its entry empty
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(EquipViewTest, TheBottomTabIsKeptAcrossItemsAndHidesWithNothingToShow) {
    PopEquipView& card = Show("W_0_101", Style::VIEW); // of a set, no socket
    EXPECT_EQ(card.nBottomTab, 0);
    EXPECT_TRUE(card.obj_bottom_bg->ActiveSelf());
    EXPECT_TRUE(card.obj_bottom_button[0]->ActiveSelf());
    EXPECT_FALSE(card.obj_bottom_button[1]->ActiveSelf());
    EXPECT_TRUE(card.trf_set_stat->ActiveSelf());

    // A set item with an open socket and a jewel that has no row: the jewel tab chosen stays
    // for the next such item; the unknown jewel adds no line.
    auto socketed = GX::gd->CreateEquipData("H_0_101", 0, 5000);
    socketed->JewelSlot = {"h", "NO_SUCH_JEWEL", "~", "~", "~"};
    card.SetData(socketed, Style::VIEW);
    Tap("Popups/PopEquipView/Card/Bottom/TabButtons/Jewel");
    EXPECT_EQ(card.nBottomTab, 1);
    EXPECT_TRUE(card.obj_bottom_detail[1]->ActiveSelf());
    EXPECT_FALSE(card.obj_bottom_detail[0]->ActiveSelf());
    EXPECT_EQ(card.trf_jewelHall->Child(0)->ActiveSelf(), true);
    EXPECT_EQ(card.trf_jewelHall->Child(1)->ActiveSelf(), true);
    EXPECT_EQ(card.trf_jewelHall->Child(2)->ActiveSelf(), false);
    engine::GameObject& jewelled = *card.trf_jewelHall->Child(1);
    EXPECT_TRUE(jewelled.FindChild("Icon")->ActiveSelf()) << "a set jewel shows its icon";
    EXPECT_EQ(jewelled.FindChild("Icon")->GetComponent<engine::Sprite>()->spriteName,
              GameData::GetJewelKey(*socketed, 1));
    EXPECT_EQ(jewelled.FindChild("Label")->GetComponent<engine::Label>()->text, "홈(2)");
    EXPECT_EQ(card.lb_jewelHall_stat->text, "");
    EXPECT_EQ(card.spr_bottom_button[1]->gradientTop, engine::Color::FromBytes(127, 190, 206));
    card.SetData(socketed, Style::VIEW);
    EXPECT_EQ(card.nBottomTab, 1);

    // Neither a set nor an open socket: the whole bottom background hides.
    card.SetData(GX::gd->CreateEquipData("H_0_1", 0, 5000), Style::VIEW);
    EXPECT_FALSE(card.obj_bottom_bg->ActiveSelf());
    EXPECT_FALSE(card.obj_bottom_button[0]->ActiveSelf());
    EXPECT_FALSE(card.obj_bottom_button[1]->ActiveSelf());
    EXPECT_EQ(card.lb_init_scale->text, "(100~200)");
    EXPECT_EQ(card.lb_init_value->text, "[6EFF68FF]150[-]");
    EXPECT_EQ(card.equipIcon->equipData, card.equipData);
}

TEST_F(EquipViewTest, TheBackKeyClosesTheCardAndItsShareButtons) {
    PopEquipView& card = Show("A_RG_3", Style::GET_NEW);
    auto& share = *card.obj_share;
    EXPECT_TRUE(share.ActiveSelf());
    EXPECT_EQ(PopStack::Peek(), &card);
    screen.PressBack();
    EXPECT_FALSE(card.Owner().ActiveSelf());
    EXPECT_FALSE(share.ActiveSelf());
    EXPECT_NE(PopStack::Peek(), &card);
    // Its OK does the same.
    Show("A_RG_3", Style::VIEW);
    screen.Click("Popups/PopEquipView/Ok");
    EXPECT_FALSE(card.Owner().ActiveSelf());
    EXPECT_FALSE(share.ActiveSelf());
}

} // namespace
