#pragma once
// A grid whose cell spacing can be set and animated: Play moves the cells to the new
// spacing over a short tween, Rewind sets it and places them at once. A horizontal grid
// changes its cell width, a vertical one its cell height.

#include "engine/Component.h"
#include "engine/ui/Layout.h"

class SmoothMoveGrid : public engine::Component {
public:
    /// Seconds the cells take to reach a new spacing.
    static constexpr float kMoveTime = 0.3f;

    /// The spacing now (the grid's cell width or height).
    [[nodiscard]] float Spacing() const;
    /// Sets the spacing and moves the cells there smoothly.
    void Play(float spacing);
    /// Sets the spacing and places the cells at once.
    void Rewind(float spacing);

private:
    void SetSpacing(float spacing);
    [[nodiscard]] engine::Grid* GridOf() const { return Owner().GetComponent<engine::Grid>(); }
};
