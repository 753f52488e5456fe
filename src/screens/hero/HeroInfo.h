#pragma once
// The hero summary panel. This draws the hero's level; the hero screens fill in the rest
// of the summary.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

class HeroInfo : public engine::Component {
public:
    engine::Handle<engine::Label> txt_level;

    /// Redraws the panel.
    void RefreshUI() {
        if (engine::Label* level = txt_level.Get()) level->text = std::to_string(GX::pd->GetHeroLevel());
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_level", &HeroInfo::txt_level);
    }
};
