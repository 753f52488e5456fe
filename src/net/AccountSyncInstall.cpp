/*
 * Connects the model's account sync to the network managers by handing it a table of functions, so
 * that the model can upload without including the sender. The upload functions that expect an
 * answer first set or clear the reply slot and then send. The remaining entries drop or query the
 * sender's queue and lend out the ranking rows held by the receive manager. Nothing is sent while
 * installing; the entries look up the managers when they are called.
 */
#include "net/AccountSyncInstall.h"

#include "net/AvatarRequests.h"
#include "net/RelicRequests.h"
#include "net/UserOptionRequests.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "net/VHSendRequest.h"
#include "state/AccountSync.h"
#include "state/RelicManager.h"

#include <utility>

namespace net {
namespace {

// Maps the reply mode to what the slot will do with the answer, then sends. The slot is chosen
// before the send so that the answer cannot meet the callback of an earlier upload.
void SetRelic(const std::string& relicId, int level, int isEquip, std::int64_t conditionCount,
              std::int64_t remainCount, state::RelicReply reply) {
    auto& slot = VHRecvManager::Instance().callback_relic_set_relic;
    switch (reply) {
    case state::RelicReply::Ignored:
        // Without clearing, a callback left by an earlier relic request would also run for this
        // answer.
        slot.Clear();
        break;
    case state::RelicReply::EquipPortrait:
        slot.Set(&VHRecvManager::Callback_equip_portrait);
        break;
    case state::RelicReply::RelicBookkeeping:
        slot.Set([](const T_WEB_RELIC_SET_RELIC& answer) {
            RelicManager::Instance().CallbackRelicOptained(answer);
        });
        break;
    case state::RelicReply::RelicLevelUpdate:
        slot.Set([](const T_WEB_RELIC_SET_RELIC& answer) {
            RelicManager::Instance().CallbackRelicOptained_levelUpdate(answer);
        });
        break;
    }
    VHSendManager::Instance().VHRelicSetRelic(relicId, level, isEquip, conditionCount, remainCount);
}

void SetAchievement(const std::string& achievementId, std::int32_t goal) {
    // The answer is not wanted here, so a callback left by another caller is removed first.
    VHRecvManager::Instance().callback_achievement_set_achievement.Clear();
    VHSendManager::Instance().VHAchievementSetAchievement(achievementId, goal);
}

void SetPvpStat(const std::string& totalStat, int heroPoint) {
    // Calls Send directly with a body built here and leaves the reply slots as they are.
    VHSendManager::Instance().Send(VHRequests::UserOptionSetUserStatPvp,
                                   VHUserOptionSetUserStatPvpBody{.pvp_total_stat = totalStat,
                                                                  .pvp_hero_point = {heroPoint}});
}

} // namespace

void InstallAccountSync() {
    state::InstallAccountSync({
        .setRelic = &SetRelic,
        .setAchievement = &SetAchievement,
        .setUserOption =
            [](const std::string& name, const std::string& value,
               std::function<void(const T_WEB_USER_OPTION_SET_USER_OPTION&)> onReply) {
                // Set before sending, and moved because the callback is not needed here
                // afterwards.
                VHRecvManager::Instance().callback_user_option_set_user_option.Set(std::move(onReply));
                VHSendManager::Instance().VHUserOptionSetUserOption(name, value);
            },
        .setPvpStat = &SetPvpStat,
        .extractAvatarOptions =
            [](const std::string& avatarId1, const std::string& avatarId2) {
                VHSendManager::Instance().VHAvatarSeason3AvatarOptionExtract(avatarId1, avatarId2);
            },
        .dropPendingRequests = [] { VHSendManager::Instance().ClearListWWW(); },
        .isConnecting = [] { return VHSendManager::Instance().IsConnecting(); },
        .pastRanking = []() -> const std::vector<T_WEB_DUNGEON_RANKING>* {
            // Bound by reference on purpose: a copy would die at the return and leave the pointer
            // dangling. The caller gets null while there are no rows, and must not keep the
            // pointer past a change to the manager's list.
            const auto& rows = VHRecvManager::Instance().tbl_dungeon_ranking;
            return rows ? &*rows : nullptr;
        },
    });
}

} // namespace net
