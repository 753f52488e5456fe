#pragma once
// The viewer of another player's hero: portrait and edge, nation, name, level and stats,
// guild with emblem, the equipped items in three groups, the five hero skills of the
// weapon's class, the party, and the lobby hero figure dressed in that player's outfit.
// It shows one other-user reply and sends nothing; closing it gives the figure back.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"
#include "state/RankingRecords.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopSubBase.h"

#include <array>
#include <string>

struct EquipDB;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;
struct T_WEB_USER_ITEM_OTHERINFO;

class PopRankHeroInfo : public PopSubBase {
public:
    static constexpr int kClasses = 3;
    static constexpr int kSkillSlots = 5;

    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::Sprite> spr_portrait_icon;
    engine::Handle<engine::Sprite> spr_nation_icon;
    engine::Handle<engine::Label> lb_user_name;
    engine::Handle<engine::Label> lb_guild_name;
    engine::Handle<engine::GameObject> obj_guild_icon;
    engine::Handle<engine::Sprite> spr_guild_back;
    engine::Handle<engine::Sprite> spr_guild_front;
    engine::Handle<engine::Sprite> spr_guild_line;
    engine::Handle<engine::Label> lb_level;
    engine::Handle<engine::Label> lb_attack;
    engine::Handle<engine::Label> lb_defense;
    engine::Handle<engine::Label> lb_health;
    engine::Handle<engine::GameObject> trf_skill;
    engine::Handle<engine::GameObject> t_friend_icon;
    engine::Handle<engine::GameObject> t_equip_icon;
    /// Skill ids by class row and position.
    std::array<std::array<std::string, kSkillSlots>, kClasses> str_skill_list;
    EquipData equipData;
    RankHeroInfoData rankInfoData;
    int classType = 1;
    /// Whether a reply has been shown.
    bool hasData = false;

    /// Shows a reply (the figure moves to the viewer); one without the option record
    /// changes nothing.
    void SetData(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply);
    void RefreshUI();
    void RefreshUI_HeroInfo();
    void RefreshUI_Stat();
    void RefreshUI_Guild();
    void RefreshUI_Equip() {}
    void SetUIEquipItem();
    void RefreshUI_Skill();
    void SetUIFriendItem();
    void SetUICostume();
    void LoadSkill(const std::string* list);
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    /// The children of each equipment, skill and companion cell the viewer fills.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("t_equip_icon", "*/*/Equip/spr_icon")
            .GivenBelow("t_equip_icon", "*/*/Equip/spr_icon_grade")
            .GivenBelow("t_equip_icon", "*/*/Equip/Level/txt_num")
            .GivenBelow("t_equip_icon", "*/*/Equip/Juwel/*/spr_icon")
            .GivenBelow("trf_skill", "*/spr_icon")
            .GivenBelow("t_friend_icon", "*/spr_icon")
            .GivenBelow("t_friend_icon", "*/spr_icon_grade")
            .GivenBelow("t_friend_icon", "*/Level/txt_level")
            .GivenBelow("t_friend_icon", "*/Rank");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopRankHeroInfo::anim)
            .Add("spr_portrait_icon", &PopRankHeroInfo::spr_portrait_icon)
            .Add("spr_nation_icon", &PopRankHeroInfo::spr_nation_icon)
            .Add("lb_user_name", &PopRankHeroInfo::lb_user_name)
            .Add("lb_guild_name", &PopRankHeroInfo::lb_guild_name)
            .Add("obj_guild_icon", &PopRankHeroInfo::obj_guild_icon)
            .Add("spr_guild_back", &PopRankHeroInfo::spr_guild_back)
            .Add("spr_guild_front", &PopRankHeroInfo::spr_guild_front)
            .Add("spr_guild_line", &PopRankHeroInfo::spr_guild_line)
            .Add("lb_level", &PopRankHeroInfo::lb_level)
            .Add("lb_attack", &PopRankHeroInfo::lb_attack)
            .Add("lb_defense", &PopRankHeroInfo::lb_defense)
            .Add("lb_health", &PopRankHeroInfo::lb_health)
            .Add("trf_skill", &PopRankHeroInfo::trf_skill)
            .Add("t_friend_icon", &PopRankHeroInfo::t_friend_icon)
            .Add("t_equip_icon", &PopRankHeroInfo::t_equip_icon);
    }

private:
    void OnShow() override;
    void OnHide() override;
    void SetEquipParts(engine::GameObject* cell, const EquipDB& row, const T_WEB_USER_ITEM_OTHERINFO& item);
};
