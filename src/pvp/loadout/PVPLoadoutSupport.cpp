/*
 * Gives the loadout screens a toast and rows of tab buttons in which the vector index is the tab's
 * number. The binding functions keep that numbering even where a child is missing, and
 * MarkCurrentTab relies on it to find the current tab.
 */
#include "pvp/loadout/PVPLoadoutSupport.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "ui/LineMsg.h"

#include <string>

namespace pvp_loadout {

void Toast(const PVPUIManager* ui, std::string_view textOrKey, float seconds) {
    LineMsg* line = ui ? ui->cLineMsg.Get() : nullptr;
    if (!line) return;
    // An empty lookup means the argument is not a key, so finished messages such as the
    // locked-slot text are shown as they are.
    const std::string text = GX::gd->GetTxt(textOrKey);
    line->SetMsg(text.empty() ? textOrKey : std::string_view(text), seconds, 0.0f);
}

std::vector<std::optional<RadioButton>> BindTabs(engine::Component* target, engine::GameObject* container,
                                                 const std::vector<std::string_view>& names, std::string_view method) {
    std::vector<std::optional<RadioButton>> tabs;
    if (!container) return tabs;
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::GameObject* child = container->FindChild(names[i]);
        if (!child) {
            // The empty entry holds the place: if the second of three names is missing, the third
            // tab still reports 2.
            tabs.emplace_back();
            continue;
        }
        tabs.emplace_back(RadioButton(&child->GetTransform()));
        tabs.back()->AddOnClickEvent(target, method, static_cast<std::int32_t>(i));
    }
    return tabs;
}

std::vector<std::optional<RadioButton>> BindPageTabs(engine::Component* target, engine::GameObject* container,
                                                     std::int32_t count, std::string_view method) {
    std::vector<std::optional<RadioButton>> tabs(static_cast<std::size_t>(count));
    if (!container) return {};
    // Names count from 1 and pages from 0. With a count of 5 and three children, Tab1 to Tab3 are
    // looked up and entries 3 and 4 stay empty.
    for (std::int32_t p = 0; p < count && static_cast<std::size_t>(p) < container->ChildCount(); ++p)
        if (engine::GameObject* child = container->FindChild(text::Format("Tab{0}", p + 1))) {
            tabs[static_cast<std::size_t>(p)].emplace(&child->GetTransform());
            tabs[static_cast<std::size_t>(p)]->AddOnClickEvent(target, method, p);
        }
    return tabs;
}

void MarkCurrentTab(std::vector<std::optional<RadioButton>>& tabs, std::int32_t current) {
    // A current value outside the row leaves all tabs on "book2".
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->SetBg_SpriteName(static_cast<std::int32_t>(i) == current ? "book3" : "book2");
}

} // namespace pvp_loadout
