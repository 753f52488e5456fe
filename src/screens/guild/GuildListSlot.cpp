/*
 * Shows one guild of the list and turns its button into a join or cancel request.
 * InitGuildListSlot copies the record, and the other methods work from that copy. The player's own
 * standing is read from the stored member record each time, so AfterJoinRefreshSlot can update the
 * caption once that record has changed, without a new guild record.
 */
#include "screens/guild/GuildListSlot.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildUi.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
constexpr const char* kJoin = "가입하기";
constexpr const char* kClosed = "가입불가";
constexpr const char* kPending = "가입신청중";

// Flag 0 is tagged as instant joining, 1 as joining after approval, and other values as closed.
std::string JoinTag(int flag) {
    if (flag == 0) return "[FFA300FF]즉시가입[-]";
    if (flag == 1) return "[E070FFFF]승인후가입[-]";
    return "[9E2525FF]가입불가[-]";
}
} // namespace

// A request is pending when the player's member record names this guild with grade -1; without a
// member record the answer is false.
bool GuildListSlot::IsPendingHere() const {
    const auto member = GX::pd->GetMyGuildMemberData();
    return m_tGuildInfo && member && member->guild_uid == m_tGuildInfo->guild_uid && member->user_grade == -1;
}

void GuildListSlot::InitGuildListSlot(const T_WEB_GUILD_INFO* guildRecord) {
    // Null leaves the cell as it was, including the guild it held before.
    if (!guildRecord) return;
    m_tGuildInfo = *guildRecord;
    const auto& g = *m_tGuildInfo;
    // Shown first, since a cell used before may have had its button hidden; the checks below only
    // hide it.
    guild::SetShown(btn_Join, true);
    guild::SetText(label_join_button, g.join_flag == 0 || g.join_flag == 1 ? kJoin : kClosed);
    if (const auto member = GX::pd->GetMyGuildMemberData()) {
        if (IsPendingHere()) guild::SetText(label_join_button, kPending);
        // Grade 1 or above means the player is already in a guild, so the button goes from all
        // rows, not just that guild's.
        if (member->user_grade >= 1) guild::SetShown(btn_Join, false);
    }
    // Guilds of another kingdom cannot be joined, whatever their join flag says.
    if (GX::pd->herokingdom != g.guild_kingdom) guild::SetShown(btn_Join, false);
    guild::SetText(guild_name_text, g.guild_name);
    guild::SetText(guild_master_name_text, text::Format("[FFA300FF]기사단장[-] : {0}", g.master_hero_name));
    guild::SetText(guild_level, text::Format("{0} LV {1}", JoinTag(g.join_flag), g.guild_level));
    guild::SetText(guild_member_count, text::Format("[FFA300FF]길드원[-] : {0}/{1}", g.join_guild_member_count,
                                                    g.max_guild_member_count));
    SetEmblemColor();
}

void GuildListSlot::SetEmblemColor() {
    if (m_tGuildInfo) guild::DrawEmblem({spr_emblem_line.Get(), spr_emblem_front.Get(), spr_emblem_back.Get()}, *m_tGuildInfo);
}

void GuildListSlot::OnClickJoin() {
    if (!m_tGuildInfo || GX::gd->IsConnecting()) return;
    const auto& g = *m_tGuildInfo;
    // A closed guild keeps a visible button with the closed caption, but pressing it sends
    // nothing.
    if (g.join_flag != 0 && g.join_flag != 1) return;
    // The counts come from the copied record: 30 of 30 stops with the toast, 29 of 30 goes on.
    if (g.join_guild_member_count >= g.max_guild_member_count) {
        guild::Toast("길드가입 불가 (정원초과)");
        return;
    }
    // The same button cancels or joins, depending on the member record at the time of the click.
    if (IsPendingHere())
        VHSendManager::Instance().VHGuildGuildRquestCancelJoin(g.guild_uid);
    else
        VHSendManager::Instance().VHGuildGuildRquestJoin(g.guild_uid);
}

// Rewrites the caption only; the button's visibility stays as InitGuildListSlot left it.
void GuildListSlot::AfterJoinRefreshSlot() {
    if (!m_tGuildInfo) return;
    if (IsPendingHere())
        guild::SetText(label_join_button, kPending);
    else
        guild::SetText(label_join_button, m_tGuildInfo->join_flag == 0 || m_tGuildInfo->join_flag == 1 ? kJoin : kClosed);
}
