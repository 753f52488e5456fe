#include "screens/equipment/EquipLinks.h"

#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "state/GX.h"

namespace equipment {

namespace {
EquipLinks& Installed() {
    static EquipLinks links;
    return links;
}
} // namespace

void InstallEquipLinks(EquipLinks links) {
    Installed() = std::move(links);
}

const EquipLinks& Links() {
    return Installed();
}

void Toast(const std::string& text) {
    if (const auto& toast = data::Scenes().lobbyToast) toast(GX::gd->GetMainSceneComponent(), text, 1.0f);
}

} // namespace equipment
