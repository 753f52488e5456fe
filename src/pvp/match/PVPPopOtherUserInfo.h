#pragma once
// The opponent detail: another player's PVP loadout from one stored account (hero,
// portrait, nation, the equipped items with level and sockets, guild and emblem, level and
// the three PVP stats, the five skills of the hero's class, the six companions), with the
// UI hero model dressed in that player's look while it is open.

#include "engine/template/ChildLookups.h"
#include "pvp/match/PVPPopupBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class FriendIcon;
class OtherUserInfo;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class PVPPopOtherUserInfo : public PVPPopupBase {
public:
    /// One place per equipment type; the last stays empty.
    static constexpr std::size_t kEquipPlaces = 11;

    engine::Handle<engine::Sprite> spr_portrait_icon, spr_nation_icon;
    engine::Handle<engine::Label> lb_hero_name;
    /// Made only when the popup has its "Equipped" child.
    std::vector<engine::Handle<engine::GameObject>> trf_equipIcon;
    engine::Handle<engine::Label> lb_guild_name;
    engine::Handle<engine::GameObject> obj_guild_icon;
    engine::Handle<engine::Sprite> spr_guild_back, spr_guild_front, spr_guild_line;
    engine::Handle<engine::Label> lb_level, lb_attack_point, lb_defense_point, lb_health_point;
    engine::Handle<engine::GameObject> trf_skills, trf_friends, trf_hero_pos;
    std::vector<engine::Handle<FriendIcon>> cFriendIcon;
    /// The shown account (not owned).
    std::shared_ptr<OtherUserInfo> user_info;

    void InitLink() override;
    /// Nothing for none; else opens over the arena with the hero model inside.
    void OpenUI(std::shared_ptr<OtherUserInfo> info);
    void RefreshUI() override;
    void OnClick_Close() override;
    void RefreshUI_HeroInfo();
    void RefreshUI_Equip();
    void RefreshUI_Guild();
    void RefreshUI_Stat();
    void RefreshUI_Skill();
    void RefreshUI_Friend();
    void RefreshUI_HeroCostume();

    /// The skill row of a hero class: classes 1 to 3 read rows 0 to 2, any other the first.
    [[nodiscard]] static std::size_t SkillRow(std::int32_t pairType);

    static void DeclareMethods(engine::MethodTable& table);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Equipped/Bottom/WEAPON/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Bottom/SUB/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Bottom/HELM/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Bottom/ARMOR/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Left/BELT/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Left/EARRING/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Right/NECKLACE/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Right/SHOES/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Left/RING/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Right/RING/EquipIcon/Jewel/*/spr_icon")
            .Below("Equipped/Bottom/WEAPON/EquipIcon/spr_icon")
            .Below("Equipped/Bottom/WEAPON/EquipIcon/spr_icon_grade")
            .Below("Equipped/Bottom/WEAPON/EquipIcon/lb_level")
            .Below("Equipped/Bottom/WEAPON/EquipIcon/Jewel")
            .Below("Equipped/Bottom/SUB/EquipIcon/spr_icon")
            .Below("Equipped/Bottom/SUB/EquipIcon/spr_icon_grade")
            .Below("Equipped/Bottom/SUB/EquipIcon/lb_level")
            .Below("Equipped/Bottom/SUB/EquipIcon/Jewel")
            .Below("Equipped/Bottom/HELM/EquipIcon/spr_icon")
            .Below("Equipped/Bottom/HELM/EquipIcon/spr_icon_grade")
            .Below("Equipped/Bottom/HELM/EquipIcon/lb_level")
            .Below("Equipped/Bottom/HELM/EquipIcon/Jewel")
            .Below("Equipped/Bottom/ARMOR/EquipIcon/spr_icon")
            .Below("Equipped/Bottom/ARMOR/EquipIcon/spr_icon_grade")
            .Below("Equipped/Bottom/ARMOR/EquipIcon/lb_level")
            .Below("Equipped/Bottom/ARMOR/EquipIcon/Jewel")
            .Below("Equipped/Left/BELT/EquipIcon/spr_icon")
            .Below("Equipped/Left/BELT/EquipIcon/spr_icon_grade")
            .Below("Equipped/Left/BELT/EquipIcon/lb_level")
            .Below("Equipped/Left/BELT/EquipIcon/Jewel")
            .Below("Equipped/Left/EARRING/EquipIcon/spr_icon")
            .Below("Equipped/Left/EARRING/EquipIcon/spr_icon_grade")
            .Below("Equipped/Left/EARRING/EquipIcon/lb_level")
            .Below("Equipped/Left/EARRING/EquipIcon/Jewel")
            .Below("Equipped/Right/NECKLACE/EquipIcon/spr_icon")
            .Below("Equipped/Right/NECKLACE/EquipIcon/spr_icon_grade")
            .Below("Equipped/Right/NECKLACE/EquipIcon/lb_level")
            .Below("Equipped/Right/NECKLACE/EquipIcon/Jewel")
            .Below("Equipped/Right/SHOES/EquipIcon/spr_icon")
            .Below("Equipped/Right/SHOES/EquipIcon/spr_icon_grade")
            .Below("Equipped/Right/SHOES/EquipIcon/lb_level")
            .Below("Equipped/Right/SHOES/EquipIcon/Jewel")
            .Below("Equipped/Left/RING/EquipIcon/spr_icon")
            .Below("Equipped/Left/RING/EquipIcon/spr_icon_grade")
            .Below("Equipped/Left/RING/EquipIcon/lb_level")
            .Below("Equipped/Left/RING/EquipIcon/Jewel")
            .Below("Equipped/Right/RING/EquipIcon/spr_icon")
            .Below("Equipped/Right/RING/EquipIcon/spr_icon_grade")
            .Below("Equipped/Right/RING/EquipIcon/lb_level")
            .Below("Equipped/Right/RING/EquipIcon/Jewel")
            .Below("Skills/*/spr_icon")
            .Below("Friends/*/spr_icon")
            .Below("Friends/*/spr_icon_grade")
            .Below("Friends/*/Rank")
            .Below("Guild/Icon/spr_back")
            .Below("Guild/Icon/spr_front")
            .Below("Stat/Level/lb_num")
            .Below("Stat/AttackPoint/lb_num")
            .Below("Stat/DefensePoint/lb_num")
            .Below("HeroInfo/spr_portrait_icon")
            .Below("HeroInfo/spr_nation_icon")
            .Below("HeroInfo/lb_name")
            .Below("Equipped/Bottom/WEAPON/EquipIcon")
            .Below("Equipped/Left/RING/EquipIcon")
            .Below("Equipped/Right/RING/EquipIcon")
            .Below("Guild/Icon/spr_line")
            .Below("Stat/HealthPoint/lb_num")
            .Below("Skills")
            .Below("Friends")
            .Below("pos_hero")
            .Below("BtnClose");
    }
};
