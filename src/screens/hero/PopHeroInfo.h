#pragma once
// The hero profile popup: the hero's name, and the edge builder the lobby borrows.

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <string>

namespace engine {
class Label;
}

class PopHeroInfo : public PopSubBase {
public:
    /// The portrait edge of a relic id made under `parent` at position 0 and scale 1; null
    /// when the relic table lacks the id or the template is missing.
    static engine::GameObject* CreateEdge(const std::string& edgeId, engine::GameObject& parent) {
        const RelicDB* row = GX::gd->relicDBList.Find(edgeId);
        if (!row) return nullptr;
        auto* made = engine::TemplateLibrary::Of(parent.GetEngine())
                         .Instantiate("Prefabs/UI/Line/" + row->icon_id, &parent);
        if (!made) return nullptr;
        made->GetTransform().SetLocalPosition({0, 0, 0});
        made->GetTransform().SetLocalScale({1, 1, 1});
        return made;
    }

    engine::Handle<engine::Label> lb_heroName; ///< the hero name label

    /// The name label shows the player state's hero name; the rename popup calls it
    /// after a rename.
    void SetUIHeroName();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_heroName", &PopHeroInfo::lb_heroName);
    }

private:
    void OnShow() override;
};
