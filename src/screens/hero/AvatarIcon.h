#pragma once
// The icon part of a costume cell or slot, embedded in its owner: the costume's icon, its rank
// edge and its magic mark. The owner's template gives the widgets; any of them may be absent.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>

class AvatarData;
struct AvatarDB;

class AvatarIcon {
public:
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_magic;
    engine::Handle<engine::GameObject> trf_rank;
    std::shared_ptr<AvatarData> cAvatarData;
    const AvatarDB* cAvatarDB = nullptr;
    /// The icon stands for a look offered in the shape transfer: no rank edge.
    bool is_shape = false;

    /// Binds a costume; null only hides the icon group and keeps the last binding.
    void SetData(std::shared_ptr<AvatarData> avatar, bool isShape);
    void RefreshUI();
    void RefreshUI_Magic();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &AvatarIcon::obj_info)
            .Add("spr_icon", &AvatarIcon::spr_icon)
            .Add("obj_magic", &AvatarIcon::obj_magic)
            .Add("trf_rank", &AvatarIcon::trf_rank);
    }
};
