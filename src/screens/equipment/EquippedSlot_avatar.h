/*
 * Holds the state of one costume cell between a SetData call and later redraws or clicks. The
 * widget handles are bound by name through Fields, while the costume and its table row come only
 * from SetData.
 */
#pragma once
// One costume position of the loadout on view: its slot mark and, while a costume is worn
// there, the costume's icon, rank edge and magic mark.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>

class AvatarData;
struct AvatarDB;

class EquippedSlot_avatar : public engine::Component {
public:
    using Avatar = std::shared_ptr<AvatarData>;

    engine::Handle<engine::Sprite> spr_slot_bg;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> trf_rank;
    engine::Handle<engine::Sprite> spr_magic;
    // Shared with other holders of the costume; null while the position is empty.
    Avatar avatarData;
    // A plain pointer to a table row that this class never frees; SetData replaces it together
    // with avatarData.
    const AvatarDB* avatarDB = nullptr;

    void SetAction_OnClick(std::function<void(const Avatar&)> f) { action_onClick = std::move(f); }
    void SetData(int position, bool isPvp);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_slot_bg", &EquippedSlot_avatar::spr_slot_bg)
            .Add("obj_info", &EquippedSlot_avatar::obj_info)
            .Add("spr_icon", &EquippedSlot_avatar::spr_icon)
            .Add("trf_rank", &EquippedSlot_avatar::trf_rank)
            .Add("spr_magic", &EquippedSlot_avatar::spr_magic);
    }

private:
    // May stay unset, in which case OnClick does nothing.
    std::function<void(const Avatar&)> action_onClick;
};
