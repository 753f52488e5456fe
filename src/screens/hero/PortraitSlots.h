#pragma once
// The profile's portrait and portrait-edge cells: one owned relic each, with its
// selection mark and the red dot of a newly found one.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>

class PopHeroInfo;

/// What both cells share: the profile, the selection and the red dot.
class ProfileRelicCell : public engine::Component {
public:
    engine::Handle<PopHeroInfo> cPopHeroInfo;
    bool bSelected = false;
    engine::Handle<engine::GameObject> obj_selected;
    engine::Handle<engine::GameObject> spr_noti;

    void Setnoti(bool on);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopHeroInfo", &T::cPopHeroInfo).Add("obj_selected", &T::obj_selected).Add("spr_noti", &T::spr_noti);
    }

protected:
    /// Sets the profile's choice (its portrait or its edge) to the cell's relic and redraws.
    void Pick(std::string PopHeroInfo::*choice, const std::string& relicId);
};

class PortraitSlot : public ProfileRelicCell {
public:
    std::string portrait_id; ///< empty: the cell shows nothing
    engine::Handle<engine::Sprite> spr_portrait;

    void SetData(std::string id, bool selected);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ProfileRelicCell::Fields(f);
        f.Add("spr_portrait", &PortraitSlot::spr_portrait);
    }
};

class PortraitEdgeSlot : public ProfileRelicCell {
public:
    std::string portrait_edge_id; ///< empty: the cell shows nothing new
    engine::Handle<engine::GameObject> trf_iconRoot;
    engine::Handle<engine::GameObject> edge; ///< the edge picture this cell made

    void SetData(std::string id, bool selected);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ProfileRelicCell::Fields(f);
        f.Add("trf_iconRoot", &PortraitEdgeSlot::trf_iconRoot);
    }
};
