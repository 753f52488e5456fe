/*
 * Draws the collection screen's cards and grid cells for equipment sets, single items, costumes
 * and companions. A grid cell gets its row through SetData, and a click passes that row or its id
 * to the matching card on PopCollection, which redraws from GX::gd. The costume card also dresses
 * the hero figure reached through PopCollection::HeroRig, and the companion card keeps one model
 * that it destroys before making the next. In the table rows read here "~" stands for an absent
 * value and "/" separates the ids of a list.
 */
#include "screens/relics/CollectionCards.h"

#include "screens/relics/RelicLinks.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/CollectionTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/relics/PopCollection.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <sstream>

namespace {

const engine::Color kCardGrey = engine::Color::FromBytes(128, 128, 128);

void TintCard(const engine::Handle<engine::Sprite>& sprite, bool white) {
    if (auto* s = sprite.Get()) s->color = white ? engine::Color::White() : kCardGrey;
}

bool IsOwned(std::string_view avatarId) {
    return GX::pd->avatarItemOwnDic.contains(avatarId);
}

// Empty parts are dropped, so "a//b/" gives a and b. A lone "~" is not special here and comes back
// as one part, so callers test for it or look each id up and skip those without a row.
std::vector<std::string> SplitSlash(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

/// A float with up to 7 significant digits.
std::string Percent(float value) {
    // The default float format drops trailing zeros: 12.5 gives "12.5%" and 100 gives "100%". From
    // 10000000 up it switches to exponent form, "1e+07%".
    std::ostringstream out;
    out.precision(7);
    out << value << "%";
    return out.str();
}

// Accepts a null root and gives null for a missing child or a child without a label, so callers
// can chain it and test once.
engine::Label* ChildLabel(engine::GameObject* root, std::string_view path) {
    engine::GameObject* child = root ? root->Find(path) : nullptr;
    return child ? child->GetComponent<engine::Label>() : nullptr;
}

} // namespace

// ---- equipment-set card ---------------------------------------------------------------------

void PopCollectionEquipLeftSlot::SetIcon(const EquipDB* equip, std::int32_t part, const CollectionDB* row) {
    // RefreshUI passes null on purpose for a part the set does not have; the cell then hides and
    // drops its grade frame and count.
    if (!row || !equip) {
        Owner().SetActive(false);
        GameData::SetUIIconGrade(spr_Icon_Grade.Get(), 0, false);
        shop::SetText(lb_desc, std::string());
        return;
    }
    Owner().SetActive(true);
    shop::SetSprite(spr_Icon, equip->icon_id);
    GameData::SetUIIconGrade(spr_Icon_Grade.Get(), equip->common_grade, false);
    auto& pd = *GX::pd;
    // The count appears once the collection has passed IsCollectedOverOne, as collected over
    // target: 2 of 5 reads "2/5". The test covers the whole row, while the tint below depends on
    // this part alone.
    if (pd.IsCollectedOverOne(*row))
        shop::SetText(lb_desc, std::to_string(pd.GetCollectedCount_equip(row->collection_id, part)) + "/" +
                                   std::to_string(pd.GetTargetCollectionCount_equip(row->collection_id)));
    else
        shop::SetText(lb_desc, std::string());
    const bool got = pd.IsCollected_equip(row->collection_id, part, 1);
    TintCard(spr_Icon, got);
    TintCard(spr_Icon_Grade, got);
}

void PopCollectionEquipLeftSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PopCollectionEquipLeftSlot::OnClick);
}

void PopCollectionEquipInfo::RefreshUI(const CollectionDB* row, std::int32_t tab) {
    // The tab buttons are wired on the first refresh only. Each carries its child position as its
    // tab number, so the order of the children must follow the tab order. The number is boxed as
    // std::int32_t, and std::any_cast gives it back only under that exact type.
    if (!Init) {
        Init = true;
        if (auto* grid = grid_tab_set_story_button.Get())
            for (std::size_t k = 0; k < grid->ChildCount(); ++k)
                GameData::Set_OnClickEvent(this, grid->Child(k)->GetComponent<engine::Button>(), "OnClickTab_set_story",
                                           std::any(static_cast<std::int32_t>(k)));
    }
    // Stored before the null test, so closing the card with a null row also clears the row it
    // remembers.
    collectionDB = row;
    nTab_set_story = tab;
    if (!row) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    auto& gd = *GX::gd;
    shop::SetText(txt_name, row->data_name);
    GameData::SetNameColorGrade(txt_name.Get(), row->common_grade, false);
    gd.SetUISetNameAndGrade(txt_set.Get(), row->common_grade);
    shop::SetText(lb_uniq_desc, row->data_uniq_desc);

    for (std::size_t i = 0; i < spr_tab_set_story.size(); ++i) {
        const bool selected = static_cast<std::int32_t>(i) == tab;
        GameData::SetUISpriteGradient(spr_tab_set_story[i].Get(), selected ? 0x7fbeceffu : 0xb2937cffu,
                                      selected ? 0x3fb0e8ffu : 0x92725cffu);
    }
    // Everything is hidden first, because the code below only ever turns panels and buttons on;
    // without this the last set's tabs would remain.
    for (const auto& panel : obj_tab_set_story) shop::SetShown(panel, false);
    for (const auto& button : obj_tab_set_story_button) shop::SetShown(button, false);
    // Tab order is fixed by this array: 0 the unique text, 1 the set stats, 2 the story. The same
    // index picks the button and the panel.
    const bool shown[3] = {row->data_uniq_desc != "~", row->equip_setid != "~", row->data_desc != "~"};
    // Ignores an index outside the list, so a template with fewer tabs than three is accepted.
    auto show = [](const std::vector<engine::Handle<engine::GameObject>>& list, std::int32_t i) {
        if (i >= 0 && static_cast<std::size_t>(i) < list.size()) shop::SetShown(list[static_cast<std::size_t>(i)], true);
    };
    for (std::int32_t i = 0; i < 3; ++i)
        if (shown[i]) show(obj_tab_set_story_button, i);
    // A requested tab without content falls back to tab 0: asking for 1 on a row whose set id is
    // "~" opens panel 0. If all three are absent, every button and panel stays hidden.
    if (shown[0] || shown[1] || shown[2]) {
        if (tab >= 0 && tab < 3 && shown[tab]) {
            show(obj_tab_set_story, tab);
        } else {
            show(obj_tab_set_story_button, 0);
            show(obj_tab_set_story, 0);
        }
    }
    gd.SetUISetStat(row->equip_setid, trf_set_stat.Get(), sview_set_stat.Get(), true, false, false);
    shop::SetText(lb_story, row->data_desc);

    engine::GameObject* slots = tr_set_icon_slot.Get();
    // Child i of the slot root shows part i of the row, so the template's child order has to match
    // equip_id. A child that is missing or has no slot component is skipped.
    for (std::int32_t i = 0; i < CollectionDB::kParts; ++i) {
        engine::GameObject* child = slots ? slots->Child(static_cast<std::size_t>(i)) : nullptr;
        auto* slot = child ? child->GetComponent<PopCollectionEquipLeftSlot>() : nullptr;
        if (!slot) continue;
        const std::string& id = row->equip_id[static_cast<std::size_t>(i)];
        // An absent id, an id without a row and a default piece all end the same way, with the
        // cell hidden. The default test looks for "A_D" anywhere in the id, which "W_A_D" and
        // "H_A_D" both contain.
        const EquipDB* equip = id == "~" ? nullptr : gd.GetEquipDB(id);
        // The default pieces stand for no part.
        if (!equip || equip->equip_id.find("A_D") != std::string::npos)
            slot->SetIcon(nullptr, i, nullptr);
        else
            slot->SetIcon(equip, i, row);
    }
}

// The name must stay equal to the string RefreshUI gives to the tab buttons, as the two are tied
// by text and the compiler cannot check them.
void PopCollectionEquipInfo::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickTab_set_story", &PopCollectionEquipInfo::OnClickTab_set_story);
}

// ---- item card ----------------------------------------------------------------------------------

std::int32_t PopCollectEquipView::KindIconNumber(std::int32_t itemType) {
    // Kinds 4 to 8 have icon numbers of their own; the rest follow their type by 2, so type 0
    // gives 2 and type 3 gives 5.
    switch (itemType) {
    case 4: return 17;
    case 5: return 15;
    case 6: return 16;
    case 7: return 13;
    case 8: return 7;
    default: return itemType + 2;
    }
}

void PopCollectEquipView::OpenUI(const EquipData& item, bool lock) {
    equipData = item;
    Owner().SetActive(true);
    auto& gd = *GX::gd;
    // The row may be null. Name, grade and main option come from the item itself, and the icon
    // falls back to an empty name.
    const EquipDB* row = gd.GetEquipDB(item.EquipId);
    shop::SetSprite(spr_icon, row ? row->icon_id : std::string());
    GameData::SetUIIconGrade(spr_icon_grade.Get(), item.Grade, false);
    shop::SetText(txt_name, item.Name);
    shop::SetText(txt_pairType, gd.GetUIPairTypeName(item.PairType));

    shop::SetText(txt_grade, GameData::GetUIGradeName(item.Grade));
    // Exactly one of the three grade marks shows: 6 and 5 have their own and every other grade
    // shares the common one. The name colours count one higher, so grade 5 is passed as 6.
    const auto g = static_cast<std::int32_t>(GameData::GetGrade(item.Grade));
    shop::SetShown(gradeHell, g == 6);
    shop::SetShown(gradeSdivine, g == 5);
    shop::SetShown(gradeCommon, g != 5 && g != 6);
    GameData::SetNameColorGrade(txt_name.Get(), g + 1, false);
    GameData::SetNameColorGrade(txt_grade.Get(), g + 1, false);

    shop::SetText(lb_stat_type, gd.GetUIStatOptionName(item.nMain_option_index));
    shop::SetText(lb_init_value, text::Format("[6EFF68FF]{0}[-]", item.nInitValue_scaled));
    if (row) shop::SetText(lb_init_scale, text::Format("({0}~{1})", row->option_value_min, row->option_value_max));
    shop::SetText(lb_stat_value, std::to_string(item.nExpansionValue));
    // A set id of "~" means the item belongs to no set, and the set label hides.
    shop::SetShownOf(txt_set, item.EquipSetId != "~");

    shop::SetShown(obj_relic, true);
    if (const RelicDB* relic = gd.GetRelicDB_rune(row)) {
        const RelicCollectionDB* options = gd.GetRelicCollectionDB(relic->relic_id);
        for (std::size_t i = 0; i < relicStatus.size(); ++i) {
            // A pair beyond the relic row's options hides.
            const bool has = options && i < options->option_index.size();
            // The name is looked up only inside the row's range; an index of -1 or an empty name
            // hides the pair just as a missing option does.
            const std::string name = has ? gd.GetUIStatOptionName(options->option_index[i]) : std::string();
            const bool shown = has && options->option_index[i] != -1 && !name.empty();
            // The type labels may be fewer than the value labels; a value without a type label
            // still shows.
            engine::Label* type = i < relicType.size() ? relicType[i].Get() : nullptr;
            if (type) type->Owner().SetActive(shown);
            if (auto* status = relicStatus[i].Get()) status->Owner().SetActive(shown);
            if (!shown) continue;
            if (type) type->SetText(name);
            shop::SetText(relicStatus[i],
                          text::Format("{0}%", GameData::GetRelicCollectionOptionValue(options, static_cast<std::int32_t>(i)) * 1));
        }
        shop::SetSprite(relicIcon, relic->icon_id);
        shop::SetText(relicName, relic->data_name);
    }
    shop::SetShown(obj_lock, lock);
    // The kind number completes the sprite name: item type 4 becomes "ava_icon_17", type 8 becomes
    // "ava_icon_7".
    shop::SetSprite(Equip_Type, "ava_icon_" + std::to_string(KindIconNumber(static_cast<std::int32_t>(item.Type))));
}

void PopCollectEquipView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopCollectEquipView::OnClickClose);
}

// ---- costume card and cell ------------------------------------------------------------------

void PopCollectionAvatarInfo::SetData(const AvatarDB& row) {
    auto& gd = *GX::gd;
    PopCollection* screen = cParent.Get();
    // Without a screen there is no tab to ask, and the card behaves as on the ALL tab.
    const bool all = !screen || screen->eUITab_avatar_part == E_UI_Tab_Avatar::ALL;
    std::vector<const AvatarDB*> set;
    if (all) {
        for (const std::string& id : SplitSlash(row.collection_set_id))
            if (const AvatarDB* piece = gd.GetAvatarDB(id)) set.push_back(piece);
    } else {
        set.push_back(&row);
    }
    // An entry left unset tells SetCostumeAvatar to use the default look for that part. Item type
    // 10 goes to index 4, the wing; if two pieces share a type, the later one in the list is worn.
    CostumeId worn[5];
    for (const AvatarDB* piece : set) {
        switch (piece->item_type) {
        case 0: worn[0] = piece->avatar_id; break;
        case 1: worn[1] = piece->avatar_id; break;
        case 2: worn[2] = piece->avatar_id; break;
        case 3: worn[3] = piece->avatar_id; break;
        case 10: worn[4] = piece->avatar_id; break;
        default: break;
        }
    }
    SetCostumeAvatar(worn[0], worn[1], worn[2], worn[3], worn[4]);

    shop::SetText(lb_itemName, row.data_name);
    gd.GetUIAvatarName(lb_itemName.Get(), row.avatar_id, row.data_name);
    const std::string rank = gd.GetUIAvatarRank(row.avatar_id);
    gd.GetUIAvatarName(lb_rankName.Get(), row.avatar_id, rank);

    const AvatarShopDB* package = nullptr;
    // The loop variable has to be a reference: package keeps its address after the loop, which is
    // valid only because it points into avatarShopDBList. The first matching package wins.
    for (const auto& shopRow : gd.avatarShopDBList) {
        if (!GameData::IsAvatarShopPackage(&shopRow)) continue;
        const auto ids = SplitSlash(shopRow.avatar_id_list);
        // Comparing whole ids after the split keeps an id from matching inside a longer one, as 12
        // would in 123 with a text search.
        if (std::find(ids.begin(), ids.end(), row.avatar_id) != ids.end()) {
            package = &shopRow;
            break;
        }
    }
    if (package) {
        gd.GetUIAvatarName(lb_setName.Get(), row.avatar_id, GameData::GetReplaceAvatarName(package->data_name));
        shop::SetShownOf(spr_star, true);
        gd.SetUIAvatarStar(spr_star.Get(), row.avatar_id);
    } else {
        shop::SetText(lb_setName, std::string());
        shop::SetShownOf(spr_star, false);
    }

    // The lines are hidden through their parents, so anything placed beside the label goes with
    // it. effectLine only turns lines on, so a shorter set would otherwise keep lines of a longer
    // one.
    for (const auto& line : lb_FixedEffectName)
        if (auto* l = line.Get())
            if (auto* parent = l->Owner().Parent()) parent->SetActive(false);
    auto effectLine = [&](std::size_t j, const AvatarDB& piece) {
        // A set longer than the card's lines shows what fits.
        if (j >= lb_FixedEffectName.size() || piece.effect_power < 1) return;
        auto* l = lb_FixedEffectName[j].Get();
        if (!l) return;
        if (auto* parent = l->Owner().Parent()) parent->SetActive(true);
        l->SetText(gd.GetUIStatOption(piece.fixed_effect, std::to_string(piece.effect_power)));
    };
    if (all)
        for (std::size_t j = 0; j < set.size(); ++j) effectLine(j, *set[j]);
    else
        effectLine(0, row);

    engine::GameObject* icons = trf_set.Get();
    if (!icons) return;
    // All icons go off before the "~" test, so a costume without a set ends with an empty strip.
    // The strip lists the full set on every tab.
    for (std::size_t i = 0; i < icons->ChildCount(); ++i) icons->Child(i)->SetActive(false);
    if (row.collection_set_id == "~") return;
    std::size_t idx = 0;
    for (const std::string& id : SplitSlash(row.collection_set_id)) {
        if (idx >= icons->ChildCount()) break;
        const AvatarDB* piece = gd.GetAvatarDB(id);
        // The icon position advances only for ids with a row, so the strip has no gaps: with the
        // middle one of three ids unknown, children 0 and 1 are used.
        if (!piece) continue;
        engine::GameObject* child = icons->Child(idx++);
        child->SetActive(true);
        if (engine::GameObject* icon = child->Find("spr_icon"))
            if (auto* s = icon->GetComponent<engine::Sprite>()) {
                s->spriteName = piece->icon_id;
                s->color = IsOwned(piece->avatar_id) ? engine::Color::White() : kCardGrey;
            }
        gd.SetUIAvatarEdge(child->Find("trf_rank"), piece->avatar_id);
    }
    // Done last, when it is settled which icons are active.
    if (auto* grid = grid_set.Get()) grid->Reposition();
}

// Dresses the hero figure part by part. An id with a row puts that costume on, an id without a row
// leaves the part as it is, and no id at all puts on the default equipment piece. Weapon comes
// before sub-weapon because both may play a clip and the later one must win.
void PopCollectionAvatarInfo::SetCostumeAvatar(const CostumeId& weapon, const CostumeId& sub, const CostumeId& helm,
                                               const CostumeId& armor, const CostumeId& wing) {
    UI_SetCostume* rig = PopCollection::HeroRig();
    if (!rig) return;
    auto& gd = *GX::gd;
    HeroPlay* hero = rig->cHeroPlay.Get();
    auto play = [hero](const std::string& clip) {
        if (hero) hero->PlayClipName(clip, true); // a preview: the lobby hero keeps its own clip
    };
    auto row = [&gd](const CostumeId& id) { return id ? gd.GetAvatarDB(*id) : nullptr; };

    if (weapon) {
        if (const AvatarDB* r = row(weapon)) {
            rig->SetMainTexture_weapon(r->res_id, r->effect_id);
            play(r->idle_clip_name);
        }
    } else if (const EquipDB* d = gd.GetEquipDB("W_A_D")) {
        rig->SetMainTexture_weapon(d->res_id, d->effect_id);
        play(d->idle_clip_name);
    }
    if (sub) {
        if (const AvatarDB* r = row(sub)) {
            rig->SetMainTexture_sub(r->res_id, r->muffler_id);
            // The sub-weapon decides the pose only when no weapon costume is given; its clip then
            // replaces the default weapon's clip started above.
            if (!weapon) {
                if (r->idle_clip_name != "~") {
                    play(r->idle_clip_name);
                } else {
                    // A sub-weapon without a clip borrows that of the weapon in its own set, the
                    // first piece of item type 0. The weapon itself is not put on, and without
                    // such a piece the default weapon's clip goes on.
                    for (const std::string& id : SplitSlash(r->collection_set_id))
                        if (const AvatarDB* piece = gd.GetAvatarDB(id); piece && piece->item_type == 0) {
                            play(piece->idle_clip_name);
                            break;
                        }
                }
            }
        }
    } else if (const EquipDB* d = gd.GetEquipDB("WS_A_D")) {
        rig->SetMainTexture_sub(d->res_id, d->muffler_id);
    }
    if (helm) {
        if (const AvatarDB* r = row(helm)) rig->SetMainTexture_helm(r->res_id, r->headtail_id, r->effect_id, false);
    } else if (const EquipDB* d = gd.GetEquipDB("H_A_D")) {
        rig->SetMainTexture_helm(d->res_id, d->headtail_id, d->effect_id, false);
    }
    if (armor) {
        if (const AvatarDB* r = row(armor))
            rig->SetMainTexture_armor(r->res_id, r->body_id, r->muffler_id, r->effect_id, false);
    } else if (const EquipDB* d = gd.GetEquipDB("A_A_D")) {
        rig->SetMainTexture_armor(d->res_id, d->body_id, d->muffler_id, d->effect_id, false);
    }
    if (wing) {
        if (const AvatarDB* r = row(wing))
            rig->SetMainTexture_wing(r->wing_id, r->wing_shader, r->backdeco_id, r->backdeco_shader);
    } else {
        // The wing is the one part whose default comes from fixed ids instead of an equipment row.
        rig->SetMainTexture_wing("WING_BASE", 0, "BD_EMPTY", 0);
    }
}

// The cell only notes its index, -1 without data, and leaves the filling to action_on_update. That
// callback therefore has to cope with -1.
void CollectionAvatarItem::UpdateData(const ReuseCellPtr& CellData) {
    index = CellData ? CellData->Index() : -1;
    if (action_on_update) action_on_update(*this, index);
}

void CollectionAvatarItem::SetData(const AvatarDB* row, bool owned) {
    aDB = row;
    // The cell is used again for other rows, so all marks and edges are cleared before the new row
    // decides what shows. The row pointer is kept for OnClick and must stay valid until the next
    // call.
    shop::SetShown(obj_unknown, false);
    shop::SetShownOf(spr_icon, false);
    if (auto* edges = trf_rank.Get())
        for (std::size_t i = 0; i < edges->ChildCount(); ++i) edges->Child(i)->SetActive(false);
    if (!row) {
        shop::SetShown(obj_unknown, true);
        return;
    }
    shop::SetShownOf(spr_icon, true);
    shop::SetSprite(spr_icon, row->icon_id);
    TintCard(spr_icon, owned);
    GX::gd->SetUIAvatarEdge(trf_rank.Get(), row->avatar_id);
}

void CollectionAvatarItem::OnClick() {
    PopCollection* screen = cParent.Get();
    // The sound comes before the tests, so an empty cell clicks audibly too but leaves the card
    // alone.
    if (screen) screen->PlaySlotSound();
    if (!aDB || !screen) return;
    if (auto* card = screen->cPopCollectionAvatarInfo.Get()) card->SetData(*aDB);
}

void CollectionAvatarItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &CollectionAvatarItem::OnClick);
}

// ---- companion card and cell ------------------------------------------------------------------

void PopCollectionFriendInfo::SetUIFriendInfo(const std::optional<std::string>& unitId, PopCollection* screen) {
    cParent = engine::Handle<PopCollection>(screen);
    if (!unitId) return;
    auto& gd = *GX::gd;
    const FriendDB* row = gd.GetUnitFriendDB(*unitId);
    friendDB = row;
    if (!row) return;
    shop::SetText(txt_friend_name, row->data_name);
    GameData::SetNameColorGrade(txt_friend_name.Get(), row->unit_grade, false);
    SetFriendUnit(row->unit_id);
    shop::SetText(txt_friend_desc, row->desc);
    gd.SetUIGrade(txt_friend_grade.Get(), row->unit_grade, row->unique_flag == 1);
    GameData::SetNameColorGrade(txt_friend_grade.Get(), row->unit_grade, row->unique_flag == 1);

    // Icon i belongs to skill i. Each is hidden first and shown again only if the skill exists and
    // has an icon, so an absent skill leaves its place empty instead of moving the others up.
    if (engine::GameObject* icons = t_friend_skillIcon.Get())
        for (std::size_t i = 0; i < icons->ChildCount(); ++i) {
            auto* sprite = icons->Child(i)->GetComponent<engine::Sprite>();
            if (!sprite) continue;
            icons->Child(i)->SetActive(false);
            if (i >= row->skill_id.size() || row->skill_id[i] == "~") continue;
            if (const std::string* icon = gd.GetUISkillIcon(row->skill_id[i])) {
                icons->Child(i)->SetActive(true);
                sprite->spriteName = *icon;
            }
        }

    engine::GameObject* attr = t_friend_attr.Get();
    const bool healer = GameData::IsFriendHealer(row);
    engine::GameObject* heal = attr ? attr->Find("Heal") : nullptr;
    // Healers and attackers have separate blocks for the same attack value. One is shown, and the
    // number is written to that one.
    engine::GameObject* att = attr ? attr->Find("Att") : nullptr;
    if (heal) heal->SetActive(healer);
    if (att) att->SetActive(!healer);
    if (auto* l = ChildLabel(healer ? heal : att, "txt_num1")) l->SetText(Percent(row->attack_point_max));
    if (auto* l = ChildLabel(attr, "Def/txt_num1")) l->SetText(Percent(row->defense_point_max));
    if (auto* l = ChildLabel(attr, "Hp/txt_num1")) l->SetText(Percent(row->health_point_max));

    // A new object each time, so whoever still holds the earlier one does not see it change. It
    // describes the companion at level 1 and rank 1 with the maximum points; the casts drop any
    // fraction, so 12.7 becomes 12.
    friendData = std::make_shared<FriendData>();
    friendData->UnitId = row->unit_id;
    friendData->Level = 1;
    friendData->Rank = 1;
    friendData->AttackPoint = static_cast<std::int64_t>(row->attack_point_max);
    friendData->DefensePoint = static_cast<std::int64_t>(row->defense_point_max);
    friendData->HealthPoint = static_cast<std::int64_t>(row->health_point_max);
    friendData->CriticalRate = row->critical_rate;

    gd.SetUISex(trf_sex.Get(), row->use_sex);
    gd.SetUIGroundType(trf_groundType.Get(), row->ground_type);
    gd.SetUISpriteName(sprite_race.Get(), row->use_race);
    gd.SetUISpriteName(sprite_attackType.Get(), row->attack_type);
}

// The old model goes first, before anything can fail, so at most one model stands under t_unit and
// a failed load leaves none instead of the previous companion.
void PopCollectionFriendInfo::SetFriendUnit(const std::string& unitId) {
    DestroyFriendUnit();
    engine::GameObject* parent = t_unit.Get();
    if (!parent) return;
    engine::GameObject* model = nullptr;
    try {
        model = engine::TemplateLibrary::Of(engine::Engine::Current()).Instantiate("Prefabs/UI/Friend/" + unitId, parent);
    } catch (const std::exception&) {
        model = nullptr; // an id without a safe path or a faulty template: no model
    }
    if (!model) return;
    // The model is placed by its parent alone; an offset or scale stored in the template is
    // overridden.
    model->GetTransform().SetLocalPosition({0, 0, 0});
    model->GetTransform().SetLocalScale({1, 1, 1});
    curUnit = engine::Handle<engine::GameObject>(model);
}

void PopCollectionFriendInfo::OnClickFriendSkill() {
    // Hands on the data SetUIFriendInfo built for the detail view, not a companion the player
    // owns.
    RelicLinks::OpenFriendInfoDetail(friendData);
}

void PopCollectionFriendInfo::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickFriendSkill", &PopCollectionFriendInfo::OnClickFriendSkill);
}

void PopCollectionFriendInfo::DestroyFriendUnit() {
    // The handle is resolved first, so a model that is already gone is not destroyed twice;
    // clearing it makes a repeated call harmless.
    if (engine::GameObject* unit = curUnit.Get()) engine::Engine::Current().Destroy(unit);
    curUnit = {};
}

void CollectFriendItem::UpdateData(const ReuseCellPtr& CellData) {
    index = CellData ? CellData->Index() : -1;
    if (action_on_update) action_on_update(*this, index);
}

// Unlike the costume cell this one keeps the id and not the row. An empty cell resets it, which is
// what makes OnClick stop there. A greyed companion shows its darkened icon together with the
// unknown mark.
void CollectFriendItem::SetData(const FriendDB* row, bool greyed) {
    if (!row) {
        collectId.reset();
        shop::SetShown(obj_unknown, true);
        shop::SetShownOf(spr_icon, false);
        shop::SetShownOf(spr_icon_grade, false);
        shop::SetSprite(spr_bg, "bg_magic");
        shop::SetShown(trf_kingdom, false);
        return;
    }
    collectId = row->unit_id;
    shop::SetShownOf(spr_icon, true);
    shop::SetShownOf(spr_icon_grade, true);
    // The unit id itself serves as the sprite name.
    shop::SetSprite(spr_icon, row->unit_id);
    GameData::SetUIIconGrade(spr_icon_grade.Get(), row->unit_grade, row->unique_flag == 1);
    TintCard(spr_icon, !greyed);
    TintCard(spr_icon_grade, !greyed);
    shop::SetShown(obj_unknown, greyed);
    shop::SetSprite(spr_bg, greyed ? "bg_unselect" : "bg_select");
}

void CollectFriendItem::OnClick() {
    PopCollection* screen = cParent.Get();
    if (!screen) return;
    if (auto* s = screen->snd_slot.Get()) s->Play();
    if (!collectId) return;
    // The screen is passed along because the card takes its own link to it from this call.
    if (auto* card = screen->cPopCollectionFriendInfo.Get()) card->SetUIFriendInfo(collectId, screen);
}

void CollectFriendItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &CollectFriendItem::OnClick);
}
