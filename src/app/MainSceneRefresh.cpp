// The lobby's badge rules, its refresh ("VHAccount/RefreshLobby") and its guild chat poll
// ("VHGuild/GetGuildLastChattingIndex", every 30 s of game time).
#include "app/AppLog.h"
#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/PopReboot.h"
#include "data/GameData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"
#include "wire/GuildRecords.h"

#include <string>

// Free as soon as one of the three due times lies strictly before the server clock; a due time
// equal to now does not count yet. With now at 1000 and due times 1000, 1200 and 999, the third
// one makes the result true.
bool MainScene::IsFreeRandomBoxTiime() const {
    const std::int64_t now = MgrTime::Instance().GetCurrentTime();
    for (const std::int64_t due : {pd->next_reset_free_equip_randombox, pd->next_reset_free_friend_randombox,
                                   pd->next_reset_free_avatar_randombox})
        if (due < now) return true;
    return false;
}

// Only works out the answer; NoticeManager::RefreshNoti_Guild does the switching. False without a
// badge object or without the player's own member record.
bool MainScene::SetGuildAttendNoti() const {
    if (!noti_guild) return false;
    const auto member = pd->GetMyGuildMemberData();
    return member && member->is_attend == 1;
}

// A player without a guild is polled too, with -1 as the guild uid, because the reply also carries
// the last server message index that CallBackGuildLastChatting checks.
void MainScene::UpdateGuildChatPoll(float deltaSeconds) {
    const auto guild = pd->GetMyGuildInfoData();
    // While the guild has chat the player has not seen, the poll waits for the chat popup.
    if (guild && (pd->GetGuildNewChatting() || pd->bIsPopGuildChattingOpen)) return;
    // Time spent waiting on unseen chat is not counted, since the return above comes first; the
    // sum goes on from where it stood.
    m_fGuildChattingCheck += deltaSeconds;
    // The sum must pass the period, not just reach it, and the excess is dropped: with a period of
    // 30, a sum of 30.5 sends and restarts at 0, not at 0.5.
    if (m_fGuildChattingCheck <= kGuildChatPollSeconds) return;
    m_fGuildChattingCheck = 0.0f;
    // The handler is set before the request goes out, so the reply finds it in place.
    VHRecvManager::Instance().callback_guild_get_last_chatting.Set(
        Owner(), [this](const T_WEB_GUILD_GET_LAST_CHATTING& reply) { CallBackGuildLastChatting(reply); });
    VHSendManager::Instance().VHGuildGetGuildLastChattingIndex(guild ? guild->guild_uid : -1);
}

void MainScene::CallBackGuildLastChatting(const T_WEB_GUILD_GET_LAST_CHATTING& reply) {
    // An index of 0 or less lights nothing. With 41 stored, a reply of 42 lights both badges. The
    // stored index is not advanced here; CallbackRefreshLobby does that.
    if (reply.last_chatting_index > 0 && pd->GetLastGuildChattingIndex() < reply.last_chatting_index) {
        pd->SetNewGuildChatting(true);
        NoticeManager::SetActiveNoti(noti_chat.Get(), true);
        NoticeManager::SetActiveNoti(noti_guild.Get(), true);
    }
    // A server message newer than the stored one calls for a full refresh, which brings the text
    // and stores the new index, ending the repeat requests.
    if (pd->n64LastSMessageIndex < reply.last_view_message) SendRefreshLobby();
}

void MainScene::SendRefreshLobby() {
    auto& recv = VHRecvManager::Instance();
    // The earlier title is read when the reply is handled, not when the request is sent.
    recv.callback_account_refresh_lobby.Set(Owner(), [this](const T_WEB_ACCOUNT_REFRESH_LOBBY& reply) {
        CallbackRefreshLobby(reply, VHRecvManager::Instance().refresh_lobby_title_before);
    });
    VHSendManager::Instance().VHAccountRefreshLobby();
}

void MainScene::CallbackRefreshLobby(const T_WEB_ACCOUNT_REFRESH_LOBBY& reply, std::int32_t titleBefore) {
    // 1. A newer data patch: the player must restart, nothing else is taken.
    auto& store = platform::SettingsStore::Current();
    // The stored number is the one PatchManager::SavePatchVersion wrote. Stored 12 against a reply
    // of 13 stops here; 13 against 13 goes on.
    if (store.HasKey("ParchVersion") && gd->isPatch &&
        store.GetInt("ParchVersion", 0) < reply.patch_version) {
        if (auto* popup = cPopReboot.Get())
            popup->SetAndOpenPopUp("안내", "새로운 데이터 패치를 받기위해\n 게임을 다시 실행하여 주세요.",
                                   VHDEFINE::EWebErrorLevel::PATCH);
        app::Progress("lobby: a newer data patch " + std::to_string(reply.patch_version));
        return;
    }
    // 2. Server messages, newest first.
    if (reply.tbl_server_message && !reply.tbl_server_message->empty()) {
        const auto& newest = reply.tbl_server_message->front();
        pd->n64LastSMessageIndex = newest.message_index;
        if (auto* label = labelServerMessage.Get()) label->text = pd->GetServerMessage(newest);
        pd->AddServerMessage(*reply.tbl_server_message);
    }
    // 3. The guild: no rows means the player has none.
    if (!reply.tbl_global_guild_list || reply.tbl_global_guild_list->empty()) {
        pd->SetMyGuildInfoData(nullptr);
    } else {
        // The guild and member rows are stored before RefreshNoti below, because the guild badge
        // rule reads both.
        pd->SetMyGuildInfoData(&reply.tbl_global_guild_list->front());
        pd->SetLastGuildChattingIndex(reply.last_chatting_index);
        if (reply.tbl_global_guild_member_list && !reply.tbl_global_guild_member_list->empty())
            pd->SetMyGuildMemberData(&reply.tbl_global_guild_member_list->front());
    }
    // 4. The user record (the dispatcher has applied it already); a changed title is redrawn.
    if (reply.tbl_user) {
        pd->SetUser(*reply.tbl_user);
        if (pd->user_title != titleBefore) {
            // A changed title of -1 is turned into 1101 before the redraw, so SetUserTitlePrefeb
            // does not meet -1 here.
            if (pd->user_title == -1) pd->user_title = 1101;
            SetUserTitlePrefeb();
        }
    }
    // 5.
    pd->nTotalRewardFlag = reply.total_reward_flag;
    // Has to be stored before RefreshNoti, whose mail badge is lit by a count above 0.
    pd->nNewMailCount = reply.new_mail_count;
    // 6. The attendance mark still shows the flag from before this reply.
    NoticeManager::Instance().RefreshNoti();
    SetAttendanceNew();
    SetLobbyGuildEmblem();
    // A missing list is passed as null, which clears the hot-time events held so far.
    MgrTime::Instance().SetEndTime_hot_time_event(
        reply.tbl_server_event_add_goods_list ? &*reply.tbl_server_event_add_goods_list : nullptr);
    // 7.
    pd->isAttendReward = reply.attend_reward == 1;
    pd->attendAccumulate = reply.attend_accumulate;
    pd->attendAccumulateReward = reply.attend_accumulate_reward;
    pd->isChallengeTowerReward = reply.challenge_tower_reward == 1;
    // 8. Guild join requests light the guild badge.
    pd->bguild_request_user = reply.guild_request_user_count >= 1;
    // Comes after RefreshNoti, which may have switched this badge off by the attendance rule. It
    // only lights: a count of 0 leaves the badge as the refresh set it.
    if (pd->bguild_request_user) NoticeManager::SetActiveNoti(noti_guild.Get(), true);
    app::Progress("lobby: refreshed");
}
