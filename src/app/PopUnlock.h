#pragma once
// The unlock notice of the lobby: while news is pending (a relic, portrait or portrait edge
// found, a hero skill obtained, a dungeon opened, a VIP rank reached, a menu content unlocked)
// it shows them one at a time. Everything but a content follows on inside one showing; a
// content ends the showing, is let go (its "new" mark) and the notice opens anew for what is left.

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <string>
#include <vector>

class MainScene;
namespace engine {
class TweenAlpha;
class TweenScale;
} // namespace engine

class PopUnlock : public PopSubBase {
public:
    /// Icon holders by position: relic, hero skill, dungeon, VIP, unused, portrait, portrait
    /// edge, unlocked content (one child per content picture).
    static constexpr std::size_t kHolders = 8;

    engine::Handle<MainScene> main;
    engine::Handle<engine::Label> lb_title;
    std::vector<engine::Handle<engine::GameObject>> obj_icon;
    /// The portrait edge made under holder 6 for the notice shown.
    engine::Handle<engine::GameObject> obj_edge;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_description;
    engine::Handle<engine::TweenAlpha> tweenAlphaRoot;
    engine::Handle<engine::TweenScale> tweenScaleBackground;
    std::string aclip_openning;
    /// The notice shown is an unlocked content.
    bool bOpenContents = false;

    /// Shows the next pending notice.
    void SetData();
    void ResetTweens();
    void OnClickClose() { Close(); }
    /// The next notice, or the end of this showing.
    void Close() override;
    /// Lets the first unlocked content go and asks for the notice again when news is left.
    void Callback_open();
    /// Six "/"-separated fields; each "0" slides one part of the lobby interface away.
    void SetInferface(const std::string& text);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopUnlock::main)
            .Add("lb_title", &PopUnlock::lb_title)
            .Add("obj_icon", &PopUnlock::obj_icon)
            .Add("lb_name", &PopUnlock::lb_name)
            .Add("lb_description", &PopUnlock::lb_description)
            .Add("tweenAlphaRoot", &PopUnlock::tweenAlphaRoot)
            .Add("tweenScaleBackground", &PopUnlock::tweenScaleBackground)
            .Add("aclip_openning", &PopUnlock::aclip_openning);
    }

protected:
    void OnShow() override;

private:
    /// The holder at `index`, shown (with its sprite named `sprite` when it has one and a
    /// name is given); null when the template lacks it.
    engine::GameObject* ShowHolder(std::size_t index, const std::string* sprite = nullptr);
    void SetTexts(const std::string& title, const std::string& name, const std::string& desc);
    void ShowRelic();
    void ShowSkill();
    void ShowDungeon();
    void ShowVip();
    void ShowContent();
};
