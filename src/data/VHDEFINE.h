#pragma once
// Shared constants, shared enumerations and small static routines: the protocol's
// text cipher, the store page of the build's edition, the emblem colour parser and
// the device-derived number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class VHDEFINE {
public:
    static constexpr std::int32_t SC_FULL_VERSION = 1;
    static constexpr std::string_view HTTP_HEADER_STATE = "STATUS";
    static constexpr std::string_view HTTP_HEADER_STATE_OK = "HTTP/1.1 200";
    static constexpr std::int32_t ERROR_CODE_OK = 0;
    static constexpr std::int32_t ERROR_CODE_ERROR = 1;
    static constexpr std::int32_t MAX_REWARDCATEGORY_COUNT = 8;
    static constexpr std::int32_t MAX_REWARDITEM_COUNT = 10;
    static constexpr std::int32_t MAX_VIPRANK_ITEM_COUNT = 10;
    static constexpr std::int32_t MAX_VIPRANK_REWARD_COUNT = 5;
    static constexpr std::int32_t MAX_MONENTRY_BOSS_COUNT = 5;
    static constexpr std::int32_t MAX_MONENTRY_ELITE_COUNT = 6;
    static constexpr std::int32_t MAX_MONENTRY_MON_COUNT = 6;
    static constexpr std::int32_t MAX_STAGETIER_BOX_COUNT = 3;
    static constexpr std::int32_t MAX_ITEM_DEFAULT_OPTION_COUNT = 7;
    static constexpr std::int32_t MAX_TITLE_STATE_COUNT = 5;
    static constexpr std::int32_t MAX_COLLECTION_EQUIP_ID_COUNT = 5;
    static constexpr std::int32_t MAX_COLLECTION_REWARD_COUNT = 10;
    static constexpr std::string_view PLATFORM_TYPE_NONE = "";
    static constexpr std::string_view PLATFORM_TYPE_GUEST = "GUEST";
    static constexpr std::string_view PLATFORM_TYPE_GOOGLE = "GOOGLE";
    static constexpr std::string_view PLATFORM_TYPE_GAMECENTER = "GAMECENTER";
    static constexpr std::string_view PLATFORM_TYPE_FACEBOOK = "FACEBOOK";
    static constexpr std::string_view EMBLEM_TYPE_LINE = "line";
    static constexpr std::string_view EMBLEM_TYPE_FRONT = "front";
    static constexpr std::string_view EMBLEM_TYPE_BACK = "back";

    enum class EWebErrorLevel : std::int32_t {
        MESSAGE = 0,
        MESSAGE_AND_OPEN_HOMEPAGE = 1,
        GOTO_TITLE_SCENE = 2,
        OPEN_HOME_AND_GOTO_TITLE_SCENE = 3,
        CLIENT_EXIT = 4,
        CLIENT_EXIT_AND_OPEN_HOME_PAGE = 5,
        CLIENT_EXIT_AND_OPEN_MARKET = 6,
        PATCH = 7
    };
    enum class EServerState : std::int32_t {
        OPEN = 0,
        POPUP_OPEN_APP_QUIT = 1,
        POPUP_OPEN_APP_QUIT_GOTO_MARKET = 2
    };
    enum class EGuildJoinFlag : std::int32_t { AUTO_ACCEPT = 0, MANUAL_ACCEPT = 1, NOT_JOIN = 2 };
    enum class EGuildUserGrade : std::int32_t {
        GRADE_REQUEST_JOIN_REJECT = -5,
        GRADE_DESTORY = -4,
        GRADE_KICK = -3,
        GRADE_LEFT = -2,
        GRADE_JOIN_WAIT = -1,
        GRADE_NONE = 0,
        GRADE_NORMAL = 1,
        GRADE_SENIOR = 2,
        GRADE_KNIGHT = 3,
        GRADE_SUB_MASTER = 4,
        GRADE_MASTER = 5
    };
    enum class ETitleConrollType : std::int32_t { GUILD = 0, HERO_INFO = 1 };

    /// An opaque colour with components in 0..1.
    struct Color {
        float r = 0, g = 0, b = 0, a = 1;
        bool operator==(const Color&) const = default;
    };

    /// The protocol key text (32 ASCII characters, deployment setting "protocol_key").
    /// Throws std::runtime_error naming the setting when it is not configured.
    [[nodiscard]] static std::string DEFAULT_ENCRYPT_KEY();

    /// UTF-8 bytes of `text` enciphered with AES-256-CBC (PKCS#7) under the protocol
    /// key and IV, as Base64. Throws std::runtime_error when the key or IV setting is
    /// missing or of the wrong length.
    [[nodiscard]] static std::string AESEncrypt256(std::string_view text);
    /// The reverse of AESEncrypt256; the empty text on any failure (not Base64, not
    /// whole blocks, bad padding, no key).
    [[nodiscard]] static std::string Decrypt256(std::string_view base64);
    /// Like Decrypt256, but tells a failure (empty optional) from an empty plain text.
    [[nodiscard]] static std::optional<std::string> TryDecrypt256(std::string_view base64);

    /// The store page of the build's edition (`GameData::platformType`); the empty
    /// text for IOS_BETA or an edition without a configured page.
    [[nodiscard]] static std::string GetMarketURL();

    /// "#RRGGBB", "0xRRGGBB" or "RRGGBB" as an opaque colour. Throws
    /// std::invalid_argument("<rest> is not a valid color string.") otherwise.
    [[nodiscard]] static Color StringToColor(std::string_view text);

    /// A number from the device's unique identifier: one decimal digit per group of
    /// four characters (the sum of its UTF-16 code units modulo 10), first group first.
    [[nodiscard]] static std::int64_t GetLocalDeviceKey(std::string_view deviceUniqueIdentifier);
};
