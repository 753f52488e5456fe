#pragma once
// The hero creation input a new account meets first in the lobby: the name (or only the
// kingdom and sex, when the name is set), confirmed in the decision popup and sent as the
// creation or kingdom request. It cannot be dismissed: its back-key close does nothing.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/hero/PopSelectingHeroName.h"
#include "ui/PopSubBase.h"

#include <string>
#include <vector>

namespace engine {
class TextInput;
class TweenAlpha;
}
class PopDecision;
struct T_WEB_ACCOUNT_CREATE_HERO_NAME;
struct T_WEB_ACCOUNT_SELECT_KINGDOM;

class PopInput : public PopSubBase {
public:
    enum class E_Step { NO_NAME = 0, NO_NATION = 1 };
    E_Step EStep = E_Step::NO_NAME; ///< set by the lobby before showing
    std::string strHeroName;
    std::string strKingdom = "griffon";
    std::string strSex = "m";
    bool BFading = false; ///< the fade-out and fade-in run
    float animTime = 3.0f; ///< seconds of the panels' entrance

    engine::Handle<engine::GameObject> cPopDecision;
    /// The name choice offered when a guest name is stored, a child of the input.
    engine::Handle<PopSelectingHeroName> popSelectingHeroName;
    engine::Handle<engine::TextInput> input_name;
    engine::Handle<engine::Label> lb_namechange_notice;
    std::vector<engine::Handle<engine::GameObject>> obj_title; ///< one per step
    // The two sex options, by the convert table's `ui_index` of "m" and "f".
    std::vector<engine::Handle<engine::GameObject>> trf_sexScale;
    std::vector<engine::Handle<engine::Sprite>> spr_sexColor;
    std::vector<engine::Handle<engine::Label>> lb_sexColor;
    engine::Handle<engine::GameObject> top, left, bottom;
    engine::Handle<engine::TweenAlpha> tweenAlpha_fadeOut, tweenAlpha_fadeIn;

    void Init();
    void RefreshUI();
    void ShowUIAnim();
    void OnClickOk();
    void OnClickMale() { OnClickSex("m"); }
    void OnClickFemale() { OnClickSex("f"); }
    /// Sends the kingdom choice (step NO_NATION) or the hero name (step NO_NAME).
    void CreateHeroName();
    /// Ends the input: empties the popup stack and hides the input with its choice.
    void Close_2();
    /// Does nothing: the input cannot be dismissed.
    void Close() override {}
    void StartFadeOut();
    void FinishedFadeOut();
    void FinishedFadeIn();

    void CallbackCreateHeroName(const T_WEB_ACCOUNT_CREATE_HERO_NAME& reply);
    void CallbackSelectKingdom(const T_WEB_ACCOUNT_SELECT_KINGDOM& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("animTime", &PopInput::animTime)
            .Add("cPopDecision", &PopInput::cPopDecision)
            .Add("popSelectingHeroName", &PopInput::popSelectingHeroName)
            .Add("input_name", &PopInput::input_name)
            .Add("lb_namechange_notice", &PopInput::lb_namechange_notice)
            .Add("obj_title", &PopInput::obj_title)
            .Add("trf_sexScale", &PopInput::trf_sexScale)
            .Add("spr_sexColor", &PopInput::spr_sexColor)
            .Add("lb_sexColor", &PopInput::lb_sexColor)
            .Add("top", &PopInput::top)
            .Add("left", &PopInput::left)
            .Add("bottom", &PopInput::bottom)
            .Add("tweenAlpha_fadeOut", &PopInput::tweenAlpha_fadeOut)
            .Add("tweenAlpha_fadeIn", &PopInput::tweenAlpha_fadeIn);
    }

protected:
    void OnShow() override;

private:
    void OnClickSex(const char* sex);
    [[nodiscard]] bool Busy() const;
};
