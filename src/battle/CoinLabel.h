#pragma once
// Two older one-off labels in world space: `CoinLabel`, a pooled number that rises and
// goes back to the stage's general pool, and `CriticalLabel`, which jumps up once and
// destroys itself.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>

class GameManager;

class CoinLabel : public engine::Component {
public:
    engine::Handle<engine::Label> txt_num;
    float flyingTime = 0.5f;
    float dstY = 0.5f; ///< world units risen over `flyingTime`
    bool isAnimation = false;
    engine::Handle<GameManager> gm;

    /// The whole number and its colour.
    void SetData(std::int64_t n, engine::Color color);
    /// Rises by `dstY` (growing from half scale with `isAnimation`), then back to the pool.
    void Show();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_num", &CoinLabel::txt_num)
            .Add("flyingTime", &CoinLabel::flyingTime)
            .Add("dstY", &CoinLabel::dstY)
            .Add("isAnimation", &CoinLabel::isAnimation);
    }

private:
    void OnCreate() override;
};

class CriticalLabel : public engine::Component {
public:
    float flyingTime = 0.5f;
    float dstY = 0.5f;
    bool isAnimation = false; ///< kept for templates; not read

    void OnComplete();
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("flyingTime", &CriticalLabel::flyingTime)
            .Add("dstY", &CriticalLabel::dstY)
            .Add("isAnimation", &CriticalLabel::isAnimation);
    }

private:
    void OnCreate() override;
};
