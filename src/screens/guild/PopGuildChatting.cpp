/*
 * Keeps the guild chat popup in step with the server. Replies to the list, refresh and send
 * requests all pass through Merge, which updates the list in GX::pd, and then Draw, which copies
 * that list into the cells. OnUpdate polls for the newest index and starts a fetch when the server
 * is ahead. The last chat index in GX::pd is sent with the list and send requests, while
 * m_n64LastChattingIndex decides whether a fetch is due.
 */
#include "screens/guild/PopGuildChatting.h"

#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildChatSlot.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "screens/guild/GuildUi.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

#include <cstdio>
#include <optional>
#include <tuple>

namespace {

using Moment = std::tuple<int, int, int, int, int, int>;

/// A "YYYY-MM-DD HH:MM:SS" date and time (a "T" between them, or no time, also reads);
/// none when the text is not one.
std::optional<Moment> ParseMoment(const std::string& text) {
    // A date alone gives 3 conversions and leaves the time at midnight, so "2024-03-05" becomes
    // {2024, 3, 5, 0, 0, 0}. A full date and time gives 7, counting the separator. A time without
    // seconds gives 6 and is rejected.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = ' ';
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &s);
    if (read != 3 && read != 7) return std::nullopt;
    return Moment{y, mo, d, h, mi, s};
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so two Hangul syllables of
// three bytes each count as 2, not 6.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void PopGuildChatting::OnCreate() {
    guild::MakeCells(objTable.Get(), cellTemplate, cellCount);
}

void PopGuildChatting::OnShow() {
    PopSubBase::OnShow();
    if (auto* a = anim.Get()) a->Open();
    closeCallBack = [this] {
        GX::pd->bIsPopGuildChattingOpen = false;
        GX::pd->SetNewGuildChatting(false);
        closeCallBack = nullptr;
        if (auto* a = anim.Get())
            a->Close();
        else
            PopStack::CloseAt(*this);
    };
    guild::Call(guild::Lobby().lobbyChatBadgeOff);
    GX::pd->bIsPopGuildChattingOpen = true;
}

void PopGuildChatting::InitPopGuildChatting(const T_WEB_GUILD_GUILD_CHATTING_LIST& tGuildChat) {
    guild::MakeCells(objTable.Get(), cellTemplate, cellCount); // filled before it is first shown
    if (auto* input = o_inputChat.Get()) input->value.clear();
    // Draw only switches cells on, so cells left from an earlier filling must be hidden here
    // first.
    for (auto* cell : guild::CellsOf<GuildChatSlot>(objTable))
        cell->Owner().SetActive(false);
    Merge(tGuildChat.tbl_global_guild_chatting_list ? &*tGuildChat.tbl_global_guild_chatting_list : nullptr);
    Draw();
}

// Walks the reply from back to front and puts each message at the head, so a reply ordered 12, 11,
// 10 ends up as 12, 11, 10 ahead of the older ones. Nothing here filters duplicates; that depends
// on requests carrying the last index. Null messages, or a join date that can't be read, add
// nothing, but the trim still runs.
void PopGuildChatting::Merge(const std::vector<T_WEB_GLOBAL_GUILD_CHATTING>* messages) {
    auto& pd = *GX::pd;
    const auto member = pd.GetMyGuildMemberData();
    const auto joined = member ? ParseMoment(member->regdate) : std::nullopt;
    if (messages && joined)
        for (auto it = messages->rbegin(); it != messages->rend(); ++it) {
            const auto written = ParseMoment(it->regdate);
            // A message written in the same second as the join is dropped too, and a dropped
            // message does not move either index.
            if (!written || *written <= *joined) continue;
            pd.listGuildChat.insert(pd.listGuildChat.begin(), std::make_shared<T_WEB_GLOBAL_GUILD_CHATTING>(*it));
            pd.SetLastGuildChattingIndex(it->chat_uid);
            m_n64LastChattingIndex = std::max(m_n64LastChattingIndex, it->chat_uid);
        }
    // The oldest messages sit at the back and go first: with 20 cells and 23 messages, the last 3
    // are cut.
    const auto cells = guild::CellsOf<GuildChatSlot>(objTable).size();
    if (pd.listGuildChat.size() > cells) pd.listGuildChat.resize(cells);
}

void PopGuildChatting::Draw() {
    const auto cells = guild::CellsOf<GuildChatSlot>(objTable);
    const auto& kept = GX::pd->listGuildChat;
    for (std::size_t i = 0; i < kept.size() && i < cells.size(); ++i) {
        cells[i]->SetChattingSlot(*kept[i]);
        cells[i]->Owner().SetActive(true);
    }
    guild::Relayout(objTable);
}

void PopGuildChatting::SendList() {
    VHRecvManager::Instance().callback_guild_chatting_list.Set(
        Owner(), [this](const T_WEB_GUILD_GUILD_CHATTING_LIST& reply) {
            Merge(reply.tbl_global_guild_chatting_list ? &*reply.tbl_global_guild_chatting_list : nullptr);
            Draw();
        });
    VHSendManager::Instance().VHGuildGetGuildChattingList(GX::pd->GetLastGuildChattingIndex());
}

void PopGuildChatting::OnUpdate() {
    auto& pd = *GX::pd;
    const auto myGuild = pd.GetMyGuildInfoData();
    if (!myGuild) return;
    // The local index is raised before the request, so the same server index can't start another
    // fetch on the next frame. With server 57 and local 54, one request goes out and local becomes
    // 57.
    if (pd.GetLastServerGuildChattingIndex() > m_n64LastChattingIndex) {
        m_n64LastChattingIndex = pd.GetLastServerGuildChattingIndex();
        SendList();
        return;
    }
    m_fGuildChattingCheck += GetEngine().GetTime().DeltaTime();
    if (m_fGuildChattingCheck <= kPollSeconds) return;
    m_fGuildChattingCheck = 0;
    // The reply only records the newer index; the fetch itself starts in a later OnUpdate, through
    // the comparison above.
    VHRecvManager::Instance().callback_guild_get_last_chatting.Set(
        Owner(), [](const T_WEB_GUILD_GET_LAST_CHATTING& reply) {
            auto& state = *GX::pd;
            if (reply.last_chatting_index > 0 && reply.last_chatting_index > state.GetLastGuildChattingIndex())
                state.SetLastServerGuildChattingIndex(reply.last_chatting_index);
        });
    VHSendManager::Instance().VHGuildGetGuildLastChattingIndex(myGuild->guild_uid);
}

void PopGuildChatting::OnChatSubMit() {
    const std::string text = o_inputChat.Get() ? o_inputChat.Get()->value : std::string();
    // A missing input field yields empty text and stops here as well.
    if (Characters(text) < 2 || GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_guild_insert_guild_chatting.Set(
        Owner(), [this](const T_WEB_GUILD_INSERT_GUILD_CHATTING& reply) {
            // The input is cleared only once the reply arrives, so the typed text stays in place
            // until then.
            if (auto* input = o_inputChat.Get()) input->value.clear();
            Merge(reply.tbl_global_guild_chatting_list ? &*reply.tbl_global_guild_chatting_list : nullptr);
            Draw();
        });
    VHSendManager::Instance().VHGuildInsertGuildChatting(GX::pd->GetLastGuildChattingIndex(), text);
}

void PopGuildChatting::OnClickRefresh() {
    if (GX::gd->IsConnecting()) return;
    SendList();
}
