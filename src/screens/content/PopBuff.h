#pragma once
// The battle popup offering an advert mystery box: watching the advert pays the box
// out, declining takes the box off the field. Like every battle popup it pauses the
// stage while shown, and the back key closes it leaving the box where it is.

#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopEscapeKey.h"

struct MysteryBoxDB;

class PopBuff : public PopEscapeKey {
public:
    engine::Handle<engine::Label> txt_title, txt_desc;
    engine::Handle<engine::Sprite> spr_icon;

    /// Shows the popup; a row given sets the title, icon and description (else the last ones stay).
    void OpenUI(const MysteryBoxDB* row);
    /// Watch the advert: the popup closes; a build that is not live pays at once, else an
    /// advert ready plays with the stage paused, and without one the toast says so.
    void OnClickYes();
    /// Decline: the popup closes and the field box is hidden; nothing is paid.
    void OnClickNo();
    /// The advert was watched: the stage resumes and the HUD pays the box out.
    void AdsFinished();
    /// The advert was skipped or failed: the stage resumes and the box stays.
    void AdsCanceld();

    static void DeclareMethods(engine::MethodTable& m) {
        PopEscapeKey::DeclareMethods(m);
        m.Add("OnClickYes", &PopBuff::OnClickYes);
        m.Add("OnClickNo", &PopBuff::OnClickNo);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopBuff::gm)
            .Add("txt_title", &PopBuff::txt_title)
            .Add("txt_desc", &PopBuff::txt_desc)
            .Add("spr_icon", &PopBuff::spr_icon);
    }
};
