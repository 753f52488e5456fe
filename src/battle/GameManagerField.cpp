// The stage manager's field work: the battle camera, the map, the opening zooms,
// the shake, music, hit sounds and death effects.

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BattleCamera.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "net/PopConnecting.h"
#include "skills/EquipSetSkill.h"
#include "battle/ParallaxMap.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/UiSound.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "data/DungeonTables.h"
#include "data/ZoneTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Runs the battle camera, the map, music, hit sounds and death effects of a stage. On an open map
// MoveCamera eases after one unit; on a blocked map Update_Camera_BlockedMap holds the view
// between fMapBlockMin and fMapBlockMax and sets the zoom from the camera's x. ResetMap picks the
// map by stage mode, then starts one of two opening zooms, and both go through TweenZoom, so they
// share zoomTween_. Flags hand the camera over: bShake holds MoveCamera off during a shake, and
// isFollowZoomCamera holds the blocked-map zoom off during its opening tween. Music and one-shot
// sounds share the source au, with bgmName recording the last track asked for.
constexpr float kCameraHeight = 0.41f;
constexpr float kIdleCameraHeight = -999.0f;
constexpr float kZoomDelay = 1.5f;
constexpr float kZoomDuration = 1.0f;
constexpr float kOpeningZoom = 3.0f;
constexpr std::int32_t kHeroHitSounds = 5;
constexpr std::int32_t kOtherHitSounds = 3;

// Reads the whole position and changes x alone, so the height that ResetMap gives the camera
// survives every follow step.
void SetX(engine::GameObject& object, float x) {
    engine::Transform& t = object.GetTransform();
    engine::Vec3 p = t.Position();
    p.x = x;
    t.SetPosition(p);
}

bool IsDungeon(GameType::E_StageMode mode) {
    return mode == GameType::E_StageMode::EXTRA_DUNGEON ||
           mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
}

} // namespace

// ---- camera --------------------------------------------------------------------------------

void GameManager::SetCamUnit(engine::GameObject* t_unit) {
    // A null unit keeps the previous target, so a caller can pass a failed lookup without losing
    // the camera's subject.
    if (t_unit) t_camUnit = t_unit;
}

// Takes effect at once and does not stop a running zoom tween, which writes the same field.
void GameManager::ZoomCamera(float s) {
    if (tkCamera) tkCamera->zoomFactor = s;
}

// Each call covers 22% of the distance left. With the camera at 0 and a target of 10, x becomes
// 2.2, then 3.916, so it slows as it gets near.
void GameManager::MoveCamera() {
    engine::GameObject* unit = t_camUnit.Get();
    engine::GameObject* cam = t_cam.Get();
    // During a shake CoShake owns the position and puts back the origin it saved, so a follow step
    // here would be lost.
    if (!unit || !cam || bShake || !isFollowCamera) return;
    const float unitX = unit->GetTransform().Position().x;
    // A unit left of x 0 leaves the camera where it stands.
    if (unitX < 0.0f) return;
    const float x = cam->GetTransform().Position().x;
    const float target = unitX + cam_fixed_pos_x;
    SetX(*cam, x + (target - x) * 0.22f);
}

// Limits the step first and the place second. With the camera at 0, camSpeed 0.1 and goal 5, x
// becomes 0.1. With a block from -10 to 10 and a halfView of 4, x is then held between -6 and 6.
// As the edges come last, they can move the camera by more than camSpeed.
float GameManager::BlockedMapCameraX(float goal, float halfView) const {
    const float camX = t_cam ? t_cam->GetTransform().Position().x : 0.0f;
    float x = goal;
    if (camX - camSpeed > goal) {
        x = camX - camSpeed;
    } else if (goal > camX + camSpeed) {
        x = camX + camSpeed;
    }
    if (x > fMapBlockMax - halfView) {
        x = fMapBlockMax - halfView;
    } else if (x < fMapBlockMin + halfView) {
        x = fMapBlockMin + halfView;
    }
    return x;
}

// Zoom grows in a straight line with the distance from x 0. With fMapBlockMax 10 and halfView 4
// the span is 6; a camZoomFactor of 0.5 then gives 1.25 at x 3 and 1.5 at x 6. The span uses the
// right edge, so both ends match when the map is centred on 0.
float GameManager::BlockedMapZoom(float x, float halfView) const {
    // A map fitted to the view with its middle at 0 leaves no span: the formula would
    // divide 0 by 0 at x 0, a zoom that is no number. The camera is then centred: 1.
    const float span = fMapBlockMax - halfView;
    if (span == 0.0f && x == 0.0f) return 1.0f;
    return camZoomFactor * std::fabs(x) / span + 1.0f;
}

void GameManager::Update_Camera_BlockedMap() {
    BattleCamera* camera = tkCamera.Get();
    if (!isFollowCamera || !camera || !t_cam || !unitCamp || !monCamp) return;
    const float halfView = camera->ScreenExtents().xMax;
    // For a map centred on 0 this is the midpoint between the two sides: party at -2 and monsters
    // at 4 give a goal of 1.
    const float goal = ((fMapBlockMax + fMapBlockMin) * 0.5f + unitCamp->GetCamTargetUnitPosX() +
                        monCamp->GetCamTargetUnitPosX()) *
                       0.5f;
    const float x = BlockedMapCameraX(goal, halfView);
    SetX(*t_cam, x);
    // While the opening tween of a blocked map runs, the position still follows but the zoom is
    // left to the tween.
    if (!isFollowZoomCamera) return;
    const float target = BlockedMapZoom(x, halfView);
    // The frame time serves as the blend factor. Above 1 it would overshoot the target, so a very
    // long frame lands exactly on it instead.
    const float t = std::clamp(GetEngine().GetTime().DeltaTime(), 0.0f, 1.0f);
    camera->zoomFactor += (target - camera->zoomFactor) * t;
    if (camera->zoomFactor > camMaxZoom) camera->zoomFactor = camMaxZoom;
}

// Blocking hides the zoom slider, as the zoom then follows the camera's place, and gives each camp
// its own layer to build its block list from. Unblocking brings the slider back and does not touch
// those lists.
void GameManager::MapBlocked(bool value) {
    engine::Slider* slider = um ? um->camZoomSlider.Get() : nullptr;
    if (value) {
        if (slider) slider->Owner().SetActive(false);
        if (unitCamp) unitCamp->Set_ListUnitBlock(unitLayer.Get());
        if (monCamp) monCamp->Set_ListUnitBlock(monsterLayer.Get());
    } else if (slider) {
        slider->Owner().SetActive(true);
    }
    bMapBlock = value;
}

// ---- map -------------------------------------------------------------------------------------

void GameManager::ResetMap() {
    // Stays empty when the dungeon entry or the zone has no table row, and then the map in use is
    // kept. A dungeon entry with MapNo 7 gives "Map7".
    std::string mapName;
    if (IsDungeon(gd->stageMode)) {
        if (const StageEntryDB* entry = gd->GetExtraDungeonEntry())
            mapName = "Map" + std::to_string(entry->MapNo);
    } else if (const ZoneDB* zone = gd->GetZoneDB(pd->current_zone_id)) {
        mapName = zone->map_name;
    }
    if (!mapName.empty()) ChangeMap(mapName);
    if (bMapBlock) {
        ZoomInCameraTweeninig();
    } else {
        FadeZoom();
    }
    if (engine::GameObject* cam = t_cam.Get()) {
        engine::Vec3 p = cam->GetTransform().Position();
        p.y = IsAloneMode() ? kIdleCameraHeight : kCameraHeight;
        cam->GetTransform().SetPosition(p);
    }
}

// Asking for the map already in use resets that copy in place instead of building it again. The
// name alone does not decide this, because the object behind curMap may be gone.
void GameManager::ChangeMap(const std::string& mapName) {
    const auto resetCopy = [](engine::GameObject& map) {
        map.GetTransform().SetLocalPosition(engine::Vec3::Zero());
        map.GetTransform().SetLocalScale(engine::Vec3::One());
        if (auto* parallax = map.GetComponent<ParallaxMap>()) parallax->ResetMap();
    };
    if (mapName == prevMapName && curMap) {
        resetCopy(*curMap);
        return;
    }
    const std::string path = "Prefabs/Map/" + mapName;
    auto& library = engine::TemplateLibrary::Of(GetEngine());
    engine::GameObject* copy = nullptr;
    try {
        // Loading comes before the old map is destroyed, so a template that cannot be loaded
        // leaves the old map standing.
        if (!library.Load(path)) return;
        if (curMap) curMap->Destroy();
        copy = library.Instantiate(path, bgLayer.Get());
    } catch (const std::exception& e) {
        // A map name from the tables that is not a safe path, or a broken template,
        // keeps the map in use, as a missing one does.
        platform::Log::Error("ChangeMap " + mapName + ": " + e.what());
        return;
    }
    if (!copy) return;
    curMap = copy;
    resetCopy(*copy);
    // Recorded after success, so a change that failed can be tried again under the same name.
    prevMapName = mapName;
}

// ---- opening zooms -----------------------------------------------------------------------------

void GameManager::TweenZoom(float target, std::function<void()> onComplete) {
    // Two live tweens would both write zoomFactor, so the earlier one goes first.
    if (zoomTween_) zoomTween_->Kill();
    BattleCamera* camera = tkCamera.Get();
    if (!camera) return;
    // The getter and setter hold a handle rather than the pointer, because the camera may be
    // destroyed while the tween waits or runs.
    engine::Handle<BattleCamera> cam = camera;
    zoomTween_ = engine::Tweens::To(
        GetEngine(), [cam] { return cam ? cam->zoomFactor : 1.0f; },
        [cam](float z) {
            if (cam) cam->zoomFactor = z;
        },
        target, kZoomDuration);
    // The delay of 1.5 and the duration of 1 put onComplete 2.5 seconds after the start. Without a
    // camera no tween starts and onComplete is not called.
    zoomTween_->SetEase(engine::Ease::Linear).SetDelay(kZoomDelay).OnComplete(std::move(onComplete));
    engine::Tweens::Link(*zoomTween_, camera->Owner());
}

// The first call after isFirstZoom is set plays the opening from zoom 3; later calls set the zoom
// at once.
void GameManager::FadeZoom() {
    const float minZoom = um ? um->minZoomVal : 1.0f;
    if (!isFirstZoom) {
        engine::Slider* slider = um ? um->camZoomSlider.Get() : nullptr;
        // The slider holds the zoom less 1. With a minimum of 1.2, a slider at 0.4 gives 1.4 and
        // one at 0.1 gives 1.2. Without a slider the sum comes back to zoomValue.
        ZoomCamera(std::max(minZoom, (slider ? slider->value : zoomValue - 1.0f) + 1.0f));
        return;
    }
    float v = zoomValue;
    float target = std::max(minZoom, zoomValue);
    // A prefab dungeon brings its own zoom from the table, and it replaces the target even below
    // the minimum.
    if (gd->stageMode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB) {
        if (const StageEntryDB* entry = gd->GetExtraDungeonEntry()) v = target = entry->ZoomFactor;
    }
    if (um) um->InitCamZoom(v);
    ZoomCamera(kOpeningZoom);
    engine::Handle<GameManager> self = this;
    TweenZoom(target, [self] {
        if (self) self->OnCamZoomComplete();
    });
    isFirstZoom = false;
}

// The map can become blocked while the opening runs, so bMapBlock is read again here. A blocked
// map goes to zoom 1 and its slider stays hidden; a prefab dungeon gets no slider either.
void GameManager::OnCamZoomComplete() {
    if (bMapBlock) {
        ZoomCamera(1.0f);
    } else if (gd->stageMode != GameType::E_StageMode::EXTRA_DUNGEON_PREFAB) {
        if (engine::Slider* slider = um ? um->camZoomSlider.Get() : nullptr) slider->Owner().SetActive(true);
    }
}

// Works out the zoom that Update_Camera_BlockedMap would aim at, but from the party's start
// position instead of its live camera target. The opening tween thus ends close to where the
// following zoom takes over.
float GameManager::GetStartCamProperties_BlockedMap() const {
    const BattleCamera* camera = tkCamera.Get();
    if (!camera) return 1.0f;
    const float halfView = camera->ScreenExtents().xMax;
    const engine::GameObject* start = unitCamp ? unitCamp->pos_hero.Get() : nullptr;
    const float heroX = start ? start->GetTransform().Position().x : 0.0f;
    const float monsterX = monCamp ? monCamp->GetCamTargetUnitPosX() : 0.0f;
    const float goal = ((fMapBlockMax + fMapBlockMin) * 0.5f + heroX + monsterX) * 0.5f;
    const float x = BlockedMapCameraX(goal, halfView);
    return std::min(camMaxZoom, BlockedMapZoom(x, halfView));
}

void GameManager::ZoomInCameraTweeninig() {
    isFollowZoomCamera = false;
    BattleCamera* camera = tkCamera.Get();
    if (!camera) return;
    // Guards the division below against a map without width. A view 12 wide on a map 24 wide
    // halves the zoom factor.
    if (fMapBlockMax != fMapBlockMin) {
        const BattleCamera::Extents view = camera->ScreenExtents();
        camera->zoomFactor *= std::fabs(view.xMax - view.xMin) / std::fabs(fMapBlockMax - fMapBlockMin);
    }
    const float target = GetStartCamProperties_BlockedMap();
    engine::Handle<GameManager> self = this;
    TweenZoom(target, [self] {
        if (self) self->isFollowZoomCamera = true;
    });
}

// ---- shake -------------------------------------------------------------------------------------

void GameManager::ShakeCamera(std::int32_t count) {
    // Each jolt lasts 0.03 seconds, so a count of 10 shakes for about 0.3 seconds.
    ShakeCameraDelay(count, 0.03f);
}

void GameManager::ShakeCameraDelay(std::int32_t count, float delay) {
    if (bShake) return;
    // Set before the routine starts, so a second request is dropped rather than saving an already
    // displaced camera as its origin.
    bShake = true;
    StartRoutine(CoShake(count, delay));
}

// Every jolt is measured from the origin saved at the start, so the offsets do not add up. An
// angle of 90 degrees moves the camera by 0.1 straight up.
engine::Routine GameManager::CoShake(std::int32_t count, float step) {
    engine::GameObject* cam = t_cam.Get();
    const engine::Vec3 origin = cam ? cam->GetTransform().Position() : engine::Vec3::Zero();
    for (std::int32_t i = 0; i < count; ++i) {
        const float degrees = static_cast<float>(GetEngine().GetRandom().Range(0, 360));
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        if ((cam = t_cam.Get()))
            cam->GetTransform().SetPosition(origin +
                                            engine::Vec3{0.1f * std::cos(a), 0.1f * std::sin(a), 0.0f});
        co_await engine::WaitSeconds(step);
        // The handle is read again after the wait because the camera may have gone meanwhile.
        if ((cam = t_cam.Get())) cam->GetTransform().SetPosition(origin);
    }
    if ((cam = t_cam.Get())) cam->GetTransform().SetPosition(origin);
    bShake = false;
}

// ---- music and sounds ------------------------------------------------------------------------

std::string GameManager::LoadBgmClip(const std::string& name) {
    // Stored even when no file is found, so the callers' comparison with bgmName skips the lookup
    // the next time.
    bgmName = name;
    const std::string path = "Sounds/BGM/" + name;
    try {
        if (GetEngine().GetResources().Exists(path)) return path;
    } catch (const std::exception& e) {
        platform::Log::Error("music " + name + ": " + e.what());
    }
    return {};
}

// An entry of "~" asks for silence. The track already named in bgmName plays on without starting
// over.
void GameManager::PlayBGM() {
    if (IsAloneMode() || pd->bgmVolume() <= 0.0f) return;
    const std::string name = gd->GetStageEntry_bgm_normal();
    if (name == "~") {
        StopBGM();
        return;
    }
    if (name == bgmName) return;
    const std::string clip = LoadBgmClip(name);
    if (clip.empty()) return;
    snd_bgm = clip;
    PlayBGM(clip);
}

// Here "~" leaves the current music running instead of stopping it. A boss track replaces bgmName,
// so the next PlayBGM sees a different name and goes back to the normal one.
void GameManager::PlayBossBGM() {
    if (IsAloneMode() || pd->bgmVolume() <= 0.0f) return;
    const std::string name = gd->GetStageEntry_bgm_boss();
    if (name == "~" || name == bgmName) return;
    const std::string clip = LoadBgmClip(name);
    if (clip.empty()) return;
    snd_boss_bgm = clip;
    PlayBGM(clip);
}

void GameManager::PlayBGM(const std::string& clip) {
    engine::AudioSource* source = au.Get();
    if (IsAloneMode() || !source) return;
    source->volume = pd->bgmVolume();
    source->clip = clip;
    source->loop = true;
    source->Play();
}

void GameManager::StopBGM() {
    // Without this, asking for the same track again would count as already playing and stay
    // silent.
    bgmName.clear();
    if (au) au->Stop();
}

void GameManager::PlaySound(const std::string& clip, float volume, bool) {
    if (IsAloneMode() || !au) return;
    au->PlayOneShot(clip, volume);
}

void GameManager::StopSound() {
    if (au) au->Stop();
}

// Caps how many hit sounds overlap. Each one takes a place and gives it back a second later, so a
// sixth hero hit within that second is silent, as is a fourth from others. A null owner counts
// among the others.
void GameManager::PlayHitSfx(BaseUnit* owner, const std::string& clip) {
    const bool byHero = owner && owner->unitType == E_UnitType::HERO;
    std::int32_t& count = byHero ? sfxCountByHero : sfxCountByOther;
    if (count >= (byHero ? kHeroHitSounds : kOtherHitSounds)) return;
    engine::UiSound::Play(GetEngine(), clip, pd->sfxVolume);
    ++count;
    // The strings name the two methods below, so a rename must change both places.
    CallLater(byHero ? "CoStopHitSfxByHero" : "CoStopHitSfxByOther", 1.0f);
}

void GameManager::CoStopHitSfxByHero() {
    // The floor keeps the count from going negative, which would let through more sounds than the
    // limit.
    sfxCountByHero = std::max(0, sfxCountByHero - 1);
}

void GameManager::CoStopHitSfxByOther() {
    sfxCountByOther = std::max(0, sfxCountByOther - 1);
}

// ---- death effects -------------------------------------------------------------------------------

void GameManager::DieEffect(const engine::GameObject* templ, engine::Vec3 targetPos, engine::Vec3 localScale,
                            float time) {
    if (!templ || IsAloneMode()) return;
    engine::GameObject& copy = GetEngine().Instantiate(*templ, shotLayer.Get(), targetPos);
    copy.GetTransform().SetLocalScale(localScale);
    // Starts the animators on the direct children of the copy; deeper ones are not searched.
    for (std::size_t i = 0; i < copy.ChildCount(); ++i)
        if (auto* animator = copy.Child(i)->GetComponent<engine::FrameAnimator>()) animator->PlayDefault();
    GetEngine().Destroy(&copy, time);
}
