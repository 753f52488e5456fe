/*
 * Turns play and stop calls into entries on one event list per engine. Sources reach that list
 * through Audio::Of and write their clip, volume and owner's name, while one-shots leave a
 * source's playing state untouched.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"

namespace engine {
namespace {

class AudioHost final : public Component {
public:
    Audio audio;
};

} // namespace

Audio& Audio::Of(Engine& engine) {
    return engine.Persistent<AudioHost>().audio;
}

void Audio::PlayOneShot(const std::string& clip, float volume, std::string source) {
    events_.push_back({AudioEvent::OneShot, clip, volume, std::move(source)});
}

std::vector<std::string> Audio::Clips(AudioEvent::Kind kind) const {
    std::vector<std::string> clips;
    for (const auto& e : events_)
        if (e.kind == kind) clips.push_back(e.clip);
    return clips;
}

void AudioSource::Play() {
    playing_ = true;
    // Playing again while already playing restarts the count and records another Play.
    played_ = 0;
    Audio::Of(GetEngine()).Record({AudioEvent::Play, clip, volume, Owner().Name()});
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    Audio::Of(GetEngine()).Record({AudioEvent::Stop, clip, volume, Owner().Name()});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float scale) {
    // A source volume of 0.5 with a scale of 0.5 is recorded as 0.25.
    Audio::Of(GetEngine()).PlayOneShot(oneShotClip, volume * scale, Owner().Name());
}

void AudioSource::OnShow() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnHide() {
    if (playing_) Stop();
}

void AudioSource::OnUpdate() {
    if (!playing_ || loop || length <= 0) return;
    played_ += GetEngine().GetTime().UnscaledDeltaTime();
    // Running out clears the flag without recording a Stop, so a later Stop or hide records
    // nothing either.
    if (played_ >= length) playing_ = false;
}

} // namespace engine
