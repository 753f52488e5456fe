/*
 * Shows the guild's current join type as one of three check marks and sends the picked one to the
 * server. A click only moves the mark and m_nJoinType; the stored guild record is replaced from
 * the reply, and the popup closes after that.
 */
#include "screens/guild/PopGuildJoinSetting.h"

#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildUi.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

void PopGuildJoinSetting::OnShow() {
    PopSubBase::OnShow();
    guild::OpenWithAnim(*this, anim);
}

void PopGuildJoinSetting::InitJoinSetting() {
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    // Without a guild record the type is -1, which matches none of 0, 1 and 2, so no mark is
    // shown.
    Pick(guildRecord ? guildRecord->join_flag : -1);
}

void PopGuildJoinSetting::Pick(int type) {
    m_nJoinType = type;
    guild::SetShown(objCheckAutoJoin, type == 0);
    guild::SetShown(objCheckManualJoin, type == 1);
    guild::SetShown(objCheckNotJoin, type == 2);
}

void PopGuildJoinSetting::OnClickChangeJoinType() {
    // The handler is stored before the request goes out, so that the reply finds it.
    VHRecvManager::Instance().callback_guild_modify_join_type.Set(
        Owner(), [this](const T_WEB_GUILD_MODIFY_JOIN_TYPE& reply) { CallBackChangeJoinType(reply); });
    VHSendManager::Instance().VHGuildModifyGuildJoinType(m_nJoinType);
}

void PopGuildJoinSetting::CallBackChangeJoinType(const T_WEB_GUILD_MODIFY_JOIN_TYPE& reply) {
    guild::Toast("가입 방식이 변경 되었습니다.");
    if (const auto* g = guild::FirstOrLog(reply.tbl_global_guild_list, "the join type reply has no guild"))
        GX::pd->SetMyGuildInfoData(g);
    PopStack::Close();
}
