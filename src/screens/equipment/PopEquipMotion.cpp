// The costume tab's custom motions: the idle and move motions offered for the class of the
// worn weapon costume's look, stepped through by two buttons, stored per loadout page and
// played on the lobby hero (move motions only as a preview).

#include "screens/equipment/PopEquip.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/template/TemplateLibrary.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "skills/EquipComponents.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <functional>

namespace {

/// The look a costume wears: its shape id, else its own id.
std::string MotionLookId(const AvatarData& avatar) {
    return avatar.S_AvatarId != "~" ? avatar.S_AvatarId : avatar.AvatarId;
}

HeroPlay* MotionHero() {
    UI_SetCostume* rig = HeroFigureLinks::Rig();
    return rig ? rig->cHeroPlay.Get() : nullptr;
}

/// Keeps the stored clips of the current page only while they fit the class.
void ResetUnfitClips(std::int32_t pairType) {
    auto& pd = *GX::pd;
    if (pd.GetCurrentIdleClip(pairType) != pd.GetCurrentIdleClip()) pd.SetIdleCustomClip("~");
    if (pd.GetCurrentMoveClip(pairType) != pd.GetCurrentMoveClip()) pd.SetMoveCustomClip("~");
}

} // namespace

void PopEquip::SetCustomMotion() {
    listIdleMotion.clear();
    listMoveMotion.clear();
    const Avatar weapon = ViewedAvatar(0);
    if (!weapon) return;
    auto& gd = *GX::gd;
    auto& pd = *GX::pd;
    const AvatarDB* look = gd.GetAvatarDB(MotionLookId(*weapon));
    const std::int32_t pairType = look ? look->pair_type : weapon->PairType;
    const std::string storedIdle = pd.GetCurrentIdleClip();
    const std::string storedMove = pd.GetCurrentMoveClip();
    ResetUnfitClips(pairType);
    index_idleMotion = -1;
    index_moveMotion = -1;
    const std::string defaultIdle = look ? look->idle_clip_name : std::string();
    const std::string defaultMove = GetDefaultMoveClipName();
    const auto listed = [](const std::vector<const CustomMotionDB*>& list, const std::string& clip) {
        return std::any_of(list.begin(), list.end(), [&](const CustomMotionDB* r) { return r->clip_name == clip; });
    };
    for (const CustomMotionDB& row : gd.listCustomMotionDB) {
        if (row.clip_name == defaultIdle || row.clip_name == defaultMove) continue;
        if (pairType != 5 && row.heroClass != pairType) continue;
        const bool idle = row.clip_type == "idle";
        auto& list = idle ? listIdleMotion : listMoveMotion;
        if (listed(list, row.clip_name)) continue;
        list.push_back(&row);
        if (row.clip_name == (idle ? storedIdle : storedMove))
            (idle ? index_idleMotion : index_moveMotion) = static_cast<int>(list.size()) - 1;
    }
}

void PopEquip::InitCustomMotion() {
    listIdleMotion.clear();
    listMoveMotion.clear();
    const Avatar weapon = ViewedAvatar(0);
    if (!weapon) return;
    const AvatarDB* shape = GX::gd->GetAvatarDB(weapon->S_AvatarId);
    ResetUnfitClips(shape ? shape->pair_type : weapon->PairType);
}

std::string PopEquip::GetDefaultMoveClipName() const {
    static constexpr const char* kFallback = "move_a";
    if (const Item item = ViewedSlot(0)) {
        const std::string path = "Prefabs/Equip/Weapon/" + item->EquipId + "/" + item->EquipId;
        try {
            engine::GameObject* weapon = engine::TemplateLibrary::Of(engine::Engine::Current()).Load(path);
            const auto* equip = weapon ? weapon->GetComponent<EquipWeapon>() : nullptr;
            return equip ? std::string(ClipName(equip->clip_name_move)) : kFallback;
        } catch (const engine::ResourcePathError&) {
            return kFallback;
        }
    }
    const Avatar avatar = ViewedAvatar(0);
    const AvatarDB* row = avatar ? GX::gd->GetAvatarDB(avatar->AvatarId) : nullptr;
    return row ? row->idle_clip_name : kFallback;
}

namespace {

/// One press of a motion button: the next motion of the list is stored and played; past the
/// end the default comes back ("~" stored). False when the list is empty.
bool StepMotion(const std::vector<const CustomMotionDB*>& list, int& index,
                const std::function<void(const std::string&)>& store, const std::function<void(const std::string&)>& play,
                const std::function<void()>& playDefault) {
    if (list.empty()) {
        equipment::Toast(GX::gd->GetTxt("TXT_NEED_AVATAR_WEAPON"));
        return false;
    }
    if (++index < static_cast<int>(list.size())) {
        const std::string& clip = list[static_cast<std::size_t>(index)]->clip_name;
        store(clip);
        play(clip);
        return true;
    }
    index = -1;
    store("~");
    playDefault();
    return true;
}

} // namespace

void PopEquip::OnClickIdleMotion() {
    HeroPlay* hero = MotionHero();
    StepMotion(
        listIdleMotion, index_idleMotion, [](const std::string& clip) { GX::pd->SetIdleCustomClip(clip); },
        [hero](const std::string& clip) {
            if (hero) hero->PlayClipName(clip, false);
        },
        [this, hero] {
            if (const Avatar weapon = ViewedAvatar(0); weapon && hero) hero->PlayAvatar(MotionLookId(*weapon), false);
        });
}

void PopEquip::OnClickMoveMotion() {
    // Move motions are only previewed: the hero keeps its stored idle clip.
    HeroPlay* hero = MotionHero();
    StepMotion(
        listMoveMotion, index_moveMotion, [](const std::string& clip) { GX::pd->SetMoveCustomClip(clip); },
        [hero](const std::string& clip) {
            if (hero) hero->PlayClipName(clip, true);
        },
        [this, hero] {
            if (hero) hero->PlayClipName(GetDefaultMoveClipName(), true);
        });
}
