/*
 * Declares two cells that work alike: each points at a table row it does not own, holds a handle
 * to the editor, and is bound by its Init method before clicks have an effect. Selection ends in
 * the editor, which also supplies the notice labels and, for shapes, the current picks.
 */
#pragma once
// The cells of the emblem editor: a shape of one layer, and a colour.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

namespace engine {
class TweenColor;
}
class PopGuildCreate;
struct GuildEmblemColorDB;
struct GuildEmblemDB;

class GuildEmblemSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_emblem;
    engine::Handle<engine::GameObject> texture_select, spr_lock;
    // Null until InitGuildEmblemSlot runs; a click before that is ignored.
    const GuildEmblemDB* m_specGuildEmblem = nullptr;
    // Must be set before InitGuildEmblemSlot, which asks the editor for the current picks; without
    // it the cell gets neither its select mark nor the default colour. It is not in Fields, so
    // code has to assign it.
    engine::Handle<PopGuildCreate> cParent;

    void InitGuildEmblemSlot(const GuildEmblemDB& row);
    void OnClick();
    void UnSelect();
    [[nodiscard]] const GuildEmblemDB* GetSpecGuildEmblemDB() const { return m_specGuildEmblem; }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("OnClick", &GuildEmblemSlot::OnClick); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_emblem", &GuildEmblemSlot::spr_emblem)
            .Add("texture_select", &GuildEmblemSlot::texture_select)
            .Add("spr_lock", &GuildEmblemSlot::spr_lock);
    }
};

class GuildEmblemColorSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_emblem_color;
    // Handed to ApplyEmblemColor together with the sprite, so both take their colour from the same
    // row.
    engine::Handle<engine::TweenColor> tweenColor;
    engine::Handle<engine::GameObject> texture_select, spr_lock;
    const GuildEmblemColorDB* m_specGuildEmblemColor = nullptr;
    // A click does nothing at all while this is empty, unlike the shape cell, which still marks
    // itself.
    engine::Handle<PopGuildCreate> cParent;

    void InitGuildEmblemColorSlot(const GuildEmblemColorDB& row);
    void OnClick();
    // Sets or clears the mark by comparing row ids, so running it over the colour cells with one
    // pick leaves only matching cells marked.
    void RefreshSlot(const GuildEmblemColorDB* picked);
    [[nodiscard]] const GuildEmblemColorDB* GetSpecGuildEmblemColorDB() const { return m_specGuildEmblemColor; }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("OnClick", &GuildEmblemColorSlot::OnClick); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_emblem_color", &GuildEmblemColorSlot::spr_emblem_color)
            .Add("tweenColor", &GuildEmblemColorSlot::tweenColor)
            .Add("texture_select", &GuildEmblemColorSlot::texture_select)
            .Add("spr_lock", &GuildEmblemColorSlot::spr_lock);
    }
};
