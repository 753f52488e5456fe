/*
 * Gives the guild screens their common drawing and lookup steps, so that a screen can pass widget
 * handles without testing them first: an empty handle usually turns the call into a no-op. Emblems
 * go through two stages, shapes from one table and then colours from another, with
 * ApplyEmblemColor deciding between a tween and a still gradient. The unlock and grade lookups
 * read the player's stored guild and member records through GX::pd and the game tables through
 * GX::gd, so their answers follow whatever a screen stored last.
 */
#include "screens/guild/GuildUi.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "data/SceneLinks.h"
#include "data/VHDEFINE.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "platform/Log.h"
#include "rules/display/GameDataDisplay.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AccountRecords.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopStack.h"

#include <charconv>
#include <stdexcept>
#include <tuple>

namespace guild {

namespace {

constexpr std::uint32_t kTabOnTop = 0x7FBECEFF, kTabOnBottom = 0x3FB0E8FF;
constexpr std::uint32_t kTabOffTop = 0x9E9E9EFF, kTabOffBottom = 0x818181FF;

engine::Color ToEngine(const VHDEFINE::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

void LogError(std::string_view text) {
    platform::Log::Error(text);
}

void OpenWithAnim(PopStackBase& popup, const engine::Handle<PopAnimCtrl>& anim) {
    if (auto* a = anim.Get()) a->Open();
    // The callback keeps handles rather than a reference to the popup, so it can tell when the
    // popup no longer exists and then does nothing.
    engine::Handle<PopStackBase> self(&popup);
    popup.closeCallBack = [self, anim] {
        if (!self) return;
        self->closeCallBack = nullptr;
        if (auto* a = anim.Get())
            a->Close();
        else
            PopStack::CloseAt(*self);
    };
}

// Stops early on an empty stack: a count of 3 with two popups open closes two. Zero or a negative
// count closes none.
void CloseTop(int count) {
    for (int i = 0; i < count && !PopStack::IsEmpty(); ++i)
        PopStack::Close();
}

// Children already in the grid count towards the total, so a second call adds no duplicates: with
// 2 children and a count of 5 it makes Row2, Row3 and Row4. Surplus children are not removed.
void MakeCells(engine::GameObject* grid, const engine::TemplateRef& cell, int count) {
    if (!grid || cell.Empty()) return;
    auto& library = engine::TemplateLibrary::Of(engine::Engine::Current());
    for (auto i = static_cast<int>(grid->ChildCount()); i < count; ++i)
        if (auto* made = library.Instantiate(cell.Path(), grid)) made->SetName("Row" + std::to_string(i));
}

// The cells are placed before the scroll view is reset, so that the reset works on the new layout.
void Relayout(const engine::Handle<engine::GameObject>& grid) {
    auto* g = grid.Get();
    if (!g) return;
    if (auto* layout = g->GetComponent<engine::Grid>()) layout->Reposition();
    if (auto* scroll = g->GetComponentInParent<engine::ScrollView>()) scroll->ResetPosition();
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->text = std::move(text);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetSprite(const engine::Handle<engine::Sprite>& sprite, const std::string& name) {
    if (auto* s = sprite.Get()) s->spriteName = name;
}

// An empty handle counts as not shown.
bool Shown(const engine::Handle<engine::GameObject>& object) {
    const auto* o = object.Get();
    return o && o->ActiveSelf();
}

// Goes through a hook in the scene links; while none is set the text is dropped.
void Toast(const std::string& text) {
    if (const auto& toast = data::Scenes().toast) toast(text, 1.0f);
}

// The label may be an empty handle, as for the guild list and creation tabs, which pass {}.
void TabLook(const engine::Handle<engine::Sprite>& sprite, const engine::Handle<engine::Label>& label,
             bool selected) {
    GameDataDisplay::SetUISpriteGradient(sprite.Get(), selected ? kTabOnTop : kTabOffTop,
                                         selected ? kTabOnBottom : kTabOffBottom);
    if (auto* l = label.Get()) l->color = selected ? engine::Color::White() : engine::Color::FromBytes(200, 200, 200);
}

void ApplyEmblemColor(engine::Sprite* sprite, engine::TweenColor* tween, const GuildEmblemColorDB& row) {
    if (!sprite) return;
    engine::Color top, bottom;
    // Both codes are parsed before the sprite is touched, so a bad second code cannot leave a
    // half-changed layer.
    try {
        top = ToEngine(VHDEFINE::StringToColor(row.top_color_code));
        bottom = ToEngine(VHDEFINE::StringToColor(row.bottom_color_code));
    } catch (const std::exception& e) {
        platform::Log::Error("emblem colour " + std::to_string(row.guildemblem_id) + ": " + e.what());
        return;
    }
    // The same two colours serve both looks: start and end of the tween, or top and bottom of the
    // gradient.
    const bool animated = row.effect == 1;
    sprite->color = engine::Color::White();
    sprite->gradient = !animated;
    if (tween) {
        tween->SetEnabled(animated);
        if (animated) {
            tween->from = top;
            tween->to = bottom;
        }
    }
    if (!animated) {
        sprite->gradientTop = top;
        sprite->gradientBottom = bottom;
    }
}

void DrawEmblem(const EmblemLayers& layers, const T_WEB_GUILD_INFO& guild) {
    const auto& gd = *GX::gd;
    const std::pair<engine::Sprite*, int> shapes[] = {{layers.line, guild.guild_mark_line},
                                                      {layers.front, guild.guild_mark_front},
                                                      {layers.back, guild.guild_mark_back}};
    // Shape and colour ids are looked up separately, so a layer can take a new shape and keep its
    // old colour, or the reverse.
    for (const auto& [sprite, id] : shapes)
        if (const auto* row = gd.dicGuildEmblemDB.Find(id); row && sprite) sprite->spriteName = row->res_id;
    const std::tuple<engine::Sprite*, engine::TweenColor*, int> colours[] = {
        {layers.line, layers.lineTween, guild.guild_mark_line_color},
        {layers.front, layers.frontTween, guild.guild_mark_front_color},
        {layers.back, layers.backTween, guild.guild_mark_back_color}};
    for (const auto& [sprite, tween, id] : colours)
        if (const auto* row = gd.dicGuildEmblemColorDB.Find(id); row && sprite)
            ApplyEmblemColor(sprite, tween ? tween : sprite->Owner().GetComponent<engine::TweenColor>(), *row);
}

bool IsEmblemUnlocked(std::string_view activecode, std::string_view param1) {
    // Tested before the guild record is read, so open rows are available to a player without a
    // guild.
    if (activecode == "open") return true;
    if (activecode != "guild_level") return false;
    const auto guild = GX::pd->GetMyGuildInfoData();
    if (!guild) return false;
    if (param1 == "~") return true;
    int level = 0;
    const auto [end, error] = std::from_chars(param1.data(), param1.data() + param1.size(), level);
    // The whole text has to be a number: "5" needs guild level 5 or more, while "5a" or an empty
    // text keeps the row locked.
    if (error != std::errc() || end != param1.data() + param1.size()) return false;
    return guild->guild_level >= level;
}

const GuildMemberGradeDB* MyGradeRow() {
    const auto member = GX::pd->GetMyGuildMemberData();
    return member ? GX::gd->dicGuildMemberGradeDB.Find(member->user_grade) : nullptr;
}

std::string GradeName(int grade) {
    const auto* row = GX::gd->dicGuildMemberGradeDB.Find(grade);
    return row ? row->grade_des : std::string();
}

// Positions count bytes, not letters, which matters for Korean text in UTF-8. Part("abcdef", 2, 3)
// gives "cde"; from 4 with length 3 gives an empty text, not "ef".
std::string Part(const std::string& text, std::size_t from, std::size_t length) {
    if (text.size() < from || (length != std::string::npos && text.size() < from + length)) return {};
    return text.substr(from, length);
}

} // namespace guild
