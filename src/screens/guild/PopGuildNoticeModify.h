/*
 * Declares a popup around one text input, with a click to confirm, a check of the text's
 * characters and a handler for the server's reply.
 */
#pragma once
// The editor of the guild notice.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "ui/PopSubBase.h"
#include "wire/GuildRecords.h"

#include <string_view>

class PopAnimCtrl;
class PopGuild;

class PopGuildNoticeModify : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::TextInput> inputNotice;
    engine::Handle<PopGuild> cParent;

    void InitGuildNoticeModify();
    void OnClickConfirm();
    /// Digits, Latin letters, Hangul syllables and white space only; the empty text passes.
    [[nodiscard]] static bool IsGuildNoticeText(std::string_view text);
    // Takes the server's reply rather than a click, so DeclareMethods does not list it.
    void CallBackNoticeModify(const T_WEB_GUILD_MODIFY_NOTICE& reply);
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        // Keeps the base popup's entries in the table; without this call only the two below would
        // be added.
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickConfirm", &PopGuildNoticeModify::OnClickConfirm);
        m.Add("OnClickClose", &PopGuildNoticeModify::OnClickClose);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuildNoticeModify::anim)
            .Add("inputNotice", &PopGuildNoticeModify::inputNotice)
            .Add("cParent", &PopGuildNoticeModify::cParent);
    }

protected:
    void OnShow() override;
};
