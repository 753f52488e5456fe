// The user record, the session, the option record with its loadout pages, the
// skill and timer replies, and the two stat recomputations.

#include "state/MgrTime.h"
#include "state/OpenManager.h"
#include "data/GameData.h"
#include "wire/AccountRecords.h"
#include "wire/UserOptionRecords.h"
#include "state/AccountSync.h"
#include "state/RelicManager.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

using GameType::E_GamePlayInfo;

namespace {
// Returns a reference, so callers assign straight into the counter array. The enum value is the
// index, and MAX is the array's size, so it must not be passed.
std::int64_t& PlayInfo(PersistData& pd, E_GamePlayInfo at) {
    return pd.gamePlayInfo[static_cast<std::size_t>(at)];
}

/// The option record numbers pages 1 to 5; anything else falls back to the first page.
std::int32_t PageFromServer(std::int32_t oneBased) {
    // The record's 1 becomes 0 and its 5 becomes 4; a 0 gives -1 and a 6 gives 5, and both of
    // those turn into page 0.
    const std::int32_t page = oneBased - 1;
    return page >= 0 && page < PersistData::kPages ? page : 0;
}

/// Writes every position of a page from a loadout list ("~" or an entry, each
/// followed by "/"). Positions the text lacks, and entries not owned, are empty.
template <class T, std::size_t N, class Lookup>
void FillPage(std::array<std::shared_ptr<T>, N>& page, std::string_view list, Lookup lookup) {
    const auto entries = state::Split(list, '/', true);
    // The loop runs over the page's cells, not the list's entries. With six cells and three
    // entries, cells 3 to 5 are emptied; with eight entries the last two are ignored.
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view entry = i < entries.size() ? entries[i] : std::string_view("~");
        // Empty marks are sorted out before the lookup runs. Assigning the cell also drops its
        // share of the record it held before.
        page[i] = entry == "~" || entry.empty() ? nullptr : lookup(entry);
    }
}

/// A loadout cell's record by the uid text of the list; none when it does not read.
template <class Get>
auto ByUid(std::string_view uid, Get get) {
    // Unreadable text must not be looked up as if it were uid 0, so it yields an empty result of
    // the same type the getter returns.
    const auto parsed = state::ParseInt64(uid);
    return parsed ? get(*parsed) : decltype(get(0)){};
}

// Guards the public page setters, whose page number comes from the caller. For a five-page array
// it accepts 0 to 4.
template <class Pages>
bool IsPage(const Pages& pages, std::int32_t page) {
    return page >= 0 && static_cast<std::size_t>(page) < pages.size();
}
} // namespace

// ---- user record and session -----------------------------------------------------------

void PersistData::SetUser(const T_WEB_USER& user) {
    user_index = user.user_index;
    heroName = user.hero_name;
    herokingdom = user.user_kingdom;
    heroSex = user.user_sex;
    intro = user.intro_flag;
    platform = user.platform;
    stage_otp = user.current_stage_otp;
    goblinHunter = user.goblin_hunter_flag == 1;
    gold = user.user_gold;
    oracle = user.user_oracle;
    piece_equip = user.user_equip_piece;
    soul_stone = user.user_soul_stone;
    immortal_coin = user.user_immortal_coin;
    infinity_stone = user.user_infinity_stone;
    avatar_piece = user.user_avatar_piece;
    MonsterKilledCount = user.kill_count;
    playTime = user.play_time;
    user_quest_point = user.user_quest_point;
    reforge_ticket = user.user_reforge_ticket;
    // Read before the new points are stored, because the notice loop further down needs the rank
    // as it stood before this record.
    const std::int32_t vipRankBefore = GX::gd->GetVipRank();
    vipPoint = user.vip_point;
    vipUsePoint = user.vip_use_point;
    heroNameChange = user.user_namechange;

    // The hero record is updated in place, never replaced, so whoever shares the pointer sees the
    // new level and experience.
    heroData->Level = user.user_level;
    heroData->SetExp(user.user_exp);

    guildHonorCoin = user.guild_honor_coin;
    user_ether = user.user_ether;
    user_nation = user.country;
    PlayInfo(*this, E_GamePlayInfo::RELIC_TOTAL_LEVEL) = user.relic_total_level;
    user_title = user.user_title;
    user_macro_flag = user.user_macro_flag;
    free_dungeon_count = user.free_dungeon_count;
    next_reset_dungeon_time = user.next_reset_dungeon_time;
    pvp_ticket = user.user_pvp_ticket;
    // The ticket count and this time belong together: the tickets available now are the held count
    // plus one per refill interval since this time.
    pvp_ticket_time = MgrTime::Instance().GetDateToTime(user.pvp_ticket_datetime);
    pvp_high_tier_id = user.pvp_high_tier_id;

    // Copied before the rank check runs, so the test below reflects the state before this record
    // even if that call changes the flag. If the rank went from 2 to 4, the loop adds "3" and "4";
    // an unchanged or lower rank adds nothing.
    const bool vipSeenBefore = GX::gd->bVIPRank_loginAtFirst;
    GX::gd->CheckVipRank_inven();
    // Every VIP rank the points pass after the session's first account row is news for the
    // lobby. The account row comes inside the reply of whatever raised the points, while that
    // screen's popup is still on the stack, so the notice waits for the lobby's next unlock
    // popup rather than opening over it.
    if (vipSeenBefore)
        for (std::int32_t rank = vipRankBefore + 1; rank <= GX::gd->GetVipRank(); ++rank)
            GX::gd->vipRankRaisedList.push_back(std::to_string(rank));
    // Placed last so the rechecks see the values just copied. Until the login data is complete, a
    // user record is only stored.
    if (GX::gd->bReceivedAllInfo) {
        auto& relics = RelicManager::Instance();
        relics.CheckRelicTargetClass_hero_level();
        relics.CheckTargetClass_play_time();
        relics.CheckTargetClass_vip();
        relics.CheckTargetClass_relic_level();
        OpenManager::Instance().CheckStatus_open();
    }
}

void PersistData::SetSession(std::string_view session) {
    // The text is copied into an owned string, since the view need not outlive the call.
    if (!session.empty()) strRefreshSession = std::string(session);
}

// ---- option record ----------------------------------------------------------------------

void PersistData::SetUserOption(const T_WEB_USER_OPTION& option) {
    // Page numbers are one-based in the record and zero-based from here on.
    current_ui_slot_page_equip = PageFromServer(option.current_equip_slot_index);
    openEquipInvenNum = option.open_equip_inven_index;
    openBoxInvenNum = option.open_box_inven_index;
    openBankSlotCount = option.bank_slot_count;
    bankRefreshCount = option.bank_refresh_remain_count;
    bankRefreshMaxCount = option.bank_refresh_max_count;
    free_repair_used_count = option.free_repair_used_count;
    free_repair_refresh_datetime = option.free_repair_refresh_datetime;
    openFriendInvenNum = option.open_friend_inven_index;
    current_ui_slot_page_friend = PageFromServer(option.currrent_friend_slot_Index);

    LoadHeroSkill(option.hero_skill_list);

    dieCount = option.die_count;
    PlayInfo(*this, E_GamePlayInfo::BOSS_KILLED) = option.boss_kill_count;
    PlayInfo(*this, E_GamePlayInfo::COUNTER_ATTACK) = option.counter_count;
    PlayInfo(*this, E_GamePlayInfo::TICKET) = option.ticket_used_count;
    PlayInfo(*this, E_GamePlayInfo::MAX_STAGE) = option.max_stage;

    SetBuffTime(option.buff_time, option.ampli_time, option.potion_time, option.vehicle_gamespeed_time);

    guild_shop_list = option.guild_shop_list;
    // Text that does not read as a number is stored as 0.
    guild_shop_datetime = state::ParseInt64(option.guild_shop_datetime).value_or(0);
    next_reset_free_equip_randombox = option.next_reset_free_equip_randombox;
    next_reset_free_friend_randombox = option.next_reset_free_friend_randombox;
    next_reset_free_avatar_randombox = option.next_reset_free_avatar_randombox;
    tutorial_data = option.tutorial_data;
    nAdsGamespeed_remain_time = option.ad_gamespeed_time;
    VehicleEquipSlot = option.equip_vehicle;

    // The record has one separate field per page, so these arrays of pointers make the fields
    // indexable without copying the texts. Each must list exactly kPages fields in page order: a
    // missing initializer would leave a null pointer that the loops below dereference.
    const std::array<const std::string*, kPages> items{&option.equip_item_list_1, &option.equip_item_list_2,
                                                       &option.equip_item_list_3, &option.equip_item_list_4,
                                                       &option.equip_item_list_5};
    const std::array<const std::string*, kPages> avatars{
        &option.equip_avatar_list_1, &option.equip_avatar_list_2, &option.equip_avatar_list_3,
        &option.equip_avatar_list_4, &option.equip_avatar_list_5};
    const std::array<const std::string*, kPages> friends{
        &option.equip_friend_list_1, &option.equip_friend_list_2, &option.equip_friend_list_3,
        &option.equip_friend_list_4, &option.equip_friend_list_5};
    // Cells are resolved against the records owned at this moment, so the item, costume and
    // companion lists have to be filled first. An entry whose record is not held yet becomes an
    // empty cell and stays so until the page is filled again.
    for (std::int32_t page = 0; page < kPages; ++page)
        SetEquippedSlot_equip(*items[static_cast<std::size_t>(page)], page);
    for (std::int32_t page = 0; page < kPages; ++page)
        SetEquippedSlot_avatar(*avatars[static_cast<std::size_t>(page)], page);
    for (std::int32_t page = 0; page < kPages; ++page)
        SetEquippedSlot_freind(*friends[static_cast<std::size_t>(page)], page);
    SetEquippedPvp_equip(option.pvp_item_list);
    SetEquippedPvp_avatar(option.pvp_avatar_list);
    SetEquippedPvp_freind(option.pvp_friend_list);
    SetEquippedPvp_skill(option.pvp_skill_list);

    GX::gd->SetVehicle_StatSkillEffect();

    // The order matters because both recomputations write to the same hero record. The PVP values
    // are computed first, turned into the upload text while they are still in place, and then
    // overwritten by the normal values that the rest of the game reads.
    CalcPvpStatOption();
    // When no upload hook is set, only the sending is skipped; both recomputations still run.
    if (const auto& send = state::Sync().setPvpStat) send(GetHeroPvpStatString(), pvp_hero_point);
    CalcStatOption();

    attendGroup = option.attend_group;
    attendDay = option.attend_day;
    isAttendReward = option.attend_reward == 1;
    attendAccumulate = option.attend_accumulate;
    attendAccumulateReward = option.attend_accumulate_reward;

    if (GX::gd->bReceivedAllInfo) OpenManager::Instance().CheckStatus_open();
}

void PersistData::SetEquippedSlot_equip(std::string_view list, std::int32_t page) {
    if (!IsPage(equipped_slot_equip, page)) return;
    // Two steps for each entry: the text is parsed to a uid, then the uid is looked up among the
    // owned items.
    FillPage(equipped_slot_equip[static_cast<std::size_t>(page)], list, [this](std::string_view uid) {
        return ByUid(uid, [this](std::int64_t u) { return GetEquipData(u); });
    });
}

void PersistData::SetEquippedSlot_avatar(std::string_view list, std::int32_t page) {
    if (!IsPage(equipped_slot_avatar, page)) return;
    // Costumes are listed by text id, not uid, so nothing is parsed. The lookup goes through the
    // icon, so the cell may hold an owned costume with a different id but the same icon.
    FillPage(equipped_slot_avatar[static_cast<std::size_t>(page)], list,
             [this](std::string_view id) { return GetAvatarData(id); });
}

void PersistData::SetEquippedSlot_freind(std::string_view list, std::int32_t page) {
    if (!IsPage(equipped_slot_friend, page)) return;
    FillPage(equipped_slot_friend[static_cast<std::size_t>(page)], list, [this](std::string_view uid) {
        return ByUid(uid, [this](std::int64_t u) { return GetFriendData(u); });
    });
}

void PersistData::SetEquippedPvp_equip(std::string_view list) {
    // There is a single PVP page, so no page check is needed.
    FillPage(equipped_pvp_equip, list, [this](std::string_view uid) {
        return ByUid(uid, [this](std::int64_t u) { return GetEquipData(u); });
    });
}

void PersistData::SetEquippedPvp_avatar(std::string_view list) {
    FillPage(equipped_pvp_avatar, list, [this](std::string_view id) { return GetAvatarData(id); });
}

void PersistData::SetEquippedPvp_freind(std::string_view list) {
    FillPage(equipped_pvp_friend, list, [this](std::string_view uid) {
        return ByUid(uid, [this](std::int64_t u) { return GetFriendData(u); });
    });
}

void PersistData::SetUserOptionSetUserSkill(const T_WEB_USER_OPTION_SKILL& skill) {
    // Only the two skill grids change here; loadout pages and computed stats stay as they are.
    LoadHeroSkill(skill.hero_skill_list);
    SetEquippedPvp_skill(skill.pvp_skill_list);
}

void PersistData::SetBuffTime(std::string_view buffTimes, float /*ampliTime*/, std::string_view potionTimes,
                              float vehicleBoostSeconds) {
    LoadBuffTimeServer(buffTimes);
    LoadPotionTime(potionTimes);
    // The remaining time is replaced by the record's value, not added to it.
    vehicleGameSpeedTime = vehicleBoostSeconds;
}

// ---- stat recomputation -------------------------------------------------------------------

void PersistData::CalcStatOption() {
    // The false arguments select the normal loadout. In CalcEquipStat the first flag stands for
    // dungeon rules and the second for PVP.
    GX::gd->SetFriend_StatSkillEffect(false);
    GX::gd->SetStatOption(false);
    CalcEquipStat(*heroData, false, false);
    CalcHeroPoint();
}

void PersistData::CalcPvpStatOption() {
    GX::gd->SetFriend_StatSkillEffect(true);
    GX::gd->SetStatOption(true);
    // This leaves PVP values in the shared hero record, so a caller has to run CalcStatOption once
    // it has read them, as SetUserOption does.
    CalcEquipStat(*heroData, false, true);
    CalcPvpHeroPoint();
}
