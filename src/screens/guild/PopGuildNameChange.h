/*
 * Declares a popup with a name field, a confirm click and a handler for the server's answer to the
 * rename. The clicks are registered by name in DeclareMethods and the widget handles in Fields.
 */
#pragma once
// The renaming of the guild, for the price of the guild table's "guild_namechange" row.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"
#include "wire/GuildRecords.h"

class PopAnimCtrl;
class PopGuild;

class PopGuildNameChange : public PopSubBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::TextInput> inputChangeName;
    engine::Handle<engine::Sprite> sprGoodsIcon;
    engine::Handle<engine::Label> labelGoodsValue;
    engine::Handle<PopGuild> cParent;

    void InitGuildNameModify();
    void OnClickConfirm();
    // Takes the reply struct, so it is not in the method table with the clicks, which take no
    // arguments.
    void CallBackGuildNameModify(const T_WEB_GUILD_MODIFY_NAME& reply);
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        // The base class's methods go in first, so the popup keeps them beside its own two.
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickConfirm", &PopGuildNameChange::OnClickConfirm);
        m.Add("OnClickClose", &PopGuildNameChange::OnClickClose);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anim", &PopGuildNameChange::anim)
            .Add("inputChangeName", &PopGuildNameChange::inputChangeName)
            .Add("sprGoodsIcon", &PopGuildNameChange::sprGoodsIcon)
            .Add("labelGoodsValue", &PopGuildNameChange::labelGoodsValue)
            .Add("cParent", &PopGuildNameChange::cParent);
    }

protected:
    void OnShow() override;
};
