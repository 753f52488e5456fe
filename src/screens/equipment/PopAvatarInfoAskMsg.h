#pragma once
// The costume detail's own confirm dialog for its four magic actions: a title, a subtitle, a
// body, an optional amount, and one yes action at a time, set up as a chain:
// `Set().Title(..).SubTitle(..).Body(..).Num(..).AddYesEvent(..).Active()`.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <array>
#include <string>

class PopAvatarInfo;

class PopAvatarInfoAskMsg : public PopSubBase {
public:
    enum class AvatarEvent { SET_MAGIC = 0, EXTRACT_MAGIC = 1, SELL_MAGIC = 2, REWRITE_MAGIC = 3 };

    /// The costume detail whose yes steps the dialog runs.
    engine::Handle<PopAvatarInfo> cParent;
    std::array<engine::EventDelegate, 4> events;
    bool initEvent = false;
    engine::Handle<engine::Label> titleTxt, subTitleTxt, bodyTxt, numTxt;
    engine::Handle<engine::GameObject> obj_num;
    engine::Handle<engine::Button> btnYes;

    PopAvatarInfoAskMsg& Set();
    PopAvatarInfoAskMsg& Title(const std::string& text);
    PopAvatarInfoAskMsg& SubTitle(const std::string& text);
    PopAvatarInfoAskMsg& Body(const std::string& text);
    PopAvatarInfoAskMsg& Num(int amount);
    PopAvatarInfoAskMsg& AddYesEvent(AvatarEvent event);
    void Active();
    void InitEvent();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopAvatarInfoAskMsg::cParent)
            .Add("titleTxt", &PopAvatarInfoAskMsg::titleTxt)
            .Add("subTitleTxt", &PopAvatarInfoAskMsg::subTitleTxt)
            .Add("bodyTxt", &PopAvatarInfoAskMsg::bodyTxt)
            .Add("numTxt", &PopAvatarInfoAskMsg::numTxt)
            .Add("obj_num", &PopAvatarInfoAskMsg::obj_num)
            .Add("btnYes", &PopAvatarInfoAskMsg::btnYes);
    }
};
