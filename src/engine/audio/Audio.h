#pragma once
// Audio stand-ins: sources and one-shot sounds play nothing and are recorded for tests, with the
// music and effect volumes the game sets.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <vector>

namespace engine {

class Engine;

/// @brief One thing the audio did.
struct AudioEvent {
    enum Kind { Play, Stop, OneShot };
    Kind kind = Play;
    std::string clip;
    float volume = 1;   ///< the source's volume (or the one-shot's), before the mixer volumes
    std::string source; ///< the name of the object that played it
};

/// @brief The mixer of one engine: music and effect volumes and the record of what played.
class Audio {
public:
    /// The mixer of an engine (made on first use).
    [[nodiscard]] static Audio& Of(Engine& engine);

    float musicVolume = 1;
    float effectVolume = 1;
    /// Volume of everything (the listener's).
    float masterVolume = 1;

    /// A sound played once, not tied to a source (an effect sound at a position).
    void PlayOneShot(const std::string& clip, float volume = 1, std::string source = {});

    [[nodiscard]] const std::vector<AudioEvent>& Events() const { return events_; }
    /// The clips of the recorded events of a kind, in order.
    [[nodiscard]] std::vector<std::string> Clips(AudioEvent::Kind kind) const;
    void ClearEvents() { events_.clear(); }
    void Record(AudioEvent event) { events_.push_back(std::move(event)); }

private:
    std::vector<AudioEvent> events_;
};

/// @brief A sound source on an object: its clip (a resource path such as "Sounds/BGM/boss"),
/// volume and loop. A source of `length` > 0 that does not loop stops by itself after that many
/// seconds of real time; otherwise it plays until stopped.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float length = 0;

    void Play();
    void Stop();
    /// Plays a clip once over whatever the source plays.
    void PlayOneShot(const std::string& oneShotClip, float scale = 1);
    [[nodiscard]] bool IsPlaying() const { return playing_; }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("clip", &AudioSource::clip)
            .Add("volume", &AudioSource::volume)
            .Add("loop", &AudioSource::loop)
            .Add("playOnAwake", &AudioSource::playOnAwake)
            .Add("mute", &AudioSource::mute)
            .Add("length", &AudioSource::length);
    }

private:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    bool playing_ = false;
    float played_ = 0;
};

} // namespace engine
