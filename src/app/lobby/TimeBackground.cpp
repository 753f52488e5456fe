/*
 * Picks the scenery and the matching track on start, and gives the track to the lobby's audio
 * source before asking the lobby to play, so that playback starts with the new clip.
 */
#include "app/lobby/TimeBackground.h"

#include "app/MainScene.h"
#include "engine/audio/Audio.h"
#include "state/MgrTime.h"

void TimeBackground::OnStart() {
    MainScene* lobby = main.Get();
    engine::AudioSource* music = lobby ? lobby->audioSource.Get() : nullptr;
    std::string clip = snd_single;
    if (!bSingle) {
        for (auto& bg : bgList)
            if (bg) bg->SetActive(false);
        // Without backdrops none shows, and the day music plays.
        int index = 0;
        if (!bgList.empty()) {
            draw.Seed(static_cast<std::uint64_t>(MgrTime::Instance().GetCurrentTime()));
            index = draw.Range(0, static_cast<int>(bgList.size()));
            if (engine::GameObject* shown = bgList[static_cast<std::size_t>(index)].Get()) shown->SetActive(true);
        }
        // The position in bgList decides the track: with four backdrops, indices 0 and 1 take
        // snd_day, 2 and 3 take snd_night.
        clip = index > 1 ? snd_night : snd_day;
    }
    if (music) music->clip = clip;
    if (lobby) lobby->PlayBGM();
}
