/*
 * Works out a widget's visible alpha and a label's text, line count and height. Markup tags are
 * recognised at each '[' and removed before glyphs are counted, so they take no room. SetText uses
 * that count to set the height of labels that resize.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Layout.h"

#include <cctype>

namespace engine {
namespace {

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

/// The length of a markup tag at the start of `text` (which begins with '['), or 0 when it is not one.
std::size_t TagLength(std::string_view text) {
    const auto close = text.find(']');
    if (close == std::string_view::npos) return 0;
    const std::string_view inside = text.substr(1, close - 1);
    // Six or eight hex digits form a tag, so "[ff0000]" has length 8, while "[abc]" stays as text.
    if ((inside.size() == 6 || inside.size() == 8) && IsHex(inside)) return close + 1;
    static constexpr std::string_view tags[] = {"-", "b",  "/b",  "i",    "/i",  "u",    "/u",   "s", "/s",
                                                "c", "/c", "sub", "/sub", "sup", "/sup", "/url", "t", "/t"};
    for (auto tag : tags)
        if (inside == tag) return close + 1;
    if (inside.starts_with("url=")) return close + 1;
    return 0;
}

} // namespace

float Widget::FinalAlpha() const {
    float alpha = color.a;
    for (const GameObject* o = &Owner(); o; o = o->Parent())
        if (const Panel* panel = o->GetComponent<Panel>()) alpha *= panel->alpha;
    return alpha;
}

std::string Label::StripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            // A bracket that opens no known tag is copied like any other character.
            if (const std::size_t n = TagLength(text.substr(i))) {
                i += n;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string Label::PlainText() const {
    return supportMarkup ? StripMarkup(text) : text;
}

void Label::SetText(std::string value) {
    text = std::move(value);
    // Other overflow modes keep the height they were given.
    if (overflow != Overflow::ResizeHeight) return;
    const int lines = LineCount();
    // Spacing lies only between lines: 3 lines of size 20 with spacing 4 give 68.
    height = static_cast<float>(lines * fontSize + (lines - 1) * spacingY);
}

int Label::LineCount() const {
    const std::string shown = PlainText();
    // Each glyph is taken to be as wide as the font size, so width 100 at size 20 holds 5. At
    // least one fits, however narrow the label.
    const float glyph = static_cast<float>(fontSize > 0 ? fontSize : 1);
    const int perLine = width >= glyph ? static_cast<int>(width / glyph) : 1;
    int lines = 1;
    int onLine = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        if (byte == '\n') {
            ++lines;
            onLine = 0;
            continue;
        }
        if ((byte & 0xC0) == 0x80) continue; // a continuation byte: the glyph is counted at its lead
        // The wrap waits for the next glyph, so 10 glyphs at 5 per line make 2 lines and no empty
        // third.
        if (onLine == perLine) {
            ++lines;
            onLine = 0;
        }
        ++onLine;
    }
    return lines;
}

} // namespace engine
