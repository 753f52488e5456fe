/*
 * Drives the guild popup from server replies: showing it stores the reply handlers and asks for
 * the lobby data, and the reply decides between the guild lobby and the list and creation tabs for
 * a player without a guild. Clicks mostly send a request, and the matching callback later fills
 * and shows the panel. The stored guild and member records in GX::pd are the shared state;
 * InitGuildLobbyMain replaces them and redraws the header from them. Paged lists keep their
 * position in PageController widgets, and permission checks read the player's grade row.
 */
#include "screens/guild/PopGuild.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "data/ShopTables.h"
#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "screens/guild/GuildRequestJoinMemberList.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PageController.h"
#include "screens/guild/PopGuildAttendReward.h"
#include "screens/guild/PopGuildChatting.h"
#include "screens/guild/PopGuildCreate.h"
#include "screens/guild/PopGuildHistory.h"
#include "screens/guild/PopGuildJoinSetting.h"
#include "screens/guild/PopGuildList.h"
#include "screens/guild/PopGuildMemberGradeChange.h"
#include "screens/guild/PopGuildNameChange.h"
#include "screens/guild/PopGuildNoticeModify.h"
#include "screens/guild/PopGuildTitle.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "ui/PopAnimCtrl.h"

namespace {
// The grade compared with both the member's user_grade and the grade row; it chooses between
// disbanding and leaving the guild.
constexpr int kMaster = 5;
constexpr int kGuildContent = 18;
} // namespace

// The cells have to exist before the loops below run, since CellsOf finds only children already in
// the grid; a cell added later would have no cParent. kPerPage is also the most rows either list
// can show, because the fill code never adds cells.
void PopGuild::OnCreate() {
    gd = &*GX::gd;
    pd = &*GX::pd;
    guild::MakeCells(obj_guild_member_list_grid.Get(), memberSlotTemplate, kPerPage);
    guild::MakeCells(obj_guild_reuqest_join_user_grid.Get(), requestSlotTemplate, kPerPage);
    for (auto* row : guild::CellsOf<GuildMemberListSlot>(obj_guild_member_list_grid))
        row->cParent = this;
    for (auto* row : guild::CellsOf<GuildRequestJoinMemberList>(obj_guild_reuqest_join_user_grid))
        row->cParent = this;
    if (auto* title = objGuildTitle.Get()) title->Make();
}

// Covers the replies that several paths can request. The chat list and attendance handlers are not
// here; they are set at the click that sends their request.
void PopGuild::StoreHandlers() {
    auto& recv = VHRecvManager::Instance();
    const engine::Object& owner = Owner();
    recv.callback_guild_lobby.Set(owner, [this](const T_WEB_GUILD_LOBBY& r) { CallBackGuildLobby(r); });
    recv.callback_guild_create.Set(owner, [this](const T_WEB_GUILD_CREATE& r) { CallBackGuildCreate(r); });
    recv.callback_guild_left.Set(owner, [this](const T_WEB_GUILD_LEFT& r) { CallBackGuildLeft(r); });
    recv.callback_guild_destroy.Set(owner, [this](const T_WEB_GUILD_DESTROY& r) { CallBackGuildDestroy(r); });
    recv.callback_guild_member_list.Set(owner,
                                        [this](const T_WEB_GET_GUILD_MEMBER_LIST& r) { CallbackGetGuildMemberList(r); });
    recv.callback_guild_request_join_user_list.Set(
        owner, [this](const T_WEB_GET_REQUEST_JOIN_USER& r) { CallbackGetGuildRequestJoinUserList(r); });
    recv.callback_guild_get_history.Set(owner,
                                        [this](const T_WEB_GUILD_GET_GUILD_HISTORY& r) { CallBackGetGuildHistory(r); });
}

void PopGuild::OnShow() {
    // Handlers go in before the lobby request below, so that the reply finds them in place.
    StoreHandlers();
    PopBase::OnShow();
    // No guild content is drawn here; that waits for CallBackGuildLobby. OnHide has hidden the
    // lobby, member and title panels, so a reopened popup does not show the previous visit's
    // panels in the meantime.
    VHSendManager::Instance().VHGuildGuildLobby(kPerPage);
    if (auto* a = anim.Get()) a->Open();
    closeCallBack = [this] {
        closeCallBack = nullptr;
        if (auto* a = anim.Get())
            a->Close();
        else
            PopStack::CloseAt(*this);
    };
    OpenManager::Instance().UpdateUI(kGuildContent, 0);
    // One flag feeds both badges, the one on the member button and the one on the request list. It
    // is read when the popup is shown, not on every update.
    const bool requests = GX::pd->bguild_request_user;
    guild::SetShown(obj_Noti_requestList, requests);
    guild::SetShown(obj_Noti_btnGuildUser, requests);
}

// Hides the three tab panels for the next opening, then has the lobby redraw its emblem and user
// title, which may have changed while the popup was open.
void PopGuild::OnHide() {
    guild::SetShown(obj_guild_lobby, false);
    guild::SetShown(obj_guild_member, false);
    guild::SetShown(obj_guild_title, false);
    guild::Call(guild::Lobby().setLobbyGuildEmblem);
    guild::Call(guild::Lobby().setUserTitle);
}

// Copies the lobby's chat badge onto this popup. Nothing is done while the chat popup is open or
// while the guild lobby part is hidden, so the badge then keeps its last state.
void PopGuild::OnUpdate() {
    if (GX::pd->bIsPopGuildChattingOpen || !guild::Shown(obj_guild_lobby_parent)) return;
    const auto& shownOnLobby = guild::Lobby().lobbyChatBadgeShown;
    // The link may be unset; that counts as no badge.
    const bool lobby = shownOnLobby && shownOnLobby();
    const bool here = guild::Shown(obj_GuildChatNoti);
    // Acts only when the two badges differ, so a badge already showing is left alone and its
    // animation is not restarted on each update.
    if (lobby && !here) {
        // Hidden first, so that its animation starts again.
        guild::SetShown(obj_GuildChatNoti, false);
        guild::SetShown(obj_GuildChatNoti, true);
    } else if (!lobby && here) {
        guild::SetShown(obj_GuildChatNoti, false);
    }
}

// ---- the lobby reply and the header ----------------------------------------------------------

void PopGuild::CallBackGuildLobby(const T_WEB_GUILD_LOBBY& reply) {
    auto& state = *GX::pd;
    // Points into the reply, so it is good only for the length of this call.
    const T_WEB_GUILD_MEMBER* member = guild::First(reply.tbl_global_guild_member_list);
    // Stored for players without a guild too, because the list rows read a pending join request
    // from this record.
    if (member) state.SetMyGuildMemberData(member);
    if (reply.have_guild == 1) {
        InitGuildLobbyMain(guild::First(reply.tbl_global_guild_list), member);
        // A player with a guild gets only the page numbers for the list layer here; its rows are
        // filled later through HaveGuildGetGuildList.
        if (auto* list = obj_guild_list_layer.Get())
            list->SetPageControll(reply.guild_total_count, reply.current_guild_list_page, reply.guild_list_per_page);
    } else {
        // Without a stored guild, the level-bound emblem rows count as locked and the leave and
        // disband button does nothing.
        state.SetMyGuildInfoData(nullptr);
        guild::SetShown(obj_none_guild_parent, true);
        if (auto* list = obj_guild_list_layer.Get()) {
            list->InitGuildList(reply);
            list->OnEnableNoneGuild();
        }
        // The creation form is closed and the list tab lit, so a player without a guild starts on
        // the list.
        if (auto* form = pop_guild_create.Get()) form->Owner().SetActive(false);
        guild::SetShown(obj_guild_lobby_parent, false);
        guild::TabLook(spr_category_guild_list, {}, true);
        guild::TabLook(spr_category_guild_create, {}, false);
        if (member) state.SetMyGuildMemberData(member);
        // The rows were drawn before the member record was stored again: a pending request
        // reads "가입신청중" only from here.
        if (auto* list = obj_guild_list_layer.Get()) list->RefreshJoinCaptions();
    }
    // Runs after both branches have updated the stored records, so that the lobby draws from the
    // new ones.
    guild::Call(guild::Lobby().setUserTitle);
    guild::Call(guild::Lobby().setLobbyGuildEmblem);
    // -1 means no chat index is known yet, and only then is the server's taken. With -1 stored and
    // 120 in the reply, 120 is kept; with 100 already stored it stays 100, and OnClickGuildChat
    // asks from there.
    if (state.GetLastGuildChattingIndex() == -1 && reply.last_chatting_index != -1)
        state.SetLastGuildChattingIndex(reply.last_chatting_index);
}

// The single way into the lobby tab, used by the lobby and creation replies, the tab button and
// the attendance reply. It stores both records, switches from the panels for guildless players to
// the guild ones and redraws the whole header. Either pointer may be null.
void PopGuild::InitGuildLobbyMain(const T_WEB_GUILD_INFO* tMyGuild, const T_WEB_GUILD_MEMBER* tMyGuildMemberData) {
    const GuildMemberGradeDB* grade =
        tMyGuildMemberData ? GX::gd->dicGuildMemberGradeDB.Find(tMyGuildMemberData->user_grade) : nullptr;
    // A missing guild, member or grade row closes the top popup before anything is stored or
    // drawn, so the header is never half filled.
    if (!tMyGuild || !tMyGuildMemberData || !grade) {
        PopStack::Close();
        return;
    }
    // Copies first: the records may be the stored ones that the setters replace.
    const T_WEB_GUILD_INFO guildRecord = *tMyGuild;
    const T_WEB_GUILD_MEMBER member = *tMyGuildMemberData;
    // Has to be set before UserGradeSetting, which reads this field and returns at once when it is
    // null.
    spec_MyMemberGrade = grade;
    UserGradeSetting();
    auto& state = *GX::pd;
    state.SetMyGuildInfoData(&guildRecord);
    state.SetMyGuildMemberData(&member);
    guild::SetShown(obj_none_guild_parent, false);
    if (auto* form = pop_guild_create.Get()) form->Owner().SetActive(false);
    if (auto* list = obj_guild_list_layer.Get()) list->OnDisAbleNoneGuild();
    guild::SetShown(obj_guild_lobby_parent, true);
    SelectGuildTab(1);

    // The order is line, front, back, as EmblemLayers declares them. The tweens are left null, so
    // DrawEmblem looks for them on the sprites' own objects.
    guild::DrawEmblem({spr_lobby_emblem_line.Get(), spr_lobby_emblem_front.Get(), spr_lobby_emblem_back.Get()}, guildRecord);
    guild::SetText(label_guild_name, guildRecord.guild_name);
    guild::SetText(label_guild_master_name, guildRecord.master_hero_name);
    guild::SetText(label_guild_level, std::to_string(guildRecord.guild_level));
    // The tags enclose only the slash and the maximum: 12 members of 30 give "12[A3A3A3FF]/30[-]".
    guild::SetText(label_guild_member_count, text::Format("{0}[A3A3A3FF]/{1}[-]", guildRecord.join_guild_member_count,
                                                          guildRecord.max_guild_member_count));
    guild::SetText(label_guild_guild_money, std::to_string(guildRecord.guild_coin));
    guild::SetText(label_guild_notice, guildRecord.guild_notice);
    guild::SetText(label_user_grade, guild::GradeName(member.user_grade));
    guild::SetText(label_user_add_exp, text::Format("{0}({1})", member.guild_add_exp, member.guild_total_add_exp));
    // Unlike the values around it, this one comes from the player state and not from the guild or
    // member record.
    guild::SetText(label_user_honorcoin, std::to_string(state.guildHonorCoin));
    // A value of 1 means today's check can still be made, not that it was made; OnClickAttend
    // reads it the same way.
    const bool canAttend = member.is_attend == 1;
    guild::SetText(labelAttend, canAttend ? "출석 체크" : "수령 완료");
    guild::SetShown(obj_AttendNoti, canAttend);
    guild::SetShown(obj_AttendCheckcomplete, !canAttend);
    guild::SetShown(obj_guild_lobby, true);
    guild::SetShown(obj_guild_member, false);
    guild::SetShown(obj_guild_title, false);

    const int level = guildRecord.guild_level;
    const int exp = guildRecord.guild_exp;
    int needed = 0;
    float scale = 1;
    // The experience needed is taken from the row of the next level. With 150 of 600 the gauge is
    // at 0.25. Equality is tested first, which also keeps 0 of 0 away from the division, and a
    // value above the need is held at 1.
    if (const GuildLevelDB* next = GX::gd->dicGuildLevelDB.Find(level + 1)) {
        needed = next->exp;
        scale = exp == needed ? 0.0f : exp > needed ? 1.0f : static_cast<float>(exp) / static_cast<float>(needed);
    } else if (const GuildLevelDB* top = GX::gd->dicGuildLevelDB.Find(level)) {
        // At the highest level there is no next row, so its own row gives the number and the gauge
        // stays full, at the initial scale of 1.
        needed = top->exp;
    } else {
        // Without a row for either level only the gauge and its text keep their old state; the
        // rest of the header has already been drawn.
        platform::Log::Error("Error Guild Level Guild UID == " + std::to_string(guildRecord.guild_uid));
        return;
    }
    // Only x is scaled; y and z keep the values they have.
    if (auto* gauge = objGuildEXPGage.Get()) {
        auto s = gauge->GetTransform().LocalScale();
        s.x = scale;
        gauge->GetTransform().SetLocalScale(s);
    }
    guild::SetText(labelGuildExp, text::Format("{0} / {1}", exp, needed));
}

// Shows the join settings only to grades that may accept members, and words the exit button to
// match what OnClickGuildOut will offer: disbanding for the master, leaving for everyone else.
void PopGuild::UserGradeSetting() {
    if (!spec_MyMemberGrade) return;
    guild::SetShown(objGuildJoinConfig, spec_MyMemberGrade->join_accept_permission == 1);
    guild::SetText(label_GuildDstroy, spec_MyMemberGrade->grade == kMaster ? "길드 해산" : "길드 탈퇴");
}

// Goods and user data are stored before the header is drawn, since it reads the player state. The
// reply carries the new guild and member records, so the popup moves into the lobby without
// another request.
void PopGuild::CallBackGuildCreate(const T_WEB_GUILD_CREATE& reply) {
    auto& state = *GX::pd;
    if (reply.goods_data) state.SetUserGoodsData(*reply.goods_data);
    if (reply.tbl_user) state.SetUser(*reply.tbl_user);
    InitGuildLobbyMain(guild::First(reply.tbl_global_guild_list), guild::First(reply.tbl_global_guild_member_list));
    guild::Call(guild::Lobby().setTopData);
}

// The stored guild is not cleared here. The lobby is requested again, and its reply, now without a
// guild, clears the record and brings up the list. CallBackGuildDestroy works the same way.
void PopGuild::CallBackGuildLeft(const T_WEB_GUILD_LEFT& reply) {
    guild::Toast("길드 탈퇴에 성공 하였습니다.");
    if (reply.tbl_user) GX::pd->SetUser(*reply.tbl_user);
    guild::Call(guild::Lobby().setUserTitle);
    guild::SetShown(objGuildOutPopup, false);
    VHSendManager::Instance().VHGuildGuildLobby(kPerPage);
}

void PopGuild::CallBackGuildDestroy(const T_WEB_GUILD_DESTROY& reply) {
    guild::Toast("길드가 해산 되었습니다.");
    if (reply.tbl_user) GX::pd->SetUser(*reply.tbl_user);
    guild::Call(guild::Lobby().setUserTitle);
    guild::SetShown(objGuildDestroy, false);
    VHSendManager::Instance().VHGuildGuildLobby(kPerPage);
}

// ---- tabs ---------------------------------------------------------------------------------

void PopGuild::SelectGuildTab(int tab) {
    // Tabs count from 1 here; 0 matches none of them, and OnClickShop uses it to unlight all
    // three.
    guild::TabLook(spr_sub_guild_lobby_category_1, lb_sub_guild_lobby_category_1, tab == 1);
    guild::TabLook(spr_sub_guild_lobby_category_2, lb_sub_guild_lobby_category_2, tab == 2);
    guild::TabLook(spr_sub_guild_lobby_category_3, lb_sub_guild_lobby_category_3, tab == 3);
}

// These numbers count from 0 and belong to the tab look alone: the contribution tab is 2 here,
// while its list request passes 1.
void PopGuild::SelectMemberSubTab(int tab) {
    guild::TabLook(spr_guild_lobby_sub_category_member_list, lb_guild_lobby_sub_category_member_list, tab == 0);
    guild::TabLook(spr_guild_lobby_sub_category_request_join_list, lb_guild_lobby_sub_category_request_join_list,
                   tab == 1);
    guild::TabLook(spr_guild_lobby_sub_category_contribution_list, lb_guild_lobby_sub_category_contribution_list,
                   tab == 2);
}

// Redraws from the stored records without a request. The two locals hold the records while
// InitGuildLobbyMain replaces the stored ones.
void PopGuild::OnClickCategoryGuildLobby() {
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    const auto member = GX::pd->GetMyGuildMemberData();
    InitGuildLobbyMain(guildRecord.get(), member.get());
}

void PopGuild::OnClickCategoryGuildMember() {
    SelectGuildTab(2);
    guild::SetShown(obj_guild_lobby, false);
    // The member panel stays hidden until the list arrives; CallbackGetGuildMemberList shows it
    // again.
    guild::SetShown(obj_guild_member, false);
    guild::SetShown(obj_guild_title, false);
    OnClickSubCategoryGuildMember();
}

void PopGuild::OnClickCategoryGuildTitle() {
    SelectGuildTab(3);
    // No list reply is awaited for this tab, so its panel is shown at once.
    guild::SetShown(obj_guild_title, true);
    guild::SetShown(obj_guild_lobby, false);
    guild::SetShown(obj_guild_member, false);
    if (auto* title = objGuildTitle.Get()) title->InitGuildTitle();
}

void PopGuild::OnClickShop() {
    SelectGuildTab(0);
    guild::SetShown(obj_guild_lobby, false);
    guild::SetShown(obj_guild_member, false);
    guild::SetShown(obj_guild_title, false);
}

// Keeps the order and any repeats of the stored list. An empty or unreadable part becomes id 0
// and, like every other id, is kept only if the shop table has a row for it: "101/abc/205" looks
// up 101, 0 and 205.
std::vector<int> PopGuild::GetIndexListOfTab() const {
    std::vector<int> ids;
    for (auto part : state::Split(GX::pd->guild_shop_list, '/', true)) {
        const int id = part.empty() ? 0 : state::ParseInt32(part).value_or(0);
        if (GX::gd->dicNewShopDB.Find(id)) ids.push_back(id);
    }
    return ids;
}

void PopGuild::OnClickCategoryGuildList() {
    auto* list = obj_guild_list_layer.Get();
    // A press on the tab that is already open changes nothing.
    if (!list || list->Owner().ActiveSelf()) return;
    list->OnEnableNoneGuild();
    if (auto* form = pop_guild_create.Get()) form->Owner().SetActive(false);
    guild::TabLook(spr_category_guild_list, {}, true);
    guild::TabLook(spr_category_guild_create, {}, false);
}

void PopGuild::OnClickCategoryCreateGuild() {
    auto* form = pop_guild_create.Get();
    // A second press must not reach InitCreate again while the form is open.
    if (!form || form->Owner().ActiveSelf()) return;
    if (auto* list = obj_guild_list_layer.Get()) list->OnDisAbleNoneGuild();
    form->Owner().SetActive(true);
    form->InitCreate();
    guild::TabLook(spr_category_guild_create, {}, true);
    guild::TabLook(spr_category_guild_list, {}, false);
}

// ---- members and join requests -----------------------------------------------------------------

void PopGuild::OnClickSubCategoryGuildMember() {
    guild::SetShown(obj_guild_member_sub_member, true);
    guild::SetShown(obj_guild_member_sub_request_user, false);
    SelectMemberSubTab(0);
    // Always starts at page 1; the last argument, 0, asks for the plain member list.
    VHSendManager::Instance().VHGuildGetGuildMemberList(1, kPerPage, 0);
    // Used twice later: FillMemberRows passes it to each row, and the page buttons send it as the
    // list kind, so it has to match the list just requested.
    memberListState = GuildMemberListSlot::MemberSlotState::MEMBER_LIST;
    guild::SetShown(obj_member_menu, true);
}

void PopGuild::OnClickSubCategoryGuildContributionRank() {
    guild::SetShown(obj_guild_member_sub_member, true);
    guild::SetShown(obj_guild_member_sub_request_user, false);
    SelectMemberSubTab(2);
    // The same request and rows as the member list, with 1 as the list kind.
    VHSendManager::Instance().VHGuildGetGuildMemberList(1, kPerPage, 1);
    memberListState = GuildMemberListSlot::MemberSlotState::MEMBER_CONTRIBUTE;
    guild::SetShown(obj_member_menu, false);
}

void PopGuild::OnClickSubCategoryGuildRequestJoinUser() {
    const GuildMemberGradeDB* grade = guild::MyGradeRow();
    // Checked before any panel changes, so a refused player stays on the tab already open.
    if (!grade || grade->join_accept_permission != 1) {
        guild::Toast("가입신청 목록을 볼수 있는 권한이 없습니다.");
        return;
    }
    guild::SetShown(obj_guild_member_sub_member, false);
    SelectMemberSubTab(1);
    // The request panel is not shown yet; the callback does that once the rows are filled.
    VHSendManager::Instance().VHGuildGetGuildRequestJoinUserList(1, kPerPage);
    guild::SetShown(obj_member_menu, false);
}

// Reuses the fixed set of rows: all are hidden first, then as many as there are entries are shown.
// With 10 rows and 3 members, 7 stay hidden; entries beyond the row count are not drawn.
void PopGuild::FillMemberRows(const std::vector<T_WEB_GUILD_MEMBER_SIMPLE>& list) {
    auto rows = guild::CellsOf<GuildMemberListSlot>(obj_guild_member_list_grid);
    for (auto* row : rows)
        row->Owner().SetActive(false);
    for (std::size_t i = 0; i < rows.size() && i < list.size(); ++i) {
        rows[i]->Owner().SetActive(true);
        rows[i]->InitSlot(list[i], memberListState);
    }
    guild::Relayout(obj_guild_member_list_grid);
}

void PopGuild::CallbackGetGuildMemberList(const T_WEB_GET_GUILD_MEMBER_LIST& reply) {
    guild::SetShown(obj_guild_member, true);
    if (auto* page = m_objGuildMemberListPage.Get())
        page->InitPageController(reply.member_total_count, reply.request_guild_member_list_page, reply.per_page);
    // An empty or absent list still updates the page widget above but leaves the rows as they
    // were.
    if (!reply.tbl_global_guild_member_simple_list || reply.tbl_global_guild_member_simple_list->empty()) return;
    FillMemberRows(*reply.tbl_global_guild_member_simple_list);
}

void PopGuild::CallbackGetGuildRequestJoinUserList(const T_WEB_GET_REQUEST_JOIN_USER& reply) {
    guild::SetShown(obj_guild_member, true);
    if (auto* page = m_objGuildRequestJoinUserListPage.Get())
        page->InitPageController(reply.member_total_count, reply.request_guild_member_list_page, reply.per_page);
    // With no requests, the popup goes back to the member list, which sends a request of its own.
    if (!reply.tbl_global_guild_member_simple_list || reply.tbl_global_guild_member_simple_list->empty()) {
        guild::Toast("가입신청 유저가 없습니다.");
        OnClickSubCategoryGuildMember();
        return;
    }
    const auto& list = *reply.tbl_global_guild_member_simple_list;
    auto rows = guild::CellsOf<GuildRequestJoinMemberList>(obj_guild_reuqest_join_user_grid);
    for (auto* row : rows)
        row->Owner().SetActive(false);
    for (std::size_t i = 0; i < rows.size() && i < list.size(); ++i) {
        rows[i]->Owner().SetActive(true);
        rows[i]->InitSlot(list[i]);
    }
    guild::Relayout(obj_guild_reuqest_join_user_grid);
    // Shown last, so that the rows from an earlier reply are not seen.
    guild::SetShown(obj_guild_member_sub_request_user, true);
}

namespace {
// Page and page size for the next request. Without a widget it falls back to page 1 and kPerPage;
// otherwise the size is the one the widget took from the last reply.
std::pair<int, int> PageOf(const engine::Handle<PageController>& widget) {
    const auto* page = widget.Get();
    return {page ? page->GetCurrentPage() : 1, page ? page->nPerPage : PopGuild::kPerPage};
}
} // namespace

void PopGuild::OnClickGuildMemberListNext() {
    const auto [page, per] = PageOf(m_objGuildMemberListPage);
    // Asks for the neighbouring page only; the widget's number changes when the reply arrives.
    // From page 2 this requests page 3. The widget hides the next button on the last page.
    VHSendManager::Instance().VHGuildGetGuildMemberList(page + 1, per, static_cast<int>(memberListState));
}
void PopGuild::OnClickGuildMemberListPre() {
    const auto [page, per] = PageOf(m_objGuildMemberListPage);
    // From page 1 this would ask for page 0; the widget hides the previous button there, as it
    // shows it only above page 1.
    VHSendManager::Instance().VHGuildGetGuildMemberList(page - 1, per, static_cast<int>(memberListState));
}
void PopGuild::OnClickGuildRequestJoinUserListNext() {
    const auto [page, per] = PageOf(m_objGuildRequestJoinUserListPage);
    VHSendManager::Instance().VHGuildGetGuildRequestJoinUserList(page + 1, per);
}
void PopGuild::OnClickGuildRequestJoinUserListPre() {
    const auto [page, per] = PageOf(m_objGuildRequestJoinUserListPage);
    VHSendManager::Instance().VHGuildGetGuildRequestJoinUserList(page - 1, per);
}
void PopGuild::OnClickGuildHistoryListNext() {
    const auto [page, per] = PageOf(m_objGuildHistoryPage);
    VHSendManager::Instance().VHGuildGetGuildHistory(page + 1, per);
}
void PopGuild::OnClickGuildHistoryListPre() {
    const auto [page, per] = PageOf(m_objGuildHistoryPage);
    VHSendManager::Instance().VHGuildGetGuildHistory(page - 1, per);
}

void PopGuild::SetUserGrade(const T_WEB_GUILD_MEMBER_SIMPLE& member) {
    auto* popup = objGuildGradeChange.Get();
    // The popup opens only if its setup accepts the member; on false it is left as it is.
    if (popup && popup->InitJoinSetting(member)) popup->Owner().SetActive(true);
}

// ---- leaving, chat, editors, history and attendance ---------------------------------------------

void PopGuild::OnClickGuildOut() {
    if (GX::gd->IsConnecting()) return;
    const auto member = GX::pd->GetMyGuildMemberData();
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    // Both records are needed: the grade picks the case, and the member count decides whether
    // disbanding is open.
    if (!member || !guildRecord) return;
    if (member->user_grade != kMaster)
        guild::SetShown(objGuildOutPopup, true);
    else if (guildRecord->join_guild_member_count < 2)
        guild::SetShown(objGuildDestroy, true);
    else
        guild::Toast("길드원이 없어야 해산이 가능 합니다.");
}

// The confirmation stays open until CallBackGuildLeft hides it, so a request that gets no reply
// leaves it on screen. The disband confirmation does the same.
void PopGuild::OnClickGuildOutYes() {
    if (GX::gd->IsConnecting()) return;
    VHSendManager::Instance().VHGuildLeft();
}
void PopGuild::OnClickGuildOutNo() {
    guild::SetShown(objGuildOutPopup, false);
}
void PopGuild::OnClickGuildDestroyYes() {
    if (GX::gd->IsConnecting()) return;
    VHSendManager::Instance().VHGuildDestroy();
}
void PopGuild::OnClickGuildDestroyNo() {
    guild::SetShown(objGuildDestroy, false);
}

void PopGuild::OnClickGuildChat() {
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_guild_chatting_list.Set(
        Owner(), [this](const T_WEB_GUILD_GUILD_CHATTING_LIST& reply) { CallbackGetGuildChatting(reply); });
    // Sends the last known chat index, which is -1 when none has been stored.
    VHSendManager::Instance().VHGuildGetGuildChattingList(GX::pd->GetLastGuildChattingIndex());
}

void PopGuild::CallbackGetGuildChatting(const T_WEB_GUILD_GUILD_CHATTING_LIST& reply) {
    auto* chat = cPopGuildChatting.Get();
    if (!chat) return;
    // Filled before it is made active, so it does not appear with old lines.
    chat->InitPopGuildChatting(reply);
    chat->Owner().SetActive(true);
}

void PopGuild::OnClickEmblemModify() {
    const GuildMemberGradeDB* grade = guild::MyGradeRow();
    if (!grade || grade->emblem_change_permission != 1) {
        guild::Toast("엠블럼 수정 권한이 없습니다.");
        return;
    }
    // The creation form doubles as the emblem editor; InitEmblemModify instead of InitCreate picks
    // the mode. As with creation, the form is made active before it is set up.
    if (auto* form = pop_guild_create.Get()) {
        form->Owner().SetActive(true);
        form->InitEmblemModify();
    }
}

void PopGuild::HaveGuildGetGuildList() {
    if (GX::gd->IsConnecting()) return;
    if (auto* list = obj_guild_list_layer.Get()) list->InitGuildListByHaveGuild();
}

void PopGuild::OnClickGuildSubPopupClose() {
    if (auto* history = objGuildHistory.Get()) history->Owner().SetActive(false);
}

void PopGuild::OnClickJoinSetting() {
    if (auto* popup = objGuildJoinSetting.Get()) {
        // Set up first and shown after, as in the notice and name editors and unlike the creation
        // form.
        popup->InitJoinSetting();
        popup->Owner().SetActive(true);
    }
}

void PopGuild::OnClickGuildNoticeModify() {
    const GuildMemberGradeDB* grade = guild::MyGradeRow();
    // Each editor checks its own column of the grade row, so a grade may change the notice but not
    // the name or the emblem.
    if (!grade || grade->notice_modify_permission != 1) {
        guild::Toast("공지 수정 권한이 없습니다.");
        return;
    }
    if (auto* popup = objGuildNoticeModify.Get()) {
        popup->InitGuildNoticeModify();
        popup->Owner().SetActive(true);
    }
}

void PopGuild::OnClickGuildNameModify() {
    const GuildMemberGradeDB* grade = guild::MyGradeRow();
    if (!grade || grade->name_change_permission != 1) {
        guild::Toast("권한이 없습니다.");
        return;
    }
    if (auto* popup = objGuildNameChange.Get()) {
        popup->InitGuildNameModify();
        popup->Owner().SetActive(true);
    }
}

// Opens nothing itself; the history popup appears when CallBackGetGuildHistory receives the first
// page, and later pages pass through the same callback.
void PopGuild::OnClickGuildHistory() {
    if (GX::gd->IsConnecting()) return;
    VHSendManager::Instance().VHGuildGetGuildHistory(1, kPerPage);
}

void PopGuild::CallBackGetGuildHistory(const T_WEB_GUILD_GET_GUILD_HISTORY& reply) {
    auto* history = objGuildHistory.Get();
    if (!history) return;
    history->Owner().SetActive(true);
    if (auto* page = m_objGuildHistoryPage.Get())
        page->InitPageController(reply.history_total_count, reply.request_guild_history_list_page, reply.per_page);
    history->InitHistory(reply);
}

void PopGuild::OnClickAttend() {
    if (GX::gd->IsConnecting()) return;
    const auto member = GX::pd->GetMyGuildMemberData();
    if (!member) return;
    // Tested against the stored record, so a second press is answered with a toast and sends no
    // request.
    if (member->is_attend != 1) {
        guild::Toast(GX::gd->GetTxt("TXT_RECEIVED_REWARD"));
        return;
    }
    VHRecvManager::Instance().callback_guild_attend_reward.Set(
        Owner(), [this](const T_WEB_GUILD_ATTEND_REWARD& reply) { CallBackGuildAttendReward(reply); });
    VHSendManager::Instance().VHGuildGuildAttendReward();
}

// New goods are stored before the lobby's top bar is told to redraw, so it shows the amounts after
// the reward.
void PopGuild::CallBackGuildAttendReward(const T_WEB_GUILD_ATTEND_REWARD& reply) {
    auto& state = *GX::pd;
    if (reply.goods_data) state.SetUserGoodsData(*reply.goods_data);
    guild::Call(guild::Lobby().setTopData);
    if (auto* popup = objGuildAttendReward.Get()) {
        // The conditional below binds a reference either to the reply's list or to this one. Being
        // static, the empty list outlives the statement and no copy is made; a reply without goods
        // opens the popup with an empty list.
        static const std::vector<std::string> none;
        const auto& goods = reply.goods_data && reply.goods_data->client_goods_data &&
                                    reply.goods_data->client_goods_data->add_goods
                                ? *reply.goods_data->client_goods_data->add_goods
                                : none;
        popup->InitGuildAttendReward(goods);
        popup->Owner().SetActive(true);
    }
    const auto guildRecord = state.GetMyGuildInfoData();
    const auto member = state.GetMyGuildMemberData();
    // Draws the lobby tab again from the stored records, which also brings the honour coin label
    // up to date.
    InitGuildLobbyMain(guildRecord.get(), member.get());
}

// Makes the handlers callable by text, the way PageController calls its owner's page handlers
// through CallMethod. The keys are therefore a contract with the data that names them: a renamed
// method can keep its key, and a new button handler has to be added here to be reached.
void PopGuild::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickCategoryGuildLobby", &PopGuild::OnClickCategoryGuildLobby);
    m.Add("OnClickCategoryGuildMember", &PopGuild::OnClickCategoryGuildMember);
    m.Add("OnClickCategoryGuildTitle", &PopGuild::OnClickCategoryGuildTitle);
    m.Add("OnClickShop", &PopGuild::OnClickShop);
    m.Add("OnClickCategoryGuildList", &PopGuild::OnClickCategoryGuildList);
    m.Add("OnClickCategoryCreateGuild", &PopGuild::OnClickCategoryCreateGuild);
    m.Add("OnClickSubCategoryGuildMember", &PopGuild::OnClickSubCategoryGuildMember);
    m.Add("OnClickSubCategoryGuildContributionRank", &PopGuild::OnClickSubCategoryGuildContributionRank);
    m.Add("OnClickSubCategoryGuildRequestJoinUser", &PopGuild::OnClickSubCategoryGuildRequestJoinUser);
    m.Add("OnClickGuildMemberListNext", &PopGuild::OnClickGuildMemberListNext);
    m.Add("OnClickGuildMemberListPre", &PopGuild::OnClickGuildMemberListPre);
    m.Add("OnClickGuildRequestJoinUserListNext", &PopGuild::OnClickGuildRequestJoinUserListNext);
    m.Add("OnClickGuildRequestJoinUserListPre", &PopGuild::OnClickGuildRequestJoinUserListPre);
    m.Add("OnClickGuildHistoryListNext", &PopGuild::OnClickGuildHistoryListNext);
    m.Add("OnClickGuildHistoryListPre", &PopGuild::OnClickGuildHistoryListPre);
    m.Add("OnClickGuildOut", &PopGuild::OnClickGuildOut);
    m.Add("OnClickGuildOutYes", &PopGuild::OnClickGuildOutYes);
    m.Add("OnClickGuildOutNo", &PopGuild::OnClickGuildOutNo);
    m.Add("OnClickGuildDestroyYes", &PopGuild::OnClickGuildDestroyYes);
    m.Add("OnClickGuildDestroyNo", &PopGuild::OnClickGuildDestroyNo);
    m.Add("OnClickGuildChat", &PopGuild::OnClickGuildChat);
    m.Add("OnClickEmblemModify", &PopGuild::OnClickEmblemModify);
    m.Add("HaveGuildGetGuildList", &PopGuild::HaveGuildGetGuildList);
    m.Add("OnClickGuildSubPopupClose", &PopGuild::OnClickGuildSubPopupClose);
    m.Add("OnClickJoinSetting", &PopGuild::OnClickJoinSetting);
    m.Add("OnClickGuildNoticeModify", &PopGuild::OnClickGuildNoticeModify);
    m.Add("OnClickGuildNameModify", &PopGuild::OnClickGuildNameModify);
    m.Add("OnClickAttend", &PopGuild::OnClickAttend);
    m.Add("OnClickGuildHistory", &PopGuild::OnClickGuildHistory);
}
