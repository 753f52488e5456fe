#pragma once
// A tap-to-show description in a screen's layout: the show button reveals the description,
// which hides by itself after `time` real seconds (also while the game is paused).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class MaxLevelDesc : public engine::Component {
public:
    float time = 2.0f;
    float elapsedTime = 0.0f; ///< real seconds since the description was shown
    bool isVisible = false;
    engine::Handle<engine::GameObject> desc;
    engine::Handle<engine::GameObject> descLevel, descMaxLevel; ///< hidden whenever shown

    void OnClickShow();
    void Disappear();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &MaxLevelDesc::time)
            .Add("desc", &MaxLevelDesc::desc)
            .Add("descLevel", &MaxLevelDesc::descLevel)
            .Add("descMaxLevel", &MaxLevelDesc::descMaxLevel);
    }

private:
    void OnShow() override;
    void OnUpdate() override;
};
