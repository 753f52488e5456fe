#pragma once
// The widget toolkit's sounds: one volume for every UI sound, kept in the local settings store,
// and a component that plays a sound when its button is clicked.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <string>

namespace engine {

class Engine;

/// @brief The UI sound volume, 0 to 1, stored under "Sound" in the local settings store (1 when it
/// was never set). UI sounds play as one-shots at their own volume times this one, and not at all
/// when it is 0.
class UiSound {
public:
    [[nodiscard]] static float Volume();
    static void SetVolume(float volume);
    /// Plays a UI sound; false when muted by the volume.
    static bool Play(Engine& engine, const std::string& clip, float volume = 1);
};

/// @brief Plays its clip when the button on its object is clicked ("OnClick" by name).
class ClickSound : public Component {
public:
    std::string clip;
    float volume = 1;

    void OnClick() { UiSound::Play(GetEngine(), clip, volume); }
    static void DeclareMethods(MethodTable& table) { table.Add("OnClick", &ClickSound::OnClick); }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("clip", &ClickSound::clip).Add("volume", &ClickSound::volume);
    }
};

} // namespace engine
