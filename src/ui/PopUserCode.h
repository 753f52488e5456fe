#pragma once
// Shows the player's hero name in a label and a text input; closing writes the
// trimmed name back into the input and submits it.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

class MainScene;
class PersistData;

class PopUserCode : public PopSubBase {
public:
    engine::Handle<MainScene> main;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::TextInput> inputField;

    void Close() override;
    /// The OK button.
    void OnClickOk() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("OnClickOk", &PopUserCode::OnClickOk);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopUserCode::main)
            .Add("txt_name", &PopUserCode::txt_name)
            .Add("inputField", &PopUserCode::inputField);
    }

protected:
    void OnShow() override;
};
