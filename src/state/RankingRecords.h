#pragma once
// Records the ranking screens and the viewer of another player's hero build for display.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UnitData;
struct T_WEB_USER_ITEM_OTHERINFO;
struct T_WEB_USER_FRIEND_OTHERINFO;
struct T_WEB_USER_AVATAR_OTHERINFO;
template <class ItemRow, class FriendRow, class AvatarRow>
class BasicUserEquippedInfo;
/// The other player's equipped build (state/OtherUserInfo.h).
using UserEquippedInfo =
    BasicUserEquippedInfo<T_WEB_USER_ITEM_OTHERINFO, T_WEB_USER_FRIEND_OTHERINFO, T_WEB_USER_AVATAR_OTHERINFO>;
struct T_WEB_USER_OTHERINFO;
struct T_WEB_USER_GUILD_OTHERINFO;
struct T_WEB_GLOBAL_USER_OTHERINFO;

/// One row of a dungeon ranking list.
class RankSlotData {
public:
    std::int64_t user_index = 0;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::int32_t clear_time = 0;
    std::int32_t score = 0;
    std::int32_t dungeon_level = 0;
    std::int32_t total_ranking = 0;
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;

    /// Clears the row before it is filled again; `dungeon_level` stays.
    void Init() {
        user_index = 0;
        rank = 0;
        level = 0;
        clear_time = 0;
        score = 0;
        total_ranking = 0;
        hero_name.clear();
        user_portrait.clear();
        portrait_edge.clear();
        country.clear();
    }
};

/// What the viewer of another player's hero shows.
class RankHeroInfoData {
public:
    std::shared_ptr<T_WEB_USER_OTHERINFO> hero_info;
    std::string hero_skill_list;
    std::shared_ptr<UnitData> heroData;
    std::shared_ptr<UserEquippedInfo> equipped;
    std::vector<std::shared_ptr<T_WEB_USER_GUILD_OTHERINFO>> guild_info;
    std::shared_ptr<T_WEB_GLOBAL_USER_OTHERINFO> global_hero_info;
};
