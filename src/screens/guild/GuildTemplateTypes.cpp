// The guild screens' kinds, and the field lists of the two screens with the most widgets.
#include "screens/guild/GuildTemplateTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/guild/GuildChatSlot.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/GuildListSlot.h"
#include "screens/guild/GuildMemberListSlot.h"
#include "screens/guild/GuildRequestJoinMemberList.h"
#include "screens/guild/PageController.h"
#include "screens/guild/PopGuild.h"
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
#include "ui/PopAnimCtrl.h"

template <class T>
void PopGuild::Fields(engine::FieldTable<T>& f) {
    f.Add("anim", &PopGuild::anim)
        .Add("obj_none_guild_parent", &PopGuild::obj_none_guild_parent)
        .Add("obj_guild_lobby_parent", &PopGuild::obj_guild_lobby_parent)
        .Add("obj_guild_lobby", &PopGuild::obj_guild_lobby)
        .Add("obj_guild_member", &PopGuild::obj_guild_member)
        .Add("obj_guild_title", &PopGuild::obj_guild_title)
        .Add("obj_guild_member_sub_member", &PopGuild::obj_guild_member_sub_member)
        .Add("obj_guild_member_sub_request_user", &PopGuild::obj_guild_member_sub_request_user)
        .Add("obj_member_menu", &PopGuild::obj_member_menu)
        .Add("obj_guild_member_list_grid", &PopGuild::obj_guild_member_list_grid)
        .Add("obj_guild_reuqest_join_user_grid", &PopGuild::obj_guild_reuqest_join_user_grid)
        .Add("memberSlotTemplate", &PopGuild::memberSlotTemplate)
        .Add("requestSlotTemplate", &PopGuild::requestSlotTemplate)
        .Add("spr_category_guild_list", &PopGuild::spr_category_guild_list)
        .Add("spr_category_guild_create", &PopGuild::spr_category_guild_create)
        .Add("spr_sub_guild_lobby_category_1", &PopGuild::spr_sub_guild_lobby_category_1)
        .Add("spr_sub_guild_lobby_category_2", &PopGuild::spr_sub_guild_lobby_category_2)
        .Add("spr_sub_guild_lobby_category_3", &PopGuild::spr_sub_guild_lobby_category_3)
        .Add("lb_sub_guild_lobby_category_1", &PopGuild::lb_sub_guild_lobby_category_1)
        .Add("lb_sub_guild_lobby_category_2", &PopGuild::lb_sub_guild_lobby_category_2)
        .Add("lb_sub_guild_lobby_category_3", &PopGuild::lb_sub_guild_lobby_category_3)
        .Add("spr_guild_lobby_sub_category_member_list", &PopGuild::spr_guild_lobby_sub_category_member_list)
        .Add("spr_guild_lobby_sub_category_request_join_list", &PopGuild::spr_guild_lobby_sub_category_request_join_list)
        .Add("spr_guild_lobby_sub_category_contribution_list", &PopGuild::spr_guild_lobby_sub_category_contribution_list)
        .Add("lb_guild_lobby_sub_category_member_list", &PopGuild::lb_guild_lobby_sub_category_member_list)
        .Add("lb_guild_lobby_sub_category_request_join_list", &PopGuild::lb_guild_lobby_sub_category_request_join_list)
        .Add("lb_guild_lobby_sub_category_contribution_list", &PopGuild::lb_guild_lobby_sub_category_contribution_list)
        .Add("spr_lobby_emblem_line", &PopGuild::spr_lobby_emblem_line)
        .Add("spr_lobby_emblem_front", &PopGuild::spr_lobby_emblem_front)
        .Add("spr_lobby_emblem_back", &PopGuild::spr_lobby_emblem_back)
        .Add("label_guild_name", &PopGuild::label_guild_name)
        .Add("label_guild_master_name", &PopGuild::label_guild_master_name)
        .Add("label_guild_level", &PopGuild::label_guild_level)
        .Add("label_guild_member_count", &PopGuild::label_guild_member_count)
        .Add("label_guild_guild_money", &PopGuild::label_guild_guild_money)
        .Add("label_guild_notice", &PopGuild::label_guild_notice)
        .Add("label_user_grade", &PopGuild::label_user_grade)
        .Add("label_user_add_exp", &PopGuild::label_user_add_exp)
        .Add("label_user_honorcoin", &PopGuild::label_user_honorcoin)
        .Add("labelGuildExp", &PopGuild::labelGuildExp)
        .Add("objGuildEXPGage", &PopGuild::objGuildEXPGage)
        .Add("label_GuildDstroy", &PopGuild::label_GuildDstroy)
        .Add("labelAttend", &PopGuild::labelAttend)
        .Add("objGuildJoinConfig", &PopGuild::objGuildJoinConfig)
        .Add("obj_AttendCheckcomplete", &PopGuild::obj_AttendCheckcomplete)
        .Add("obj_AttendNoti", &PopGuild::obj_AttendNoti)
        .Add("obj_GuildChatNoti", &PopGuild::obj_GuildChatNoti)
        .Add("obj_Noti_requestList", &PopGuild::obj_Noti_requestList)
        .Add("obj_Noti_btnGuildUser", &PopGuild::obj_Noti_btnGuildUser)
        .Add("pop_guild_create", &PopGuild::pop_guild_create)
        .Add("obj_guild_list_layer", &PopGuild::obj_guild_list_layer)
        .Add("objGuildTitle", &PopGuild::objGuildTitle)
        .Add("objGuildHistory", &PopGuild::objGuildHistory)
        .Add("objGuildAttendReward", &PopGuild::objGuildAttendReward)
        .Add("objGuildJoinSetting", &PopGuild::objGuildJoinSetting)
        .Add("objGuildGradeChange", &PopGuild::objGuildGradeChange)
        .Add("objGuildNoticeModify", &PopGuild::objGuildNoticeModify)
        .Add("objGuildNameChange", &PopGuild::objGuildNameChange)
        .Add("objGuildOutPopup", &PopGuild::objGuildOutPopup)
        .Add("objGuildDestroy", &PopGuild::objGuildDestroy)
        .Add("cPopGuildChatting", &PopGuild::cPopGuildChatting)
        .Add("m_objGuildMemberListPage", &PopGuild::m_objGuildMemberListPage)
        .Add("m_objGuildRequestJoinUserListPage", &PopGuild::m_objGuildRequestJoinUserListPage)
        .Add("m_objGuildHistoryPage", &PopGuild::m_objGuildHistoryPage);
}

template <class T>
void PopGuildCreate::Fields(engine::FieldTable<T>& f) {
    f.Add("cParent", &PopGuildCreate::cParent)
        .Add("objGuildCreateparent", &PopGuildCreate::objGuildCreateparent)
        .Add("objEmblemModifyparent", &PopGuildCreate::objEmblemModifyparent)
        .Add("objLayerSelectEmblem", &PopGuildCreate::objLayerSelectEmblem)
        .Add("objLayerSelectColorSet", &PopGuildCreate::objLayerSelectColorSet)
        .Add("obj_guild_create_emblem_scroll_grid", &PopGuildCreate::obj_guild_create_emblem_scroll_grid)
        .Add("obj_guild_create_emblem_color_scroll_grid", &PopGuildCreate::obj_guild_create_emblem_color_scroll_grid)
        .Add("emblemCellTemplate", &PopGuildCreate::emblemCellTemplate)
        .Add("colorCellTemplate", &PopGuildCreate::colorCellTemplate)
        .Add("emblemCellCount", &PopGuildCreate::emblemCellCount)
        .Add("colorCellCount", &PopGuildCreate::colorCellCount)
        .Add("spr_select_emblem_line", &PopGuildCreate::spr_select_emblem_line)
        .Add("spr_select_emblem_front", &PopGuildCreate::spr_select_emblem_front)
        .Add("spr_select_emblem_back", &PopGuildCreate::spr_select_emblem_back)
        .Add("spr_guild_crate_sub_category_emblem_front", &PopGuildCreate::spr_guild_crate_sub_category_emblem_front)
        .Add("spr_guild_crate_sub_category_emblem_line", &PopGuildCreate::spr_guild_crate_sub_category_emblem_line)
        .Add("spr_guild_crate_sub_category_emblem_back", &PopGuildCreate::spr_guild_crate_sub_category_emblem_back)
        .Add("obj_color_select_category_front", &PopGuildCreate::obj_color_select_category_front)
        .Add("obj_color_select_category_line", &PopGuildCreate::obj_color_select_category_line)
        .Add("obj_color_select_category_back", &PopGuildCreate::obj_color_select_category_back)
        .Add("input_guild_create_name", &PopGuildCreate::input_guild_create_name)
        .Add("txt_emblem_notice", &PopGuildCreate::txt_emblem_notice)
        .Add("txt_emblem_color_notice", &PopGuildCreate::txt_emblem_color_notice)
        .Add("txt_front_color_notice", &PopGuildCreate::txt_front_color_notice)
        .Add("txt_line_color_notice", &PopGuildCreate::txt_line_color_notice)
        .Add("txt_back_color_notice", &PopGuildCreate::txt_back_color_notice)
        .Add("objColorIconFront", &PopGuildCreate::objColorIconFront)
        .Add("objColorIconLine", &PopGuildCreate::objColorIconLine)
        .Add("objColorIconBack", &PopGuildCreate::objColorIconBack)
        .Add("btn_ModifyEmblem", &PopGuildCreate::btn_ModifyEmblem)
        .Add("spr_create_need_goods_icon", &PopGuildCreate::spr_create_need_goods_icon)
        .Add("label_create_need_goods_value", &PopGuildCreate::label_create_need_goods_value);
}

namespace guild {

void RegisterGuildTemplateTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<PopGuild>();
        TemplateTypes::Register<PopGuildTitle>();
        TemplateTypes::Register<PopGuildList>();
        TemplateTypes::Register<GuildListSlot>();
        TemplateTypes::Register<GuildMemberListSlot>();
        TemplateTypes::Register<GuildRequestJoinMemberList>();
        TemplateTypes::Register<PopGuildMemberGradeChange>();
        TemplateTypes::Register<PopGuildMemberGradeChangeConfirm>();
        TemplateTypes::Register<PopGuildJoinSetting>();
        TemplateTypes::Register<PopGuildNoticeModify>();
        TemplateTypes::Register<PopGuildNameChange>();
        TemplateTypes::Register<PopGuildHistory>();
        TemplateTypes::Register<GuildHistorySlot>();
        TemplateTypes::Register<PopGuildAttendReward>();
        TemplateTypes::Register<PopGuildChatting>();
        TemplateTypes::Register<GuildChatSlot>();
        TemplateTypes::Register<PopGuildCreate>();
        TemplateTypes::Register<GuildEmblemSlot>();
        TemplateTypes::Register<GuildEmblemColorSlot>();
        TemplateTypes::Register<GuildEmblemController>();
        TemplateTypes::Register<PageController>();
        return true;
    }();
    (void)once;
}

} // namespace guild
