#pragma once
// The content guide: pages of pictures per content, a content list on the left and page
// arrows that wrap. Contents are the children of `tr_Contents`, named by the content in lower
// case; a content's children are its pages in order.

#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <string>

class PopAnimCtrl;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

class PopGuide : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    /// The page area.
    engine::Handle<engine::GameObject> obj_Infor;
    /// The content list on the left.
    engine::Handle<engine::GameObject> obj_Ieft_contents_Btn;
    engine::Handle<engine::GameObject> tr_Contents;
    engine::Handle<engine::Label> lb_Page;
    /// The page shown, from 1.
    int PageCount = 1;
    /// The content shown.
    engine::Handle<engine::GameObject> tr_maincontents;
    /// One button per content, named like it, with the children "spr_active" and "spr_icon".
    engine::Handle<engine::GameObject> tr_BtnContents;
    bool Init = false;
    bool Open = false;

    /// Opens on the named content (lower-cased); `hide` hides the content list. No such
    /// content leaves the guide as it was.
    void OpenUI(const std::string& contentName, bool hide);
    void RefreshUI();
    void OnClickRightBtn();
    void OnClickLeftBtn();
    void OnClickBtnContents(engine::Transform* button);
    /// The options screen's guide button: the equipment content.
    void OptionOpenUI();
    void OnClickClose() { PopSubBase::Close(); }
    void CloseCallBack();
    /// The pages of the content shown (0 without one).
    [[nodiscard]] int PageTotal() const;

    static void DeclareMethods(engine::MethodTable& m);
    /// The content buttons: each with its mark and icon, and the equipment guide's.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("tr_BtnContents", "equip")
            .GivenBelow("tr_BtnContents", "*/spr_active")
            .GivenBelow("tr_BtnContents", "*/spr_icon");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuide::anim)
            .Add("obj_Infor", &PopGuide::obj_Infor)
            .Add("obj_Ieft_contents_Btn", &PopGuide::obj_Ieft_contents_Btn)
            .Add("tr_Contents", &PopGuide::tr_Contents)
            .Add("lb_Page", &PopGuide::lb_Page)
            .Add("tr_BtnContents", &PopGuide::tr_BtnContents);
    }

protected:
    void OnShow() override;
};
