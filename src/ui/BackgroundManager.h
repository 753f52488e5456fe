#pragma once
// The lobby backdrop: the door that opens when the lobby shows and closes before a
// battle scene loads, the full-screen fade under which screens swap their content,
// and the three-tile carousel painted in the colours of the current zone's chapter.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/CustomHSVColor.h"
#include "ui/UITextureGradientChangable.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class BackgroundManager : public engine::Component {
public:
    static constexpr float kDoorShowSeconds = 0.4f;  ///< door shown, before its clip
    static constexpr float kDoorOpenSeconds = 0.75f; ///< the opening clip
    static constexpr float kDoorCloseSeconds = 0.4f; ///< the closing clip, before the load
    static constexpr float kFadeSeconds = 1.4f;

    engine::Handle<engine::GameObject> obj_door;
    engine::Handle<engine::GameObject> obj_fade;
    engine::Handle<engine::GameObject> obj_backGround;
    engine::Handle<engine::BoneAnimator> Door_animation;
    engine::Handle<engine::BoneAnimator> Fade_Animation;
    /// Run once when the door has opened, then cleared.
    std::function<void()> onCompleteOpen;
    std::array<engine::Handle<engine::Sprite>, 3> sprTile; ///< previous, current, next zone
    engine::Handle<UITextureGradientChangable> sprMask;
    std::array<engine::Handle<CustomHSVColor>, 3> hsvColor; ///< found on the tiles on first use
    engine::Handle<engine::GameObject> obj_light;
    engine::Handle<engine::GameObject> tr_movableTile;
    float fMoveX = 766.0f;
    int nCenter = 0;

    /// Shows the door, plays its opening and then runs `onCompleteOpen` once.
    void OpenDoor();
    /// Plays the closing and then loads the scene through the empty loading scene.
    void CloseDoor(const std::string& sceneName);
    /// Covers the lobby for the fade; the client counts as busy meanwhile.
    void PlayFadeAnim();
    /// Paints the three tiles for the stored zone ("currPlayingZone").
    void SetBackgroundColor();
    /// Slides the carousel one step back (towards `zoneId`, the zone now shown).
    void MovePrevBackground(const std::string& zoneId);
    /// Slides the carousel one step forward.
    void MoveNextBackground(const std::string& zoneId);

    /// An HTML colour "#RRGGBB"; none when it does not parse.
    [[nodiscard]] static std::optional<engine::Color> ParseHtmlColor(std::string_view text);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_door", &BackgroundManager::obj_door)
            .Add("obj_fade", &BackgroundManager::obj_fade)
            .Add("obj_backGround", &BackgroundManager::obj_backGround)
            .Add("Door_animation", &BackgroundManager::Door_animation)
            .Add("Fade_Animation", &BackgroundManager::Fade_Animation)
            .Add("sprTile", &BackgroundManager::sprTile)
            .Add("sprMask", &BackgroundManager::sprMask)
            .Add("obj_light", &BackgroundManager::obj_light)
            .Add("tr_movableTile", &BackgroundManager::tr_movableTile)
            .Add("fMoveX", &BackgroundManager::fMoveX);
    }

private:
    engine::Routine CoOpenDoor();
    engine::Routine CoCloseDoor(std::string sceneName);
    engine::Routine CoFade();
    /// Paints one tile with the zone's colours (and the mask's top colour when asked).
    void SetTile(int tile, const std::string& zoneId, bool withMask);
    void SetMaskColor(const std::string& chapter);
    void SlideHolder();
};
