/*
 * Checks the state that the material, particle, audio, screen, camera and pointer classes report
 * back: counters, recorded events, image bytes and coordinates. Tests hang the components they
 * need on the fixture's "Unit" object and move time with Advance or with engine frames. Screen is
 * set through static calls, so the fixture resets it afterwards.
 */
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

namespace engine {
namespace {

using ::testing::ElementsAre;

class StandInTest : public testing_support::EngineTest {
protected:
    // The resolutions set below, 64x36 and 1280x720, would otherwise carry over into whichever
    // test runs next.
    ~StandInTest() override { Screen::Reset(); }
    GameObject& object = engine.CreateObject("Unit");
};

TEST_F(StandInTest, RenderersGetTheirOwnMaterialCopyOnFirstUse) {
    const Shader& tint = Shader::Register("Custom/Unlit/UnlitTint");
    EXPECT_EQ(Shader::Find("Custom/Unlit/UnlitTint"), &tint);
    EXPECT_EQ(Shader::Find("Custom/Unknown"), nullptr);
    // Ids and names are interchangeable: the colour is written by id further down and read back by
    // name.
    const int addColor = Shader::PropertyToId("_AddColor");
    EXPECT_EQ(Shader::PropertyToId("_AddColor"), addColor);
    EXPECT_EQ(Shader::PropertyName(addColor), "_AddColor");

    auto shared = std::make_shared<Material>(&tint, "Body");
    shared->SetFloat("_Sat", 1);
    auto& a = object.AddComponent<SpriteRenderer>();
    auto& b = engine.CreateObject("Other").AddComponent<SpriteRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first GetMaterial call gives the renderer its own copy, and later calls must return that
    // same copy, or the colour set here would be lost by the time it is read.
    a.GetMaterial().SetColor(addColor, Color::FromBytes(255, 0, 0));
    a.GetMaterial().SetFloat("_Sat", 0);
    EXPECT_EQ(a.GetMaterial().GetColor("_AddColor"), Color::FromBytes(255, 0, 0));
    // The shared material never had this colour set, so white is what an unset colour reads as.
    EXPECT_EQ(shared->GetColor(addColor), Color::White()) << "the shared material is untouched";
    // The copy for b starts from the shared values, so it has 1 and not the 0 written to a's copy.
    EXPECT_EQ(b.GetMaterial().GetFloat("_Sat"), 1);
    EXPECT_EQ(a.GetMaterial().GetShader(), &tint);
    a.sortingOrder = 7;
    GameObject& copy = engine.Instantiate(object);
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sortingOrder, 7);
    // Instantiate carries over plain fields such as sortingOrder, but not the renderer's private
    // material, so original and copy do not end up changing the same one.
    EXPECT_FALSE(copy.GetComponent<SpriteRenderer>()->HasOwnMaterial())
        << "a copy makes its own when it needs one";
}

TEST_F(StandInTest, ParticlesCountPlaysAndStopAfterTheirDuration) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.duration = 0.5f;
    particles.Play();
    particles.Stop();
    // Stopping something already stopped is not counted, so two calls leave StopCount at 1.
    particles.Stop();
    EXPECT_EQ(particles.PlayCount(), 1);
    EXPECT_EQ(particles.StopCount(), 1);
    particles.Play();
    // 0.6 is past the duration of 0.5, so the system ends without a Stop. With loop set, even 2
    // seconds, four durations, do not end it.
    Advance(0.6);
    EXPECT_FALSE(particles.IsPlaying());
    particles.loop = true;
    particles.Play();
    Advance(2);
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(StandInTest, AudioIsRecordedWithTheMixerVolumes) {
    Audio& audio = Audio::Of(engine);
    audio.musicVolume = 0.3f;
    audio.effectVolume = 0.7f;
    auto& music = object.AddComponent<AudioSource>();
    music.clip = "Sounds/BGM/boss";
    music.loop = true;
    // The mixer volume is copied onto the source by hand here. A one-shot played through the
    // source is then scaled by it: 0.3 * 0.5 = 0.15.
    music.volume = audio.musicVolume;
    music.Play();
    music.PlayOneShot("Sounds/SFX/hit", 0.5f);
    audio.PlayOneShot("Sounds/SFX/coin", audio.effectVolume);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_THAT(audio.Clips(AudioEvent::OneShot), ElementsAre("Sounds/SFX/hit", "Sounds/SFX/coin"));
    // Play, two one-shots and Stop make four events in call order, and the indexes below rely on
    // that order.
    ASSERT_EQ(audio.Events().size(), 4u);
    EXPECT_EQ(audio.Events()[0].kind, AudioEvent::Play);
    EXPECT_FLOAT_EQ(audio.Events()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(audio.Events()[1].volume, 0.15f);
    EXPECT_EQ(audio.Events()[1].source, "Unit");
    EXPECT_EQ(audio.Events()[3].kind, AudioEvent::Stop);

    auto& shot = engine.CreateObject("Shot").AddComponent<AudioSource>();
    shot.clip = "Sounds/SFX/arrow";
    shot.length = 0.5f;
    shot.Play();
    // With the time scale at 0, game time stands still, so a clip of 0.5 can only end after 0.6 if
    // its length is measured in unscaled time.
    engine.GetTime().SetTimeScale(0);
    Advance(0.6);
    EXPECT_FALSE(shot.IsPlaying()) << "sound runs on real time";
}

TEST_F(StandInTest, CaptureWritesAPngOfTheScreenSize) {
    testing_support::TempDir dir{"vh-capture"};
    Screen::SetResolution(64, 36);
    ASSERT_TRUE(Screen::Capture(dir / "shot.png"));
    std::ifstream in(dir / "shot.png", std::ios::binary);
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk. The test stops here if the
    // file is no longer than that, because the fixed offsets below would read past its end.
    ASSERT_GT(png.size(), 33u);
    // Byte 0 of a PNG is not a letter, so the readable part of the signature starts at 1.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // PNG stores numbers with the high byte first. The width follows the signature, chunk length
    // and chunk type, at 8 + 4 + 4 = 16, and the height is at 20.
    const auto be32 = [&](std::size_t at) {
        return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    };
    EXPECT_EQ(be32(16), 64);
    EXPECT_EQ(be32(20), 36);
    // The closing chunk has no data, so the last 8 bytes are its type and then its checksum.
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
    EXPECT_EQ(Screen::CaptureCount(), 1);
    // A folder that does not exist makes the capture return false; it is not created on the way.
    EXPECT_FALSE(Screen::Capture(dir / "no" / "such" / "folder.png"));

    Clipboard::SetText("쿠폰");
    EXPECT_EQ(Clipboard::Text(), "쿠폰");
}

TEST_F(StandInTest, TheMainCameraCarriesPositionAndZoom) {
    EXPECT_EQ(Camera::Main(engine), nullptr);
    auto& camera = object.AddComponent<Camera>();
    camera.SetPosition({1, 0.41f, -10});
    camera.orthographicSize = 3;
    EXPECT_EQ(Camera::Main(engine), &camera);
    EXPECT_FLOAT_EQ(Camera::Main(engine)->Position().y, 0.41f);
}

TEST_F(StandInTest, AScreenPointBecomesTheWorldPointUnderTheCameraAndThePointerFollowsTheLastTouch) {
    Screen::SetResolution(1280, 720);
    auto& camera = object.AddComponent<Camera>();
    camera.SetPosition({2, 1, -10});
    camera.orthographicSize = 5;
    // orthographicSize is half the visible height, so the bottom edge is at 1 - 5 = -4. Half the
    // width follows from the aspect, 5 * 1280 / 720, about 8.89. The screen z is added to the
    // camera's: -10 + 10 = 0.
    const struct {
        Vec3 screen, world;
    } cases[] = {{{640, 360, 10}, {2, 1, 0}},                   // the centre: the camera's own x and y
                 {{0, 0, 0}, {2 - 5 * 1280.0f / 720, -4, -10}}, // the bottom-left corner
                 {{1280, 720, 0}, {2 + 5 * 1280.0f / 720, 6, -10}}};
    for (const auto& c : cases) {
        const Vec3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    }
    Input& input = engine.GetInput();
    EXPECT_EQ(input.PointerPosition().x, 0);
    // Touches are booked for a frame number, so the pointer moves only once that frame has run.
    const int touch = input.BeginTouch(engine.GetTime().FrameCount() + 1, {100, 200});
    engine.Frame();
    EXPECT_EQ(input.PointerPosition().x, 100);
    input.MoveTouch(engine.GetTime().FrameCount() + 1, touch, {300, 250});
    input.EndTouch(engine.GetTime().FrameCount() + 2, touch);
    // The move is due in the first of these frames and the end in the second; the third shows that
    // the position holds after the touch is over.
    engine.Frames(3);
    EXPECT_EQ(input.PointerPosition().x, 300) << "it stays where the touch left";
    EXPECT_EQ(input.PointerPosition().y, 250);
}

} // namespace
} // namespace engine
