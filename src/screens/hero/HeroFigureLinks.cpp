/*
 * Keeps the one lobby table, built on first use, and passes toasts to the scene links.
 */
#include "screens/hero/HeroFigureLinks.h"

#include "data/SceneLinks.h"

HeroFigureLinks& HeroFigureLinks::Current() {
    static HeroFigureLinks links;
    return links;
}

void HeroFigureLinks::Toast(const std::string& text) {
    if (const auto& toast = data::Scenes().toast) toast(text, 1.0f);
}
