#pragma once
// A banner ticker: its label creeps leftward and shows the next text of its list each time
// it has left the view.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class LabelSlider : public engine::Component {
public:
    engine::Handle<engine::Label> lb_banner;
    /// Distance moved per step, and frames per step.
    float xMoveValue = 0.2f;
    int framePerMove = 10;
    /// Width of the view; a text starts just right of it and ends once left of −viewSize.
    float viewSize = 560;
    int nIndex = 0;
    std::vector<std::string> labels;
    int nCurrFrame = 0;

    /// Starts the ticker on the first text.
    void Init(std::vector<std::string> texts);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_banner", &LabelSlider::lb_banner)
            .Add("xMoveValue", &LabelSlider::xMoveValue)
            .Add("framePerMove", &LabelSlider::framePerMove)
            .Add("viewSize", &LabelSlider::viewSize);
    }

private:
    void ShowNext();
    void OnUpdate() override;
};
