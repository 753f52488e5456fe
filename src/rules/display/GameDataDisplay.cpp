/*
 * Turns table rows and player state into what widgets show: number and name texts, grade colours,
 * sprite names, relic descriptions, tier icons and guild emblems. Rows are read through Data(),
 * which views this object as the GameData it is part of; results are returned or written to a
 * widget the caller passes in. Relic descriptions start in SetUIDescriptionRelic, go to one
 * routine per rune group and take their numbers from helpers that ask the relicValues hooks first
 * and the live state second. Grades, ranks and slots are range-checked before they index a fixed
 * list.
 */
#include "rules/display/GameDataDisplay.h"

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "data/GuildTables.h"
#include "data/RankingTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/ZoneTables.h"
#include "data/SceneLinks.h"
#include "data/TextFormat.h"
#include "data/VHDEFINE.h"
#include "data/PLogger.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTweens.h"
#include "platform/Log.h"
#include "rules/display/DisplaySupport.h"
#include "state/RelicManager.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <array>

using display::HideChildren;
using display::kOptionAttack;
using display::kOptionDefense;
using display::kOptionMoveSpeed;
using display::ReplaceAll;
using display::SetShown;
using engine::Color;

namespace {

// Opens a colour tag inside label text; GetFormattedFourNum closes it with "[-]" so the colour
// covers the unit mark alone.
constexpr std::string_view kMarkColor = "[FFD93CFF]";

/// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
template <class F>
void ForEachCodePoint(std::string_view text, F&& visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length of the sequence. 0 stands for a byte that
        // cannot start one, such as a stray continuation byte.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // The malformed case is the starting point: U+FFFD and one byte used. A broken or cut-off
        // sequence therefore moves on by a single byte, and the loop is sure to end.
        char32_t cp = 0xFFFD;
        std::size_t used = 1;
        if (length == 1) {
            cp = lead;
        } else if (length > 1 && i + length <= text.size()) {
            // The mask removes the length bits. For the bytes EA B0 80 the length is 3 and the
            // mask 0x0F, so the value goes from 0xA to 0x2B0 to 0xAC00 as the two continuation
            // bytes add six bits each.
            char32_t value = lead & (0x7F >> length);
            bool ok = true;
            for (std::size_t k = 1; k < length && ok; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                ok = (next & 0xC0) == 0x80;
                value = (value << 6) | (next & 0x3F);
            }
            if (ok) {
                cp = value;
                used = length;
            }
        }
        // The visitor gets the number and the original bytes; IsContainingInvisibleText needs the
        // bytes to compare them with its table.
        visit(cp, text.substr(i, used));
        i += used;
    }
}

// Counts UTF-16 units, not bytes or characters: a Hangul syllable counts 1 although it takes three
// bytes, a code point above U+FFFF counts 2, and a malformed byte counts 1.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    ForEachCodePoint(text, [&](char32_t cp, std::string_view) { units += cp > 0xFFFF ? 2 : 1; });
    return units;
}

// The first range is the block of complete Hangul syllables. Single jamo, spaces, punctuation and
// U+FFFD fall outside every range, so malformed text is refused as well.
bool IsAllowedChar(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

/// Shows the root, hides its children and shows the child at `index` when there is one.
void ShowOnlyChild(engine::GameObject& root, std::int64_t index) {
    root.SetActive(true);
    HideChildren(root);
    // A negative index has to be stopped before the cast, which would turn it into a huge
    // position. It leaves the root shown with all children hidden.
    if (index >= 0) SetShown(root.Child(static_cast<std::size_t>(index)), true);
}

// The two ends of a label's text gradient and its effect colour.
struct GradeColors {
    Color top, bottom, effect;
};

// The unique flag wins over the grade. Otherwise grades 2 to 8 read the list from its start, so
// grade 3 takes entry 1, and any other grade takes the grey set.
GradeColors GradeColorsOf(std::int32_t grade, bool unique) {
    static const GradeColors kUnique{Color::FromBytes(255, 246, 197), Color::FromBytes(255, 139, 228),
                                     Color::FromBytes(114, 0, 255)};
    // The last entry copies kUnique, so kUnique must be initialised before this list.
    static const std::array<GradeColors, 7> kByGrade{{
        {Color::FromBytes(96, 222, 255), Color::FromBytes(88, 151, 255), Color::FromBytes(39, 64, 112)},
        {Color::FromBytes(255, 194, 116), Color::FromBytes(255, 115, 92), Color::FromBytes(124, 44, 0)},
        {Color::FromBytes(255, 116, 240), Color::FromBytes(151, 92, 255), Color::FromBytes(71, 0, 124)},
        {Color::FromBytes(178, 255, 116), Color::FromBytes(92, 255, 181), Color::FromBytes(0, 92, 69)},
        {Color::FromBytes(255, 237, 133), Color::FromBytes(255, 154, 45), Color::FromBytes(124, 54, 0)},
        {Color::FromBytes(255, 132, 77), Color::FromBytes(255, 38, 38), Color::FromBytes(124, 0, 0)},
        kUnique,
    }};
    static const GradeColors kNormal{Color::White(), Color::FromBytes(178, 178, 178),
                                     Color::FromBytes(86, 86, 86)};
    if (unique) return kUnique;
    if (grade >= 2 && grade <= 8) return kByGrade[static_cast<std::size_t>(grade - 2)];
    return kNormal;
}

/// The entry for a key counted from `first`; the fallback outside the list.
template <std::size_t N>
std::string Pick(const std::array<std::string_view, N>& list, std::int64_t key, std::int64_t first = 0,
                 std::string_view fallback = {}) {
    // Computed in 64 bits so that a 32-bit key at its lowest value cannot overflow. With first =
    // 2, key 3 gives place 1, and key 1 gives -1 and so the fallback.
    const std::int64_t place = key - first;
    return std::string(place >= 0 && place < static_cast<std::int64_t>(N)
                           ? list[static_cast<std::size_t>(place)]
                           : fallback);
}

void SetTextAndEffect(engine::Label* label, Color text, Color effect) {
    if (!label) return;
    label->color = text;
    label->effectColor = effect;
}

std::string AvatarRankLine(std::int32_t rank, std::string_view avatarId) {
    return "존재하지 않는 아바타 랭크: " + std::to_string(rank) + ", " + std::string(avatarId);
}

} // namespace

// The cast is unchecked and holds only while this object really is the base part of a GameData; a
// GameDataDisplay created on its own must not call it.
const GameData& GameDataDisplay::Data() const {
    return static_cast<const GameData&>(*this);
}

GameData& GameDataDisplay::MutableData() {
    return static_cast<GameData&>(*this);
}

// ---- numbers and texts --------------------------------------------------------------------

std::string GameDataDisplay::GetFormattedNumber(std::int64_t value) {
    // Negative values of any size also leave here and stay plain numbers without a unit.
    if (value < 1000) return std::to_string(value);
    // Ordered from the largest unit down, because the loop takes the first unit that fits.
    static constexpr std::array<std::pair<std::int64_t, std::string_view>, 5> kUnits{{
        {1'000'000'000'000'000, "P"},
        {1'000'000'000'000, "T"},
        {1'000'000'000, "G"},
        {1'000'000, "M"},
        {1'000, "k"},
    }};
    // The tail is the remainder in thousandths of the unit. 1,234,567 fits M: the head is 1, the
    // tail is 234567 / 1000 = 234, and the text reads 1.234 followed by the mark.
    for (const auto& [unit, mark] : kUnits)
        if (value >= unit) return GetFormattedFourNum(value / unit, (value % unit) / (unit / 1000), mark);
    return std::to_string(value); // not reached: every value from 1000 up has a unit
}

// Keeps about four digits by giving up one decimal for each further digit of the head: 1 and 234
// give "1.234", 12 and 345 give "12.34", 123 and 456 give "123.4", and from 1000 up the tail is
// dropped. Decimals are cut, not rounded.
std::string GameDataDisplay::GetFormattedFourNum(std::int64_t head, std::int64_t tail,
                                                 std::string_view mark) {
    std::int32_t d = 0;
    for (std::int64_t h = head < 0 ? -head : head; h >= 10; h /= 10)
        ++d;
    const std::string colouredMark = std::string(kMarkColor) + std::string(mark) + "[-]";
    if (d >= 3) return text::Format("{0:n0}", head) + colouredMark;
    std::int64_t divisor = 1;
    for (std::int32_t k = 0; k < d; ++k)
        divisor *= 10;
    // Padding to 3 - d digits keeps the leading zeros: head 1 with tail 5 must read "1.005", not
    // "1.5".
    const std::string digits = text::FormatValue(text::Arg(tail / divisor), "D" + std::to_string(3 - d));
    return text::Format("{0:n0}.{1}", head, digits) + colouredMark;
}

// Whole hours are dropped by the % 3600: 3725 seconds leave 125, shown as "02:05".
std::string GameDataDisplay::GetTimeMinSec(std::int64_t time) {
    return text::Format("{0:00}:{1:00}", time % 3600 / 60, time % 60);
}

void GameDataDisplay::SetUICost(engine::Label* label, std::int64_t cost) {
    if (label) label->SetText(text::Format("{0:n0}", cost));
}

void GameDataDisplay::SetUICost_color(engine::Label* label, std::string_view kind, std::int64_t cost) const {
    if (!label) return;
    SetUICost(label, cost);
    // The ownMoney hook, when set, answers in place of the player's data, so GX::pd is needed only
    // without it. Owning exactly the cost still counts as enough and stays white.
    const std::int64_t owned = ownMoney ? ownMoney(kind) : GX::pd->GetOwnMoney(kind);
    label->color = owned < cost ? Color{1, 0, 0, 1} : Color::White();
}

void GameDataDisplay::SetUIBaseScope(engine::Label* label, std::int32_t min, std::int32_t max) {
    if (label) label->SetText("(" + std::to_string(min) + "~" + std::to_string(max) + ")");
}

// A start value above the maximum moves the shown range to the span from max + 1 up to 130 percent
// of max: with max 100, init 101 shows "(101~130)" and init 100 still shows the normal range. The
// product is taken in 64 bits so it cannot overflow before the division.
void GameDataDisplay::SetUIStatusScope(engine::Label* label, std::int32_t init, std::int32_t min,
                                       std::int32_t max) {
    if (init <= max)
        SetUIBaseScope(label, min, max);
    else
        SetUIBaseScope(label, max + 1, static_cast<std::int32_t>(static_cast<std::int64_t>(max) * 130 / 100));
}

// Replaces the two characters backslash and "n" by one space. A backslash at the very end is kept,
// since the length is tested before the next character is read.
std::string GameDataDisplay::GetReplaceAvatarName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
            out += ' ';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

// ---- name checks --------------------------------------------------------------------------

bool GameDataDisplay::IsNameLessThan1Letters(std::string_view name) {
    // True for an empty name and for a single unit. One character above U+FFFF counts as two units
    // and is long enough here.
    return Utf16Length(name) < 2;
}

// The limit lies at eight UTF-16 units: eight Hangul syllables pass, nine do not.
bool GameDataDisplay::IsGuildNameMoreThan9Letters(std::string_view name) {
    return Utf16Length(name) > 8;
}

// An empty text passes because no character refuses it; the two checks that show a message test
// the length first.
bool GameDataDisplay::IsAllowedText(std::string_view name) {
    bool allowed = true;
    ForEachCodePoint(name, [&](char32_t cp, std::string_view) { allowed = allowed && IsAllowedChar(cp); });
    return allowed;
}

bool GameDataDisplay::IsContainingInvisibleText(std::string_view name) const {
    const auto& banned = Data().listInvisibleTextDB;
    bool found = false;
    // The visitor cannot stop the walk, so the flag skips further searches after the first hit.
    // One character is compared at a time, which means a table entry made of several code points
    // would not match.
    ForEachCodePoint(name, [&](char32_t, std::string_view character) {
        if (!found) found = std::find(banned.begin(), banned.end(), character) != banned.end();
    });
    return found;
}

// Returns false in every case, so a check can show its message and fail in one statement. Without
// a toast hook or a lobby the name is still refused, only with no message.
bool GameDataDisplay::Refuse(MainScene* lobby, std::string_view key) const {
    const auto& toast = data::Scenes().lobbyToast;
    if (toast && lobby) toast(lobby, Data().GetTxt(key), 1.0f);
    return false;
}

// The first failed check decides the message, so one name brings up one toast at most. A single
// space is reported as too short, not as a forbidden character, because the length is tested
// first.
bool GameDataDisplay::IsRightLettersAndShowMessage(MainScene* lobby, std::string_view name) const {
    if (IsNameLessThan1Letters(name)) return Refuse(lobby, "TXT_INPUT_2CHAR_ABOVE");
    if (!IsAllowedText(name)) return Refuse(lobby, "TXT_REINPUT_INCLUDE_SPACE");
    if (IsContainingInvisibleText(name)) return Refuse(lobby, "TXT_INVISIBLE_TEXT");
    return true;
}

// Adds the upper limit of eight units after the character check: a nine-letter name that also
// holds a space is told about the space.
bool GameDataDisplay::IsRightLettersAndShowMessageWithMaxLength(MainScene* lobby,
                                                                std::string_view name) const {
    if (IsNameLessThan1Letters(name)) return Refuse(lobby, "TXT_INPUT_2CHAR_ABOVE");
    if (!IsAllowedText(name)) return Refuse(lobby, "TXT_REINPUT_INCLUDE_SPACE");
    if (IsGuildNameMoreThan9Letters(name)) return Refuse(lobby, "TXT_INPUT_8CHAR_UNDER");
    if (IsContainingInvisibleText(name)) return Refuse(lobby, "TXT_INVISIBLE_TEXT");
    return true;
}

// ---- colours and grades -------------------------------------------------------------------

void GameDataDisplay::SetUISpriteGradient(engine::Sprite* sprite, std::uint32_t top, std::uint32_t bottom) {
    if (!sprite) return;
    // Only the two colours change; the sprite's gradient flag keeps its value, unlike in
    // SetNameColorGrade, which switches it on.
    sprite->gradientTop = ToColor(top);
    sprite->gradientBottom = ToColor(bottom);
}

// Writes every colour of the label together with the gradient flag, so a label reused for another
// grade keeps nothing of the previous one.
void GameDataDisplay::SetNameColorGrade(engine::Label* label, std::int32_t grade, bool unique) {
    if (!label) return;
    const GradeColors colors = GradeColorsOf(grade, unique);
    label->color = Color::White();
    label->gradientTop = colors.top;
    label->gradientBottom = colors.bottom;
    label->effectColor = colors.effect;
    label->gradient = true;
}

void GameDataDisplay::SetUIIconGrade(engine::Sprite* sprite, std::int32_t grade, bool unique) {
    if (!sprite) return;
    if (unique) {
        sprite->spriteName = "GRADE_EX";
    } else if (grade >= 2) {
        sprite->spriteName = "GRADE_" + std::to_string(grade);
    } else {
        // Grades below 2 have no icon, so the whole object is hidden. The return is needed because
        // the last line would show it again; that same line brings a reused icon back for a higher
        // grade.
        sprite->Owner().SetActive(false);
        return;
    }
    sprite->Owner().SetActive(true);
}

// The list starts at grade 2: grade 3 reads "LEGEND", while grades 0, 1 and 9 read "NORMAL".
std::string GameDataDisplay::GetUIGradeName(std::int32_t grade) {
    static constexpr std::array<std::string_view, 7> kWords{"RARE",     "LEGEND", "ANCIENT",      "DIVINE",
                                                            "S.DIVINE", "HELL",   "[sub]IMMORTAL"};
    return Pick(kWords, grade, 2, "NORMAL");
}

void GameDataDisplay::SetUIGrade(engine::Label* label, std::int32_t grade, bool unique) const {
    if (!label) return;
    const auto& words = Data().gradeList;
    if (grade < 1 || grade > static_cast<std::int32_t>(words.size())) {
        label->SetText({}); // a grade the word list lacks shows nothing rather than reading past it
        return;
    }
    // This list counts from grade 1, so grade 1 reads the first word.
    const std::string& word = words[static_cast<std::size_t>(grade - 1)];
    label->SetText(unique ? text::Format("{0} {1} {2}", word, "희귀", "동료")
                          : text::Format("{0} {1}", word, "동료"));
}

// Rank 1 shows child 0. Rank 0 becomes -1, which leaves the root visible without a child. The
// widening comes before the subtraction so that the lowest rank value cannot overflow.
void GameDataDisplay::SetUIFriendRank(engine::GameObject* root, std::int32_t rank) {
    if (root) ShowOnlyChild(*root, static_cast<std::int64_t>(rank) - 1);
}

void GameDataDisplay::SetUIAttackerOrHealer(engine::Label* label, const FriendDB* row) {
    if (!label || !row) return;
    label->SetText(GameDataRules::IsFriendHealer(row) ? "회복력" : "공격력");
}

// An unknown key leaves the sprite's present name in place instead of clearing it.
void GameDataDisplay::SetUISpriteName(engine::Sprite* sprite, std::string_view key) const {
    const ConvertNameDB* row = Data().dicConvertNameDB.Find(key);
    if (sprite && row) sprite->spriteName = row->sprite_name;
}

void GameDataDisplay::ShowChildOfName(engine::GameObject* root, std::string_view key) const {
    if (!root) return;
    const ConvertNameDB* row = Data().dicConvertNameDB.Find(key);
    // The row's ui_index is the child's position. An unknown key passes -1, so the children are
    // cleared but the root itself stays active.
    ShowOnlyChild(*root, row ? row->ui_index : -1);
}

void GameDataDisplay::SetUIGroundType(engine::GameObject* root, std::string_view key) const {
    ShowChildOfName(root, key);
}

void GameDataDisplay::SetUISex(engine::GameObject* root, std::string_view key) const {
    ShowChildOfName(root, key);
}

std::string GameDataDisplay::GetUIPairTypeName(std::int32_t pairType) const {
    switch (static_cast<GameType::E_EquipPairType>(pairType)) {
    case GameType::E_EquipPairType::NEAR:
        return Data().GetTxt("TXT_NEAR");
    case GameType::E_EquipPairType::LONG:
        return Data().GetTxt("TXT_LONG");
    case GameType::E_EquipPairType::WAND:
        return Data().GetTxt("TXT_WAND");
    case GameType::E_EquipPairType::ALL:
        return Data().GetTxt("TXT_ALL");
    default:
        platform::Log::Error("페어 타입이 없습니다. " + std::to_string(pairType));
        return {};
    }
}

// Returns a pointer to the table's own text, which the caller does not own. Null means a grade
// outside 2 to 8 or a key missing from the text table.
const std::string* GameDataDisplay::GetUISetName(std::int32_t grade) const {
    static constexpr std::array<std::string_view, 7> kKeys{
        "TXT_RARE_SET",    "TXT_LEGEND_SET", "TXT_ANCIENT_SET", "TXT_DIVINE_SET",
        "TXT_SDIVINE_SET", "TXT_HELL_SET",   "TXT_IMMORTAL_SET"};
    if (grade < 2 || grade > 8) return nullptr;
    return Data().GlobalTextDBList.Find(kKeys[static_cast<std::size_t>(grade - 2)]);
}

void GameDataDisplay::SetUISetNameAndGrade(engine::Label* label, std::int32_t grade) const {
    if (!label) return;
    const std::string* name = GetUISetName(grade);
    // A missing name empties the label; the grade colours are applied afterwards either way.
    label->SetText(name ? *name : std::string());
    SetNameColorGrade(label, grade, false);
}

void GameDataDisplay::SetUISetNameAndGrade(engine::Label* label, const EquipDB* row) const {
    if (!label || !row) return;
    // A set id of "~" means the item belongs to no set. The label is emptied then, but its colours
    // stay as they were.
    if (row->equip_setid != "~")
        SetUISetNameAndGrade(label, row->common_grade);
    else
        label->SetText({});
}

// ---- stars and transcendence marks --------------------------------------------------------

std::optional<std::string> GameDataDisplay::GetUISpriteName_star(std::int32_t grade) {
    static constexpr std::array<std::string_view, 5> kStars{"icon_legent_star", "icon_ancient_star",
                                                            "icon_divine_star", "icon_star_2", "icon_star_2"};
    // Only grades 3 to 7 have a star here; nullopt tells the caller there is none, as opposed to
    // an empty name. Grades 6 and 7 share one picture.
    if (grade < 3 || grade > 7) return std::nullopt;
    return std::string(kStars[static_cast<std::size_t>(grade - 3)]);
}

std::optional<std::string> GameDataDisplay::GetUISpriteName_star(const EquipData& item) {
    return GetUISpriteName_star(item.Grade);
}

void GameDataDisplay::SetUIIconRarity_Equip(std::span<engine::Sprite* const> stars, const EquipDB* row) {
    if (!row) return;
    static constexpr std::array<std::string_view, 8> kStars{
        "icon_star_3",      "icon_star_2", "icon_legent_star", "icon_ancient_star",
        "icon_divine_star", "icon_star_1", "icon_star_4",      "icon_star_4"};
    const std::int32_t grade = row->common_grade;
    const std::int32_t shown = std::min(row->rarity, 3); // never more than three stars
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Sprite* star = stars[i];
        if (!star) continue;
        // Outside grades 1 to 8 the star keeps its present picture, while its visibility is still
        // updated below.
        if (grade >= 1 && grade <= 8)
            star->spriteName = std::string(kStars[static_cast<std::size_t>(grade - 1)]);
        // Stars past the count are hidden explicitly, so a reused row shows none left from a
        // former item. Rarity 2 shows places 0 and 1, and rarity 0 or less hides all. A null star
        // is skipped but still takes up its place.
        star->Owner().SetActive(static_cast<std::int32_t>(i) < shown);
    }
}

std::string GameDataDisplay::GetUISpriteName_trans(std::int32_t grade) {
    static constexpr std::array<std::string_view, 5> kMarks{"trance_legend", "trance_ancient",
                                                            "trance_divine", "trance_sdivine", "trance_hell"};
    // Counted from grade 3, so grade 5 gives "trance_divine"; outside 3 to 7 the result is an
    // empty text.
    return Pick(kMarks, grade, 3);
}

// ---- costume ranks ------------------------------------------------------------------------

std::optional<std::int32_t> GameDataDisplay::AvatarRank(std::string_view avatarId) const {
    const AvatarDB* row = Data().GetAvatarDB(avatarId);
    // nullopt stands for an unknown costume. Callers treat that differently from a rank outside 1
    // to 5: the first ends quietly, the second is logged.
    if (!row) return std::nullopt;
    return row->avatar_rank;
}

void GameDataDisplay::GetUIAvatarName(engine::Label* label, std::string_view avatarId,
                                      std::string_view name) const {
    const auto rank = AvatarRank(avatarId);
    // An unknown costume leaves the label exactly as it was, whereas a rank without colours
    // empties it further down.
    if (!rank || !label) return;
    label->SetText(std::string(name));
    // Switched off for every rank because only rank 5 switches it on; otherwise a label reused
    // after a rank 5 costume would keep its gradient.
    label->gradient = false;
    switch (*rank) {
    case 1:
        SetTextAndEffect(label, Color::FromBytes(191, 217, 216), Color::FromBytes(60, 60, 60));
        break;
    case 2:
        SetTextAndEffect(label, Color::FromBytes(148, 255, 187), Color::FromBytes(3, 82, 32));
        break;
    case 3:
        SetTextAndEffect(label, Color::FromBytes(255, 148, 238), Color::FromBytes(88, 2, 74));
        break;
    case 4:
        SetTextAndEffect(label, Color::FromBytes(255, 211, 67), Color::FromBytes(111, 52, 15));
        break;
    case 5:
        SetTextAndEffect(label, Color::White(), Color::FromBytes(114, 0, 255));
        label->gradientTop = Color::FromBytes(255, 246, 197);
        label->gradientBottom = Color::FromBytes(255, 139, 228);
        label->gradient = true;
        break;
    default:
        SetTextAndEffect(label, Color::FromBytes(191, 217, 216), Color::FromBytes(60, 60, 60));
        label->SetText({});
        PLogger::Log(AvatarRankLine(*rank, avatarId));
        break;
    }
}

std::string GameDataDisplay::GetUIAvatarRank(std::string_view avatarId) const {
    static constexpr std::array<std::string_view, 5> kNames{"일반 아바타", "레어 아바타", "에픽 아바타",
                                                            "유니크 아바타", "레전더리 아바타"};
    const auto rank = AvatarRank(avatarId);
    if (!rank) return {};
    // Tested before the list is read, since entry 0 belongs to rank 1 and the rank comes unchecked
    // from the table.
    if (*rank < 1 || *rank > 5) {
        PLogger::Log(AvatarRankLine(*rank, avatarId));
        return {};
    }
    return std::string(kNames[static_cast<std::size_t>(*rank - 1)]);
}

void GameDataDisplay::SetUIAvatarStar(engine::Sprite* sprite, std::string_view avatarId) const {
    static constexpr std::array<std::string_view, 4> kStars{"icon_star_5", "icon_star_7", "icon_star_6",
                                                            "icon_star_4"};
    const auto rank = AvatarRank(avatarId);
    if (!rank || !sprite) return;
    // Rank 1 carries no star, so its object is hidden; ranks 2 to 5 must show it again for reused
    // sprites. Any other rank is logged and changes neither picture nor visibility.
    if (*rank == 1) {
        sprite->Owner().SetActive(false);
    } else if (*rank >= 2 && *rank <= 5) {
        sprite->spriteName = std::string(kStars[static_cast<std::size_t>(*rank - 2)]);
        sprite->Owner().SetActive(true);
    } else {
        PLogger::Log(AvatarRankLine(*rank, avatarId));
    }
}

void GameDataDisplay::HideUIAvatarEdge(engine::GameObject* root) {
    if (root) HideChildren(*root);
}

void GameDataDisplay::SetUIAvatarEdge(engine::GameObject* root, std::string_view avatarId) const {
    if (!root) return;
    // Hidden before the rank is looked up, so an unknown costume or an unlisted rank ends with no
    // edge instead of the previous one.
    HideChildren(*root);
    const auto rank = AvatarRank(avatarId);
    if (!rank) return;
    // Shows one edge child. Without a colour the child keeps the colour it has. Ranks 2 to 4 share
    // child 1 and differ only in tint, so each of them has to set its own.
    const auto tint = [&](std::size_t child, std::optional<Color> color) {
        engine::GameObject* edge = root->Child(child);
        if (!edge) return; // an edge root without that child shows nothing
        if (color)
            if (auto* image = edge->GetComponent<engine::Sprite>()) image->color = *color;
        edge->SetActive(true);
    };
    switch (*rank) {
    case 1:
        tint(0, std::nullopt);
        break;
    case 2:
        tint(1, Color::FromBytes(52, 229, 255));
        break;
    case 3:
        tint(1, Color::FromBytes(201, 52, 255));
        break;
    case 4:
        tint(1, Color::FromBytes(255, 211, 67));
        break;
    case 5:
        tint(2, Color::White());
        break;
    default:
        PLogger::Log(AvatarRankLine(*rank, avatarId));
        break;
    }
}

// ---- boxes and small marks ----------------------------------------------------------------

std::optional<std::string> GameDataDisplay::GetUISpriteName_box(std::int32_t grade) {
    static constexpr std::array<std::string_view, 8> kBoxes{
        "icon_box_normal", "icon_box_rare",   "icon_box_legend", "icon_box_acient",
        "icon_box_devil",  "icon_box_divine", "icon_box_hell2",  "icon_box_hell"};
    if (grade < 1 || grade > 8) return std::nullopt;
    return std::string(kBoxes[static_cast<std::size_t>(grade - 1)]);
}

std::string GameDataDisplay::GetUISpriteName_equip_part(std::int32_t part) {
    static constexpr std::array<std::string_view, 9> kParts{"ava_icon_2",  "ava_icon_3",  "ava_icon_4",
                                                            "ava_icon_5",  "ava_icon_17", "ava_icon_15",
                                                            "ava_icon_16", "ava_icon_13", "ava_icon_7"};
    // Counted from 0, so parts 0 to 8 have an icon and any other part gives an empty text.
    return Pick(kParts, part);
}

std::string GameDataDisplay::GetEquipTypeMark_SpriteName(std::int32_t slot) {
    static constexpr std::array<std::string_view, 11> kMarks{
        "icon_weapon",   "icon_shield", "icon_helm", "icon_armor", "icon_belt", "icon_earing",
        "icon_necklace", "icon_shoes",  "icon_ring", "icon_ring",  "icon_wing"};
    // Slots 8 and 9 share the ring mark. A slot outside 0 to 10 gives an empty text.
    return Pick(kMarks, slot);
}

std::string GameDataDisplay::GetUISpriteName_debuf(std::int32_t slot) {
    static constexpr std::array<std::string_view, 6> kIcons{"stun",           "freezing",  "burning",
                                                            "electrickShock", "poisoning", "bleeding"};
    return Pick(kIcons, slot);
}

std::string GameDataDisplay::GetUISpriteName_nation(std::string_view nation) {
    // Only ASCII letters are lowered, so "ABC" gives "abc" while bytes of other scripts pass
    // through unchanged.
    return display::Lower(nation);
}

const std::string* GameDataDisplay::GetUISkillIcon(std::string_view skillId) const {
    const NewSkillDB* row = Data().newSkillDBDic.Find(skillId);
    // Points into the skill row, which stays the table's property; null when the skill is unknown.
    return row ? &row->icon_id : nullptr;
}

// ---- difficulty and dungeon rules ---------------------------------------------------------

std::optional<std::string> GameDataDisplay::GetDifficultyName(std::int32_t level) const {
    // Level 0 has a fixed text and needs no table. The other levels go through the name table and
    // give nullopt when it lacks their key.
    if (level == 0) return std::string("연습모드");
    // Any level other than 0, 1 and 2 reads the "hard" entry, negative ones included.
    const std::string_view key = level == 1 ? "easy" : level == 2 ? "normal" : "hard";
    const std::string* name = Data().GetConvertName_name(key);
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

void GameDataDisplay::SetColorDifficulty(engine::Label* label, std::int32_t level) {
    // Levels 2 and 3 have their own colours and any other level takes the green pair.
    // SetTextAndEffect ignores a null label, so no test is needed here.
    if (level == 2)
        SetTextAndEffect(label, Color::FromBytes(255, 185, 111), Color::FromBytes(122, 23, 0));
    else if (level == 3)
        SetTextAndEffect(label, Color::FromBytes(255, 111, 111), Color::FromBytes(122, 0, 0));
    else
        SetTextAndEffect(label, Color::FromBytes(111, 255, 195), Color::FromBytes(0, 88, 84));
}

std::string GameDataDisplay::GetRuleName(std::optional<std::string_view> key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kRules{{
        {"h_enterlimit", "용사입장불가"},
        {"h_potion", "포션제한"},
        {"h_revival", "부활제한"},
        {"h_skill", "스킬제한"},
        {"h_relic", "유물제한"},
        {"h_equip_kingdom", "국가제한"},
        {"h_equipgrade", "등급제한"},
        {"f_enterlimit", "동료입장불가"},
        {"f_kingdom", "국가제한"},
        {"f_sex", "성별제한"},
        {"f_race", "종족제한"},
        {"f_type", "유형제한"},
        {"f_attacktype", "공격타입제한"},
        {"f_grade_target", "등급제한"},
    }};
    // No key and an unknown key end the same way, in the general word below. Some rules share a
    // name, for example h_equip_kingdom and f_kingdom, so the text cannot be turned back into a
    // key.
    if (key)
        for (const auto& [rule, name] : kRules)
            if (rule == *key) return std::string(name);
    return "제한";
}

// ---- value colours ------------------------------------------------------------------------

void GameDataDisplay::SetUICountColor(engine::Label* label, std::int64_t value) {
    // Zero belongs to the red pair together with negative values; green starts at 1.
    if (value <= 0)
        SetTextAndEffect(label, Color::FromBytes(255, 19, 19), Color::FromBytes(86, 10, 10));
    else
        SetTextAndEffect(label, Color::FromBytes(132, 255, 122), Color::FromBytes(33, 73, 0));
}

void GameDataDisplay::SetReforgeValueColor(engine::Label* label, float before, float after, bool reverse) {
    if (!label) return;
    // With reverse set, a smaller number is the gain: 10 to 8 is coloured with reverse and white
    // without. Equal values are white both ways.
    const bool improved = reverse ? after < before : after > before;
    label->color = improved ? Color::FromBytes(79, 255, 182) : Color::White();
}

// ---- list orders --------------------------------------------------------------------------

namespace {

// Compares addresses, not contents, so an equal copy of an entry is not found. The null test comes
// first because an empty pointer in the list would otherwise match a null entry.
template <class T>
bool Holds(const std::vector<std::shared_ptr<T>>& list, const T* entry) {
    return entry &&
           std::any_of(list.begin(), list.end(), [&](const auto& item) { return item.get() == entry; });
}

} // namespace

std::int32_t GameDataDisplay::EquipRarity(std::string_view equipId) const {
    const EquipDB* row = Data().GetEquipDB(equipId);
    // An item without a row counts as rarity 0 rather than as an error.
    return row ? row->rarity : 0;
}

bool GameDataDisplay::IsNewEquip(const EquipData* entry) const {
    return Holds(Data().newEquipItemList, entry);
}

bool GameDataDisplay::IsNewAvatar(const AvatarData* entry) const {
    return Holds(Data().newAvatarItemList, entry);
}

bool GameDataDisplay::IsNewFriendEntry(const FriendData* entry) const {
    return Data().IsNewFriend(entry);
}

// ---- relic and rune descriptions ----------------------------------------------------------

namespace {

bool IsOneOf(std::optional<std::string_view> id, std::initializer_list<std::string_view> ids) {
    // The id is tested before it is read; a missing id belongs to no group.
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

} // namespace

bool GameDataDisplay::IsEquipRune(std::optional<std::string_view> relicId) {
    // These six ids are exactly the ones GetRelicDB_rune can ask for: its five graded entries and
    // its fallback. An id added there has to be added here too, or its description will not be
    // filled with values.
    return IsOneOf(relicId, {"R_1005", "R_1006", "R_1007", "R_1008", "R_5401", "R_5402"});
}

bool GameDataDisplay::IsAvatarRune(std::optional<std::string_view> relicId) {
    return IsOneOf(relicId, {"R_5702", "R_5703", "R_5704", "R_5801"});
}

bool GameDataDisplay::IsFriendRune(std::optional<std::string_view> relicId) {
    return IsOneOf(relicId, {"R_5901"});
}

bool GameDataDisplay::IsVehicleRune(std::optional<std::string_view> relicId) {
    return IsOneOf(relicId, {"R_5705", "R_5706"});
}

// The four groups share no id, so the order in which they are tested does not change the result.
// SetUINextDescRelic_Rune depends on this being their full union: once three groups are ruled out,
// its last branch can only be a vehicle rune.
bool GameDataDisplay::IsRune(std::optional<std::string_view> relicId) {
    return IsEquipRune(relicId) || IsAvatarRune(relicId) || IsFriendRune(relicId) || IsVehicleRune(relicId);
}

const RelicDB* GameDataDisplay::GetRelicDB_rune(const EquipDB* row) const {
    static constexpr std::array<std::string_view, 5> kByGrade{"R_1006", "R_1007", "R_1008", "R_5401",
                                                              "R_5402"};
    // Grades 4 to 8 pick an entry, so grade 4 gives R_1006 and grade 8 gives R_5402. Lower grades,
    // higher ones and a null row, read as grade 0, all give R_1005.
    return Data().GetRelicDB(Pick(kByGrade, row ? row->common_grade : 0, 4, "R_1005"));
}

std::int32_t GameDataDisplay::RelicCollectionCount(std::string_view relicId) const {
    // A hook set in relicValues replaces the live count completely. The next three helpers follow
    // the same rule, so hooks left unset may mix with live values in one description.
    return relicValues.collectionCount ? relicValues.collectionCount(relicId)
                                       : RelicManager::Instance().GetCollectionCount(relicId);
}

float GameDataDisplay::RelicCollectionValue(std::string_view relicId, std::int32_t count,
                                            std::int32_t slot) const {
    return relicValues.collectionOptionValue ? relicValues.collectionOptionValue(relicId, count, slot)
                                             : GetRelicCollectionOptionValue(relicId, count, slot);
}

float GameDataDisplay::RelicVehicleValue(std::string_view relicId, std::int32_t option, bool justOne) const {
    return relicValues.vehicleValue ? relicValues.vehicleValue(relicId, option, justOne)
                                    : GetRelicVehicleValue(relicId, option, justOne);
}

std::int32_t GameDataDisplay::RelicVehicleCount(const RelicDB& relic) const {
    // power_value serves as the vehicle type here and is cut to a whole number, since both the
    // hook and the live count take an integer.
    const auto type = static_cast<std::int32_t>(relic.power_value);
    return relicValues.vehicleCount ? relicValues.vehicleCount(type) : GetTotalCount_vehicle(type);
}

void GameDataDisplay::SetUIDescriptionRune_collection_equip(engine::Label* label, const RelicDB& relic,
                                                            std::int32_t count) const {
    if (!label) return;
    const auto value = [&](std::int32_t slot) { return RelicCollectionValue(relic.relic_id, count, slot); };
    // The order of the arguments is fixed by the placeholders in the table's text: the count is
    // {0} and the values of slots 0 to 3 are {1} to {4}.
    label->SetText(text::Format(relic.relic_data_desc, count, value(0), value(1), value(2), value(3)));
}

void GameDataDisplay::SetUIDescriptionRune_collection_avatar(engine::Label* label, const RelicDB& relic,
                                                             std::int32_t count) const {
    if (!label) return;
    const auto value = [&](std::int32_t slot) { return RelicCollectionValue(relic.relic_id, count, slot); };
    // One slot fewer than for equipment runes: the count is {0} and the values are {1} to {3}. A
    // text asking for {4} would have no argument.
    label->SetText(text::Format(relic.relic_data_desc, count, value(0), value(1), value(2)));
}

void GameDataDisplay::SetUIDescriptionRune_collection_friend(engine::Label* label, const RelicDB& relic,
                                                             std::int32_t count, bool hidden) const {
    if (!label) return;
    const std::string* unique = Data().GetConvertName_name("unique_friend");
    // Hiding wins over the table name. If the name is not hidden but the table lacks it, an empty
    // text takes its place.
    const std::string name = hidden ? std::string("??????") : (unique ? *unique : std::string());
    const auto value = [&](std::int32_t slot) { return RelicCollectionValue(relic.relic_id, count, slot); };
    // The name comes first, so the count moves to {1} and the values to {2} to {4}, unlike in the
    // two routines above.
    label->SetText(text::Format(relic.relic_data_desc, name, count, value(0), value(1), value(2)));
}

void GameDataDisplay::SetUIDescriptionRune_vehicle(engine::Label* label, const RelicDB& relic,
                                                   bool bJustOne) const {
    if (!label) return;
    const std::int32_t count = bJustOne ? 1 : RelicVehicleCount(relic);
    // Attack and defense are cut toward zero, so 12.9 shows as 12. Speed below stays a fraction: a
    // value of 250 is passed on as 2.5.
    const auto attack = static_cast<std::int32_t>(RelicVehicleValue(relic.relic_id, kOptionAttack, bJustOne));
    const auto defense =
        static_cast<std::int32_t>(RelicVehicleValue(relic.relic_id, kOptionDefense, bJustOne));
    const float speed = RelicVehicleValue(relic.relic_id, kOptionMoveSpeed, bJustOne) / 100.0f;
    label->SetText(text::Format(relic.relic_data_desc, count, attack, defense, speed));
}

// Builds the next level by adding the value of a single vehicle to the present total instead of
// asking for a higher count. The description is therefore right only while each further vehicle
// adds the same amount.
void GameDataDisplay::SetUIDescriptionRune_vehicle_next_level(engine::Label* label,
                                                              const RelicDB& relic) const {
    if (!label) return;
    // Each part is cut to a whole number before the sum: 10.6 and 5.6 give 10 + 5 = 15, not 16.
    const auto cut = [&](std::int32_t option, bool justOne) {
        return static_cast<std::int32_t>(RelicVehicleValue(relic.relic_id, option, justOne));
    };
    const std::int32_t count = RelicVehicleCount(relic) + 1;
    const std::int32_t attack = cut(kOptionAttack, false) + cut(kOptionAttack, true);
    const std::int32_t defense = cut(kOptionDefense, false) + cut(kOptionDefense, true);
    const float speed = RelicVehicleValue(relic.relic_id, kOptionMoveSpeed, false) / 100.0f +
                        RelicVehicleValue(relic.relic_id, kOptionMoveSpeed, true) / 100.0f;
    label->SetText(text::Format(relic.relic_data_desc, count, attack, defense, speed));
}

void GameDataDisplay::SetUIDescriptionRelic(engine::Label* label, const RelicDB& relic, bool bJustOne) const {
    if (!label) return;
    const std::string_view id = relic.relic_id;
    // Only runes are looked up in the collection; for other relics the count stays 0 and is not
    // used.
    const std::int32_t collected = IsRune(id) ? RelicCollectionCount(id) : 0;
    const std::int32_t count = bJustOne ? 1 : collected;
    if (IsEquipRune(id)) {
        SetUIDescriptionRune_collection_equip(label, relic, count);
    } else if (IsAvatarRune(id)) {
        SetUIDescriptionRune_collection_avatar(label, relic, count);
    } else if (IsFriendRune(id)) {
        // The test uses the collected number and not count, which is 1 under bJustOne even when
        // none is owned. The name stays hidden until the first one is collected.
        SetUIDescriptionRune_collection_friend(label, relic, count, collected == 0);
    } else if (IsVehicleRune(id)) {
        SetUIDescriptionRune_vehicle(label, relic, bJustOne);
    } else if (relic.relic_data_desc.find("{zone_name}") != std::string::npos) {
        // target_value_ex is the zone's key. An unknown zone puts nothing in place of the marker,
        // so the raw "{zone_name}" does not reach the label.
        const ZoneDB* zone = Data().dicZoneDB.Find(relic.target_value_ex);
        label->SetText(
            ReplaceAll(relic.relic_data_desc, "{zone_name}", zone ? zone->zone_name : std::string()));
    } else {
        label->SetText(relic.relic_data_desc);
    }
}

void GameDataDisplay::SetUINextDescRelic_Rune(engine::Label* label, const RelicDB& relic) const {
    const std::string_view id = relic.relic_id;
    // A relic that is not a rune has no next step, and its label keeps its present text.
    if (!label || !IsRune(id)) return;
    // The collection runes are described for one more than is collected now. A friend rune still
    // hides its name at 0 collected, although the text is then about the first one.
    const std::int32_t collected = RelicCollectionCount(id);
    if (IsEquipRune(id))
        SetUIDescriptionRune_collection_equip(label, relic, collected + 1);
    else if (IsAvatarRune(id))
        SetUIDescriptionRune_collection_avatar(label, relic, collected + 1);
    else if (IsFriendRune(id))
        SetUIDescriptionRune_collection_friend(label, relic, collected + 1, collected == 0);
    else
        SetUIDescriptionRune_vehicle_next_level(label, relic);
}

// ---- PVP tiers and guild emblems ----------------------------------------------------------

void GameDataDisplay::SetUI_PvpTierGradeIcon(engine::GameObject* root, std::int32_t grade) {
    if (!root) return;
    HideChildren(*root);
    // A grade without a matching child shows nothing: SetShown ignores the null result, and the
    // others are already hidden.
    SetShown(root->FindChild("Tier_" + std::to_string(grade)), true);
}

// Not a plain lookup: it hides all children of the root first, even when the tier turns out to be
// unknown. The icon it returns is still hidden, and the caller has to show it as SetPvpTierIcon
// does.
engine::GameObject* GameDataDisplay::GetPvpTierIcon(engine::GameObject* root, std::int32_t tierId) const {
    if (!root) return nullptr;
    HideChildren(*root);
    const PvpTierDB* row = Data().dicPvpTierDB.Find(tierId);
    return row ? root->FindChild("Pvp_Tier_Icon_" + std::to_string(row->tier_grade)) : nullptr;
}

void GameDataDisplay::SetPvpTierIcon(engine::GameObject* root, std::int32_t tierId) const {
    engine::GameObject* icon = GetPvpTierIcon(root, tierId);
    if (!icon) return;
    icon->SetActive(true);
    // This cannot be null here: GetPvpTierIcon gives an icon only after finding the row of the
    // same tier id.
    const PvpTierDB* row = Data().dicPvpTierDB.Find(tierId);
    // The number shown is the tier's place within its grade, counted from 1. If the grade's lowest
    // id is 11, tier 13 shows 13 - 11 + 1 = 3. An icon without this child or its label is shown
    // without a number.
    if (engine::GameObject* name = icon->FindChild("lb_name"))
        if (auto* label = name->GetComponent<engine::Label>())
            label->SetText(std::to_string(tierId - Data().GetPvpTierGradeMinId(row->tier_grade) + 1));
}

namespace {

/// A colour text of the emblem table; a text that is not a colour reads as white.
Color EmblemColor(std::string_view text) {
    // Only the error for an unreadable colour text is turned into white; any other exception goes
    // on to the caller.
    try {
        const VHDEFINE::Color c = VHDEFINE::StringToColor(text);
        return Color{c.r, c.g, c.b, c.a};
    } catch (const std::invalid_argument&) {
        return Color::White();
    }
}

} // namespace

void GameDataDisplay::SetGuildEmblem(engine::Sprite* sprite, std::int32_t markId,
                                     std::int32_t colorId) const {
    const GuildEmblemDB* mark = Data().dicGuildEmblemDB.Find(markId);
    const GuildEmblemColorDB* colors = Data().dicGuildEmblemColorDB.Find(colorId);
    // Both rows are required before anything is written, so an unknown mark or colour id leaves
    // the former emblem whole rather than half changed.
    if (!sprite || !mark || !colors) return;
    sprite->spriteName = mark->res_id;
    // An effect of 1 uses the two colours as the ends of a tween; any other value uses them as the
    // top and bottom of a still gradient. The flag drives both settings in opposite directions, so
    // a reused sprite does not keep the other mode.
    const bool animated = colors->effect == 1;
    sprite->gradient = !animated;
    // Clears a tint left on the sprite by an earlier emblem.
    sprite->color = Color::White();
    auto* tween = sprite->Owner().GetComponent<engine::TweenColor>();
    if (!tween) return;
    // Set in both modes, because a tween left running from an animated emblem would go on under a
    // still one.
    tween->SetEnabled(animated);
    if (animated) {
        tween->from = EmblemColor(colors->top_color_code);
        tween->to = EmblemColor(colors->bottom_color_code);
    } else {
        sprite->gradientTop = EmblemColor(colors->top_color_code);
        sprite->gradientBottom = EmblemColor(colors->bottom_color_code);
    }
}
