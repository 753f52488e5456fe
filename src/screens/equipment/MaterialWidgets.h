#pragma once
// The materials family's cells and popup: the cell of the materials screen, the
// obtained-material popup and a material cell of one picture and count.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <optional>
#include <string>

struct MatInfoDB;
class PopMaterial;
namespace engine {
class TweenAlpha;
} // namespace engine

/// One row of the materials screen: its icon and the owned amount.
class PopMaterialItem : public engine::Component {
public:
    engine::Handle<PopMaterial> cPopMaterial;
    engine::Handle<engine::GameObject> obj_info, obj_selected;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_count;
    /// The row shown; null for an empty cell.
    const MatInfoDB* matInfoDB = nullptr;

    void SetData(PopMaterial* screen, const std::optional<std::string>& key);
    void RefreshUI();
    void OnClickSlot();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_info", &PopMaterialItem::obj_info)
            .Add("obj_selected", &PopMaterialItem::obj_selected)
            .Add("spr_icon", &PopMaterialItem::spr_icon)
            .Add("lb_count", &PopMaterialItem::lb_count);
    }
};

/// The obtained-material popup: the amount with the picture of its kind.
class PopMatResult : public PopSubBase {
public:
    engine::Handle<engine::TweenAlpha> tweenAlpha;
    engine::Handle<engine::Sprite> spr_piece, spr_money;
    engine::Handle<engine::Label> txt_amount;
    engine::Handle<engine::GameObject> obj_soulstone1, obj_soulstone2, obj_soulstone3, obj_soulstone4,
        obj_soulstone5;
    engine::Handle<engine::AudioSource> snd_obtain;

    void Open(const std::string& kind, std::int64_t amount);
    void OnClickOk() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tweenAlpha", &PopMatResult::tweenAlpha)
            .Add("spr_piece", &PopMatResult::spr_piece)
            .Add("spr_money", &PopMatResult::spr_money)
            .Add("txt_amount", &PopMatResult::txt_amount)
            .Add("obj_soulstone1", &PopMatResult::obj_soulstone1)
            .Add("obj_soulstone2", &PopMatResult::obj_soulstone2)
            .Add("obj_soulstone3", &PopMatResult::obj_soulstone3)
            .Add("obj_soulstone4", &PopMatResult::obj_soulstone4)
            .Add("obj_soulstone5", &PopMatResult::obj_soulstone5)
            .Add("snd_obtain", &PopMatResult::snd_obtain);
    }
};

/// A material cell: one picture and a count.
class MultiMatItemSlot : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj_mat;
    engine::Handle<engine::Sprite> spr_mat;
    engine::Handle<engine::Label> lbl_mat;

    void Init();
    void SetItem(const std::string& spriteName, std::int64_t count);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_mat", &MultiMatItemSlot::obj_mat)
            .Add("spr_mat", &MultiMatItemSlot::spr_mat)
            .Add("lbl_mat", &MultiMatItemSlot::lbl_mat);
    }
};
