#pragma once
// The widget toolkit's drawn widgets: the base with colour, depth and size, labels, sprites and
// textures. Nothing is drawn; the values stay for the game and its tests to read.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <string_view>

namespace engine {

enum class Alignment { Automatic, Left, Center, Right, Justified };

/// @brief Base of every drawn widget: colour (its alpha is the widget's alpha), depth and size in
/// UI units, centred on the object's position.
class Widget : public Component {
public:
    Color color = Color::White();
    int depth = 0;
    float width = 100;
    float height = 100;

    [[nodiscard]] float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// The alpha on screen: the widget's own times that of every panel above it.
    [[nodiscard]] float FinalAlpha() const;
    /// Shown: enabled on an active object.
    [[nodiscard]] bool Visible() const { return ActiveAndEnabled(); }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("color", &Widget::color)
            .Add("depth", &Widget::depth)
            .Add("width", &Widget::width)
            .Add("height", &Widget::height);
    }
};

/// @brief A text. `text` is kept raw, with its inline colour markup ("[FF0000]red[-]"); PlainText
/// shows it as read on screen.
class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };
    /// What a new text does to the size: kept (shrink or clamp the text), or the height follows it.
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };

    std::string text;
    std::string font;
    int fontSize = 20;
    Alignment alignment = Alignment::Automatic;
    bool gradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::FromBytes(178, 178, 178);
    Effect effect = Effect::None;
    Color effectColor = Color::Black();
    /// Whether markup is read as colours (else it is shown as typed).
    bool supportMarkup = true;
    Overflow overflow = Overflow::ShrinkContent;
    int spacingY = 0; ///< between lines

    /// Sets the text; with `ResizeHeight` the height becomes that of its lines (`LineCount`).
    void SetText(std::string value);
    /// The lines the shown text takes in the width: its own line breaks, and a wrap wherever a
    /// line's glyphs (each `fontSize` wide, markup not counted) pass the width. At least one.
    [[nodiscard]] int LineCount() const;
    /// The text without its markup: colour codes "[RRGGBB]", "[RRGGBBAA]", "[-]" and the style tags
    /// "[b]", "[i]", "[u]", "[s]", "[c]", "[sub]", "[sup]" and their closing forms are removed.
    [[nodiscard]] std::string PlainText() const;
    [[nodiscard]] static std::string StripMarkup(std::string_view text);

    template <class T>
    static void Fields(FieldTable<T>& f) {
        Widget::Fields(f);
        f.Add("text", &Label::text)
            .Add("font", &Label::font)
            .Add("fontSize", &Label::fontSize)
            .Add("alignment", &Label::alignment)
            .Add("gradient", &Label::gradient)
            .Add("gradientTop", &Label::gradientTop)
            .Add("gradientBottom", &Label::gradientBottom)
            .Add("effect", &Label::effect)
            .Add("effectColor", &Label::effectColor)
            .Add("supportMarkup", &Label::supportMarkup)
            .Add("overflow", &Label::overflow)
            .Add("spacingY", &Label::spacingY);
    }
};

enum class Flip { Nothing, Horizontally, Vertically, Both };

/// @brief A sprite of an atlas, optionally filled (gauges) and with a two-colour gradient.
class Sprite : public Widget {
public:
    enum class Kind { Simple, Sliced, Tiled, Filled };

    std::string atlas;
    std::string spriteName;
    Kind kind = Kind::Simple;
    /// 0 to 1, for filled sprites.
    float fillAmount = 1;
    Flip flip = Flip::Nothing;
    bool gradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();

    void SetFillAmount(float amount) { fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        Widget::Fields(f);
        f.Add("atlas", &Sprite::atlas)
            .Add("spriteName", &Sprite::spriteName)
            .Add("kind", &Sprite::kind)
            .Add("fillAmount", &Sprite::fillAmount)
            .Add("flip", &Sprite::flip)
            .Add("gradient", &Sprite::gradient)
            .Add("gradientTop", &Sprite::gradientTop)
            .Add("gradientBottom", &Sprite::gradientBottom);
    }
};

/// @brief A texture (a picture by resource path) with a gradient.
class Texture : public Widget {
public:
    std::string texture;
    bool gradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();

    template <class T>
    static void Fields(FieldTable<T>& f) {
        Widget::Fields(f);
        f.Add("texture", &Texture::texture)
            .Add("gradient", &Texture::gradient)
            .Add("gradientTop", &Texture::gradientTop)
            .Add("gradientBottom", &Texture::gradientBottom);
    }
};

/// The component of class T on the object at `path` below `root` ("" is the root); null when either
/// is missing.
template <class T>
[[nodiscard]] T* FindIn(const GameObject& root, std::string_view path) {
    const GameObject* object = path.empty() ? &root : root.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace engine
