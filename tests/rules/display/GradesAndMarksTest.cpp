/*
 * Compares the words, sprite names and colours that GameData picks for grades, ranks, rules and
 * rewards with fixed expected values. The static routines work from their arguments, while those
 * called on gd look up rows or texts that the test first adds to the fresh tables. Widgets come
 * from the fixture's engine and are mostly reused from case to case, so the order of cases can
 * matter where a routine leaves a field alone. Inputs outside the known range are checked next to
 * the normal ones, because the routines differ in what they give back for them.
 */
#include "DisplayFixture.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "data/RewardTables.h"
#include "data/UnitTables.h"

#include <array>
#include <optional>

namespace display_test {
namespace {

using engine::Color;

// Grades 0 and 9 lie outside the table and look like grade 1. The unique flag outranks the grade:
// grades 1 and 3 with the flag both get the colours of grade 8.
TEST_F(DisplayTest, NameColourFollowsTheGradeTableAndUniqueOverridesIt) {
    const struct {
        int grade;
        bool unique;
        Color top, bottom, effect;
    } cases[] = {
        {1, false, Color::White(), Color::FromBytes(178, 178, 178), Color::FromBytes(86, 86, 86)},
        {0, false, Color::White(), Color::FromBytes(178, 178, 178), Color::FromBytes(86, 86, 86)},
        {9, false, Color::White(), Color::FromBytes(178, 178, 178), Color::FromBytes(86, 86, 86)},
        {2, false, Color::FromBytes(96, 222, 255), Color::FromBytes(88, 151, 255),
         Color::FromBytes(39, 64, 112)},
        {3, false, Color::FromBytes(255, 194, 116), Color::FromBytes(255, 115, 92),
         Color::FromBytes(124, 44, 0)},
        {4, false, Color::FromBytes(255, 116, 240), Color::FromBytes(151, 92, 255),
         Color::FromBytes(71, 0, 124)},
        {5, false, Color::FromBytes(178, 255, 116), Color::FromBytes(92, 255, 181),
         Color::FromBytes(0, 92, 69)},
        {6, false, Color::FromBytes(255, 237, 133), Color::FromBytes(255, 154, 45),
         Color::FromBytes(124, 54, 0)},
        {7, false, Color::FromBytes(255, 132, 77), Color::FromBytes(255, 38, 38),
         Color::FromBytes(124, 0, 0)},
        {8, false, Color::FromBytes(255, 246, 197), Color::FromBytes(255, 139, 228),
         Color::FromBytes(114, 0, 255)},
        {1, true, Color::FromBytes(255, 246, 197), Color::FromBytes(255, 139, 228),
         Color::FromBytes(114, 0, 255)},
        {3, true, Color::FromBytes(255, 246, 197), Color::FromBytes(255, 139, 228),
         Color::FromBytes(114, 0, 255)},
    };
    engine::Label& label = NewLabel();
    for (const auto& c : cases) {
        // Black and a switched-off gradient are both values the call must change, so what the
        // previous case left on the label cannot pass for a result.
        label.color = Color::Black();
        label.gradient = false;
        GameData::SetNameColorGrade(&label, c.grade, c.unique);
        EXPECT_EQ(label.color, Color::White()) << c.grade;
        EXPECT_TRUE(label.gradient);
        EXPECT_EQ(label.gradientTop, c.top) << c.grade << c.unique;
        EXPECT_EQ(label.gradientBottom, c.bottom) << c.grade << c.unique;
        EXPECT_EQ(label.effectColor, c.effect) << c.grade << c.unique;
    }
}

TEST_F(DisplayTest, GradeBadgeAndGradeLabel) {
    engine::Sprite& badge = NewSprite();
    // Grade 1 hides the badge unless the unique flag is set. With the flag the badge comes back
    // and shows GRADE_EX, not a numbered sprite.
    GameData::SetUIIconGrade(&badge, 1, false);
    EXPECT_FALSE(badge.Owner().ActiveSelf());
    GameData::SetUIIconGrade(&badge, 1, true);
    EXPECT_TRUE(badge.Owner().ActiveSelf());
    EXPECT_EQ(badge.spriteName, "GRADE_EX");
    GameData::SetUIIconGrade(&badge, 7, false);
    EXPECT_EQ(badge.spriteName, "GRADE_7");

    engine::Label& label = NewLabel();
    gd.SetUIGrade(&label, 3, false);
    EXPECT_EQ(label.text, "전설 동료");
    // The flag puts one more word between the grade word and the noun; the grade word itself stays
    // the same.
    gd.SetUIGrade(&label, 3, true);
    EXPECT_EQ(label.text, "전설 희귀 동료");
    gd.SetUIGrade(&label, 8, false);
    EXPECT_EQ(label.text, "불멸 동료");
    for (int bad : {0, 9, -3}) { // outside the grade words: empty, never a read past the list
        // The old text makes sure that the label is really emptied and not just left untouched.
        label.text = "old";
        gd.SetUIGrade(&label, bad, false);
        EXPECT_EQ(label.text, "") << bad;
    }
}

// Runs without the fixture, because the routines are static and the test adds no table rows.
TEST(GradeWords, EnglishWordsAndMarkTables) {
    // Out-of-range grades fall back to a word here, NORMAL for 0 and 9. The [sub] tag is part of
    // the word for grade 8.
    const std::pair<int, std::string> words[] = {{0, "NORMAL"},   {1, "NORMAL"}, {2, "RARE"},
                                                 {6, "S.DIVINE"}, {7, "HELL"},   {8, "[sub]IMMORTAL"},
                                                 {9, "NORMAL"}};
    for (const auto& [grade, word] : words)
        EXPECT_EQ(GameData::GetUIGradeName(grade), word) << grade;

    // Here an unknown grade gives an empty optional, unlike the word list above. The names are
    // compared letter by letter, so a changed spelling fails.
    const std::pair<int, std::optional<std::string>> boxes[] = {{0, std::nullopt},
                                                                {1, "icon_box_normal"},
                                                                {4, "icon_box_acient"},
                                                                {8, "icon_box_hell"},
                                                                {9, std::nullopt}};
    for (const auto& [grade, box] : boxes)
        EXPECT_EQ(GameData::GetUISpriteName_box(grade), box) << grade;

    // Empty at both ends: grades 2 and 8 have no star, and 6 and 7 share one.
    const std::pair<int, std::optional<std::string>> stars[] = {
        {2, std::nullopt},  {3, "icon_legent_star"}, {5, "icon_divine_star"},
        {6, "icon_star_2"}, {7, "icon_star_2"},      {8, std::nullopt}};
    for (const auto& [grade, star] : stars)
        EXPECT_EQ(GameData::GetUISpriteName_star(grade), star) << grade;

    // This routine and the part and debuff ones below report "no sprite" as an empty text and not
    // as an empty optional, so a caller has to test for the right one.
    EXPECT_EQ(GameData::GetUISpriteName_trans(2), "");
    EXPECT_EQ(GameData::GetUISpriteName_trans(6), "trance_sdivine");
    // Types 8 and 9 are both rings and share an icon; 11 is past the last type with a mark.
    EXPECT_EQ(GameData::GetEquipTypeMark_SpriteName(8), "icon_ring");
    EXPECT_EQ(GameData::GetEquipTypeMark_SpriteName(9), "icon_ring");
    EXPECT_EQ(GameData::GetEquipTypeMark_SpriteName(10), "icon_wing");
    EXPECT_EQ(GameData::GetEquipTypeMark_SpriteName(11), "");
    EXPECT_EQ(GameData::GetUISpriteName_equip_part(-1), "");
    // The number in the name is not the part number: part 8 gives icon 7.
    EXPECT_EQ(GameData::GetUISpriteName_equip_part(8), "ava_icon_7");
    EXPECT_EQ(GameData::GetUISpriteName_debuf(3), "electrickShock");
    EXPECT_EQ(GameData::GetUISpriteName_debuf(6), "");
    // The sprite name is the nation's name in lower case.
    EXPECT_EQ(GameData::GetUISpriteName_nation("KR_North"), "kr_north");
}

// The routine gets five sprites but shows three at most: rarity 5 gives "11100", and -1 shows
// none. The grade picks the sprite name, and hidden stars are renamed as well.
TEST_F(DisplayTest, RarityStarsAreCappedAtThreeAndAlwaysRenamed) {
    std::array<engine::Sprite*, 5> stars{};
    for (auto& star : stars)
        star = &NewSprite();
    const struct {
        int grade, rarity;
        std::string name;
        std::string shown;
    } cases[] = {
        {8, 5, "icon_star_4", "11100"}, {3, 2, "icon_legent_star", "11000"}, {1, 0, "icon_star_3", "00000"},
        {6, 3, "icon_star_1", "11100"}, {2, -1, "icon_star_2", "00000"},
    };
    for (const auto& c : cases) {
        EquipDB row;
        row.common_grade = c.grade;
        row.rarity = c.rarity;
        GameData::SetUIIconRarity_Equip(stars, &row);
        std::string shown;
        for (auto* star : stars) {
            EXPECT_EQ(star->spriteName, c.name) << c.grade;
            shown += star->Owner().ActiveSelf() ? '1' : '0';
        }
        EXPECT_EQ(shown, c.shown) << c.grade << " " << c.rarity;
    }
    // This depends on the case before it: the last row of the table left the stars at icon_star_2,
    // and grade 12 must leave that name in place. Reordering the table changes the name expected
    // here.
    EquipDB unknownGrade;
    unknownGrade.common_grade = 12;
    unknownGrade.rarity = 1;
    GameData::SetUIIconRarity_Equip(stars, &unknownGrade);
    EXPECT_EQ(stars[0]->spriteName, "icon_star_2"); // an unknown grade keeps the name
}

// The rank counts from 1, so rank 2 shows the child at index 1. With four children, 5 is just past
// the end, and 0 and -1 lie below the start.
TEST_F(DisplayTest, FriendRankShowsOneChildAndNoneOutOfRange) {
    engine::GameObject& root = NewRoot(4);
    // Switched off first, to show that the routine turns the root itself on and not only the
    // child.
    root.SetActive(false);
    GameData::SetUIFriendRank(&root, 2);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(ShownChildren(root), "0100");
    for (int bad : {0, 5, -1}) {
        GameData::SetUIFriendRank(&root, bad);
        EXPECT_EQ(ShownChildren(root), "0000") << bad;
    }
}

TEST_F(DisplayTest, NameTableRoutinesPickSpriteAndChild) {
    // The three fields are the shown text, the sprite name and the index of the child to show;
    // with index 1 the result is "010".
    gd.dicConvertNameDB.TryAdd("female", ConvertNameDB{"여", "icon_female", 1});
    gd.dicConvertNameDB.TryAdd("easy", ConvertNameDB{"쉬움", "", 0});
    gd.dicConvertNameDB.TryAdd("hard", ConvertNameDB{"어려움", "", 0});
    engine::GameObject& root = NewRoot(3);
    gd.SetUISex(&root, "female");
    EXPECT_EQ(ShownChildren(root), "010");
    // A name without a row hides all the children, including the one shown by the call before.
    gd.SetUIGroundType(&root, "absent");
    EXPECT_EQ(ShownChildren(root), "000");
    engine::Sprite& sprite = NewSprite();
    gd.SetUISpriteName(&sprite, "female");
    EXPECT_EQ(sprite.spriteName, "icon_female");

    // Mode 0 gives a text that none of the rows above holds. Modes 1 and 7 give the texts of
    // "easy" and "hard", and 2 comes back as an empty optional.
    EXPECT_EQ(gd.GetDifficultyName(0), "연습모드");
    EXPECT_EQ(gd.GetDifficultyName(1), "쉬움");
    EXPECT_EQ(gd.GetDifficultyName(2), std::nullopt);
    EXPECT_EQ(gd.GetDifficultyName(7), "어려움");
}

TEST_F(DisplayTest, SetNamesAndPairTypes) {
    gd.GlobalTextDBList.TryAdd("TXT_LEGEND_SET", "Legend set");
    gd.GlobalTextDBList.TryAdd("TXT_WAND", "Wand");
    engine::Label& label = NewLabel();
    EquipDB row;
    row.common_grade = 3;
    // The id only tells whether the item belongs to a set: the text comes from the grade, where 3
    // leads to TXT_LEGEND_SET. With "~" the label is emptied.
    row.equip_setid = "set_1";
    gd.SetUISetNameAndGrade(&label, &row);
    EXPECT_EQ(label.text, "Legend set");
    // The same effect colour that grade 3 has in the name colours.
    EXPECT_EQ(label.effectColor, Color::FromBytes(124, 44, 0));
    row.equip_setid = "~";
    gd.SetUISetNameAndGrade(&label, &row);
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(gd.GetUISetName(1), nullptr);

    EXPECT_EQ(gd.GetUIPairTypeName(3), "Wand");
    // An unknown pair type gives an empty text and also logs an error that carries the number.
    EXPECT_EQ(gd.GetUIPairTypeName(4), "");
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "페어 타입이 없습니다. 4"));
}

TEST_F(DisplayTest, CostumeRankColoursStarsAndEdges) {
    // Ranks 1 to 5 are known; rank 6 has a row but no look of its own, which is a different case
    // from an id without a row.
    for (int rank = 1; rank <= 6; ++rank)
        AddAvatar("ava" + std::to_string(rank), rank);
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so it must be taken out again before the
    // test ends.
    PLogger::SetSink([&](PLogger::Channel, std::string_view line) { lines.emplace_back(line); });

    engine::Label& label = NewLabel();
    gd.GetUIAvatarName(&label, "ava3", "Cape");
    EXPECT_EQ(label.text, "Cape");
    EXPECT_EQ(label.color, Color::FromBytes(255, 148, 238));
    EXPECT_FALSE(label.gradient);
    gd.GetUIAvatarName(&label, "ava5", "Crown");
    EXPECT_TRUE(label.gradient);
    EXPECT_EQ(label.effectColor, Color::FromBytes(114, 0, 255));
    // An unknown rank empties the text and switches off the gradient left by rank 5. It also logs
    // a line, the only one so far, since the valid ranks log nothing.
    gd.GetUIAvatarName(&label, "ava6", "Odd");
    EXPECT_EQ(label.text, "");
    EXPECT_FALSE(label.gradient);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "존재하지 않는 아바타 랭크: 6, ava6");
    // An id without a row leaves the label as it was, whereas an unknown rank clears it.
    label.text = "kept";
    gd.GetUIAvatarName(&label, "missing", "x");
    EXPECT_EQ(label.text, "kept");

    EXPECT_EQ(gd.GetUIAvatarRank("ava4"), "유니크 아바타");
    EXPECT_EQ(gd.GetUIAvatarRank("ava6"), "");

    engine::Sprite& star = NewSprite();
    // Rank 1 has no star, so the sprite is hidden; rank 3 must switch it on again as well as name
    // it.
    gd.SetUIAvatarStar(&star, "ava1");
    EXPECT_FALSE(star.Owner().ActiveSelf());
    gd.SetUIAvatarStar(&star, "ava3");
    EXPECT_TRUE(star.Owner().ActiveSelf());
    EXPECT_EQ(star.spriteName, "icon_star_7");

    engine::GameObject& edge = NewRoot(3);
    // Ranks 2 and 4 share the middle child, so the child shown does not tell them apart. Rank 6
    // must also hide what rank 5 showed.
    const std::pair<std::string, std::string> edges[] = {
        {"ava1", "100"}, {"ava2", "010"}, {"ava4", "010"}, {"ava5", "001"}, {"ava6", "000"}};
    for (const auto& [id, shown] : edges) {
        gd.SetUIAvatarEdge(&edge, id);
        EXPECT_EQ(ShownChildren(edge), shown) << id;
    }
    // Applied again because the loop ended with rank 6, which shows no edge.
    gd.SetUIAvatarEdge(&edge, "ava4");
    EXPECT_EQ(edge.Child(1)->GetComponent<engine::Sprite>()->color, Color::FromBytes(255, 211, 67));
    GameData::HideUIAvatarEdge(&edge);
    EXPECT_EQ(ShownChildren(edge), "000");
    PLogger::SetSink(nullptr);
}

TEST_F(DisplayTest, ValueColoursAndRuleNames) {
    engine::Label& label = NewLabel();
    // Zero is the turning point: 0 is red, and 1 is already green.
    GameData::SetUICountColor(&label, 0);
    EXPECT_EQ(label.color, Color::FromBytes(255, 19, 19));
    GameData::SetUICountColor(&label, 1);
    EXPECT_EQ(label.color, Color::FromBytes(132, 255, 122));

    const Color green = Color::FromBytes(79, 255, 182);
    // Green marks a real gain. Normally that means a higher value, with reverse a lower one, so 2
    // to 1 is white without the flag and green with it. Equal values stay white either way.
    const struct {
        float before, after;
        bool reverse;
        Color expected;
    } reforge[] = {{1, 2, false, green},         {2, 1, false, Color::White()}, {2, 1, true, green},
                   {1, 2, true, Color::White()}, {1, 1, false, Color::White()}, {1, 1, true, Color::White()}};
    for (const auto& c : reforge) {
        GameData::SetReforgeValueColor(&label, c.before, c.after, c.reverse);
        EXPECT_EQ(label.color, c.expected) << c.before << ">" << c.after << " " << c.reverse;
    }

    GameData::SetColorDifficulty(&label, 3);
    EXPECT_EQ(label.effectColor, Color::FromBytes(122, 0, 0));
    GameData::SetColorDifficulty(&label, 0);
    EXPECT_EQ(label.color, Color::FromBytes(111, 255, 195));

    // Rules with the prefix h_ and f_ can share one word, as the two kingdom rules do. An unknown
    // rule and no rule at all both get the general word.
    EXPECT_EQ(GameData::GetRuleName("h_equip_kingdom"), "국가제한");
    EXPECT_EQ(GameData::GetRuleName("f_kingdom"), "국가제한");
    EXPECT_EQ(GameData::GetRuleName("f_attacktype"), "공격타입제한");
    EXPECT_EQ(GameData::GetRuleName("h_unknown"), "제한");
    EXPECT_EQ(GameData::GetRuleName(std::nullopt), "제한");
}

TEST_F(DisplayTest, BoxesSkillIconsAndPackedColours) {
    RewardDB box;
    box.box_icon = "icon_box_rare";
    box.box_grade = 2;
    gd.rewardDBList.TryAdd("r1", box);
    EXPECT_EQ(gd.GetSpriteNameOfBoxInRewardList("r1"), "icon_box_rare");
    EXPECT_EQ(gd.GetGradeOfBox("r1"), 2);
    // A missing reward gives an empty name and grade 0, while a missing skill icon gives null, so
    // callers need different checks.
    EXPECT_EQ(gd.GetSpriteNameOfBoxInRewardList("r2"), "");
    EXPECT_EQ(gd.GetGradeOfBox("r2"), 0);
    EXPECT_EQ(gd.GetUISkillIcon("none"), nullptr);

    // The packed colour has red in the highest byte and alpha in the lowest: FF, 80, 00, 40 become
    // 255, 128, 0, 64.
    EXPECT_EQ(GameData::ToColor(0xFF800040u), Color::FromBytes(255, 128, 0, 64));
    engine::Sprite& sprite = NewSprite();
    // The second colour goes to the bottom. The call sets colours only, so a caller that wants to
    // see the gradient has to switch it on itself.
    GameData::SetUISpriteGradient(&sprite, 0xFF0000FFu, 0x00FF00FFu);
    EXPECT_FALSE(sprite.gradient); // the switch is left as it was
    EXPECT_EQ(sprite.gradientBottom, Color::FromBytes(0, 255, 0));

    // Only attack_type is filled in, so the label's word must follow from that field alone.
    FriendDB healer;
    healer.attack_type = "healer";
    FriendDB fighter;
    fighter.attack_type = "fighter";
    engine::Label& label = NewLabel();
    GameData::SetUIAttackerOrHealer(&label, &healer);
    EXPECT_EQ(label.text, "회복력");
    GameData::SetUIAttackerOrHealer(&label, &fighter);
    EXPECT_EQ(label.text, "공격력");
}

} // namespace
} // namespace display_test
