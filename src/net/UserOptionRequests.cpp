// Sender bodies of the player option, speech and hero-skill requests.
#include "net/UserOptionRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <utility>

// Both lists go out in one request, in the order the body declares them, so a caller changing one
// list still supplies the other.
void VHUserOptionSenders::VHUserOptionSetUserSkill(std::string hero_skill_list, std::string pvp_skill_list) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionSetUserSkill,
                                            {std::move(hero_skill_list), std::move(pvp_skill_list)});
}

void VHUserOptionSenders::VHUserOptionAddBoxdInven() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionAddBoxdInven);
}

void VHUserOptionSenders::VHUserOptionAddEquipInven() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionAddEquipInven);
}

void VHUserOptionSenders::VHUserOptionAddFriendInven() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionAddFriendInven);
}

void VHUserOptionSenders::VHUserOptionSetUserOption(std::string option_name, std::string option_value) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionSetUserOption,
                                            {std::move(option_name), std::move(option_value)});
}

// The send type picks one of three requests. 0 sends the hero stats with hero_point, 1 sends the
// PvP stats with pvp_hero_point, and any other value, such as 2, sends a request without a body
// and ignores both strings. Only the string that matches the type is used, and the points are read
// from the player state at the moment of sending.
void VHUserOptionSenders::VHUserOptionSetUserStat(std::string strUserTotalStat, std::string strPvpTotalStat,
                                                  int nSendType) {
    auto& sender = static_cast<VHSendManager&>(*this);
    if (nSendType == 0)
        sender.Send(VHRequests::UserOptionSetUserStatHero,
                    {std::move(strUserTotalStat), wire::DecimalText<int>{GX::pd->hero_point}});
    else if (nSendType == 1)
        sender.Send(VHRequests::UserOptionSetUserStatPvp,
                    {std::move(strPvpTotalStat), wire::DecimalText<int>{GX::pd->pvp_hero_point}});
    else
        sender.Send(VHRequests::UserOptionSetUserStatNone);
}

void VHUserOptionSenders::VHUserOptionGetAttendReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionGetAttendReward);
}

void VHUserOptionSenders::VHUserOptionGetAccumulateReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::UserOptionGetAccumulateReward);
}

// Reports the current boost times and battle counts from the player state and changes nothing
// there. The boss and counter values are the same gamePlayInfo entries that the stage clear
// reports carry.
void VHUserOptionSenders::VHUserOptionUpdateClientOption() {
    const PersistData& pd = GX::pd;
    // Captures by reference, which is fine as it is only called while this method builds the body.
    const auto played = [&](GameType::E_GamePlayInfo kind) {
        return pd.gamePlayInfo[static_cast<std::size_t>(kind)];
    };
    // Designated initializers must follow the order in which the body declares its members, so
    // reordering that struct means reordering these lines.
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::UserOptionUpdateClientOption,
        {.buff_time = pd.GetBuffTimeServer(),
         .vehicle_gamespeed_time = pd.vehicleGameSpeedTime,
         .ad_gamespeed_time = pd.nAdsGamespeed_remain_time,
         .boss_kill_count = played(GameType::E_GamePlayInfo::BOSS_KILLED),
         .counter_count = played(GameType::E_GamePlayInfo::COUNTER_ATTACK)});
}

void VHUserOptionSenders::VHSpeechInsertUserSpeech(std::string key_string) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::SpeechInsertUserSpeech, {std::move(key_string)});
}

void VHUserOptionSenders::VHHeroSkillGetHeroSkillList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::HeroSkillGetHeroSkillList);
}

// The flag is passed on as given, and the player state is not changed here when the purchase is
// requested.
void VHUserOptionSenders::VHHeroSkillBuyHeroSkill(std::string strSkillID, int nInstantFlag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::HeroSkillBuyHeroSkill,
                                            {std::move(strSkillID), nInstantFlag});
}
