#pragma once
// A grid whose spacing animates: the spacing along or across its arrangement changes, and the
// children glide to their new places (or jump there when rewound).

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace engine {
class GameObject;
}

class SmoothMoveGrid : public engine::Grid {
public:
    /// Children glide to their places instead of jumping there.
    bool animateSmoothly = false;

    /// Spacing along the arrangement becomes `finalValue`; the children glide there.
    void Play(float finalValue);
    /// Spacing along the arrangement becomes `initValue`; the children jump there.
    void Rewind(float initValue);
    /// Spacing across the arrangement becomes `finalValue`; the children glide there.
    void InversePlay(float finalValue);
    /// Spacing across the arrangement becomes `initValue`; the children jump there.
    void InverseRewind(float initValue);
    /// True while a child is still on its way.
    [[nodiscard]] bool Moving() const { return !glides_.empty(); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        engine::Grid::Fields(f);
        f.Add("animateSmoothly", &SmoothMoveGrid::animateSmoothly);
    }

private:
    struct Glide {
        engine::Handle<engine::GameObject> cell;
        engine::Vec3 target;
    };
    void OnShow() override;
    void OnUpdate() override;
    void SetSpacing(bool along, float value, bool smooth);
    /// Lays the children out: at once, or gliding when animating smoothly.
    void Place();

    std::vector<Glide> glides_;
    bool initialised_ = false;
};
