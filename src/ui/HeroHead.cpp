/*
 * Picks the hero head sprite name from the equipped helm costume's table row, or builds a base
 * name from kingdom and sex.
 */
#include "ui/HeroHead.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

constexpr std::int32_t kHelmSlot = 2;

} // namespace

std::optional<std::string> HeroHeadSpriteName() {
    const PersistData& player = GX::pd;
    if (const auto costume = player.GetEquippedAvatar_current_page(kHelmSlot)) {
        const AvatarDB* row = nullptr;
        // "~" skips this lookup. An S_AvatarId without a row falls back to the costume's own
        // AvatarId.
        if (costume->S_AvatarId != "~") row = GX::gd->GetAvatarDB(costume->S_AvatarId);
        if (!row) row = GX::gd->GetAvatarDB(costume->AvatarId);
        if (!row) return std::nullopt;
        return row->icon_id;
    }
    const std::string kingdom = player.herokingdom == "griffon"  ? "G"
                                : player.herokingdom == "zenoid" ? "Z"
                                                                 : "F";
    // Kingdom "griffon" with sex "m" gives "H_BASE_G_M"; any other kingdom or sex value falls to
    // "F".
    return "H_BASE_" + kingdom + "_" + (player.heroSex == "m" ? "M" : "F");
}
