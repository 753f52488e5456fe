#pragma once
// The guild screen: without a guild the guild list and the creation form; in a guild the
// header (emblem, name, master, level and gauge, members, coin, notice, own grade), the
// lobby, member and title pages, and the ways to chat, attend, read the history, edit the
// notice, name, emblem and join settings, see other guilds, leave or disband. It keeps no
// guild data of its own: every reply is stored in the player state and drawn from there.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/guild/GuildMemberListSlot.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameData;
class PageController;
class PersistData;
class PopAnimCtrl;
class PopGuildAttendReward;
class PopGuildChatting;
class PopGuildCreate;
class PopGuildHistory;
class PopGuildJoinSetting;
class PopGuildList;
class PopGuildMemberGradeChange;
class PopGuildNameChange;
class PopGuildNoticeModify;
class PopGuildTitle;
struct GuildMemberGradeDB;
struct T_WEB_GET_GUILD_MEMBER_LIST;
struct T_WEB_GET_REQUEST_JOIN_USER;
struct T_WEB_GUILD_ATTEND_REWARD;
struct T_WEB_GUILD_CREATE;
struct T_WEB_GUILD_DESTROY;
struct T_WEB_GUILD_GET_GUILD_HISTORY;
struct T_WEB_GUILD_GUILD_CHATTING_LIST;
struct T_WEB_GUILD_INFO;
struct T_WEB_GUILD_LEFT;
struct T_WEB_GUILD_LOBBY;
struct T_WEB_GUILD_MEMBER;
struct T_WEB_GUILD_MEMBER_SIMPLE;

class PopGuild : public PopBase {
public:
    static constexpr int kPerPage = 30;

    GameData* gd = nullptr;
    PersistData* pd = nullptr;
    engine::Handle<PopAnimCtrl> anim;
    /// The grade row of the player, set by every header fill.
    const GuildMemberGradeDB* spec_MyMemberGrade = nullptr;

    // views and pages
    engine::Handle<engine::GameObject> obj_none_guild_parent, obj_guild_lobby_parent;
    engine::Handle<engine::GameObject> obj_guild_lobby, obj_guild_member, obj_guild_title;
    engine::Handle<engine::GameObject> obj_guild_member_sub_member, obj_guild_member_sub_request_user, obj_member_menu;
    engine::Handle<engine::GameObject> obj_guild_member_list_grid, obj_guild_reuqest_join_user_grid;
    engine::TemplateRef memberSlotTemplate, requestSlotTemplate;
    // tabs
    engine::Handle<engine::Sprite> spr_category_guild_list, spr_category_guild_create;
    engine::Handle<engine::Sprite> spr_sub_guild_lobby_category_1, spr_sub_guild_lobby_category_2,
        spr_sub_guild_lobby_category_3;
    engine::Handle<engine::Label> lb_sub_guild_lobby_category_1, lb_sub_guild_lobby_category_2,
        lb_sub_guild_lobby_category_3;
    engine::Handle<engine::Sprite> spr_guild_lobby_sub_category_member_list,
        spr_guild_lobby_sub_category_request_join_list, spr_guild_lobby_sub_category_contribution_list;
    engine::Handle<engine::Label> lb_guild_lobby_sub_category_member_list,
        lb_guild_lobby_sub_category_request_join_list, lb_guild_lobby_sub_category_contribution_list;
    // header
    engine::Handle<engine::Sprite> spr_lobby_emblem_line, spr_lobby_emblem_front, spr_lobby_emblem_back;
    engine::Handle<engine::Label> label_guild_name, label_guild_master_name, label_guild_level,
        label_guild_member_count, label_guild_guild_money, label_guild_notice, label_user_grade, label_user_add_exp,
        label_user_honorcoin, labelGuildExp;
    engine::Handle<engine::GameObject> objGuildEXPGage;
    // buttons and badges
    engine::Handle<engine::Label> label_GuildDstroy, labelAttend;
    engine::Handle<engine::GameObject> objGuildJoinConfig, obj_AttendCheckcomplete, obj_AttendNoti;
    engine::Handle<engine::GameObject> obj_GuildChatNoti, obj_Noti_requestList, obj_Noti_btnGuildUser;
    // sub-popups and panels
    engine::Handle<PopGuildCreate> pop_guild_create;
    engine::Handle<PopGuildList> obj_guild_list_layer;
    engine::Handle<PopGuildTitle> objGuildTitle;
    engine::Handle<PopGuildHistory> objGuildHistory;
    engine::Handle<PopGuildAttendReward> objGuildAttendReward;
    engine::Handle<PopGuildJoinSetting> objGuildJoinSetting;
    engine::Handle<PopGuildMemberGradeChange> objGuildGradeChange;
    engine::Handle<PopGuildNoticeModify> objGuildNoticeModify;
    engine::Handle<PopGuildNameChange> objGuildNameChange;
    engine::Handle<engine::GameObject> objGuildOutPopup, objGuildDestroy;
    engine::Handle<PopGuildChatting> cPopGuildChatting;
    // lists
    GuildMemberListSlot::MemberSlotState memberListState = GuildMemberListSlot::MemberSlotState::MEMBER_LIST;
    engine::Handle<PageController> m_objGuildMemberListPage, m_objGuildRequestJoinUserListPage, m_objGuildHistoryPage;

    // ---- drawing -----------------------------------------------------------------------
    /// Stores both records in the player state and draws the guild view; closes the top popup
    /// without a record or a grade row.
    void InitGuildLobbyMain(const T_WEB_GUILD_INFO* tMyGuild, const T_WEB_GUILD_MEMBER* tMyGuildMemberData);
    void UserGradeSetting();

    // ---- replies -----------------------------------------------------------------------
    void CallBackGuildLobby(const T_WEB_GUILD_LOBBY& reply);
    void CallBackGuildCreate(const T_WEB_GUILD_CREATE& reply);
    void CallBackGuildLeft(const T_WEB_GUILD_LEFT& reply);
    void CallBackGuildDestroy(const T_WEB_GUILD_DESTROY& reply);
    void CallbackGetGuildChatting(const T_WEB_GUILD_GUILD_CHATTING_LIST& reply);
    void CallbackGetGuildMemberList(const T_WEB_GET_GUILD_MEMBER_LIST& reply);
    void CallbackGetGuildRequestJoinUserList(const T_WEB_GET_REQUEST_JOIN_USER& reply);
    void CallBackGetGuildHistory(const T_WEB_GUILD_GET_GUILD_HISTORY& reply);
    void CallBackGuildAttendReward(const T_WEB_GUILD_ATTEND_REWARD& reply);

    // ---- tabs --------------------------------------------------------------------------
    void OnClickCategoryGuildLobby();
    void OnClickCategoryGuildMember();
    void OnClickCategoryGuildTitle();
    void OnClickShop();
    void OnClickCategoryGuildList();
    void OnClickCategoryCreateGuild();
    void OnClickSubCategoryGuildMember();
    void OnClickSubCategoryGuildContributionRank();
    void OnClickSubCategoryGuildRequestJoinUser();
    void OnClickGuildMemberListNext();
    void OnClickGuildMemberListPre();
    void OnClickGuildRequestJoinUserListNext();
    void OnClickGuildRequestJoinUserListPre();
    void OnClickGuildHistoryListNext();
    void OnClickGuildHistoryListPre();

    // ---- actions -----------------------------------------------------------------------
    void OnClickGuildOut();
    void OnClickGuildOutYes();
    void OnClickGuildOutNo();
    void OnClickGuildDestroyYes();
    void OnClickGuildDestroyNo();
    void OnClickGuildChat();
    void OnClickEmblemModify();
    void HaveGuildGetGuildList();
    void OnClickGuildSubPopupClose();
    void OnClickJoinSetting();
    void OnClickGuildNoticeModify();
    void OnClickGuildNameModify();
    void OnClickAttend();
    void OnClickGuildHistory();
    /// Opens the grade change of a member when the player may change it.
    void SetUserGrade(const T_WEB_GUILD_MEMBER_SIMPLE& member);
    /// The guild shop's row ids.
    [[nodiscard]] std::vector<int> GetIndexListOfTab() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f);

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    void StoreHandlers();
    void SelectGuildTab(int tab);
    void SelectMemberSubTab(int tab);
    void ShowSub(engine::Component* popup);
    void FillMemberRows(const std::vector<T_WEB_GUILD_MEMBER_SIMPLE>& list);
};
