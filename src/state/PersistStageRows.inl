// The account row as the replies that carry one apply it. Written over the row
// type so that it compiles where the row's definition is visible.
#pragma once

template <class Row>
void PersistData::SetUser(const Row& user) {
    user_index = user.user_index;
    heroName = user.hero_name;
    herokingdom = user.user_kingdom;
    heroSex = user.user_sex;
    intro = user.intro_flag;
    platform = user.platform;
    stage_otp = user.current_stage_otp;
    goblinHunter = user.goblin_hunter_flag != 0;
    gold = user.user_gold;
    oracle = user.user_oracle;
    piece_equip = user.user_equip_piece;
    soul_stone = user.user_soul_stone;
    immortal_coin = user.user_immortal_coin;
    infinity_stone = user.user_infinity_stone;
    reforge_ticket = user.user_reforge_ticket;
    avatar_piece = user.user_avatar_piece;
    user_quest_point = user.user_quest_point;
    vipPoint = user.vip_point;
    vipUsePoint = user.vip_use_point;
    guildHonorCoin = user.guild_honor_coin;
    user_nation = user.country;
    user_title = user.user_title;
    user_macro_flag = user.user_macro_flag;
    free_dungeon_count = user.free_dungeon_count;
    next_reset_dungeon_time = user.next_reset_dungeon_time;
    pvp_ticket = user.user_pvp_ticket;
    pvp_high_tier_id = user.pvp_high_tier_id;
    user_ether = user.user_ether;
    heroNameChange = user.user_namechange;
}
