#pragma once
// The display routines of the static-data holder: texts and numbers as the screens show them,
// name checks, grade and rank vocabulary (colours, badges, stars, marks) and the list orders of
// owned items and companions. `GameData` derives from this class; the routines read its tables
// and write into the widgets they are given, keeping no state of their own.

#include "data/GameType.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class GameData;
class MainScene;
class EquipData;
class FriendData;
struct EquipDB;
struct FriendDB;

namespace engine {
class GameObject;
class Label;
class Sprite;
} // namespace engine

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

    /// How much the player owns of a money kind. The player state installs its reader; until
    /// then every kind reads as 0.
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
    [[nodiscard]] std::string GetSpriteNameOfBoxInRewardList(std::string_view rewardId) const;
    [[nodiscard]] std::int32_t GetGradeOfBox(std::string_view rewardId) const;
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

protected:
    GameDataDisplay() = default;
    ~GameDataDisplay() = default;

private:
    [[nodiscard]] const GameData& Data() const;
    bool Refuse(MainScene* lobby, std::string_view key) const;
    void ShowChildOfName(engine::GameObject* root, std::string_view key) const;
    /// The rank of a costume row; nothing for an id the table lacks.
    [[nodiscard]] std::optional<std::int32_t> AvatarRank(std::string_view avatarId) const;
};
