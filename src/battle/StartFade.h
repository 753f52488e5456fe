#pragma once
// The stage-start overlay: 1.2 s after it shows it hands over to the battle HUD (the
// camera starts following and the HUD bars slide in) and hides itself.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class GameManager;

class StartFade : public engine::Component {
public:
    static constexpr float kDelay = 1.2f;
    engine::Handle<GameManager> gm;

    void OnComplete();

    static void DeclareMethods(engine::MethodTable& table) { table.Add("OnComplete", &StartFade::OnComplete); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &StartFade::gm);
    }

private:
    void OnShow() override { CallLater("OnComplete", kDelay); }
};
