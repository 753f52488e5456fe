#pragma once
// The vehicle model with its rider. Only what the lobby asks of it exists so far:
// the attached costume effects per slot and the idle clip.

#include "engine/Component.h"

#include <map>
#include <string>

class VehiclePlay : public engine::Component {
public:
    std::map<int, std::string> effects; ///< effect id by equipment slot
    std::string idleFrom;               ///< the item or costume whose idle clip plays
    bool preview = false;

    /// Replaces the slot's effect; "~" or an empty id attaches nothing.
    void AttachCostumeEffect(int slot, const std::string& effectId) {
        if (effectId.empty() || effectId == "~")
            effects.erase(slot);
        else
            effects[slot] = effectId;
    }
    void Play(const std::string& equipId) { idleFrom = equipId; }
    void PlayAvatar(const std::string& avatarId, bool isPreview) {
        preview = isPreview;
        if (!isPreview) idleFrom = avatarId;
    }
};
