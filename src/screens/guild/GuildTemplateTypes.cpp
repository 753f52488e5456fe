// The guild screens' kinds, and the field list of the guild creation screen; the guild screen
// names the lobby, so the lobby registers it (screens/guild/PopGuildFields.h).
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

// The body of this member template sits in a .cpp, so only code in this file can instantiate it
// implicitly; another source file that needed it for a new table type would compile and then fail
// to link. The registration of PopGuildCreate further down is in the same file and after this
// definition, so the body is visible to it.
template <class T>
void PopGuildCreate::Fields(engine::FieldTable<T>& f) {
    // Each entry ties a text key to a member pointer, and the chain works on the one table because
    // every Add hands back something to add to. The compiler checks the pointer but not the key:
    // renaming a member breaks the build here, while a changed key compiles and no longer matches
    // data written with the old one. Keep odd spellings such as
    // "spr_guild_crate_sub_category_emblem_front" as they are.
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

// May be called any number of times; the work is done on the first call and later calls fall
// straight through.
void RegisterGuildTemplateTypes() {
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together. If a registration throws, the static stays uninitialised and the next call starts
    // the whole list again from the top.
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<PopGuildTitle>();
        TemplateTypes::Register<PopGuildList>();
        TemplateTypes::Register<GuildListSlot>();
        TemplateTypes::Register<GuildMemberListSlot>();
        TemplateTypes::Register<GuildRequestJoinMemberList>();
        TemplateTypes::Register<PopGuildMemberGradeChange>();
        // This kind has no include under its own name above, as is also true of GuildHistorySlot
        // and GuildEmblemColorSlot; their declarations arrive through the other headers.
        TemplateTypes::Register<PopGuildMemberGradeChangeConfirm>();
        TemplateTypes::Register<PopGuildJoinSetting>();
        TemplateTypes::Register<PopGuildNoticeModify>();
        TemplateTypes::Register<PopGuildNameChange>();
        TemplateTypes::Register<PopGuildHistory>();
        TemplateTypes::Register<GuildHistorySlot>();
        TemplateTypes::Register<PopGuildAttendReward>();
        TemplateTypes::Register<PopGuildChatting>();
        TemplateTypes::Register<GuildChatSlot>();
        // The one kind here whose field list is written in this file, in the template above.
        TemplateTypes::Register<PopGuildCreate>();
        TemplateTypes::Register<GuildEmblemSlot>();
        TemplateTypes::Register<GuildEmblemColorSlot>();
        TemplateTypes::Register<GuildEmblemController>();
        // Its field list is inline in its header, so nothing has to be defined here for it.
        TemplateTypes::Register<PageController>();
        // The value carries no meaning; it only gives the static something to hold, and the cast
        // to void below keeps the unused variable from raising a warning.
        return true;
    }();
    (void)once;
}

} // namespace guild
