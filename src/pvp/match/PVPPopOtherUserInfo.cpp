/*
 * Fills the opponent detail popup from one OtherUserInfo record and dresses the UI hero model to
 * match. InitLink resolves the widgets once into handles; OpenUI then stores the record and runs
 * RefreshUI, which calls one RefreshUI_ step per section. Those steps read user_info without
 * testing it, so they rely on the null check in RefreshUI. Missing widgets are skipped rather than
 * treated as errors. Opening moves the hero model into the popup and turns the arena unit layer
 * off, and OnClick_Close reverses both.
 */
#include "pvp/match/PVPPopOtherUserInfo.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/SkillTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "pvp/match/PvpPlayerCard.h"
#include "screens/companions/FriendIcon.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "wire/AccountReplyRecords.h"

namespace {

// Ordered by item place: the index here is also the index into pvp_user_items in RefreshUI_Equip,
// so reordering the paths would put items under the wrong icons. RING appears twice, once on each
// side, as places 8 and 9.
constexpr const char* kOtherUserEquipPaths[PVPPopOtherUserInfo::kEquipPlaces - 1] = {
    "Equipped/Bottom/WEAPON/EquipIcon",  "Equipped/Bottom/SUB/EquipIcon",  "Equipped/Bottom/HELM/EquipIcon",
    "Equipped/Bottom/ARMOR/EquipIcon",   "Equipped/Left/BELT/EquipIcon",   "Equipped/Left/EARRING/EquipIcon",
    "Equipped/Right/NECKLACE/EquipIcon", "Equipped/Right/SHOES/EquipIcon", "Equipped/Left/RING/EquipIcon",
    "Equipped/Right/RING/EquipIcon"};

// Returns null for a null parent, a path that is not found or a child without the component, so
// callers need a single test on the result.
template <class W>
W* OtherUserPart(engine::GameObject* parent, const char* path) {
    engine::GameObject* child = parent ? parent->Find(path) : nullptr;
    return child ? child->GetComponent<W>() : nullptr;
}

void OtherUserSetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

// Reaches the match manager through the UI manager; null when either handle is empty.
PVPGameManager* OtherUserMatch(const engine::Handle<PVPUIManager>& ui) {
    const PVPUIManager* root = ui.Get();
    return root ? root->PVPGM.Get() : nullptr;
}

} // namespace

// The string is the name InitLink passes to Set_OnClickEvent for BtnClose, so the two must stay
// equal.
void PVPPopOtherUserInfo::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Close", &PVPPopOtherUserInfo::OnClick_Close);
}

// Must run before the first refresh, since the refresh steps use only the handles stored here and
// look up just the children below each equipment, skill and friend place.
void PVPPopOtherUserInfo::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "HeroInfo/spr_portrait_icon", spr_portrait_icon);
    gd.Set_Link(self, "HeroInfo/spr_nation_icon", spr_nation_icon);
    gd.Set_Link(self, "HeroInfo/lb_name", lb_hero_name);
    if (self->FindChild("Equipped")) {
        // Sized to 11 but filled only for the 10 known paths, so index 10 keeps an empty handle
        // and RefreshUI_Equip skips it.
        trf_equipIcon.assign(kEquipPlaces, {});
        for (std::size_t i = 0; i + 1 < kEquipPlaces; ++i)
            trf_equipIcon[i] = self->Find(kOtherUserEquipPaths[i]);
    }
    gd.Set_Link(self, "Guild", lb_guild_name);
    obj_guild_icon = self->Find("Guild/Icon");
    gd.Set_Link(self, "Guild/Icon/spr_back", spr_guild_back);
    gd.Set_Link(self, "Guild/Icon/spr_front", spr_guild_front);
    gd.Set_Link(self, "Guild/Icon/spr_line", spr_guild_line);
    gd.Set_Link(self, "Stat/Level/lb_num", lb_level);
    gd.Set_Link(self, "Stat/AttackPoint/lb_num", lb_attack_point);
    gd.Set_Link(self, "Stat/DefensePoint/lb_num", lb_defense_point);
    gd.Set_Link(self, "Stat/HealthPoint/lb_num", lb_health_point);
    trf_skills = self->Find("Skills");
    trf_friends = self->Find("Friends");
    trf_hero_pos = self->Find("pos_hero");
    // Cleared first so that a second run does not append duplicates. Entries are added in child
    // order, which lets RefreshUI_Friend use one index for the child, its icon and the party
    // member.
    cFriendIcon.clear();
    if (engine::GameObject* friends = trf_friends.Get())
        for (std::size_t i = 0; i < friends->ChildCount(); ++i) {
            engine::GameObject* place = friends->Child(i);
            auto* icon = place->GetComponent<FriendIcon>();
            // A place without a FriendIcon gets one here, and its sprites and rank object are then
            // linked by hand; one that already has the component is reused.
            if (!icon) icon = &place->AddComponent<FriendIcon>();
            icon->spr_icon = OtherUserPart<engine::Sprite>(place, "spr_icon");
            icon->spr_icon_grade = OtherUserPart<engine::Sprite>(place, "spr_icon_grade");
            icon->t_rank = place->FindChild("Rank");
            cFriendIcon.emplace_back(icon);
        }
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
}

// The record is stored before RefreshUI, which does nothing without it. A null record returns
// before Open, so the popup's current state and the arena stay as they are.
void PVPPopOtherUserInfo::OpenUI(std::shared_ptr<OtherUserInfo> info) {
    if (!info) return;
    Open(nullptr);
    user_info = std::move(info);
    if (PVPUIManager* ui = cUIManager.Get()) ui->SetHeroPosition(trf_hero_pos.Get(), 16);
    // Turned off while the popup is up; OnClick_Close turns it on again.
    if (PVPGameManager* match = OtherUserMatch(cUIManager)) match->SetActiveUnitLayer(false);
    RefreshUI();
}

// The null test here covers the steps below, which dereference user_info directly. The costume
// step comes last and changes the shared hero model rather than this popup's widgets.
void PVPPopOtherUserInfo::RefreshUI() {
    if (!user_info) return;
    RefreshUI_HeroInfo();
    RefreshUI_Equip();
    RefreshUI_Guild();
    RefreshUI_Stat();
    RefreshUI_Skill();
    RefreshUI_Friend();
    RefreshUI_HeroCostume();
}

// Takes the hero model out of pos_hero before the popup closes, then shows the arena units again.
// user_info is kept, so the last record stays referenced until the next OpenUI replaces it.
void PVPPopOtherUserInfo::OnClick_Close() {
    if (PVPUIManager* ui = cUIManager.Get()) ui->SetHeroPosition(nullptr, 0);
    Close();
    if (PVPGameManager* match = OtherUserMatch(cUIManager)) match->SetActiveUnitLayer(true);
}

// Draws the portrait from the global record and the nation and name from the hero record. The two
// are tested separately, so a missing one leaves its own widgets with their previous content.
void PVPPopOtherUserInfo::RefreshUI_HeroInfo() {
    if (const auto* global = user_info->user_global_info.get()) {
        // The reply's rows are shared read-only: a portrait of "~" is kept as a fixed copy.
        if (global->user_portrait == "~") {
            auto fixed = std::make_shared<T_WEB_GLOBAL_USER_OTHERINFO>(*global);
            pvp_card::FixPortrait(fixed->user_portrait);
            user_info->user_global_info = fixed;
            // The assignment above may release the last reference to the old record, so the raw
            // pointer must move to the copy before it is read again. Because the copy is stored in
            // user_info, a later refresh starts from the fixed portrait.
            global = fixed.get();
        }
        pvp_card::DrawPortrait(spr_portrait_icon.Get(), global->user_portrait);
        pvp_card::DrawPortraitEdge(spr_portrait_icon.Get(), global->portrait_edge);
    }
    const auto* hero = user_info->user_info.get();
    if (!hero) return;
    if (engine::Sprite* nation = spr_nation_icon.Get())
        nation->spriteName = GameData::GetUISpriteName_nation(hero->country);
    OtherUserSetText(lb_hero_name, hero->hero_name);
}

// Matches items to icons by position: items[0] goes to the WEAPON icon, items[9] to the right
// RING. The item's own type is not consulted here, unlike in RefreshUI_HeroCostume.
void PVPPopOtherUserInfo::RefreshUI_Equip() {
    const auto& items = user_info->option_info.pvp_user_items;
    const GameData& gd = GX::gd;
    for (std::size_t i = 0; i < trf_equipIcon.size() && i < kEquipPlaces; ++i) {
        engine::GameObject* icon = trf_equipIcon[i].Get();
        if (!icon) continue;
        // The list may be shorter than the icon row or hold null entries. Both cases, like an id
        // with no table row, end with the icon hidden, so nothing from a previously shown player
        // remains.
        const auto* item = i < items.size() ? items[i].get() : nullptr;
        const EquipDB* row = item ? gd.GetEquipDB(item->item_id) : nullptr;
        if (!row) {
            icon->SetActive(false);
            continue;
        }
        icon->SetActive(true);
        if (auto* sprite = OtherUserPart<engine::Sprite>(icon, "spr_icon")) sprite->spriteName = row->icon_id;
        if (auto* grade = OtherUserPart<engine::Sprite>(icon, "spr_icon_grade"))
            GameData::SetUIIconGrade(grade, row->common_grade, false);
        // Level 7 shows as "+7"; level 0 or below writes an empty text, which also clears a level
        // left by the previous item.
        if (auto* level = OtherUserPart<engine::Label>(icon, "lb_level"))
            level->SetText(item->item_level >= 1 ? "+" + std::to_string(item->item_level) : std::string());
        if (engine::GameObject* jewels = icon->FindChild("Jewel")) {
            // A temporary EquipData carries just the grade and the five socket values to the jewel
            // drawing; it lives only for this call.
            EquipData sockets;
            sockets.Grade = row->common_grade;
            sockets.JewelSlot = {item->item_jewel_slot_1, item->item_jewel_slot_2, item->item_jewel_slot_3,
                                 item->item_jewel_slot_4, item->item_jewel_slot_5};
            GameData::SetUIIconJewel_equip_new(jewels, &sockets);
        }
    }
}

// Writes the "no guild" text first and replaces it only when a guild exists and its emblem could
// be drawn, so both failing paths end with that text.
void PVPPopOtherUserInfo::RefreshUI_Guild() {
    OtherUserSetText(lb_guild_name, "가입된 길드가 없습니다.");
    const auto* guild = user_info->user_guild_info.get();
    if (!guild) {
        if (engine::GameObject* icon = obj_guild_icon.Get()) icon->SetActive(false);
        return;
    }
    // A guild whose emblem has an invalid layer shows like no guild.
    if (pvp_card::DrawEmblem(
            obj_guild_icon.Get(), spr_guild_back.Get(), spr_guild_front.Get(), spr_guild_line.Get(),
            {guild->guild_mark_back, guild->guild_mark_back_color, guild->guild_mark_front,
             guild->guild_mark_front_color, guild->guild_mark_line, guild->guild_mark_line_color}))
        OtherUserSetText(lb_guild_name, guild->guild_name);
}

// The level comes from the hero record and keeps its old text when that is missing; the three
// points come from pvp_heroData, which is held by value and therefore written on each refresh.
void PVPPopOtherUserInfo::RefreshUI_Stat() {
    if (const auto* hero = user_info->user_info.get())
        OtherUserSetText(lb_level, std::to_string(hero->user_level));
    const UnitData& stats = user_info->option_info.pvp_heroData;
    OtherUserSetText(lb_attack_point, std::to_string(stats.AttackPoint));
    OtherUserSetText(lb_defense_point, std::to_string(stats.DefensePoint));
    OtherUserSetText(lb_health_point, std::to_string(stats.HealthPoint));
}

// Turns the 1-based class into a 0-based row: class 3 gives row 2. Values such as 0 or 4 are
// logged and give row 0, so the result can index the skill rows without a further check.
std::size_t PVPPopOtherUserInfo::SkillRow(std::int32_t pairType) {
    if (pairType >= 1 && pairType <= 3) return static_cast<std::size_t>(pairType - 1);
    platform::Log::Warning("opponent detail: hero class " + std::to_string(pairType) +
                           " has no skill row; class 1 shown");
    return 0;
}

void PVPPopOtherUserInfo::RefreshUI_Skill() {
    engine::GameObject* skills = trf_skills.Get();
    if (!skills) return;
    const auto& option = user_info->option_info;
    const auto& row = option.pvp_user_skills[SkillRow(option.pvp_user_pair_type)];
    // Stops at five places, or earlier when the popup has fewer children or the row fewer ids.
    for (std::size_t place = 0; place < 5 && place < skills->ChildCount() && place < row.size(); ++place) {
        auto* icon = OtherUserPart<engine::Sprite>(skills->Child(place), "spr_icon");
        if (!icon) continue;
        const HeroSkillDB* skill = GX::gd->GetHeroSkillDB(row[place]);
        // Switches the sprite's own object, not the whole place, so a skill id without a table row
        // hides only the picture.
        icon->Owner().SetActive(skill != nullptr);
        if (skill) icon->spriteName = skill->icon_id;
    }
}

// Walks the places rather than the party, so surplus places are hidden too: with 6 places and 4
// party entries, places 4 and 5 are switched off and their icons get null data.
void PVPPopOtherUserInfo::RefreshUI_Friend() {
    engine::GameObject* friends = trf_friends.Get();
    if (!friends) return;
    const auto& party = user_info->option_info.pvp_friends;
    for (std::size_t i = 0; i < friends->ChildCount(); ++i) {
        engine::GameObject* place = friends->Child(i);
        FriendIcon* icon = i < cFriendIcon.size() ? cFriendIcon[i].Get() : nullptr;
        if (i < party.size() && i < cFriendIcon.size()) {
            // A null party entry hides its place while later members keep their own positions; the
            // list is not closed up.
            place->SetActive(party[i] != nullptr);
            if (party[i] && icon) icon->SetData(party[i]);
            continue;
        }
        place->SetActive(false);
        if (icon) icon->SetData(nullptr);
    }
}

// Dresses the shared model in steps: base textures from kingdom and sex, then weapon and sub item,
// then the avatars, and finally the effect layer. Without a UI manager or costume rig nothing
// happens.
void PVPPopOtherUserInfo::RefreshUI_HeroCostume() {
    PVPUIManager* ui = cUIManager.Get();
    UI_SetCostume* rig = ui ? ui->UiCostume() : nullptr;
    if (!rig) return;
    const GameData& gd = GX::gd;
    if (const auto* hero = user_info->user_info.get())
        rig->SetMainTexture_base_all(hero->user_kingdom, hero->user_sex);
    HeroPlay* play = rig->cHeroPlay.Get();
    const auto& option = user_info->option_info;
    // Here the table row's type picks the part, so list position does not matter; types other than
    // SUB and WEAPON leave the model unchanged.
    for (const auto& item : option.pvp_user_items) {
        const EquipDB* row = item ? gd.GetEquipDB(item->item_id) : nullptr;
        if (!row) continue;
        if (row->item_type == static_cast<std::int32_t>(GameType::E_EquipType::SUB)) {
            if (auto texture = gd.GetBasicSubTex(nullptr, row)) rig->SetMainTexture_sub(texture);
        } else if (row->item_type == static_cast<std::int32_t>(GameType::E_EquipType::WEAPON)) {
            // The animation is started with the equipped weapon's own id, while the texture and
            // effect below come from the basic weapon row found for it.
            if (play) play->Play(row->equip_id);
            if (const EquipDB* basic = gd.GetBasicWeaponDB(*row))
                rig->SetMainTexture_weapon(basic->res_id, basic->effect_id);
        }
    }
    for (const auto& id : option.pvp_user_avatars)
        rig->SetCostume_otherAvatar(id);
    // Set after the weapon and avatar steps, so it follows the Play call above.
    if (play) play->SetEffectLayer(engine::Layers::NameToLayer("UI"));
}
