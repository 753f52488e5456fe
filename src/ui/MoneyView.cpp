/*
 * Chooses one of three sprites from the goods name and writes the amount beside it. SetData keeps
 * the name in two forms because the box and currency lookups use lower case while the jewel lookup
 * needs the original spelling.
 */
#include "ui/MoneyView.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "state/GX.h"

#include <algorithm>
#include <cctype>

namespace {
void Show(engine::Sprite* sprite, bool shown) {
    if (sprite) sprite->Owner().SetActive(shown);
}
} // namespace

void MoneyView::SetData(const std::string& name, std::int64_t count) {
    _givenName = name;
    _moneyName = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(_moneyName.begin(), _moneyName.end(), _moneyName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    _moneyCount = count;
    Redraw();
}

void MoneyView::Redraw() {
    engine::Sprite* icon = spr_icon.Get();
    engine::Sprite* box = spr_boxIcon.Get();
    engine::Sprite* jewel = spr_jewel.Get();
    // Clearing all three first keeps the previous goods' icon from staying visible when the view
    // is reused.
    for (engine::Sprite* s : {icon, box, jewel}) Show(s, false);
    const GameData& gd = GX::gd;
    if (_moneyName == "box:vip1") {
        Show(box, true);
    } else if (gd.IsJewel(_givenName)) {
        // Jewel ids are upper-case table keys, so they are matched and drawn as given.
        Show(jewel, true);
        if (jewel) jewel->spriteName = _givenName;
    } else {
        Show(icon, true);
        const std::string* sprite = gd.GetUIMoney_sprite_name(_moneyName);
        if (icon) icon->spriteName = sprite ? *sprite : std::string();
    }
    // 1234567 reads 1,234,567; zero or a negative amount leaves the label blank.
    if (engine::Label* label = lb_moneyCount.Get())
        label->SetText(_moneyCount > 0 ? text::Format("{0:n0}", _moneyCount) : std::string());
}
