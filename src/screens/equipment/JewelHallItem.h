#pragma once
// One socket cell of an item: its lock, hammer and jewel marks and label. A cell of the
// item detail opens the jewel tab on its socket; a display-only cell (the item view) does
// nothing when clicked.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <memory>

class EquipData;
class PopEquipInfo;
namespace engine {
class TweenAlpha;
} // namespace engine

class JewelHallItem : public engine::Component {
public:
    /// The item detail that owns the cell; empty for a display-only cell.
    engine::Handle<PopEquipInfo> cPopEquipInfo;
    std::shared_ptr<EquipData> eData;
    int index = 0;
    engine::Handle<engine::GameObject> obj_lock, obj_hammer, obj_selected;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_hole;
    engine::Handle<engine::TweenAlpha> tw_alpha;

    /// An editable socket of the item detail.
    void SetData(PopEquipInfo* popup, std::shared_ptr<EquipData> item, int socket);
    /// A display-only socket.
    void SetData(std::shared_ptr<EquipData> item, int socket) { SetData(nullptr, std::move(item), socket); }
    void RefreshUI();
    void HideAllStatus();
    void OnClick();
    /// Plays the socket's effect.
    void ShowEffect();

    static void DeclareMethods(engine::MethodTable& m);
    /// The marks, the jewel's icon and the socket's label every socket draws.
    static void Lookups(engine::ChildLookups& l) {
        l.Given("obj_lock").Given("obj_hammer").Given("obj_selected").Given("spr_icon").Given("lb_hole");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_lock", &JewelHallItem::obj_lock)
            .Add("obj_hammer", &JewelHallItem::obj_hammer)
            .Add("obj_selected", &JewelHallItem::obj_selected)
            .Add("spr_icon", &JewelHallItem::spr_icon)
            .Add("lb_hole", &JewelHallItem::lb_hole)
            .Add("tw_alpha", &JewelHallItem::tw_alpha);
    }
};
