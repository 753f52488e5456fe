#pragma once
// The nation choice of the profile: one flag cell per activated nation of the table; the
// OK button (and the back key) sends a changed nation at once and closes.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <string>

class PopHeroInfo;
struct T_WEB_ACCOUNT_CHANGE_COUNTRY;

class PopNation : public PopSubBase {
public:
    engine::Handle<PopHeroInfo> cHeroInfo;
    engine::Handle<engine::GameObject> trf_contents; ///< parent of the flag cells
    std::string nation_id_selected;

    void RefreshUI();
    void OnClickOk();
    void CallbackChangeCountry(const T_WEB_ACCOUNT_CHANGE_COUNTRY& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cHeroInfo", &PopNation::cHeroInfo).Add("trf_contents", &PopNation::trf_contents);
    }

private:
    void OnShow() override;
};

class NationSlot : public engine::Component {
public:
    engine::Handle<PopNation> cPopNation;
    engine::Handle<engine::Sprite> spr_icon;
    std::string nation_id;

    void SetData(std::string id);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopNation", &NationSlot::cPopNation).Add("spr_icon", &NationSlot::spr_icon);
    }
};
