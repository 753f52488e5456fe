#pragma once
// Small drawing helpers the guild screens share: labels, visibility, toasts, the tab
// look, the emblem colour rule of a layer and the unlock rule of emblem rows.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

namespace engine {
class TweenColor;
}
class PopAnimCtrl;
class PopStackBase;
struct GuildEmblemColorDB;
struct GuildMemberGradeDB;
struct T_WEB_GUILD_INFO;

namespace guild {

void LogError(std::string_view text);
/// The first record of a reply's list; null when the list is absent or empty.
template <class V>
const typename V::value_type* First(const std::optional<V>& list) {
    return list && !list->empty() ? &list->front() : nullptr;
}
/// The first record of a list the reply's step stores; null, with an error line, without one.
template <class V>
const typename V::value_type* FirstOrLog(const std::optional<V>& list, std::string_view what) {
    const auto* first = First(list);
    if (!first) LogError(what);
    return first;
}
/// A sub-popup that was shown plays its open tween and closes through its close tween (or is
/// taken off the stack and hidden without one).
void OpenWithAnim(PopStackBase& popup, const engine::Handle<PopAnimCtrl>& anim);
/// Closes the top `count` popups.
void CloseTop(int count);

/// Fills a grid with copies of a cell template ("Row0", "Row1", ...) up to `count` children.
void MakeCells(engine::GameObject* grid, const engine::TemplateRef& cell, int count);
/// The cells of a grid in child order.
template <class T>
std::vector<T*> CellsOf(const engine::Handle<engine::GameObject>& grid) {
    std::vector<T*> cells;
    if (auto* g = grid.Get())
        for (std::size_t i = 0; i < g->ChildCount(); ++i)
            if (T* cell = g->Child(i)->template GetComponent<T>()) cells.push_back(cell);
    return cells;
}
/// Lays the grid out again and returns its scroll view (a parent) to the start.
void Relayout(const engine::Handle<engine::GameObject>& grid);

void SetText(const engine::Handle<engine::Label>& label, std::string text);
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
void SetSprite(const engine::Handle<engine::Sprite>& sprite, const std::string& name);
[[nodiscard]] bool Shown(const engine::Handle<engine::GameObject>& object);
/// The one-line toast for 1 s.
void Toast(const std::string& text);

/// A tab's look: the selected or unselected gradient of its sprite and its label colour.
void TabLook(const engine::Handle<engine::Sprite>& sprite, const engine::Handle<engine::Label>& label,
             bool selected);

/// The colour rule of an emblem layer: `effect` 1 animates the colour (tween on, gradient off),
/// any other value shows a still gradient (tween off). The base colour is white. A colour code
/// that does not parse is logged and leaves the layer as it was.
void ApplyEmblemColor(engine::Sprite* sprite, engine::TweenColor* tween, const GuildEmblemColorDB& row);
/// The three layers of an emblem view: sprites, and their colour tweens (a null tween is looked
/// up on the sprite's object).
struct EmblemLayers {
    engine::Sprite* line = nullptr;
    engine::Sprite* front = nullptr;
    engine::Sprite* back = nullptr;
    engine::TweenColor* lineTween = nullptr;
    engine::TweenColor* frontTween = nullptr;
    engine::TweenColor* backTween = nullptr;
};
/// Draws a guild's emblem: the shapes of the line, front and back layers, then their colours;
/// an id without a table row leaves its layer as it was.
void DrawEmblem(const EmblemLayers& layers, const T_WEB_GUILD_INFO& guild);
/// The unlock rule of an emblem shape or colour row for the player.
[[nodiscard]] bool IsEmblemUnlocked(std::string_view activecode, std::string_view param1);

/// The grade row of the player's stored member record; null without a record or a row.
[[nodiscard]] const GuildMemberGradeDB* MyGradeRow();
/// The `grade_des` of a grade; empty without a row.
[[nodiscard]] std::string GradeName(int grade);
/// Text from index `from` of `length` characters (to the end when npos); empty when too short.
[[nodiscard]] std::string Part(const std::string& text, std::size_t from, std::size_t length = std::string::npos);

} // namespace guild
