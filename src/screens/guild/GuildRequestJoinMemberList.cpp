/*
 * Shows one applicant and carries the player's answer to the server. InitSlot puts the row in its
 * open state with both buttons and no caption. Answer registers the reply handler and sends the
 * chosen grade, and RequestProcessCallBack swaps the buttons for the outcome. The portrait, edge
 * and info button go through the helpers shared with the member rows.
 */
#include "screens/guild/GuildRequestJoinMemberList.h"

#include "data/GameData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildMemberListSlot.h"
#include "screens/guild/GuildUi.h"
#include "state/GX.h"
#include "state/PersistData.h"

void GuildRequestJoinMemberList::InitSlot(const T_WEB_GUILD_MEMBER_SIMPLE& member) {
    m_tGuildSimpleMember = member;
    // The helper has emptied and shown the holder when it returns true, and the edge must then be
    // made here.
    if (guild::FillMemberCommon(member, sprUserPortrait, transPortraitEdgeParent, labelMemberLevel, labelMemberName))
        CreateEdge(member.portrait_edge, transPortraitEdgeParent.Get());
    // Undoes what an earlier answer left behind, so a row that is filled again can be answered
    // again.
    guild::SetShown(btnAgree, true);
    guild::SetShown(btnReject, true);
    if (auto* notice = label_notice.Get()) notice->Owner().SetActive(false);
}

// The grade is the answer itself: OnClickAgree passes 1 and OnClickReject passes -5. The row looks
// unchanged until the reply arrives.
void GuildRequestJoinMemberList::Answer(int grade) {
    if (GX::gd->IsConnecting()) return;
    // Set before sending, so that the reply finds its handler; the row's object is given as owner
    // because the lambda captures `this`.
    VHRecvManager::Instance().callback_guild_request_join_user_processing.Set(
        Owner(), [this](const T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING& reply) { RequestProcessCallBack(reply); });
    VHSendManager::Instance().VHGuildRequestJoinUserProcessing(m_tGuildSimpleMember.user_index, grade);
}

void GuildRequestJoinMemberList::RequestProcessCallBack(const T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING& reply) {
    guild::SetShown(btnAgree, false);
    guild::SetShown(btnReject, false);
    // The caption follows the grade in the reply, not the button that was pressed; a value other
    // than 1 reads as refused.
    if (reply.process_user_grade == 1) {
        guild::SetText(label_notice, "가입 승인");
        // An approval also brings the guild's record, which replaces the stored one; with no guild
        // in the reply, the stored record stays and the caption still says approved.
        if (const auto* g = guild::FirstOrLog(reply.tbl_global_guild_list, "the join answer reply has no guild"))
            GX::pd->SetMyGuildInfoData(g);
    } else {
        guild::SetText(label_notice, "가입 거절");
    }
    // Turned on only after its text is set, undoing the hiding done in InitSlot.
    if (auto* notice = label_notice.Get()) notice->Owner().SetActive(true);
}

engine::GameObject* GuildRequestJoinMemberList::CreateEdge(const std::string& relicId, engine::GameObject* parent) {
    return guild::CreateEdge(relicId, parent);
}

void GuildRequestJoinMemberList::OnInfoClick() {
    if (GX::gd->IsConnecting()) return;
    // Asks by the applicant's user index, with this row as the owner of the reply handler.
    guild::AskOtherUser(Owner(), m_tGuildSimpleMember.user_index,
                        [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) { CallbackOtherInfo(reply); });
}

void GuildRequestJoinMemberList::CallbackOtherInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
    guild::ShowOtherUser(reply);
}
