/*
 * Shows one page of guilds in reused rows and handles the replies to joining and cancelling. A
 * player without a guild gets the first list from the lobby reply, while a member's first page is
 * requested from the server. Later pages, reloads and searches go out through VHSendManager and
 * return through handlers stored in VHRecvManager, which end in Fill. The paging buttons do not
 * move the page widget themselves: it is set from the page number in each reply.
 */
#include "screens/guild/PopGuildList.h"

#include "data/GameData.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/GuildListSlot.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PageController.h"
#include "screens/guild/PopGuild.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
/// A search box of at least this many characters makes paging and reloads searches too
/// (the search button's own rule accepts 2).
constexpr std::size_t kSearchFrom = 2;

// Counts UTF-8 characters, not bytes: continuation bytes have the top bits 10 and are skipped.
// "길드" is 6 bytes but gives 2, which reaches kSearchFrom; counting bytes would let a single Hangul
// syllable of 3 bytes pass.
std::size_t ListCharacters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

void PopGuildList::OnCreate() {
    MakeRows();
}

void PopGuildList::MakeRows() {
    // The lobby reply fills the list before the layer is first shown.
    guild::MakeCells(obj_guild_list_grid.Get(), rowTemplate, kRows);
    // Fill calls MakeRows again, so the rows carry the current cParent before they are filled.
    for (auto* row : guild::CellsOf<GuildListSlot>(obj_guild_list_grid))
        row->cParent = cParent;
}

int PopGuildList::PerPage() const {
    const auto* page = m_objGuildListPage.Get();
    return page ? page->nPerPage : PopGuild::kPerPage;
}

void PopGuildList::Show(bool backdrop) {
    Owner().SetActive(true);
    guild::SetShown(obj_have_guild_bg, backdrop);
    // The search handler is stored here and nowhere else in the class, so InitGuildList relies on
    // OnEnableNoneGuild for search replies to arrive.
    VHRecvManager::Instance().callback_guild_search_list.Set(
        Owner(), [this](const T_WEB_GUILD_SEARCH_GUILD_LIST& reply) { OnCallBackSearchResult(reply); });
}

void PopGuildList::OnEnableNoneGuild() {
    Show(false);
}
void PopGuildList::OnEnableHaveGuild() {
    Show(true);
}
void PopGuildList::OnDisAbleNoneGuild() {
    guild::SetShown(obj_have_guild_bg, false);
    Owner().SetActive(false);
}
void PopGuildList::OnDisableGuild() {
    OnDisAbleNoneGuild();
}
void PopGuildList::OnClickClose() {
    OnDisAbleNoneGuild();
}

void PopGuildList::StoreJoinHandlers() {
    auto& recv = VHRecvManager::Instance();
    recv.callback_request_join_guild.Set(Owner(),
                                         [this](const T_WEB_REQUEST_JOIN_GUILD& reply) { CallBackRequestJoinGuild(reply); });
    recv.callback_request_cancel_guild.Set(
        Owner(), [this](const T_WEB_REQUEST_CANCEL_JOIN_GUILD& reply) { CallBackRequestJoinCancelGuild(reply); });
}

void PopGuildList::StoreListHandler() {
    VHRecvManager::Instance().callback_guild_get_user_guild_list.Set(
        Owner(), [this](const T_WEB_GUILD_GET_GUILD_LIST& reply) { CallbackGetGuildList(reply); });
}

void PopGuildList::InitGuildList(const T_WEB_GUILD_LOBBY& lobby) {
    strPickKingdom = GX::pd->herokingdom;
    if (auto* input = inputSearch.Get()) input->value.clear();
    StoreJoinHandlers();
    StoreListHandler();
    SetPageControll(lobby.guild_total_count, lobby.current_guild_list_page, lobby.guild_list_per_page);
    // This path is for a player without a guild, so a guild record left from earlier is dropped
    // from the shared state.
    GX::pd->SetMyGuildInfoData(nullptr);
    static const std::vector<T_WEB_GUILD_INFO> none;
    // The lobby reply already carries a page of guilds, so no request is sent. A null table is
    // treated as an empty list.
    Fill(lobby.tbl_global_guild_list ? *lobby.tbl_global_guild_list : none, false);
}

void PopGuildList::SetPageControll(int total, int page, int perPage) {
    if (auto* widget = m_objGuildListPage.Get()) widget->InitPageController(total, page, perPage);
}

void PopGuildList::InitGuildListByHaveGuild() {
    strPickKingdom = GX::pd->herokingdom;
    if (auto* input = inputSearch.Get()) input->value.clear();
    // Show and StoreListHandler put the search and list handlers in place before the request is
    // sent. The join handlers are not stored on this path.
    OnEnableHaveGuild();
    StoreListHandler();
    VHSendManager::Instance().VHGuildGetGuildList(1, PerPage(), strPickKingdom);
}

// Shows up to kRows guilds, or the notice in place of the scroll layer when the list is empty.
// resetScroll is true for list and search replies and false for the lobby's page.
void PopGuildList::Fill(const std::vector<T_WEB_GUILD_INFO>& list, bool resetScroll) {
    if (list.empty()) {
        if (auto* notice = label_notice.Get()) notice->Owner().SetActive(true);
        guild::SetShown(obj_layer_scroll_list, false);
        return;
    }
    if (auto* notice = label_notice.Get()) notice->Owner().SetActive(false);
    guild::SetShown(obj_layer_scroll_list, true);
    MakeRows();
    auto rows = guild::CellsOf<GuildListSlot>(obj_guild_list_grid);
    // Rows are reused, so all are hidden first: after a page of 30 guilds, a page of 12 would
    // otherwise leave 18 old ones below the new. The loop stops at the shorter of the two sizes,
    // so guilds beyond the row count are not shown.
    for (auto* row : rows)
        row->Owner().SetActive(false);
    for (std::size_t i = 0; i < rows.size() && i < list.size(); ++i) {
        rows[i]->Owner().SetActive(true);
        rows[i]->InitGuildListSlot(&list[i]);
    }
    if (!resetScroll) return;
    if (auto* grid = obj_guild_list_grid.Get())
        if (auto* layout = grid->GetComponent<engine::Grid>()) layout->Reposition();
    if (auto* scroll = scrollviewSlot.Get()) scroll->ResetPosition();
}

void PopGuildList::CallbackGetGuildList(const T_WEB_GUILD_GET_GUILD_LIST& reply) {
    // The page number comes from the reply, while the page size stays the widget's own, the same
    // one PerPage sends.
    if (auto* widget = m_objGuildListPage.Get())
        widget->InitPageController(reply.guild_total_count, reply.request_guild_list_page, widget->nPerPage);
    static const std::vector<T_WEB_GUILD_INFO> none;
    Fill(reply.tbl_global_guild_list ? *reply.tbl_global_guild_list : none, true);
}

void PopGuildList::OnCallBackSearchResult(const T_WEB_GUILD_SEARCH_GUILD_LIST& reply) {
    if (auto* widget = m_objGuildListPage.Get())
        widget->InitPageController(reply.guild_total_count, reply.request_guild_list_page, widget->nPerPage);
    static const std::vector<T_WEB_GUILD_INFO> none;
    Fill(reply.tbl_global_guild_list ? *reply.tbl_global_guild_list : none, true);
}

void PopGuildList::RefreshJoinCaptions() {
    for (auto* row : guild::CellsOf<GuildListSlot>(obj_guild_list_grid))
        if (row->Owner().ActiveSelf()) row->AfterJoinRefreshSlot();
}

void PopGuildList::CallBackRequestJoinGuild(const T_WEB_REQUEST_JOIN_GUILD& reply) {
    const auto* member = guild::First(reply.tbl_global_guild_member_list);
    if (!member) return;
    GX::pd->SetMyGuildMemberData(member);
    // Grade 1 or more is a full member, who goes on to the guild's main view; with a lower grade
    // the request is still waiting and the player stays in the list.
    if (member->user_grade >= 1) {
        guild::Toast("길드에 가입 되었습니다.");
        if (auto* parent = cParent.Get()) parent->InitGuildLobbyMain(guild::First(reply.tbl_global_guild_list), member);
        VHSendManager::Instance().VHAccountRefreshLobby();
    } else {
        guild::Toast("길드 가입 신청에 성공했습니다.");
        RefreshJoinCaptions();
    }
}

void PopGuildList::CallBackRequestJoinCancelGuild(const T_WEB_REQUEST_CANCEL_JOIN_GUILD& reply) {
    guild::Toast("길드 가입 신청이 취소 되었습니다.");
    const auto* member = guild::First(reply.tbl_global_guild_member_list);
    // Only a stored grade of -1, the pending request, is cleared; a record of another grade is
    // kept.
    if (!member) {
        // The request is gone: the stored pending record goes with it.
        if (const auto stored = GX::pd->GetMyGuildMemberData(); stored && stored->user_grade == -1)
            GX::pd->SetMyGuildMemberData(nullptr);
        RefreshJoinCaptions();
        return;
    }
    GX::pd->SetMyGuildMemberData(member);
    // The player is a member after all, so the guild lobby is requested instead of redrawing the
    // captions.
    if (member->user_grade >= 1) {
        VHSendManager::Instance().VHGuildGuildLobby(PopGuild::kPerPage);
        return;
    }
    RefreshJoinCaptions();
}

void PopGuildList::OnClickSearch() {
    if (GX::gd->IsConnecting()) return;
    const std::string text = inputSearch.Get() ? inputSearch.Get()->value : std::string();
    if (!GX::gd->IsRightLettersAndShowMessageWithMaxLength(GX::gd->GetMainSceneComponent(), text)) return;
    VHSendManager::Instance().VHGuildSearchGuildList(1, PerPage(), strPickKingdom, text);
}

void PopGuildList::SendPage(int page) {
    const std::string text = inputSearch.Get() ? inputSearch.Get()->value : std::string();
    // The box is read at each call, so "가" pages through the plain list and "가나" through search
    // results. strPickKingdom goes with both requests.
    if (ListCharacters(text) >= kSearchFrom)
        VHSendManager::Instance().VHGuildSearchGuildList(page, PerPage(), strPickKingdom, text);
    else
        VHSendManager::Instance().VHGuildGetGuildList(page, PerPage(), strPickKingdom);
}

void PopGuildList::OnRefreshPage() {
    const auto* widget = m_objGuildListPage.Get();
    // Without a page widget the current page counts as 1, here and in both buttons, so the next
    // button then asks for page 2.
    SendPage(widget ? widget->GetCurrentPage() : 1);
}

void PopGuildList::OnClickGuildListNext() {
    if (GX::gd->IsConnecting()) return;
    const auto* widget = m_objGuildListPage.Get();
    SendPage((widget ? widget->GetCurrentPage() : 1) + 1);
}

void PopGuildList::OnClickGuildListPre() {
    if (GX::gd->IsConnecting()) return;
    const auto* widget = m_objGuildListPage.Get();
    SendPage((widget ? widget->GetCurrentPage() : 1) - 1);
}

void PopGuildList::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &PopGuildList::OnClickClose);
    m.Add("OnClickSearch", &PopGuildList::OnClickSearch);
    m.Add("OnRefreshPage", &PopGuildList::OnRefreshPage);
    m.Add("SendGuildListFirstPage", &PopGuildList::SendGuildListFirstPage);
    m.Add("OnClickGuildListNext", &PopGuildList::OnClickGuildListNext);
    m.Add("OnClickGuildListPre", &PopGuildList::OnClickGuildListPre);
}
