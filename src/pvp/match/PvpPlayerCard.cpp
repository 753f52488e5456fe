/*
 * Fills the widgets of a player card from plain ids and strings, and moves card parts along one
 * axis. The functions keep no state; data comes from the relic and emblem lookups of the
 * static-data holder, and null widgets are skipped so that cards may lack parts.
 */
#include "pvp/match/PvpPlayerCard.h"

#include "data/GameData.h"
#include "data/tables/RelicTables.h"
#include "engine/GameObject.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"

namespace pvp_card {

// Edits the string in place and matches "~" exactly: "~" becomes "p_0001", while an empty or
// unknown id passes unchanged.
void FixPortrait(std::string& portrait) {
    if (portrait == "~") portrait = "p_0001";
}

void DrawPortrait(engine::Sprite* sprite, const std::string& portrait) {
    if (!sprite) return;
    if (const RelicDB* row = GX::gd->GetRelicDB(portrait)) sprite->spriteName = row->icon_id;
}

void DrawPortraitEdge(engine::Sprite* portrait, const std::string& edge) {
    if (!portrait) return;
    engine::GameObject& owner = portrait->Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i)
        owner.Child(i)->Destroy();
    // The lookup comes after the old children are destroyed, so an id without a relic row leaves
    // the portrait with no frame.
    const RelicDB* row = GX::gd->GetRelicDB(edge);
    if (!row) return;
    engine::GameObject* made =
        engine::TemplateLibrary::Of(owner.GetEngine()).Instantiate("Prefabs/UI/Line/" + row->icon_id, &owner);
    if (!made) return;
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalScale({1, 1, 1});
}

bool IsEmblemValid(const Emblem& m) {
    const GameData& gd = GX::gd;
    return gd.IsGuildEmblem(m.back, m.back_color) && gd.IsGuildEmblem(m.front, m.front_color) &&
           gd.IsGuildEmblem(m.line, m.line_color);
}

bool DrawEmblem(engine::GameObject* emblem, engine::Sprite* back, engine::Sprite* front, engine::Sprite* line,
                const Emblem& m) {
    // Hidden before the check so an invalid emblem never leaves the previous player's one showing.
    if (emblem) emblem->SetActive(false);
    if (!IsEmblemValid(m)) return false;
    const GameData& gd = GX::gd;
    if (back) gd.SetGuildEmblem(back, m.back, m.back_color);
    if (front) gd.SetGuildEmblem(front, m.front, m.front_color);
    if (line) gd.SetGuildEmblem(line, m.line, m.line_color);
    if (emblem) emblem->SetActive(true);
    return true;
}

void DrawNameRow(engine::Label* name, engine::Label* guild, engine::Grid* row, const std::string& heroName,
                 const std::string& guildName) {
    if (name) name->SetText(heroName);
    if (guild) {
        // An empty name only hides the label; its old text stays until the next non-empty name.
        guild->Owner().SetActive(!guildName.empty());
        if (!guildName.empty()) guild->SetText(guildName);
    }
    if (row) row->Reposition();
}

void SetAxis(engine::GameObject* part, bool horizontal, float value, float seconds) {
    if (!part) return;
    engine::Transform& t = part->GetTransform();
    // Zero or negative seconds take the immediate path below.
    if (seconds > 0.0f) {
        if (horizontal)
            engine::Tweens::LocalMoveX(t, value, seconds);
        else
            engine::Tweens::LocalMoveY(t, value, seconds);
        return;
    }
    // Copies the position to keep the other axes: (10, 20, 0) with value -50 and horizontal false
    // becomes (10, -50, 0).
    engine::Vec3 p = t.LocalPosition();
    (horizontal ? p.x : p.y) = value;
    t.SetLocalPosition(p);
}

} // namespace pvp_card
