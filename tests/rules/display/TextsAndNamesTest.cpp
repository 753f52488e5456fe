/*
 * Checks how numbers, times, levels, costs and names become text, and which typed names are
 * accepted. The formatting functions are pure and are tested through tables of input and expected
 * text. Cost colours also need to know the owned money, taken from a replaceable function or, when
 * none is set, from the player data. Name checks run against a small lobby with a message line, so
 * both the verdict and the message shown to the player can be compared.
 */
#include "DisplayFixture.h"
#include "app/MainScene.h"
#include "data/TextFormat.h"

#include <cstdint>

namespace display_test {
namespace {

constexpr std::string_view kMark = "[FFD93CFF]";

// Builds the expected text of a shortened number: the digits, then the unit letter between the
// opening colour tag and the closing one.
std::string Short(std::string_view number, std::string_view mark) {
    return std::string(number) + std::string(kMark) + std::string(mark) + "[-]";
}

// Digits past the fourth are cut and not rounded, so 12,345 becomes 12.34k and 999,999 stays
// 999.9k instead of turning into 1.000M. Values below 1,000, negative ones included, are printed
// in full. P is the largest unit, so from 1,000P on the number grows a thousands comma, as in
// 2,500P.
TEST(ShortNumber, KeepsFourSignificantDigitsAndDropsTheRest) {
    const struct {
        std::int64_t value;
        std::string expected;
    } cases[] = {
        {999, "999"},
        {0, "0"},
        {-5000, "-5000"},
        {1'000, Short("1.000", "k")},
        {1'005, Short("1.005", "k")},
        {1'234, Short("1.234", "k")},
        {12'050, Short("12.05", "k")},
        {12'345, Short("12.34", "k")},
        {123'456, Short("123.4", "k")},
        {999'999, Short("999.9", "k")},
        {1'000'000, Short("1.000", "M")},
        {98'765'432, Short("98.76", "M")},
        {1'000'000'000, Short("1.000", "G")},
        {4'321'000'000'000, Short("4.321", "T")},
        {999'999'999'999'999, Short("999.9", "T")},
        {2'500'000'000'000'000'000, Short("2,500", "P")},
        {INT64_MAX, Short("9,223", "P")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameData::GetFormattedNumber(c.value), c.expected) << c.value;
}

// Whole hours are dropped: 3725 seconds are 1 hour, 2 minutes and 5 seconds and show as 02:05.
TEST(TimeMinSec, ShowsMinutesWithinTheHourAndSeconds) {
    const std::pair<std::int64_t, std::string> cases[] = {{0, "00:00"},    {59, "00:59"},   {61, "01:01"},
                                                          {3599, "59:59"}, {3600, "00:00"}, {3725, "02:05"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(GameData::GetTimeMinSec(seconds), expected) << seconds;
}

// The stored level packs two numbers, thousands for the trans level and the remainder for the
// level, so 3015 splits into 3 and 15. In names only a typed backslash followed by n becomes a
// blank; a real line break or a lone backslash stays.
TEST(LevelsAndNames, SplitStoredLevelAndReplaceTypedLineBreaks) {
    EXPECT_EQ(GameData::GetUIEquipLevel(3015), 15);
    EXPECT_EQ(GameData::GetUIEquipTransLevel(3015), 3);
    EXPECT_EQ(GameData::GetUIEquipTransLevel(999), 0);
    EXPECT_EQ(GameData::GetReplaceAvatarName("Red\\nCape\\n"), "Red Cape ");
    EXPECT_EQ(GameData::GetReplaceAvatarName("Red\nCape\\"), "Red\nCape\\");
}

TEST_F(DisplayTest, CostAndScopeLabels) {
    engine::Label& label = NewLabel();
    GameData::SetUICost(&label, 1234567);
    EXPECT_EQ(label.text, "1,234,567");
    GameData::SetUICost(nullptr, 5); // an absent label is fine

    GameData::SetUIBaseScope(&label, 10, 20);
    EXPECT_EQ(label.text, "(10~20)");
    // A value inside the range, its upper end included, shows the range itself. Above it the text
    // starts at the maximum plus one and ends at 1.3 times the maximum, cut to a whole number: for
    // 101 that is 102 to 131. The value itself, 150, does not appear.
    GameData::SetUIStatusScope(&label, 20, 10, 20);
    EXPECT_EQ(label.text, "(10~20)");
    GameData::SetUIStatusScope(&label, 21, 10, 20);
    EXPECT_EQ(label.text, "(21~26)");
    GameData::SetUIStatusScope(&label, 150, 50, 101);
    EXPECT_EQ(label.text, "(102~131)");
}

TEST_F(DisplayTest, CostColourComparesTheOwnedAmount) {
    // This stands in for the player's purse: 500 gold and nothing of any other kind.
    gd.ownMoney = [](std::string_view kind) -> std::int64_t { return kind == "gold" ? 500 : 0; };
    engine::Label& label = NewLabel();
    const struct {
        std::string kind;
        std::int64_t cost;
        engine::Color expected;
    } cases[] = {
        {"gold", 499, engine::Color::White()},
        {"gold", 500, engine::Color::White()},
        {"gold", 501, {1, 0, 0, 1}},
        {"oracle", 1, {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        gd.SetUICost_color(&label, c.kind, c.cost);
        EXPECT_EQ(label.color, c.expected) << c.kind << " " << c.cost;
        EXPECT_EQ(label.text, text::Format("{0:n0}", c.cost));
    }
}

TEST_F(DisplayTest, CostColourReadsThePlayerStateWithoutASeam) {
    engine::Label& label = NewLabel();
    pd.gold = 300;
    // The kind matches without regard to case, as both spellings read the same 300 gold.
    gd.SetUICost_color(&label, "GOLD", 300);
    EXPECT_EQ(label.color, engine::Color::White());
    gd.SetUICost_color(&label, "gold", 301);
    EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));
}

class NameCheckTest : public DisplayTest {
protected:
    NameCheckTest() {
        // The texts repeat their keys, so a wrong message shows up as a wrong key in the failure
        // output.
        for (const char* key : {"TXT_INPUT_2CHAR_ABOVE", "TXT_REINPUT_INCLUDE_SPACE", "TXT_INPUT_8CHAR_UNDER",
                                "TXT_INVISIBLE_TEXT"})
            gd.GlobalTextDBList.TryAdd(key, std::string("msg:") + key);
        gd.listInvisibleTextDB = {"X", "씨"};
        engine::GameObject& root = engine.CreateObject("MainScene");
        lobby = &root.AddComponent<MainScene>();
        toast = &root.AddChild("LineMsg").AddComponent<LineMsg>();
        lobby->cLineMsg = engine::Handle<LineMsg>(toast);
    }
    /// The message shown by a check, "" when it passed without a message.
    std::string Check(bool guild, std::string_view name) {
        toast->lastMsg.clear();
        // The counter runs on across calls, so the test compares it with its value before the
        // check. A name must either pass without a message or fail with one.
        const int before = toast->shownCount;
        const bool ok = guild ? gd.IsRightLettersAndShowMessageWithMaxLength(lobby, name)
                              : gd.IsRightLettersAndShowMessage(lobby, name);
        EXPECT_EQ(ok, toast->shownCount == before) << name;
        if (!ok) {
            EXPECT_EQ(toast->lastSeconds, 1.0f);
            EXPECT_EQ(toast->lastHeight, 0.0f);
        }
        return toast->lastMsg;
    }
    MainScene* lobby = nullptr;
    LineMsg* toast = nullptr;
};

// The order is too short, then characters that are not allowed, then the guild limit of eight,
// then banned characters. The ten letters of abcdefghiX therefore fail on length for a guild and
// on the X for a hero, who has no upper limit. A banned entry counts anywhere in the name, as aXb
// shows.
TEST_F(NameCheckTest, RefusesInOrderWithTheReasonOfTheFirstFailure) {
    const struct {
        std::string name;
        std::string hero;
        std::string guild;
    } cases[] = {
        {"", "msg:TXT_INPUT_2CHAR_ABOVE", "msg:TXT_INPUT_2CHAR_ABOVE"},
        {"용", "msg:TXT_INPUT_2CHAR_ABOVE", "msg:TXT_INPUT_2CHAR_ABOVE"},
        {"용사", "", ""},
        {"Ab12", "", ""},
        {"용 사", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"},
        {"ㄱㄴ", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"}, // jamo are not syllables
        {"ab!", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"},
        {"héllo", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"},
        {"\xff\xfe", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"}, // malformed text
        {"abcdefgh", "", ""},
        {"abcdefghi", "", "msg:TXT_INPUT_8CHAR_UNDER"},
        {"가나다라마바사아자", "", "msg:TXT_INPUT_8CHAR_UNDER"},
        {"aXb", "msg:TXT_INVISIBLE_TEXT", "msg:TXT_INVISIBLE_TEXT"},
        {"씨앗", "msg:TXT_INVISIBLE_TEXT", "msg:TXT_INVISIBLE_TEXT"},
        // length comes before the banned-character test for guilds
        {"abcdefghiX", "msg:TXT_INVISIBLE_TEXT", "msg:TXT_INPUT_8CHAR_UNDER"},
        // a blank fails before the length limit
        {"a b", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"},
        {"a bcdefghijk", "msg:TXT_REINPUT_INCLUDE_SPACE", "msg:TXT_REINPUT_INCLUDE_SPACE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check(false, c.name), c.hero) << "hero " << c.name;
        EXPECT_EQ(Check(true, c.name), c.guild) << "guild " << c.name;
    }
}

// The lobby is only needed to show the message, so the rules give the same verdict without one.
// The message line of the fixture is there but cannot be reached through a null lobby.
TEST_F(NameCheckTest, WithoutALobbyRefusesSilently) {
    EXPECT_FALSE(gd.IsRightLettersAndShowMessage(nullptr, "a"));
    EXPECT_FALSE(gd.IsRightLettersAndShowMessageWithMaxLength(nullptr, "abcdefghi"));
    EXPECT_TRUE(gd.IsRightLettersAndShowMessage(nullptr, "용사"));
    EXPECT_EQ(toast->shownCount, 0);
}

TEST(NameRules, CountSixteenBitUnitsAndAllowTheEmptyName) {
    // The character test has nothing to object to in an empty name; it is the length test that
    // refuses one.
    EXPECT_TRUE(GameData::IsAllowedText(""));
    EXPECT_TRUE(GameData::IsAllowedText("\xED\x9E\xAF"));  // U+D7AF, the last allowed syllable
    EXPECT_FALSE(GameData::IsAllowedText("\xED\x9E\xB0")); // U+D7B0
    EXPECT_TRUE(GameData::IsNameLessThan1Letters("가"));
    // An emoji outside the basic plane takes a surrogate pair, so it already counts as two and is
    // not too short. A Hangul syllable takes a single unit.
    EXPECT_FALSE(GameData::IsNameLessThan1Letters("\xF0\x9F\x98\x80")); // one emoji is two units
    EXPECT_FALSE(GameData::IsGuildNameMoreThan9Letters("가나다라마바사아"));
}

} // namespace
} // namespace display_test
