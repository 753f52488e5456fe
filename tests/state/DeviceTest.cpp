// Server information, the choices kept on the device and the client version check.

#include "StateFixture.h"
#include "StateRows.h"
#include "app/PopReboot.h"
#include "app/TitleScene.h"
#include "wire/AccountRecords.h"
#include "engine/audio/Audio.h"
#include "data/CostumeTables.h"

namespace {

class DeviceTest : public StateTest {
protected:
    // Tests also call this by hand to start a new case on the same fixture object, so it must
    // stand being run more than once.
    void SetUp() override {
        StateTest::SetUp();
        GX::gd->curScene = GameType::E_SceneType::INTRO;
        // Builds the scene on the first run only. Later runs find the popup set and reuse it.
        if (popup == nullptr) {
            // The title's popup is found only while the title scene is the active one.
            engine.GetScenes().Register("TitleScene", [this](engine::Scene&) {
                auto& title = engine.CreateObject("TitleScene").AddComponent<TitleScene>();
                auto& object = engine.CreateObject("PopReboot");
                object.SetParent(&title.Owner());
                // Assigned while the scene loads, through the captured this, which is why the
                // pointer is checked after Load and not before.
                popup = &object.AddComponent<PopReboot>();
                object.SetActive(false);
                title.cPopReboot = popup;
            });
            // A fatal check returns from SetUp alone. When a test has called SetUp itself, the
            // test body carries on after the failure.
            ASSERT_TRUE(engine.GetScenes().Load("TitleScene"));
            ASSERT_NE(popup, nullptr);
        }
        // The popup survives repeated runs, so one opened by an earlier case has to be closed
        // here.
        popup->isOpen = false;
    }
    PopReboot* popup = nullptr; ///< the title scene's error-level popup
    // Asks for the current store on each call and keeps no reference, so it still reaches the
    // right one after ResetCurrent().
    static platform::SettingsStore& Store() { return platform::SettingsStore::Current(); }
};

// States 0 and 3 let the client go on and leave the popup closed. State 1 ends in an exit, and
// state 2 in an exit that also opens the market.
TEST_F(DeviceTest, ServerInformationDecidesWhetherTheClientGoesOn) {
    using Level = VHDEFINE::EWebErrorLevel;
    struct Case {
        int state;
        bool goesOn;
        Level level;
    };
    // The level of the two cases that go on is a filler; it is compared only when the popup is
    // expected to open.
    for (const Case c :
         {Case{0, true, Level::MESSAGE}, Case{3, true, Level::MESSAGE}, Case{1, false, Level::CLIENT_EXIT},
          Case{2, false, Level::CLIENT_EXIT_AND_OPEN_MARKET}}) {
        SetUp();
        auto info = std::make_shared<T_WEB_SERVER_INFORMATION>();
        info->state = c.state;
        info->notice_kr = "점검 중";
        info->server_url = "http://game.example/";
        EXPECT_EQ(pd().SetServerInformation(info), c.goesOn) << c.state;
        EXPECT_EQ(pd().m_tServerInformation, info) << "stored whatever the state";
        EXPECT_EQ(popup->isOpen, !c.goesOn);
        if (!c.goesOn) {
            EXPECT_EQ(popup->eLevel, c.level);
            EXPECT_EQ(popup->strContent, "점검 중");
            EXPECT_EQ(popup->strTitle, "Notice");
        }
    }

    // Left by the last case. Null information must not replace it, yet still opens the popup with
    // a built-in text; the content differs from that case's notice, which shows the popup was
    // filled again.
    const auto kept = pd().m_tServerInformation;
    EXPECT_FALSE(pd().SetServerInformation(nullptr));
    EXPECT_EQ(pd().m_tServerInformation, kept);
    EXPECT_EQ(popup->strContent,
              "현재 클라이언트로 서버에 접속이 불가능 합니다. 마켓에서 업데이트 해주세요.");
    EXPECT_EQ(popup->eLevel, Level::CLIENT_EXIT_AND_OPEN_MARKET);

    // The chosen address takes precedence over the one in the server information still held.
    pd().SetServerURL("http://chosen.example/");
    EXPECT_EQ(pd().SERVER_URL(), "http://chosen.example/");
}

// Walks through three states: an empty notice object at the start, the first row after a list of
// two, and null after an empty list.
TEST_F(DeviceTest, ServerNoticeKeepsTheFirstOfTheList) {
    ASSERT_TRUE(pd().m_tServerNotice) << "an empty notice before any list";
    EXPECT_EQ(pd().m_tServerNotice->notice_desc, "");
    const std::vector<T_WEB_SERVER_NOTICE> notices{{1, "", "", "first", "", ""},
                                                   {2, "", "", "second", "", ""}};
    pd().SetServerNotice(&notices);
    ASSERT_TRUE(pd().m_tServerNotice);
    EXPECT_EQ(pd().m_tServerNotice->notice_desc, "first");
    const std::vector<T_WEB_SERVER_NOTICE> none;
    pd().SetServerNotice(&none);
    EXPECT_FALSE(pd().m_tServerNotice);
}

TEST_F(DeviceTest, ASoundPlaysOnceAtTheEffectVolumeAndAnEmptyClipPlaysNothing) {
    auto& audio = engine::Audio::Of(engine);
    // Drops earlier events, so the count of 1 below belongs to the two calls made here.
    audio.ClearEvents();
    GX::pd->sfxVolume = 0.4f;
    GX::pd->PlaySound("Sound/UI/click");
    GX::pd->PlaySound("");
    ASSERT_EQ(audio.Events().size(), 1u);
    EXPECT_EQ(audio.Events()[0].kind, engine::AudioEvent::OneShot);
    EXPECT_EQ(audio.Events()[0].clip, "Sound/UI/click");
    EXPECT_FLOAT_EQ(audio.Events()[0].volume, 0.4f);
}

TEST_F(DeviceTest, VolumeAndFrameRateAreReadOnceAndWrittenOnChange) {
    // Stored before the first getter call, since that call is the one that reads the store. The
    // volumes used are exact in binary, so plain equality works on them.
    Store().SetFloat("BGM", 0.25f);
    Store().SetInt("GameFrame", 30);
    Store().Save();
    EXPECT_EQ(pd().bgmVolume(), 0.25f);
    EXPECT_EQ(pd().nGameFrame(), 30);

    Store().SetFloat("BGM", 0.75f);
    Store().Save();
    EXPECT_EQ(pd().bgmVolume(), 0.25f) << "read once";

    // Empties the store while the account still holds 0.25. Setting 0.25 again is then no change,
    // and the missing key proves that nothing was written.
    platform::SettingsStore::ResetCurrent();
    pd().bgmVolume(0.25f);
    EXPECT_FALSE(Store().HasKey("BGM")) << "an unchanged value writes nothing";
    pd().bgmVolume(0.5f);
    EXPECT_EQ(Store().GetFloat("BGM"), 0.5f);
    pd().nGameFrame(45);
    EXPECT_EQ(Store().GetInt("GameFrame"), 45);
    EXPECT_EQ(pd().nGameFrame(), 45);
}

TEST_F(DeviceTest, GuestIdentityKeys) {
    EXPECT_FALSE(pd().IsGuestLoginID());
    // A missing key reads as empty text, so the check above is what tells whether an id exists.
    EXPECT_EQ(pd().GetGuestLoginID(), "");
    pd().SaveGuestLoginID("device-1");
    pd().SaveGuestHeroName("모험가");
    EXPECT_TRUE(pd().IsGuestLoginID());
    EXPECT_EQ(pd().GetGuestLoginID(), "device-1");
    EXPECT_EQ(pd().GetGuestHeroName(), "모험가");
    pd().DeleteGuestLoginID();
    pd().DeleteGuestHeroName();
    EXPECT_FALSE(pd().IsGuestLoginID());
    EXPECT_FALSE(pd().IsGuestHeroName());
}

TEST_F(DeviceTest, CustomClipsPerPageAndByClass) {
    CustomMotionDB row;
    row.heroClass = 1;
    row.clip_name = "idle_swag";
    gd().listCustomMotionDB.push_back(row);

    // The number at the end of the key is the equipment page counted from 0; the move clip saved
    // on page 3 further down ends in _3.
    Store().SetString("custom_motion_idle_0", "idle_swag");
    pd().InitCustomClips();
    EXPECT_EQ(pd().GetCurrentIdleClip(), "idle_swag");
    // The argument is a class. Class 1 matches the row and class 5 accepts any clip, while class 2
    // has no row for it and gets "~".
    EXPECT_EQ(pd().GetCurrentIdleClip(5), "idle_swag");
    EXPECT_EQ(pd().GetCurrentIdleClip(1), "idle_swag");
    EXPECT_EQ(pd().GetCurrentIdleClip(2), "~") << "the only row is of class 1";
    EXPECT_EQ(pd().GetCurrentMoveClip(), "~");

    // Clips are held per page, and nothing was stored for page 3, so the idle clip falls back to
    // "~".
    pd().current_ui_slot_page_equip = 3;
    EXPECT_EQ(pd().GetCurrentIdleClip(), "~");
    // Sets the clip of the current page and writes it to the store at once. No table row names
    // run_fast, which is why class 5 can return it only by not consulting the table.
    pd().SetMoveCustomClip("run_fast");
    EXPECT_EQ(pd().GetCurrentMoveClip(), "run_fast");
    EXPECT_EQ(Store().GetString("custom_motion_move_3"), "run_fast");
    EXPECT_EQ(pd().GetCurrentMoveClip(5), "run_fast") << "class 5 takes any clip";
}

TEST_F(DeviceTest, ClientVersionNumbers) {
    struct Case {
        const char* text;
        std::int32_t number;
    };
    // The expected numbers are the digits without dots, filled with zeros on the right to four
    // places: 1.2.3 gives 123 and then 1230, while 1.20.5 already has four digits and stays 1205.
    // Text without digits gives 0.
    for (const Case c : {Case{"", 0}, Case{"1.2.3", 1230}, Case{"1.20.5", 1205}, Case{"1.9.9", 1990},
                         Case{"2.0.0", 2000}, Case{"x.y", 0}})
        EXPECT_EQ(PersistData::GetVer(c.text), c.number) << c.text;

    // Reads as 1990 and raises the warning, and the stored version is removed. The 2.0.0 below
    // reads as 2000 and raises none.
    Store().SetString("version", "1.9.9");
    pd().SetVerInit();
    EXPECT_TRUE(pd().isVerWarn);
    EXPECT_FALSE(Store().HasKey("version"));

    // The first half left the warning set, so the second half starts again from the fixture's
    // state.
    SetUp();
    Store().SetString("version", "2.0.0");
    pd().SetVerInit();
    EXPECT_FALSE(pd().isVerWarn);
}

} // namespace
