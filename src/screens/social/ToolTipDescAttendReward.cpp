#include "screens/social/ToolTipDescAttendReward.h"

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "state/GX.h"

void ToolTipDescAttendReward::Open(const std::string& goods, std::int64_t amount, char separator) {
    const std::string type = goods.substr(0, goods.find(separator));
    if (type == "~") return;
    kind = type;
    count = amount;
    if (auto* icon = spr_icon.Get()) {
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(type);
        icon->spriteName = sprite ? *sprite : type;
    }
    if (auto* name = lb_name.Get()) name->text = type;
    Owner().SetActive(true);
}
