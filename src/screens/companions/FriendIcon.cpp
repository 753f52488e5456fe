#include "screens/companions/FriendIcon.h"

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "state/FriendData.h"
#include "state/GX.h"

void FriendIcon::SetData(std::shared_ptr<FriendData> unit) {
    data = std::move(unit);
    const bool known = data && GX::gd->GetUnitFriendDB(data->UnitId) != nullptr;
    Owner().SetActive(known);
    if (auto* icon = spr_icon.Get()) icon->spriteName = known ? data->UnitId : std::string();
}
