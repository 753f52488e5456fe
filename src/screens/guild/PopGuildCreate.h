/*
 * Declares the component behind two jobs, founding a guild and changing the emblem of an existing
 * one, with m_bPopupTypeCreate as the mode. Emblem layers are named by the texts "front", "line"
 * and "back": the argument-free click handlers pass one of them to a shared private method, and
 * the pick lookups take the same texts. What the player has chosen is held as six pointers to
 * table rows, three shapes and three colours, which the getters hand to other classes. Server work
 * enters through the click handlers and comes back for an emblem change through
 * CallBackEmblemModify.
 */
#pragma once
// The guild creation form and the emblem editor: a name (creation only), three layer tabs,
// the shape cells of the active layer, the colour cells, and a preview of the three layers.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "wire/GuildRecords.h"

#include <string>

namespace engine {
class TweenColor;
}
class GuildEmblemColorSlot;
class GuildEmblemSlot;
class PopGuild;
// The row types appear below as pointers and references, so a forward declaration is enough; code
// that reads a row's fields has to include its definition.
struct GuildEmblemColorDB;
struct GuildEmblemDB;

// Layer state comes in parallel groups of three: sprites, notices, colour icons, picks, handlers
// and getters. A change to one layer usually has to be repeated in the other two members of its
// group, and the names do not keep one order, so match them by name and not by position.
class PopGuildCreate : public engine::Component {
public:
    static constexpr int kDefaultColor = 100;

    // Get on a handle can return null, so test the result before use, as Redraw does with its
    // parent.
    engine::Handle<PopGuild> cParent;
    engine::Handle<engine::GameObject> objGuildCreateparent, objEmblemModifyparent;
    engine::Handle<engine::GameObject> objLayerSelectEmblem, objLayerSelectColorSet;
    engine::Handle<engine::GameObject> obj_guild_create_emblem_scroll_grid, obj_guild_create_emblem_color_scroll_grid;
    engine::TemplateRef emblemCellTemplate, colorCellTemplate;
    int emblemCellCount = 20, colorCellCount = 20;
    engine::Handle<engine::Sprite> spr_select_emblem_line, spr_select_emblem_front, spr_select_emblem_back;
    engine::Handle<engine::Sprite> spr_guild_crate_sub_category_emblem_front, spr_guild_crate_sub_category_emblem_line,
        spr_guild_crate_sub_category_emblem_back;
    engine::Handle<engine::GameObject> obj_color_select_category_front, obj_color_select_category_line,
        obj_color_select_category_back;
    engine::Handle<engine::TextInput> input_guild_create_name;
    engine::Handle<engine::Label> txt_emblem_notice, txt_emblem_color_notice;
    engine::Handle<engine::GameObject> txt_front_color_notice, txt_line_color_notice, txt_back_color_notice;
    engine::Handle<engine::Sprite> objColorIconFront, objColorIconLine, objColorIconBack;
    engine::Handle<engine::GameObject> btn_ModifyEmblem;
    engine::Handle<engine::Sprite> spr_create_need_goods_icon;
    engine::Handle<engine::Label> label_create_need_goods_value;

    // Null means that no shape is picked for that layer. The class declares no destructor and the
    // rows are const, so these pointers borrow the rows, which must outlive them.
    const GuildEmblemDB* m_specSelectEmblemLine = nullptr;
    const GuildEmblemDB* m_specSelectEmblemFront = nullptr;
    const GuildEmblemDB* m_specSelectEmblemBack = nullptr;
    // Colours are stored apart from shapes, so a layer can have one and still lack the other;
    // three of each give the six picks to check before sending.
    const GuildEmblemColorDB* m_specSelecEmblemColorFront = nullptr;
    const GuildEmblemColorDB* m_specSelecEmblemColorLine = nullptr;
    const GuildEmblemColorDB* m_specSelecEmblemColorBack = nullptr;
    // Starts as true, so code that reads the mode before it is assigned sees creation.
    bool m_bPopupTypeCreate = true;

    void InitCreate();
    void InitEmblemModify();
    void InitCreateLayer();
    // The layer is fixed by which tab was pressed. The texts are plain strings, so a misspelt one
    // still compiles and shows up at run time.
    void OnClickGuildCreateCategoryFrontEmblem() { Category("front"); }
    void OnClickGuildCreateCategoryLineEmblem() { Category("line"); }
    void OnClickGuildCreateCategoryBackEmblem() { Category("back"); }
    void SetEmblemScrollView(const std::string& layer);
    void OnApplyEmblemColor();
    void OnClickColorSetFrontClick() { OpenColors("front"); }
    void OnClickColorSetLineClick() { OpenColors("line"); }
    void OnClickColorSetBackClick() { OpenColors("back"); }
    void RefreshColorSlotItem(const std::string& layer);
    void SelectEmblem(GuildEmblemSlot& cell);
    // Takes a reference while the stored picks may be null, so a caller passing a pick must test
    // the pointer first.
    void SetUnSelectEmblemSlotItem(const GuildEmblemDB& row);
    void SetSelectEmblemSprite(const engine::Handle<engine::Sprite>& preview, const GuildEmblemDB& row);
    void SelectEmblemColor(GuildEmblemColorSlot& cell);
    /// The colour rule on a sprite and the colour tween of its object.
    static void SetEmblemColor(engine::Sprite* sprite, const GuildEmblemColorDB& row);
    void OnClickCreateGuild();
    void OnClickEmblemModify();
    void CallBackEmblemModify(const T_WEB_GUILD_MODIFY_EMBLEM& reply);
    void OnClickClose();

    // These getters return the stored pointer unchanged: null before a pick, and otherwise the
    // shared row and not a copy.
    [[nodiscard]] const GuildEmblemDB* GetSpecGuildLineEmblemSelect() const { return m_specSelectEmblemLine; }
    [[nodiscard]] const GuildEmblemDB* GetSpecGuildFrontEmblemSelect() const { return m_specSelectEmblemFront; }
    [[nodiscard]] const GuildEmblemDB* GetSpecGuildBackEmblemSelect() const { return m_specSelectEmblemBack; }
    [[nodiscard]] const GuildEmblemColorDB* GetSpecGuildEmbelmColorFront() const { return m_specSelecEmblemColorFront; }
    [[nodiscard]] const GuildEmblemColorDB* GetSpecGuildEmbelmColorLine() const { return m_specSelecEmblemColorLine; }
    [[nodiscard]] const GuildEmblemColorDB* GetSpecGuildEmbelmColorBack() const { return m_specSelecEmblemColorBack; }
    /// The colour pick of a layer ("front", "line", "back"); null for another text.
    [[nodiscard]] const GuildEmblemColorDB* ColorPickOf(const std::string& layer) const;
    [[nodiscard]] const GuildEmblemDB* ShapePickOf(const std::string& layer) const;

    static void DeclareMethods(engine::MethodTable& m);
    // A template that is declared without its body: code that uses it needs the definition in view
    // or an explicit instantiation for that T.
    template <class T>
    static void Fields(engine::FieldTable<T>& f);

protected:
    void OnCreate() override;

private:
    void Category(const std::string& layer);
    void OpenColors(const std::string& layer);
    /// The active category by its mark (front, then line, then back); empty when none.
    [[nodiscard]] std::string ActiveCategory() const;
    /// The six pick checks of creation and editing; false after the toast of the first missing.
    [[nodiscard]] bool PicksComplete() const;
    void ShowPreviews(bool shown);
};
