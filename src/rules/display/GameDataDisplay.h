#pragma once
// The display routines of the static-data holder: texts and numbers as the screens show them,
// name checks, grade and rank vocabulary (colours, badges, stars, marks), the list orders of
// owned items and companions, relic values, item and skill descriptions, the hero's base
// textures and costume effects, widget links and the unlock notices. `GameData` derives from
// this class; the routines read its tables and write into the widgets they are given. Their own
// state is the base textures and the two seams below.

#include "data/GameType.h"
#include "data/TextFormat.h"
#include "engine/render/Color.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class GameData;
class MainScene;
class EquipData;
class FriendData;
class AvatarData;
class PopReboot;
struct EquipDB;
struct FriendDB;
struct RelicDB;
struct RelicCollectionDB;
struct RelicVehicleDB;
struct SkillEffectDB;
struct NewSkillDB;
struct T_WEB_USER_RELIC;
struct T_WEB_CLIENT_GOODS_DATA;

namespace engine {
class Button;
class Component;
class GameObject;
class Label;
class ParticleSystem;
class ScrollView;
class Sprite;
} // namespace engine

namespace GameType {
/// The body parts whose look is a swapped texture.
enum class E_SM_TextureType : std::int32_t {
    WEAPON = 0,
    SUB = 1,
    HELM = 2,
    ARMOR = 3,
    BODY = 4,
    WING = 5,
    MUFFLER = 6,
    BACKDECO = 7,
    HEADTAIL = 8,
};
} // namespace GameType

class GameDataDisplay {
public:
    // ---- numbers and texts ------------------------------------------------------------
    /// Short number: plain digits below 1000, else four significant digits and a coloured
    /// unit mark (k, M, G, T, P), digits beyond dropped, never rounded up.
    [[nodiscard]] static std::string GetFormattedNumber(std::int64_t value);
    /// The text of a short number: head, the leading tail digits that keep four significant
    /// digits, and the mark in the mark colour.
    [[nodiscard]] static std::string GetFormattedFourNum(std::int64_t head, std::int64_t tail,
                                                         std::string_view mark);
    /// "mm:ss" of the minutes within the hour and the seconds (hours are dropped).
    [[nodiscard]] static std::string GetTimeMinSec(std::int64_t time);
    static void SetUICost(engine::Label* label, std::int64_t cost);
    /// As SetUICost, red when the player owns less of the money kind than the cost, else white.
    void SetUICost_color(engine::Label* label, std::string_view kind, std::int64_t cost) const;
    /// The enhancement level shown on an item (the stored level below the thousands).
    [[nodiscard]] static std::int64_t GetUIEquipLevel(std::int64_t level) { return level % 1000; }
    /// The transcendence step kept in the thousands of the stored level.
    [[nodiscard]] static std::int64_t GetUIEquipTransLevel(std::int64_t level) { return level / 1000; }
    static void SetUIBaseScope(engine::Label* label, std::int32_t min, std::int32_t max);
    static void SetUIStatusScope(engine::Label* label, std::int32_t init, std::int32_t min, std::int32_t max);
    /// Replaces each typed line break (backslash, "n") by one blank.
    [[nodiscard]] static std::string GetReplaceAvatarName(std::string_view name);

    /// How much the player owns of a money kind; unset, the player state's amount.
    std::function<std::int64_t(std::string_view)> ownMoney;

    // ---- name checks ------------------------------------------------------------------
    /// Characters are counted as 16-bit text units.
    [[nodiscard]] static bool IsNameLessThan1Letters(std::string_view name);
    [[nodiscard]] static bool IsGuildNameMoreThan9Letters(std::string_view name);
    /// Only Hangul syllables, ASCII digits and Latin letters; the empty name is allowed.
    [[nodiscard]] static bool IsAllowedText(std::string_view name);
    [[nodiscard]] bool IsContainingInvisibleText(std::string_view name) const;
    /// The hero-name checks; a refusal shows its reason on the lobby toast when there is one.
    bool IsRightLettersAndShowMessage(MainScene* lobby, std::string_view name) const;
    /// The guild-name checks, with the length limit.
    bool IsRightLettersAndShowMessageWithMaxLength(MainScene* lobby, std::string_view name) const;

    // ---- colours and grades -----------------------------------------------------------
    [[nodiscard]] static engine::Color ToColor(std::uint32_t packed) {
        return engine::Color::FromRgba(packed);
    }
    static void SetUISpriteGradient(engine::Sprite* sprite, std::uint32_t top, std::uint32_t bottom);
    static void SetNameColorGrade(engine::Label* label, std::int32_t grade, bool unique);
    static void SetUIIconGrade(engine::Sprite* sprite, std::int32_t grade, bool unique);
    [[nodiscard]] static std::string GetUIGradeName(std::int32_t grade);
    /// "<grade word> 동료" (with "희귀" before "동료" when unique); an unknown grade empties the label.
    void SetUIGrade(engine::Label* label, std::int32_t grade, bool unique) const;
    /// Shows the root and only its child at rank - 1 (none for a rank out of range).
    static void SetUIFriendRank(engine::GameObject* root, std::int32_t rank);
    static void SetUIAttackerOrHealer(engine::Label* label, const FriendDB* row);
    void SetUISpriteName(engine::Sprite* sprite, std::string_view key) const;
    void SetUIGroundType(engine::GameObject* root, std::string_view key) const;
    void SetUISex(engine::GameObject* root, std::string_view key) const;
    [[nodiscard]] std::string GetUIPairTypeName(std::int32_t pairType) const;
    [[nodiscard]] const std::string* GetUISetName(std::int32_t grade) const;
    void SetUISetNameAndGrade(engine::Label* label, std::int32_t grade) const;
    void SetUISetNameAndGrade(engine::Label* label, const EquipDB* row) const;

    // ---- stars and transcendence marks ------------------------------------------------
    [[nodiscard]] static std::optional<std::string> GetUISpriteName_star(std::int32_t grade);
    [[nodiscard]] static std::optional<std::string> GetUISpriteName_star(const EquipData& item);
    /// Every sprite takes the star of the row's grade; the first min(rarity, 3) are shown.
    static void SetUIIconRarity_Equip(std::span<engine::Sprite* const> stars, const EquipDB* row);
    [[nodiscard]] static std::string GetUISpriteName_trans(std::int32_t grade);

    // ---- costume ranks ----------------------------------------------------------------
    void GetUIAvatarName(engine::Label* label, std::string_view avatarId, std::string_view name) const;
    [[nodiscard]] std::string GetUIAvatarRank(std::string_view avatarId) const;
    void SetUIAvatarStar(engine::Sprite* sprite, std::string_view avatarId) const;
    static void HideUIAvatarEdge(engine::GameObject* root);
    void SetUIAvatarEdge(engine::GameObject* root, std::string_view avatarId) const;

    // ---- boxes and small marks --------------------------------------------------------
    [[nodiscard]] static std::optional<std::string> GetUISpriteName_box(std::int32_t grade);
    [[nodiscard]] static std::string GetUISpriteMultiItems() { return "GiftBox_2"; }
    [[nodiscard]] static std::string GetUISpriteName_equip_part(std::int32_t part);
    [[nodiscard]] static std::string GetEquipTypeMark_SpriteName(std::int32_t slot);
    /// The icon of a status-effect slot (the battle's debuff slot numbers).
    [[nodiscard]] static std::string GetUISpriteName_debuf(std::int32_t slot);
    [[nodiscard]] static std::string GetUISpriteName_nation(std::string_view nation);
    [[nodiscard]] const std::string* GetUISkillIcon(std::string_view skillId) const;

    // ---- difficulty and dungeon rules -------------------------------------------------
    [[nodiscard]] std::optional<std::string> GetDifficultyName(std::int32_t level) const;
    static void SetColorDifficulty(engine::Label* label, std::int32_t level);
    [[nodiscard]] static std::string GetRuleName(std::optional<std::string_view> key);

    // ---- value colours ----------------------------------------------------------------
    static void SetUICountColor(engine::Label* label, std::int64_t value);
    static void SetReforgeValueColor(engine::Label* label, float before, float after, bool reverse);

    // ---- list orders ------------------------------------------------------------------
    // Three-way comparisons of owned entries: -1 when a comes first, 1 when b does, 0 when the
    // order has no preference. Keys are compared in turn; "descending" puts the larger first.
    // Names and set ids compare ordinally (by code point), the same on every device. The entry
    // types are templates so the orders read the fields by name from whatever record the player
    // state keeps (`Grade`, `Level`, `InitValue`, `EquipSetId`, `EquipId`; `AvatarId`, `Type`,
    // `Name`, `OptionValue`; `Grade`, `Rank`, `Name`, `init_unit_attack`).
    template <class Equip>
    [[nodiscard]] int ComparisonEquipByGrade(const Equip& a, const Equip& b) const;
    template <class Equip>
    [[nodiscard]] int ComparisonEquipByLevel(const Equip& a, const Equip& b) const;
    template <class Equip>
    [[nodiscard]] int ComparisonEquipBySet(const Equip& a, const Equip& b) const;
    /// Entries of `newEquipItemList` (that very object) first, then by grade.
    template <class Equip>
    [[nodiscard]] int ComparisonEquipByNew(const Equip& a, const Equip& b) const;
    template <class Avatar>
    [[nodiscard]] int ComparisonAvatarByRank(const Avatar& a, const Avatar& b) const;
    template <class Avatar>
    [[nodiscard]] int ComparisonAvatarByMagic(const Avatar& a, const Avatar& b) const;
    template <class Avatar>
    [[nodiscard]] int ComparisonAvatarByType(const Avatar& a, const Avatar& b) const;
    template <class Avatar>
    [[nodiscard]] int ComparisonAvatarByNew(const Avatar& a, const Avatar& b) const;
    /// Grade, rank, then name ascending.
    template <class Friend>
    [[nodiscard]] static int ComparisonFriendByGrade(const Friend& a, const Friend& b);
    /// Rank, grade, then name descending.
    template <class Friend>
    [[nodiscard]] static int ComparisonFriendByRank(const Friend& a, const Friend& b);
    /// Grade, then name descending.
    template <class Friend>
    [[nodiscard]] static int ComparisonFriendByName(const Friend& a, const Friend& b);
    template <class Friend>
    [[nodiscard]] int ComparisonFriendByNew(const Friend& a, const Friend& b) const;
    /// True when any option value of the costume is above 0; false for none.
    template <class Avatar>
    [[nodiscard]] static bool IsAvatarMagic(const Avatar* avatar) {
        return avatar && std::any_of(std::begin(avatar->OptionValue), std::end(avatar->OptionValue),
                                     [](float value) { return value > 0.0f; });
    }

    // ---- relic and rune descriptions ---------------------------------------------------
    /// Where the rune descriptions read the player's collection and the relic bonus values. An
    /// unset one reads the relic manager's count and the relic value rules below.
    struct RelicValueSource {
        /// The number of collected things a rune counts.
        std::function<std::int32_t(std::string_view relicId)> collectionCount;
        /// The collection bonus of an option slot (0 to 3) for a count.
        std::function<float(std::string_view relicId, std::int32_t count, std::int32_t slot)>
            collectionOptionValue;
        /// The vehicle bonus of a stat option: one vehicle of the rune's type, or all owned ones.
        std::function<float(std::string_view relicId, std::int32_t option, bool justOne)> vehicleValue;
        /// The number of owned vehicles of a type.
        std::function<std::int32_t(std::int32_t vehicleType)> vehicleCount;
    };
    RelicValueSource relicValues;

    [[nodiscard]] static bool IsEquipRune(std::optional<std::string_view> relicId);
    [[nodiscard]] static bool IsAvatarRune(std::optional<std::string_view> relicId);
    [[nodiscard]] static bool IsFriendRune(std::optional<std::string_view> relicId);
    [[nodiscard]] static bool IsVehicleRune(std::optional<std::string_view> relicId);
    [[nodiscard]] static bool IsRune(std::optional<std::string_view> relicId);
    /// The relic row of the equipment rune of the row's grade ("R_1005" without a row).
    [[nodiscard]] const RelicDB* GetRelicDB_rune(const EquipDB* row) const;
    /// The relic's current description; with `bJustOne` the one a single counted thing gives.
    void SetUIDescriptionRelic(engine::Label* label, const RelicDB& relic, bool bJustOne) const;
    /// The description a rune has after one more counted thing; other relics leave the label.
    void SetUINextDescRelic_Rune(engine::Label* label, const RelicDB& relic) const;
    void SetUIDescriptionRune_collection_equip(engine::Label* label, const RelicDB& relic,
                                               std::int32_t count) const;
    void SetUIDescriptionRune_collection_avatar(engine::Label* label, const RelicDB& relic,
                                                std::int32_t count) const;
    /// The companion rune; `hidden` shows "??????" in place of the companion's name.
    void SetUIDescriptionRune_collection_friend(engine::Label* label, const RelicDB& relic,
                                                std::int32_t count, bool hidden) const;
    void SetUIDescriptionRune_vehicle(engine::Label* label, const RelicDB& relic, bool bJustOne) const;
    void SetUIDescriptionRune_vehicle_next_level(engine::Label* label, const RelicDB& relic) const;

    // ---- PVP tiers and guild emblems (their lookups are the static data's) --------------
    /// Hides every child of the root, then shows "Tier_<grade>".
    static void SetUI_PvpTierGradeIcon(engine::GameObject* root, std::int32_t grade);
    /// Hides every child of the root and returns "Pvp_Tier_Icon_<grade>" of the tier, left hidden.
    [[nodiscard]] engine::GameObject* GetPvpTierIcon(engine::GameObject* root, std::int32_t tierId) const;
    /// Shows the tier's icon with its step within the grade (from 1) in the icon's "lb_name".
    void SetPvpTierIcon(engine::GameObject* root, std::int32_t tierId) const;
    /// Draws a guild mark in its colours: a gradient, or for an animated colour a colour tween
    /// between the two colours on the sprite's object.
    void SetGuildEmblem(engine::Sprite* sprite, std::int32_t markId, std::int32_t colorId) const;

    // ---- relic values and new relics ---------------------------------------------------
    /// One collection option's bonus per collected thing: its value when the option is set (not
    /// -1) and the value is above 0; 0 otherwise, also for an index the row does not have.
    [[nodiscard]] static float GetRelicCollectionOptionValue(const RelicCollectionDB* row,
                                                             std::int32_t index);
    /// That bonus times the collected count; 0 for a relic without a collection row.
    [[nodiscard]] float GetRelicCollectionOptionValue(std::string_view relicId, std::int32_t collectedCount,
                                                      std::int32_t index) const;
    /// Owned vehicles of a relic vehicle type (vehicles of type -1 never count).
    [[nodiscard]] std::int32_t GetTotalCount_vehicle(std::int32_t vehicleType) const;
    /// The sum of a relic-vehicle row's positive values of one stat option.
    [[nodiscard]] static float GetRelicVehicleValue(const RelicVehicleDB* row, std::int32_t eStatOption);
    /// The rank-1 value of the relic's vehicle type (the integer part of its power): once with
    /// `bJustOne`, else once per owned vehicle of the type. 0 (and an error line) without a relic row.
    [[nodiscard]] float GetRelicVehicleValue(std::string_view relicId, std::int32_t eStatOption,
                                             bool bJustOne) const;
    [[nodiscard]] std::int32_t GetRelicVehicleAttackPoint(std::string_view relicId, bool bJustOne) const;
    [[nodiscard]] std::int32_t GetRelicVehicleDefensePoint(std::string_view relicId, bool bJustOne) const;
    /// The move-speed bonus in hundredths, as a fraction.
    [[nodiscard]] float GetRelicVehicleMoveSpeed(std::string_view relicId, bool bJustOne) const;
    void AddRelicNew(std::string_view baseRid);
    [[nodiscard]] bool IsRelicNew(std::string_view baseRid) const;
    void ClearRelicNew();

    // ---- stat options, skill texts and goods descriptions ------------------------------
    /// The text of one stat option with its value (and, for a range, its maximum); the empty
    /// text for a type without a description row.
    [[nodiscard]] std::string GetUIStatOption(std::int32_t optionType, std::string_view value,
                                              std::optional<std::string_view> maximum = std::nullopt) const;
    /// Whether options of this type add up when held more than once (flags and skill effects do not).
    [[nodiscard]] static bool IsPossibleAdding(std::int32_t optionType);
    [[nodiscard]] static std::string GetPossibleImpossibleDesc(std::int32_t optionType);
    /// "ATT", "DEF", "CRI", "ACC", "MP" or "HP" of the item's main option; empty for others.
    [[nodiscard]] static std::string GetUIStatTypeName_short(const EquipData& item);
    [[nodiscard]] static std::int64_t GetUIMainStatValue(const EquipData& item);
    /// The stat option of a vehicle bonus id; -1 for none or an unknown id.
    [[nodiscard]] static std::int32_t GetUIStatIndex(std::optional<std::string_view> bonusId);
    /// The value's text (floats in the short general form), green when `color` is on.
    [[nodiscard]] static std::string GetDesc_color(bool color, const text::Arg& value);
    /// The description with the skill effect's placeholders filled; an override above 0 takes
    /// the place of `option_value_1`. Without a row the text is returned as it is.
    [[nodiscard]] static std::string GetDesc_skill_effect_db(std::string_view desc, const SkillEffectDB* row,
                                                             float overrideValue, std::int32_t minimum,
                                                             std::int32_t maximum, bool color);
    /// The row's own description filled; empty without a row.
    [[nodiscard]] static std::string GetDesc_skill_effect_db(const SkillEffectDB* row, float overrideValue,
                                                             bool color);
    [[nodiscard]] static std::string
    GetOptionDesc_skill_effect_db(const SkillEffectDB* row, std::int32_t minimum, std::int32_t maximum);
    /// The skill's description with its numbers, followed by the descriptions of its effects.
    [[nodiscard]] std::string GetDescBase(const NewSkillDB& skill) const;
    /// Shows the steps of an equipment set in the step table (child i for step i).
    void SetUISetStat(std::string_view setId, engine::GameObject* stepTable, engine::ScrollView* scrollView,
                      bool allActive, bool withRange, bool isPvp) const;
    /// The hero's attack, health, defence and attack speed on the panel's labels.
    void SetUIFightPower(engine::GameObject* panel) const;
    /// The hero's rates, points and bonus percents on the panel's labels.
    void SetUITotalStat(engine::GameObject* panel) const;
    /// The label paths below the panel that SetUIFightPower and SetUITotalStat write, in the
    /// order of their values; the panels' owners declare them.
    static constexpr std::array<std::string_view, 4> kFightPowerLabels{"Att/txt_num", "Hp/txt_num", "Def/txt_num",
                                                                        "ASpd/txt_num"};
    static constexpr std::array<std::string_view, 11> kTotalStatLabels{
        "CriRt/txt_num",       "Avd/txt_num",           "MSpd/txt_num",    "Cri/txt_num",
        "CoolTime/txt_num",    "eliteDamage/txt_num",   "SkillDamage/txt_num", "boxObtainAdd/txt_num",
        "Pierce/txt_num",      "goldObtainAdd/txt_num", "expObtainAdd/txt_num"};
    /// Name, kind and description of a goods text; true when the description area is to show.
    bool SetUIItemNameAndTypeAndDesc(engine::Label* name, engine::Label* kind, engine::Label* desc,
                                     std::string_view goods, char separator, bool gradeColors) const;
    /// The candidate goods of a reward box, each followed by "/"; empty for an unknown reward.
    [[nodiscard]] std::string GetRewardStringData(std::string_view rewardId) const;
    /// The sub-tab under the item view: 0 the set tab, 1 the jewel tab.
    [[nodiscard]] static std::int32_t GetEquipBottomTab_first(const EquipData* item, const EquipDB* row,
                                                              std::int32_t currentTab);
    /// Keeps the goods a dungeon clear added, for the result box.
    void SetUIDungeonResultBox(const T_WEB_CLIENT_GOODS_DATA* goods);

    // ---- costume textures and effects --------------------------------------------------
    /// A texture by its resource path: the path when the resource exists, empty when it does not
    /// (or when the path is refused).
    using TextureRef = std::optional<std::string>;
    [[nodiscard]] static TextureRef LoadTexture(std::string_view path);
    /// Base textures by `E_SM_TextureType`, and the base helm, armour and body of each sex.
    std::array<TextureRef, 9> baseEquipTextures;
    TextureRef texture_helm_mail, texture_armor_mail, texture_body_mail;
    TextureRef texture_helm_femail, texture_armor_femail, texture_body_femail;
    /// Loads the fifteen base textures (a missing one stays empty).
    void LoadHeroBaseTexture();
    /// The base helm, armour or body of a sex (male only for exactly "m"); empty for other parts.
    [[nodiscard]] const TextureRef& GetCostumeBase(GameType::E_SM_TextureType part,
                                                   std::string_view sex) const;
    /// The sub-weapon drawn with an item (the owned item's row, else the given row).
    [[nodiscard]] TextureRef GetBasicSubTex(const EquipData* item, const EquipDB* row) const;
    /// The icon texture of a costume part's magic option, with the suffix.
    [[nodiscard]] static TextureRef GetMagicTextureType(std::int32_t part,
                                                        std::optional<std::string_view> suffix);
    /// A costume effect of a weapon, helm or armour, made under the parent with the sorting order;
    /// null (and an error line) for another kind or a missing template.
    engine::GameObject* AttachCostumeEffect(engine::GameObject* parent, GameType::E_EquipType kind,
                                            std::string_view effectId, int sortingOrder) const;
    /// Gives every sprite and particle-order component below the effect the sorting order.
    static void SetOrderCostumeEffect(engine::GameObject* effect, int sortingOrder);

    // ---- scene popups and widget links ------------------------------------------------
    /// The error-level popup of the active scene: the lobby's, the battle HUD's, the title
    /// scene's or the PVP scene's, in that order; null outside them.
    [[nodiscard]] PopReboot* GetUIReboot();
    /// The child at a path ("A/B"); null for no parent, null and a warning for a missing child.
    static engine::GameObject* GetUI_Transform(engine::GameObject* parent, std::string_view path);
    /// Binds the button at the path under the target's object to the target's method of that name.
    static void Set_OnClickEvent(engine::Component* target, std::string_view path, std::string_view method);
    /// Replaces the button's click handlers by one call of the target's method of that name.
    static void Set_OnClickEvent(engine::Component* target, engine::Button* button, std::string_view method);
    /// The same with one argument, passed with the type it has in `value`; a child without a
    /// button is reported.
    static void Set_OnClickEvent(engine::Component* target, std::string_view path, std::string_view method,
                                 std::any value);
    static void Set_OnClickEvent(engine::Component* target, engine::Button* button, std::string_view method,
                                 std::any value);
    /// The particles of the icon's child "light", which is hidden first.
    [[nodiscard]] static engine::ParticleSystem* GetPvpTierIconParticle(engine::GameObject* icon);

    // ---- unlock notices ----------------------------------------------------------------
    /// Queues the relics of a reply, then asks for the unlock popup.
    void AddRelicObtained(const std::optional<std::vector<T_WEB_USER_RELIC>>& relics);
    void AddVipRankRaised(std::int32_t rank);
    /// Shows the unlock popup in the lobby unless the reward or attendance popup shows; otherwise
    /// the notices wait in their lists.
    void ShowPopUnLock();
    void ShowPopUnLock(MainScene* lobby) const;
    /// True when any notice list or the content-unlock queue holds an entry.
    [[nodiscard]] bool IsPopUnlockList() const;
    /// The battle HUD's notice of a content opened during a stage; nothing outside a stage.
    void ShowOpenNoticeGame(std::int32_t contentIndex);

protected:
    GameDataDisplay() = default;
    ~GameDataDisplay() = default;

private:
    [[nodiscard]] const GameData& Data() const;
    [[nodiscard]] GameData& MutableData();
    bool Refuse(MainScene* lobby, std::string_view key) const;
    void ShowChildOfName(engine::GameObject* root, std::string_view key) const;
    /// The rank of a costume row; nothing for an id the table lacks.
    [[nodiscard]] std::optional<std::int32_t> AvatarRank(std::string_view avatarId) const;
    /// The star rarity of an equipment id's row; 0 without a row.
    [[nodiscard]] std::int32_t EquipRarity(std::string_view equipId) const;
    /// The costume rank of an id's row; 0 without a row.
    [[nodiscard]] std::int32_t AvatarRankOrZero(std::string_view avatarId) const {
        return AvatarRank(avatarId).value_or(0);
    }
    [[nodiscard]] std::int32_t RelicCollectionCount(std::string_view relicId) const;
    [[nodiscard]] float RelicCollectionValue(std::string_view relicId, std::int32_t count,
                                             std::int32_t slot) const;
    [[nodiscard]] float RelicVehicleValue(std::string_view relicId, std::int32_t option, bool justOne) const;
    [[nodiscard]] std::int32_t RelicVehicleCount(const RelicDB& relic) const;
    [[nodiscard]] bool IsNewEquip(const EquipData* entry) const;
    [[nodiscard]] bool IsNewAvatar(const AvatarData* entry) const;
    [[nodiscard]] bool IsNewFriendEntry(const FriendData* entry) const;
};

namespace list_order {
/// The larger value first.
template <class T>
[[nodiscard]] int Descending(const T& a, const T& b) {
    return a > b ? -1 : (b > a ? 1 : 0);
}
template <class T>
[[nodiscard]] int Ascending(const T& a, const T& b) {
    return Descending(b, a);
}
/// The true one first.
[[nodiscard]] inline int TrueFirst(bool a, bool b) {
    return Descending(a, b);
}
/// Texts in code-point order (byte order of UTF-8).
[[nodiscard]] inline int TextAscending(std::string_view a, std::string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
[[nodiscard]] inline int TextDescending(std::string_view a, std::string_view b) {
    return TextAscending(b, a);
}
/// The first key that is not a tie.
template <class... Keys>
[[nodiscard]] int FirstOf(Keys&&... keys) {
    int result = 0;
    ((result == 0 ? (result = keys()) : 0), ...);
    return result;
}
} // namespace list_order

template <class Equip>
int GameDataDisplay::ComparisonEquipByGrade(const Equip& a, const Equip& b) const {
    using namespace list_order;
    return FirstOf([&] { return Descending(a.Grade, b.Grade); },
                   [&] { return Descending(EquipRarity(a.EquipId), EquipRarity(b.EquipId)); },
                   [&] { return Descending(a.Level, b.Level); },
                   [&] { return Descending(a.InitValue, b.InitValue); });
}

template <class Equip>
int GameDataDisplay::ComparisonEquipByLevel(const Equip& a, const Equip& b) const {
    using namespace list_order;
    return FirstOf([&] { return Descending(a.Level, b.Level); }, [&] { return Descending(a.Grade, b.Grade); },
                   [&] { return Descending(EquipRarity(a.EquipId), EquipRarity(b.EquipId)); },
                   [&] { return Descending(a.InitValue, b.InitValue); });
}

template <class Equip>
int GameDataDisplay::ComparisonEquipBySet(const Equip& a, const Equip& b) const {
    using namespace list_order;
    return FirstOf([&] { return TrueFirst(a.EquipSetId != "~", b.EquipSetId != "~"); },
                   [&] { return Descending(a.Grade, b.Grade); },
                   [&] { return Descending(EquipRarity(a.EquipId), EquipRarity(b.EquipId)); },
                   [&] { return TextDescending(a.EquipSetId, b.EquipSetId); },
                   [&] { return Descending(a.InitValue, b.InitValue); });
}

template <class Equip>
int GameDataDisplay::ComparisonEquipByNew(const Equip& a, const Equip& b) const {
    using namespace list_order;
    return FirstOf([&] { return TrueFirst(IsNewEquip(&a), IsNewEquip(&b)); },
                   [&] { return ComparisonEquipByGrade(a, b); });
}

template <class Avatar>
int GameDataDisplay::ComparisonAvatarByRank(const Avatar& a, const Avatar& b) const {
    using namespace list_order;
    return FirstOf([&] { return Descending(AvatarRankOrZero(a.AvatarId), AvatarRankOrZero(b.AvatarId)); },
                   [&] { return TrueFirst(IsAvatarMagic(&a), IsAvatarMagic(&b)); },
                   [&] { return Ascending(a.Type, b.Type); }, [&] { return TextAscending(a.Name, b.Name); });
}

template <class Avatar>
int GameDataDisplay::ComparisonAvatarByMagic(const Avatar& a, const Avatar& b) const {
    using namespace list_order;
    return FirstOf([&] { return TrueFirst(IsAvatarMagic(&a), IsAvatarMagic(&b)); },
                   [&] { return Descending(AvatarRankOrZero(a.AvatarId), AvatarRankOrZero(b.AvatarId)); },
                   [&] { return Ascending(a.Type, b.Type); }, [&] { return TextAscending(a.Name, b.Name); });
}

template <class Avatar>
int GameDataDisplay::ComparisonAvatarByType(const Avatar& a, const Avatar& b) const {
    using namespace list_order;
    return FirstOf([&] { return Ascending(a.Type, b.Type); },
                   [&] { return Descending(AvatarRankOrZero(a.AvatarId), AvatarRankOrZero(b.AvatarId)); },
                   [&] { return TrueFirst(IsAvatarMagic(&a), IsAvatarMagic(&b)); },
                   [&] { return TextAscending(a.Name, b.Name); });
}

template <class Avatar>
int GameDataDisplay::ComparisonAvatarByNew(const Avatar& a, const Avatar& b) const {
    using namespace list_order;
    return FirstOf([&] { return TrueFirst(IsNewAvatar(&a), IsNewAvatar(&b)); },
                   [&] { return ComparisonAvatarByRank(a, b); });
}

template <class Friend>
int GameDataDisplay::ComparisonFriendByGrade(const Friend& a, const Friend& b) {
    using namespace list_order;
    return FirstOf([&] { return Descending(a.Grade, b.Grade); }, [&] { return Descending(a.Rank, b.Rank); },
                   [&] { return TextAscending(a.Name, b.Name); },
                   [&] { return Descending(a.init_unit_attack, b.init_unit_attack); });
}

template <class Friend>
int GameDataDisplay::ComparisonFriendByRank(const Friend& a, const Friend& b) {
    using namespace list_order;
    return FirstOf([&] { return Descending(a.Rank, b.Rank); }, [&] { return Descending(a.Grade, b.Grade); },
                   [&] { return TextDescending(a.Name, b.Name); },
                   [&] { return Descending(a.init_unit_attack, b.init_unit_attack); });
}

template <class Friend>
int GameDataDisplay::ComparisonFriendByName(const Friend& a, const Friend& b) {
    using namespace list_order;
    return FirstOf([&] { return Descending(a.Grade, b.Grade); },
                   [&] { return TextDescending(a.Name, b.Name); }, [&] { return Descending(a.Rank, b.Rank); },
                   [&] { return Descending(a.init_unit_attack, b.init_unit_attack); });
}

template <class Friend>
int GameDataDisplay::ComparisonFriendByNew(const Friend& a, const Friend& b) const {
    using namespace list_order;
    return FirstOf([&] { return TrueFirst(IsNewFriendEntry(&a), IsNewFriendEntry(&b)); },
                   [&] { return ComparisonFriendByGrade(a, b); });
}
