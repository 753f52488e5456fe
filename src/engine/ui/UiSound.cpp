/*
 * Plays UI clips scaled by one stored volume, which is clamped on both reading and writing.
 */
#include "engine/ui/UiSound.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "platform/SettingsStore.h"

#include <algorithm>

namespace engine {

float UiSound::Volume() {
    return std::clamp(platform::SettingsStore::Current().GetFloat("Sound", 1.0f), 0.0f, 1.0f);
}

void UiSound::SetVolume(float volume) {
    platform::SettingsStore::Current().SetFloat("Sound", std::clamp(volume, 0.0f, 1.0f));
}

bool UiSound::Play(Engine& engine, const std::string& clip, float volume) {
    const float level = volume * Volume();
    // The product decides: a clip at 0.5 under a setting of 0.01 gives 0.005 and stays silent.
    if (clip.empty() || level <= 0.01f) return false;
    Audio::Of(engine).PlayOneShot(clip, level, "UI");
    return true;
}

} // namespace engine
