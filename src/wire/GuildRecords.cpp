// The field lists of the records of wire/GuildRecords.h, which fix their JSON.
#include "wire/GuildRecords.h"

#include "wire/Wire.h"

VH_WIRE_RECORD(T_WEB_GUILD_MEMBER_SIMPLE, user_index, user_grade, guild_add_exp, guild_total_add_exp,
               hero_name, user_level, user_portrait, portrait_edge, connecting_tick)

VH_WIRE_RECORD(T_WEB_GLOBAL_GUILD_HISTORY, guild_uid, user_index, message_type, message, regdate)

VH_WIRE_RECORD(T_WEB_GUILD_GET_GUILD_LIST, guild_total_count, request_guild_list_page, tbl_global_guild_list)

VH_WIRE_RECORD(T_WEB_GUILD_SEARCH_GUILD_LIST, guild_total_count, request_guild_list_page,
               tbl_global_guild_list)

VH_WIRE_RECORD(T_WEB_GUILD_CREATE, tbl_user, goods_data, tbl_global_guild_list, tbl_global_guild_member_list)

VH_WIRE_RECORD(T_WEB_GUILD_LOBBY, last_chatting_index, have_guild, guild_total_count, current_guild_list_page,
               guild_list_per_page, tbl_global_guild_list, tbl_global_guild_member_list)

VH_WIRE_RECORD(T_WEB_REQUEST_JOIN_GUILD, tbl_global_guild_list, tbl_global_guild_member_list)

VH_WIRE_RECORD(T_WEB_REQUEST_CANCEL_JOIN_GUILD, tbl_global_guild_member_list)

VH_WIRE_RECORD(T_WEB_GET_REQUEST_JOIN_USER, member_total_count, request_guild_member_list_page, per_page,
               tbl_global_guild_member_simple_list)

VH_WIRE_RECORD(T_WEB_GET_GUILD_MEMBER_LIST, member_total_count, request_guild_member_list_page, per_page,
               tbl_global_guild_member_simple_list)

VH_WIRE_RECORD(T_WEB_GUILD_LEFT, tbl_user, tbl_global_guild_member_list)

VH_WIRE_RECORD(T_WEB_GUILD_DESTROY, tbl_user, tbl_global_guild_member_list)

VH_WIRE_RECORD(T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING, process_user_uid, process_user_grade,
               tbl_global_guild_list)

VH_WIRE_RECORD(T_WEB_GUILD_GET_GUILD_HISTORY, history_total_count, request_guild_history_list_page, per_page,
               tbl_global_guild_history_list)

VH_WIRE_RECORD(T_WEB_GUILD_MODIFY_JOIN_TYPE, tbl_global_guild_list)

VH_WIRE_RECORD(T_WEB_GUILD_MODIFY_MEMBER_GRADE, process_user_uid, process_user_grade, tbl_global_guild_list,
               tbl_global_guild_member_list, tbl_global_guild_my_member_list)

VH_WIRE_RECORD(T_WEB_GUILD_MODIFY_NOTICE, tbl_global_guild_list)

VH_WIRE_RECORD(T_WEB_GUILD_MODIFY_NAME, tbl_global_guild_list, goods_data)

VH_WIRE_RECORD(T_WEB_GUILD_MODIFY_EMBLEM, tbl_global_guild_list)

VH_WIRE_RECORD(T_WEB_GUILD_ATTEND_REWARD, goods_data)

VH_WIRE_RECORD(T_WEB_GUILD_GUILD_CHATTING_LIST, tbl_global_guild_chatting_list)

VH_WIRE_RECORD(T_WEB_GUILD_INSERT_GUILD_CHATTING, tbl_global_guild_chatting_list)

VH_WIRE_RECORD(T_WEB_GUILD_GET_LAST_CHATTING, last_chatting_index, last_view_message)
