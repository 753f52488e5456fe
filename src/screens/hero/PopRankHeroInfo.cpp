/*
 * Shows another player's hero from a single server reply, using the lobby's own figure as the
 * model. SetData turns the reply into rankInfoData, moves the figure to the viewer's anchor, fills
 * the panels and then dresses the figure. The panels read only that stored data and the game
 * tables. Equipment must be drawn before skills, since the weapon found there decides classType.
 * OnHide gives the figure its own outfit and lobby place back.
 */
#include "screens/hero/PopRankHeroInfo.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/GuildTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/guild/GuildUi.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "ui/PopAnimCtrl.h"
#include "wire/AccountReplyRecords.h"

namespace {

constexpr int kViewerAnchor = 6; // E_HeroPosition::RANK_INFO
constexpr int kLobbyAnchor = 0;  // E_HeroPosition::MAIN
constexpr const char* kNoGuild = "가입된 길드가 없습니다.";

template <class W>
W* ViewerPart(engine::GameObject* root, std::string_view path) {
    // A null root, an unknown path and an object without the component all give null, so callers
    // have one pointer to test.
    engine::GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<W>() : nullptr;
}

/// The group and cell of an item type; the second ring has a place of its own.
bool ViewerPlace(int itemType, bool secondRing, int& group, int& cell) {
    // Types 0 to 3 fill group 0 in order, and the rest share groups 1 and 2. Type 8 sits in cell 1
    // of group 1 for the first ring and in cell 1 of group 2 for the second.
    switch (itemType) {
    case 0: group = 0, cell = 0; return true;
    case 1: group = 0, cell = 1; return true;
    case 2: group = 0, cell = 2; return true;
    case 3: group = 0, cell = 3; return true;
    case 5: group = 1, cell = 0; return true;
    case 8: group = secondRing ? 2 : 1, cell = 1; return true;
    case 4: group = 1, cell = 2; return true;
    case 6: group = 2, cell = 0; return true;
    case 7: group = 2, cell = 2; return true;
    // Other types have no place: group and cell stay untouched and the caller skips the item.
    default: return false;
    }
}

// Gives null when the layout has fewer groups or cells than the place asks for, so such an item is
// left out instead of indexing past the children.
engine::GameObject* ViewerCell(engine::GameObject* groups, int group, int cell) {
    if (!groups || group >= static_cast<int>(groups->ChildCount())) return nullptr;
    engine::GameObject* g = groups->Child(static_cast<std::size_t>(group));
    return cell < static_cast<int>(g->ChildCount()) ? g->Child(static_cast<std::size_t>(cell)) : nullptr;
}

} // namespace

void PopRankHeroInfo::SetData(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
    // Without the option record nothing changes: the earlier data stays and the figure is not
    // moved.
    if (!reply.tbl_user_option_other_info) return;
    // The equipped info takes a shared copy, so it does not depend on how long the caller keeps
    // the reply.
    auto shared = std::make_shared<const T_WEB_ACCOUNT_OTHER_USER_INFO>(reply);
    RankHeroInfoData data;
    // A missing record becomes a default one, because the panels dereference hero_info without a
    // check. The global record below is filled in for the same reason.
    data.hero_info = std::make_shared<T_WEB_USER_OTHERINFO>(reply.tbl_user_other_info.value_or(T_WEB_USER_OTHERINFO{}));
    data.hero_skill_list = reply.tbl_user_option_other_info->hero_skill_list;
    data.heroData = std::make_shared<UnitData>();
    PersistData::SetHeroStatFromString(&reply.tbl_user_option_other_info->user_total_stat, *data.heroData);
    data.equipped = std::make_shared<UserEquippedInfo>(shared);
    if (reply.tbl_global_guild_list_other_info)
        for (const auto& guild : *reply.tbl_global_guild_list_other_info)
            data.guild_info.push_back(std::make_shared<T_WEB_USER_GUILD_OTHERINFO>(guild));
    data.global_hero_info = std::make_shared<T_WEB_GLOBAL_USER_OTHERINFO>(
        reply.tbl_global_user_other_info.value_or(T_WEB_GLOBAL_USER_OTHERINFO{"~", "~"}));
    // The data is built aside and moved in whole, so no guild or item of the player viewed before
    // is left in it.
    rankInfoData = std::move(data);
    hasData = true;
    HeroFigureLinks::SetHeroPosition(kViewerAnchor);
    RefreshUI();
    SetUICostume();
}

void PopRankHeroInfo::RefreshUI() {
    RefreshUI_HeroInfo();
    RefreshUI_Stat();
    RefreshUI_Guild();
    // Class 1 is the fallback when no weapon is found. It has to be set before SetUIEquipItem,
    // which overwrites it from the weapon, and RefreshUI_Skill has to follow both.
    classType = 1;
    SetUIEquipItem();
    RefreshUI_Skill();
    SetUIFriendItem();
}

void PopRankHeroInfo::RefreshUI_HeroInfo() {
    T_WEB_GLOBAL_USER_OTHERINFO& global = *rankInfoData.global_hero_info;
    // The placeholder is replaced in the stored record itself. An id that the relic table lacks
    // leaves the sprite as it was.
    if (global.user_portrait == "~") global.user_portrait = "p_0001";
    engine::Sprite* portrait = spr_portrait_icon.Get();
    if (const RelicDB* row = GX::gd->GetRelicDB(global.user_portrait); row && portrait) portrait->spriteName = row->icon_id;
    if (portrait) {
        engine::GameObject& owner = portrait->Owner();
        // Removes the edge of the player shown before, even if the new one has none. Everything
        // under the portrait is destroyed, so no lasting object may be placed there. Going from
        // the last child down keeps the remaining indexes valid if a child leaves the list at
        // once.
        for (std::size_t i = owner.ChildCount(); i-- > 0;) owner.Child(i)->Destroy();
        if (const RelicDB* edge = GX::gd->GetRelicDB(global.portrait_edge))
            if (auto* made = engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/UI/Line/" + edge->icon_id, &owner)) {
                made->GetTransform().SetLocalPosition({0, 0, 0});
                made->GetTransform().SetLocalScale({1, 1, 1});
            }
    }
    const T_WEB_USER_OTHERINFO& hero = *rankInfoData.hero_info;
    shop::SetSprite(spr_nation_icon, GameData::GetUISpriteName_nation(hero.country));
    shop::SetText(lb_user_name, hero.hero_name);
}

void PopRankHeroInfo::RefreshUI_Stat() {
    shop::SetText(lb_level, std::to_string(rankInfoData.hero_info->user_level));
    // These totals were parsed from the reply's stat string in SetData; nothing is computed from
    // the equipment here.
    const UnitData& hero = *rankInfoData.heroData;
    shop::SetText(lb_attack, std::to_string(hero.AttackPoint));
    shop::SetText(lb_defense, std::to_string(hero.DefensePoint));
    shop::SetText(lb_health, std::to_string(hero.HealthPoint));
}

void PopRankHeroInfo::RefreshUI_Guild() {
    // The look without a guild is set first, so each early return below leaves a complete panel.
    shop::SetShown(obj_guild_icon, false);
    shop::SetText(lb_guild_name, kNoGuild);
    // Only the first guild of the list is shown.
    if (rankInfoData.guild_info.empty() || !rankInfoData.guild_info.front()) return;
    const T_WEB_USER_GUILD_OTHERINFO& guild = *rankInfoData.guild_info.front();
    struct Layer {
        engine::Sprite* sprite;
        int mark, colour;
    };
    const Layer layers[] = {{spr_guild_back.Get(), guild.guild_mark_back, guild.guild_mark_back_color},
                            {spr_guild_front.Get(), guild.guild_mark_front, guild.guild_mark_front_color},
                            {spr_guild_line.Get(), guild.guild_mark_line, guild.guild_mark_line_color}};
    // Every mark and colour is looked up before any layer is drawn. One unknown id therefore keeps
    // the look without a guild instead of a half-made emblem, and the dereferences below rely on
    // this check.
    for (const Layer& layer : layers)
        if (!GX::gd->GetGuildEmblemDB(layer.mark) || !GX::gd->GetGuildEmblemColorDB(layer.colour)) return;
    for (const Layer& layer : layers) {
        if (!layer.sprite) continue;
        layer.sprite->spriteName = GX::gd->GetGuildEmblemDB(layer.mark)->res_id;
        guild::ApplyEmblemColor(layer.sprite, layer.sprite->Owner().GetComponent<engine::TweenColor>(),
                                *GX::gd->GetGuildEmblemColorDB(layer.colour));
    }
    shop::SetShown(obj_guild_icon, true);
    shop::SetText(lb_guild_name, guild.guild_name);
}

void PopRankHeroInfo::SetUIEquipItem() {
    engine::GameObject* groups = t_equip_icon.Get();
    // Hides each cell's Equip node but not the cell, so a slot the viewed player leaves empty
    // loses the previous item and keeps its frame.
    if (groups)
        for (std::size_t g = 0; g < groups->ChildCount(); ++g)
            for (std::size_t c = 0; c < groups->Child(g)->ChildCount(); ++c)
                if (auto* equip = groups->Child(g)->Child(c)->FindChild("Equip")) equip->SetActive(false);
    if (!rankInfoData.equipped) return;
    bool ringMet = false;
    for (const auto& item : rankInfoData.equipped->user_items) {
        if (!item) continue;
        const EquipDB* row = GX::gd->GetEquipDB(item->item_id);
        if (!row) continue;
        // Read before the place lookup, so the class is known even if the weapon's cell is absent
        // from the layout.
        if (row->item_type == 0) classType = row->pair_type;
        int group = 0, cell = 0;
        // The flag is read before it is set: the first ring gets false and goes to group 1, the
        // next gets true and goes to group 2. A further ring would be drawn over the second.
        const bool second = row->item_type == 8 && ringMet;
        if (row->item_type == 8) ringMet = true;
        if (!ViewerPlace(row->item_type, second, group, cell)) continue;
        if (engine::GameObject* target = ViewerCell(groups, group, cell)) SetEquipParts(target, *row, *item);
    }
}

void PopRankHeroInfo::SetEquipParts(engine::GameObject* cell, const EquipDB& row, const T_WEB_USER_ITEM_OTHERINFO& item) {
    if (auto* icon = ViewerPart<engine::Sprite>(cell, "Equip/spr_icon")) icon->spriteName = row.icon_id;
    GameData::SetUIIconGrade(ViewerPart<engine::Sprite>(cell, "Equip/spr_icon_grade"), row.common_grade, false);
    if (engine::GameObject* level = cell->Find("Equip/Level/txt_num")) {
        // Level 0 hides the label, while level 3 reads "+3".
        level->SetActive(item.item_level >= 1);
        if (auto* label = level->GetComponent<engine::Label>(); label && item.item_level >= 1)
            label->text = "+" + std::to_string(item.item_level);
    }
    // equipData is one member reused for each cell, so both the grade and the five jewel slots
    // must be refilled before the jewel call reads them.
    equipData.Grade = row.common_grade;
    equipData.JewelSlot = {item.item_jewel_slot_1, item.item_jewel_slot_2, item.item_jewel_slot_3,
                           item.item_jewel_slot_4, item.item_jewel_slot_5};
    GameData::SetUIIconJewel_equip_new(cell->Find("Equip/Juwel"), &equipData);
    // Shown last, once icon, grade, level and jewels belong to the new item.
    if (engine::GameObject* equip = cell->FindChild("Equip")) equip->SetActive(true);
    cell->SetActive(true);
}

// Spreads one flat list over a table with a row for each class. A null list leaves the table as it
// is.
void PopRankHeroInfo::LoadSkill(const std::string* list) {
    if (!list) return;
    const std::vector<std::string> pieces = other_user::GetSplitString(*list);
    for (int r = 0; r < kClasses; ++r)
        for (int k = 0; k < kSkillSlots; ++k) {
            // Rows lie one after another, so row 1, slot 0 reads piece number kSkillSlots. Slots
            // past the end of a short list get "~", which also clears what an earlier player had
            // there.
            const std::size_t at = static_cast<std::size_t>(r * kSkillSlots + k);
            str_skill_list[r][k] = at < pieces.size() ? pieces[at] : "~";
        }
}

void PopRankHeroInfo::RefreshUI_Skill() {
    LoadSkill(&rankInfoData.hero_skill_list);
    engine::GameObject* cells = trf_skill.Get();
    if (!cells) return;
    // A weapon of no hero class shows no skills.
    const bool known = classType >= 1 && classType <= kClasses;
    for (int k = 0; k < kSkillSlots && k < static_cast<int>(cells->ChildCount()); ++k) {
        engine::GameObject* icon = cells->Child(static_cast<std::size_t>(k))->FindChild("spr_icon");
        if (!icon) continue;
        // Classes count from 1 and rows from 0, so class 1 reads row 0. An id without a skill row
        // gives null, and the icon is hidden.
        const HeroSkillDB* skill = known ? GX::gd->GetHeroSkillDB(str_skill_list[classType - 1][k]) : nullptr;
        icon->SetActive(skill != nullptr);
        if (auto* sprite = icon->GetComponent<engine::Sprite>(); sprite && skill) sprite->spriteName = skill->icon_id;
    }
}

void PopRankHeroInfo::SetUIFriendItem() {
    engine::GameObject* cells = t_friend_icon.Get();
    if (!cells) return;
    // Cells are hidden first and only those with a valid friend come back, so a smaller party
    // leaves nothing of the one before.
    for (std::size_t i = 0; i < cells->ChildCount(); ++i) cells->Child(i)->SetActive(false);
    if (rankInfoData.equipped) {
        const auto& party = rankInfoData.equipped->user_friends;
        for (std::size_t i = 0; i < party.size() && i < cells->ChildCount(); ++i) {
            // An empty entry keeps its index: with entry 1 empty, entry 2 still goes to cell 2 and
            // cell 1 stays hidden.
            if (!party[i]) continue;
            const FriendDB* row = GX::gd->GetUnitFriendDB(party[i]->unit_id);
            if (!row) continue;
            engine::GameObject* cell = cells->Child(i);
            if (auto* icon = ViewerPart<engine::Sprite>(cell, "spr_icon")) icon->spriteName = row->unit_id;
            GameData::SetUIIconGrade(ViewerPart<engine::Sprite>(cell, "spr_icon_grade"), row->unit_grade,
                                     row->unique_flag != 0);
            if (engine::GameObject* level = cell->Find("Level/txt_level")) level->SetActive(false);
            // A stored rank of 0 is drawn as rank 1.
            GameData::SetUIFriendRank(cell->FindChild("Rank"), party[i]->unit_rank == 0 ? 1 : party[i]->unit_rank);
            cell->SetActive(true);
        }
    }
    // Comes after the loop so that the layout runs on the final set of visible cells. It also runs
    // when there is no equipment data.
    if (auto* grid = cells->GetComponent<engine::Grid>()) grid->Reposition();
}

void PopRankHeroInfo::SetUICostume() {
    UI_SetCostume* rig = HeroFigureLinks::Rig();
    // Without a figure there is nothing to dress; the panels are already filled by then.
    if (!rig) return;
    const T_WEB_USER_OTHERINFO& hero = *rankInfoData.hero_info;
    // The base textures of the viewed player's kingdom and sex go on before any gear, so the lobby
    // player's own base does not show through.
    rig->SetMainTexture_base_all(hero.user_kingdom, hero.user_sex);
    if (!rankInfoData.equipped) return;
    for (const auto& item : rankInfoData.equipped->user_items) {
        if (!item) continue;
        const EquipDB* row = GX::gd->GetEquipDB(item->item_id);
        if (!row) continue;
        // Helm and armor keep the bare parts of the viewed player's kingdom and sex.
        if (row->item_type == 0 || row->item_type == 1) rig->SetCostume_equip(row->item_type, row);
    }
    // Avatars follow the gear, in the order of the reply's list.
    for (const auto& id : rankInfoData.equipped->user_avatars) rig->SetCostume_otherAvatar(id);
}

void PopRankHeroInfo::OnShow() {
    PopSubBase::OnShow();
    // The animation is optional on opening as well as on closing; without one the close goes
    // straight to the popup stack.
    if (auto* a = anim.Get()) a->Open();
    closeCallBack = [this] {
        closeCallBack = nullptr;
        if (auto* a = anim.Get()) a->Close();
        else PopStack::CloseAt(*this);
    };
}

// Undoes what SetData did to the shared figure. Without it the lobby would keep showing the viewed
// player's outfit at the viewer's anchor.
void PopRankHeroInfo::OnHide() {
    // The borrowed figure goes back in the player's own outfit.
    if (UI_SetCostume* rig = HeroFigureLinks::Rig()) {
        rig->ResetCostume(false);
        if (auto* play = rig->cHeroPlay.Get()) play->Play();
    }
    // Runs even when no figure is found, as the counterpart of the move in SetData.
    HeroFigureLinks::SetHeroPosition(kLobbyAnchor);
}

void PopRankHeroInfo::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopRankHeroInfo::OnClickClose);
}
