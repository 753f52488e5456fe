/*
 * Declares the settings popup as a set of widget handles, refresh methods and click handlers.
 * Fields binds the handles by name to the objects of the screen's template, so they are empty
 * until that binding has run. The class takes its opening and closing from PopBase and steps in
 * through the overrides Make, OnCreate and OnShow.
 */
#pragma once
// The lobby's settings screen: the login id, six local options that take effect at
// once, and the action buttons (leaderboards, achievements, forum, social and notice
// pages, share, guide, coupon, account, credits, support mail).

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <string>
#include <string_view>
#include <vector>

// Declarations are enough while this header only names these types in handles, pointers or
// references; code that reaches into them needs the full definition.
class MainScene;
class PopAnimCtrl;
class PersistData;

class PopOption : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    // Fields does not list this pointer, so the template cannot fill it. It starts null and has to
    // be set in code before anything reads through it.
    PersistData* pd = nullptr;
    engine::Handle<engine::GameObject> popCoupon, popMyAccount;
    engine::Handle<engine::GameObject> btnMyAccount;
    engine::Handle<engine::Sprite> spr_bgm, spr_sfx;
    engine::Handle<engine::Label> txt_id, lb_frame;
    std::vector<engine::Handle<engine::GameObject>> obj_disableList, obj_empty;
    engine::Handle<engine::Grid> grid_buttons;
    engine::Handle<engine::GameObject> obj_dmgSeeAll, obj_dmgOnlyHero, obj_dmgSimple, obj_dmgDontSee;
    engine::Handle<engine::GameObject> spr_Noti;
    engine::Handle<engine::Label> lb_NotiDesc;
    engine::Handle<engine::GameObject> obj_Quake_On, obj_Quake_Off;
    engine::Handle<engine::Label> lb_QuakeDesc;

    void Make() override;
    void CloseCallBack();
    void RefreshQuakeUI();
    void RefreshDmgLabel();
    void RefreshNoti();

    void OnClickBGM();
    void OnClickSFX();
    void OnClickFrame();
    void OnClickDamageLabelOption();
    void OnclickNotiOption();
    void OnClickSetShotQuake();

    void OnClickRank();
    void OnClickAchv();
    void OnClickCafe();
    void OnClickSocial_Home();
    void OnClickShowNotice();
    void OnClickShare();
    void OnClickOpenGuide();
    void OnClickCoupon();
    void OnClickMyAccount();
    void OnClickCode();
    void OnClickCredit() {}
    void OnClickHelp();

    /// URL escaping in UTF-8 with every space as "%20".
    [[nodiscard]] static std::string EscapeURL(std::string_view text);
    /// The support mail's body.
    [[nodiscard]] static std::string HelpBody(engine::Engine& engine);

    // Static, like Fields, so the table can be filled without an instance of the popup.
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The strings are the keys a field is bound by, so renaming a member must leave its string
        // as the template has it. "main" is not declared in this class but comes from the base,
        // and is listed here so that it gets bound too. A new handle left out of this chain stays
        // empty.
        f.Add("anim", &PopOption::anim)
            .Add("main", &PopOption::main)
            .Add("popCoupon", &PopOption::popCoupon)
            .Add("popMyAccount", &PopOption::popMyAccount)
            .Add("btnMyAccount", &PopOption::btnMyAccount)
            .Add("spr_bgm", &PopOption::spr_bgm)
            .Add("spr_sfx", &PopOption::spr_sfx)
            .Add("txt_id", &PopOption::txt_id)
            .Add("lb_frame", &PopOption::lb_frame)
            .Add("obj_disableList", &PopOption::obj_disableList)
            .Add("obj_empty", &PopOption::obj_empty)
            .Add("grid_buttons", &PopOption::grid_buttons)
            .Add("obj_dmgSeeAll", &PopOption::obj_dmgSeeAll)
            .Add("obj_dmgOnlyHero", &PopOption::obj_dmgOnlyHero)
            .Add("obj_dmgSimple", &PopOption::obj_dmgSimple)
            .Add("obj_dmgDontSee", &PopOption::obj_dmgDontSee)
            .Add("spr_Noti", &PopOption::spr_Noti)
            .Add("lb_NotiDesc", &PopOption::lb_NotiDesc)
            .Add("obj_Quake_On", &PopOption::obj_Quake_On)
            .Add("obj_Quake_Off", &PopOption::obj_Quake_Off)
            .Add("lb_QuakeDesc", &PopOption::lb_QuakeDesc);
    }

private:
    void OnCreate() override;
    void OnShow() override;
    void Toast(const std::string& text, float seconds);
};
