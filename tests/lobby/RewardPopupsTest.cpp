// The lobby's shared reward popups on its template: the short list with its slots and sound,
// the long list with its gold and oracle totals, and what lists they cannot show leave behind.
#include "LobbyFixture.h"

#include "engine/audio/Audio.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopGetReward.h"
#include "ui/PopMultiMatResult.h"
#include "data/GoodsTables.h"

#include <algorithm>

namespace {

class RewardPopupsTest : public LobbyTest {
protected:
    MainScene& Opened() {
        auto& root = Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        GX::gd->SetConvertNameDB(GX::gd->GetJsonData("ConvertNameDB.json"));
        return root;
    }
    /// The indexes of the slots shown.
    static std::vector<int> Shown(const std::vector<engine::Handle<GenericItemSlot>>& slots) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && slots[i]->Owner().ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    static void AddMaterial(const std::string& type) {
        MatInfoDB row;
        row.item_id = type;
        GX::gd->dicMatInfoDB.TryAdd(type, row);
        ConvertNameDB name;
        name.sprite_name = "icon_" + type;
        GX::gd->dicConvertNameDB.TryAdd(type, name);
    }
};

TEST_F(RewardPopupsTest, AShortListFillsItsFirstSlotsPlaysTheSoundAndTheBackKeyClosesItOnce) {
    auto& root = Opened();
    auto& reward = *Pop().cPopGetReward;
    engine::Audio::Of(engine).ClearEvents();
    root.OpenRewardType({"gold:0:12345", "oracle:0:30", "friend:F_001:1"});
    EXPECT_TRUE(reward.Owner().ActiveSelf());
    EXPECT_EQ(Shown(reward.slots), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reward.slots[0]->lbl_value->text, "12,345");
    EXPECT_EQ(reward.slots[2]->spr_friend->spriteName, "F_001");
    const auto clips = engine::Audio::Of(engine).Clips(engine::AudioEvent::OneShot);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), reward.snd_get), 1);

    // A second list resets what the first drew; an unshowable entry hides only its slot.
    root.OpenRewardType({"guild_collection:0:1", "oracle:0:5"});
    EXPECT_EQ(Shown(reward.slots), (std::vector<int>{1}));
    EXPECT_EQ(reward.slots[0]->lbl_value->text, "");

    engine.AdvanceSeconds(0.5); // the opening tween has ended
    screen.PressBack();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(reward.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(RewardPopupsTest, ALongListSumsGoldAndOracleAndShowsTheRestInSlots) {
    auto& root = Opened();
    std::vector<std::string> goods{"gold:0:1000", "oracle:0:70", "gold:0:2500"};
    for (int i = 0; i < 10; ++i) {
        AddMaterial("mat_" + std::to_string(i));
        goods.push_back("mat_" + std::to_string(i) + ":0:" + std::to_string(i + 1));
    }
    root.OpenRewardType(goods);
    auto& many = *Pop().cPopMultiMatResult;
    ASSERT_TRUE(many.Owner().ActiveSelf());
    EXPECT_FALSE(Pop().cPopGetReward->Owner().ActiveSelf());
    EXPECT_EQ(many.count_gold, 3500);
    EXPECT_EQ(many.count_oracle, 70);
    EXPECT_EQ(screen.Text("Popups/PopMultiMatResult/Gold"), "3,500");
    EXPECT_EQ(screen.Text("Popups/PopMultiMatResult/Oracle"), "70");
    EXPECT_EQ(Shown(many.slots), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(many.slots[9]->spr_money_box->spriteName, "icon_mat_9");

    // Without gold and oracle both totals read 0; another kind is tallied, not shown.
    std::vector<std::string> plain;
    for (int i = 0; i < 9; ++i) plain.push_back("friend:F_" + std::to_string(i) + ":1");
    root.OpenRewardType(plain);
    EXPECT_EQ(screen.Text("Popups/PopMultiMatResult/Gold"), "0");
    EXPECT_EQ(screen.Text("Popups/PopMultiMatResult/Oracle"), "0");
    many.AddType("mat_0", 2);
    many.AddType("mat_0", 3);
    EXPECT_EQ(many.types, (std::vector<std::string>{"mat_0"}));
    EXPECT_EQ(many.amounts, (std::vector<std::int64_t>{5}));

    engine.AdvanceSeconds(0.5); // the opening tween has ended
    screen.PressBack();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(many.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(RewardPopupsTest, ListsPastTheSlotsAndMalformedAmountsAreCutWithALogLine) {
    auto& root = Opened();
    auto& many = *Pop().cPopMultiMatResult;
    const std::size_t slots = Pop().cPopMultiMatResult->Owner().FindChild("Slots")->ChildCount();
    std::vector<std::string> goods{"gold:0:lots", "oracle:0:9"};
    for (std::size_t i = 0; i < slots + 4; ++i) goods.push_back("friend:F_" + std::to_string(i) + ":1");
    root.OpenRewardType(goods);
    EXPECT_EQ(many.count_gold, 0);
    EXPECT_EQ(many.count_oracle, 9);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "gold amount \"lots\" is not a number"));
    EXPECT_EQ(Shown(many.slots).size(), slots);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "4 goods left out"));

    // A count beyond the list, and a list beyond the short popup's slots, read nothing past either.
    auto& reward = *Pop().cPopGetReward;
    const std::vector<std::string> two{"oracle:0:1", "oracle:0:2"};
    reward.Open(two, 5);
    EXPECT_EQ(Shown(reward.slots), (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "3 of 5 goods left out"));
    std::vector<std::string> twelve(12, "oracle:0:1");
    reward.Open(twelve, 12);
    EXPECT_EQ(Shown(reward.slots).size(), reward.slots.size());
    many.Open(two, 7);
    EXPECT_EQ(many.count_oracle, 3);
}

} // namespace
