/*
 * Declares, for each request, its body keys, a constexpr description and the slot its reply record
 * goes to. The sender methods build commands from the descriptions, and the dispatcher derives its
 * reply table from the same objects, so path, reply id, body type and reply type cannot drift
 * apart between sending and receiving. A reply is matched by `pid` alone, then its record is
 * invoked on the slot through a member pointer applied to the dispatcher, which inherits the slots
 * struct.
 */
#pragma once
// Areas VHUserOption, VHSpeech and VHHeroSkill: player option, speech and hero-skill requests.

#include "wire/UserOptionRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

using WebUserOptionGetUserOption = WebEnvelope<T_WEB_USER_OPTION_GET_USER_OPTION>;
using WebUserOptionSetUserSkill = WebEnvelope<T_WEB_USER_OPTION_SET_USER_SKILL>;
using WebUserOptionAddBoxInven = WebEnvelope<T_WEB_USER_OPTION_ADD_BOX_INVEN>;
using WebUserOptionAddEquipInven = WebEnvelope<T_WEB_USER_OPTION_ADD_EQUIP_INVEN>;
using WebUserOptionAddFriendInven = WebEnvelope<T_WEB_USER_OPTION_ADD_FRIEND_INVEN>;
using WebUserOptionSetUserOption = WebEnvelope<T_WEB_USER_OPTION_SET_USER_OPTION>;
using WebUserOptionSetUserStat = WebEnvelope<T_WEB_USER_OPTION_SET_USER_STAT>;
using WebUserOptionGetAttendReward = WebEnvelope<T_WEB_USER_OPTION_GET_ATTEND_REWARD>;
using WebUserOptionGetAccumulateReward = WebEnvelope<T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD>;
using WebUserOptionUpdateClientOption = WebEnvelope<T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION>;
using WebSpeechGetUserSpeechList = WebEnvelope<T_WEB_SPEECH_GET_USER_SPEECHLIST>;
using WebSpeechInsertUserSpeech = WebEnvelope<T_WEB_SPEECH_INSERT_USER_SPEECH>;
using WebHeroSkillGetHeroSkillList = WebEnvelope<T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST>;
using WebHeroSkillBuyHeroSkill = WebEnvelope<T_WEB_HERO_SKILL_BUY_HERO_SKILL>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHUserOptionSlots {
    // The record passed to a slot is a local of the reply-table entry, so a callback must not keep
    // a reference to it past the call. An empty slot still counts as a handled reply.
    CallbackSlot<T_WEB_USER_OPTION_SET_USER_SKILL> callback_user_option_set_user_skill;
    CallbackSlot<T_WEB_USER_OPTION_ADD_BOX_INVEN> callback_user_option_add_box_inven;
    CallbackSlot<T_WEB_USER_OPTION_ADD_EQUIP_INVEN> callback_user_option_add_equip_inven;
    CallbackSlot<T_WEB_USER_OPTION_ADD_FRIEND_INVEN> callback_user_option_add_friend_inven;
    CallbackSlot<T_WEB_USER_OPTION_SET_USER_OPTION> callback_user_option_set_user_option;
    // Shared by the three SetUserStat descriptions below, so the slot itself does not tell a
    // callback whether the hero, the PVP or the bodiless form was sent.
    CallbackSlot<T_WEB_USER_OPTION_SET_USER_STAT> callback_user_option_set_user_stat;
    CallbackSlot<T_WEB_USER_OPTION_GET_ATTEND_REWARD> callback_user_option_get_attend_reward;
    CallbackSlot<T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD> callback_user_option_get_accumulate_reward;
    CallbackSlot<T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION> callback_user_option_update_client_option;
    CallbackSlot<T_WEB_SPEECH_INSERT_USER_SPEECH> callback_speech_insert_user_speech;
    // Filled by the reply to GetHeroSkillList (id 3401); the slot's name differs from the
    // request's.
    CallbackSlot<T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST> callback_hero_skill_get_user_hero_skill;
    CallbackSlot<T_WEB_HERO_SKILL_BUY_HERO_SKILL> callback_hero_skill_buy_hero_skill;
};

// Each list travels as one JSON string, not as a JSON array, so the caller must pass text that is
// already joined.
struct VHUserOptionSetUserSkillBody {
    std::string hero_skill_list;
    std::string pvp_skill_list;
};
// The names listed here are the JSON keys and their order is the order in the body, so renaming or
// moving a member changes what is sent. With the default lead they follow "version" and
// "session_id"; a member with either of those names would be a duplicate key, and the sender
// refuses to post such a command.
VH_WIRE_FIELDS(VHUserOptionSetUserSkillBody, hero_skill_list, pvp_skill_list)

struct VHUserOptionSetUserOptionBody {
    // One request carries one option. Both members are text, so a number or a flag has to be
    // converted before it gets here.
    std::string option_name;
    std::string option_value;
};
VH_WIRE_FIELDS(VHUserOptionSetUserOptionBody, option_name, option_value)

struct VHUserOptionSetUserStatHeroBody {
    std::string user_total_stat;
    // Goes out as a JSON string of decimal digits: 25 is written as "25", not 25. Changing the
    // type to a plain int would change the value kind on the wire.
    wire::DecimalText<int> hero_point;
};
VH_WIRE_FIELDS(VHUserOptionSetUserStatHeroBody, user_total_stat, hero_point)

struct VHUserOptionSetUserStatPvpBody {
    std::string pvp_total_stat;
    // Both keys differ from those of the hero body, though the two bodies are posted to the same
    // path.
    wire::DecimalText<int> pvp_hero_point;
};
VH_WIRE_FIELDS(VHUserOptionSetUserStatPvpBody, pvp_total_stat, pvp_hero_point)

struct VHUserOptionUpdateClientOptionBody {
    std::string buff_time;
    // This and the members below are written as bare JSON numbers, unlike the DecimalText members
    // of the other bodies.
    float vehicle_gamespeed_time = 0;
    int ad_gamespeed_time = 0;
    // 64 bits wide, so a count above 2147483647 still fits.
    std::int64_t boss_kill_count = 0;
    std::int64_t counter_count = 0;
};
VH_WIRE_FIELDS(VHUserOptionUpdateClientOptionBody, buff_time, vehicle_gamespeed_time, ad_gamespeed_time,
               boss_kill_count, counter_count)

struct VHSpeechInsertUserSpeechBody {
    std::string key_string;
};
VH_WIRE_FIELDS(VHSpeechInsertUserSpeechBody, key_string)

struct VHHeroSkillBuyHeroSkillBody {
    std::string skill_id;
    // Sent as text as well: a flag of 1 becomes "1".
    wire::DecimalText<int> instant_flag;
};
VH_WIRE_FIELDS(VHHeroSkillBuyHeroSkillBody, skill_id, instant_flag)

namespace VHRequests {
// Members not named here keep their defaults: the overlay is on, the body starts with "version"
// and "session_id", and the address is the held server's. `handler` stays null, which is what lets
// the reply reach `slot`; a handler would replace the slot call. Designated initializers must
// follow the declaration order of VHRequest, so `.overlay` or `.lead` has to stand before `.slot`.
inline constexpr VHRequest<VHUserOptionSetUserSkillBody, T_WEB_USER_OPTION_SET_USER_SKILL, VHUserOptionSlots>
    UserOptionSetUserSkill{.path = "VHUserOption/SetUserSkill",
                           .pid = 1502,
                           .slot = &VHUserOptionSlots::callback_user_option_set_user_skill};
// With NoBody the request consists of the common keys alone. The constant's name and the path are
// spelled differently; the path text is what is posted.
inline constexpr VHRequest<NoBody, T_WEB_USER_OPTION_ADD_BOX_INVEN, VHUserOptionSlots> UserOptionAddBoxdInven{
    .path = "VHUserOption/AddBoxInven",
    .pid = 1503,
    .slot = &VHUserOptionSlots::callback_user_option_add_box_inven};
// The reply table is one map for every area, so an id reused by a request with another reply type
// would replace this entry.
inline constexpr VHRequest<NoBody, T_WEB_USER_OPTION_ADD_EQUIP_INVEN, VHUserOptionSlots>
    UserOptionAddEquipInven{.path = "VHUserOption/AddEquipInven",
                            .pid = 1504,
                            .slot = &VHUserOptionSlots::callback_user_option_add_equip_inven};
inline constexpr VHRequest<NoBody, T_WEB_USER_OPTION_ADD_FRIEND_INVEN, VHUserOptionSlots>
    UserOptionAddFriendInven{.path = "VHUserOption/AddFriendInven",
                             .pid = 1505,
                             .slot = &VHUserOptionSlots::callback_user_option_add_friend_inven};
inline constexpr VHRequest<VHUserOptionSetUserOptionBody, T_WEB_USER_OPTION_SET_USER_OPTION,
                           VHUserOptionSlots>
    UserOptionSetUserOption{.path = "VHUserOption/SetUserOption",
                            .pid = 1506,
                            .slot = &VHUserOptionSlots::callback_user_option_set_user_option};
// This and the next two descriptions share the path and id 1507 and differ only in their body.
// Registering assigns `handlers_[1507]`, so the last one registered wins; that makes no difference
// as long as all three keep the same reply type and slot. Give one of them another slot or a
// handler and the result depends on registration order.
inline constexpr VHRequest<VHUserOptionSetUserStatHeroBody, T_WEB_USER_OPTION_SET_USER_STAT,
                           VHUserOptionSlots>
    UserOptionSetUserStatHero{.path = "VHUserOption/SetUserStat",
                              .pid = 1507,
                              .overlay = false,
                              .slot = &VHUserOptionSlots::callback_user_option_set_user_stat};
inline constexpr VHRequest<VHUserOptionSetUserStatPvpBody, T_WEB_USER_OPTION_SET_USER_STAT, VHUserOptionSlots>
    UserOptionSetUserStatPvp{.path = "VHUserOption/SetUserStat",
                             .pid = 1507,
                             .overlay = false,
                             .slot = &VHUserOptionSlots::callback_user_option_set_user_stat};
// A separate description is needed because the body is a template argument: the form without stat
// keys is another type, not a body with empty members.
inline constexpr VHRequest<NoBody, T_WEB_USER_OPTION_SET_USER_STAT, VHUserOptionSlots>
    UserOptionSetUserStatNone{.path = "VHUserOption/SetUserStat",
                              .pid = 1507,
                              .overlay = false,
                              .slot = &VHUserOptionSlots::callback_user_option_set_user_stat};
inline constexpr VHRequest<NoBody, T_WEB_USER_OPTION_GET_ATTEND_REWARD, VHUserOptionSlots>
    UserOptionGetAttendReward{.path = "VHUserOption/GetAttendReward",
                              .pid = 1508,
                              .slot = &VHUserOptionSlots::callback_user_option_get_attend_reward};
inline constexpr VHRequest<NoBody, T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD, VHUserOptionSlots>
    UserOptionGetAccumulateReward{.path = "VHUserOption/GetAccumulateReward",
                                  .pid = 1509,
                                  .slot = &VHUserOptionSlots::callback_user_option_get_accumulate_reward};
inline constexpr VHRequest<VHUserOptionUpdateClientOptionBody, T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION,
                           VHUserOptionSlots>
    UserOptionUpdateClientOption{.path = "VHUserOption/UpdateClientOption",
                                 .pid = 1510,
                                 .slot = &VHUserOptionSlots::callback_user_option_update_client_option};
// The slots argument, not the area in the path, decides which base of the dispatcher the member
// pointer is applied to, so the speech and hero-skill requests also name VHUserOptionSlots.
inline constexpr VHRequest<VHSpeechInsertUserSpeechBody, T_WEB_SPEECH_INSERT_USER_SPEECH, VHUserOptionSlots>
    SpeechInsertUserSpeech{.path = "VHSpeech/InsertUserSpeech",
                           .pid = 1602,
                           .slot = &VHUserOptionSlots::callback_speech_insert_user_speech};
inline constexpr VHRequest<NoBody, T_WEB_HERO_SKILL_GET_HERO_SKILL_LIST, VHUserOptionSlots>
    HeroSkillGetHeroSkillList{.path = "VHHeroSkill/GetHeroSkillList",
                              .pid = 3401,
                              .slot = &VHUserOptionSlots::callback_hero_skill_get_user_hero_skill};
inline constexpr VHRequest<VHHeroSkillBuyHeroSkillBody, T_WEB_HERO_SKILL_BUY_HERO_SKILL, VHUserOptionSlots>
    HeroSkillBuyHeroSkill{.path = "VHHeroSkill/BuyHeroSkill",
                          .pid = 3402,
                          .slot = &VHUserOptionSlots::callback_hero_skill_buy_hero_skill};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHUserOptionSenders {
    // Both parameters are strings, so swapping them compiles without complaint and sends each list
    // under the other's key.
    void VHUserOptionSetUserSkill(std::string hero_skill_list, std::string pvp_skill_list);
    void VHUserOptionAddBoxdInven();
    void VHUserOptionAddEquipInven();
    void VHUserOptionAddFriendInven();
    void VHUserOptionSetUserOption(std::string option_name, std::string option_value);
    /// By `nSendType`: 0 the hero stat text with `hero_point`, 1 the PVP stat text with
    /// `pvp_hero_point`, any other value the common keys only. Never shows the overlay.
    void VHUserOptionSetUserStat(std::string strUserTotalStat, std::string strPvpTotalStat, int nSendType);
    void VHUserOptionGetAttendReward();
    void VHUserOptionGetAccumulateReward();
    /// The client's counters from the player state: the mystery-box buff times, the
    /// vehicle game-speed seconds, the advert game-speed seconds and the boss-kill
    /// and counter-attack counts.
    void VHUserOptionUpdateClientOption();
    void VHSpeechInsertUserSpeech(std::string key_string);
    void VHHeroSkillGetHeroSkillList();
    // `nInstantFlag` is an int here but is declared as decimal text in the body.
    void VHHeroSkillBuyHeroSkill(std::string strSkillID, int nInstantFlag);
};
