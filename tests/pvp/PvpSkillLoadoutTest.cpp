// The shipped PVP skill loadout against the local server: the class opened from the PVP weapon, the
// lock rule, paging, and the close that saves only a changed loadout and then closes
// through the owner's reload.
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "engine/ui/Controls.h"
#include "PvpLoadoutFixture.h"

#include "data/GameData.h"
#include "data/tables/SkillTables.h"
#include "engine/render/Renderers.h"
#include "pvp/loadout/PVPPopSkill.h"
#include "screens/hero/SlotHeroSkill.h"
#include "state/EquipData.h"
#include "platform/Log.h"

#include <optional>

namespace {

using Class = PVPPopSkill::E_UI_Class_Type;

// Cases steer the screen through client state in GX::pd, which the screen reads when it opens or
// refreshes, and judge it by that state and by the requests the server received. They use either
// the shipped screen from Open() or one from Built(), and harness paths are relative to whichever
// was opened last.
class PvpSkillLoadoutTest : public PvpLoadoutTest {
protected:
    /// Enters the PVP scene with the player knowing the given skills.
    void EnterKnowing(const std::vector<std::string>& learnt) {
        EnterPvp([](nlohmann::ordered_json& a) {
            a["tbl_user_option"]["hero_skill_list"] = "HS_N_BASIC/~/~/~/~/~/~/~/~/~/~/~/~/~/~/";
        });
        // These entries go only into the client's dictionary, after the account has loaded; the
        // server's account is not told of them. Adding them before EnterPvp would risk the load
        // replacing them.
        for (const auto& id : learnt) {
            auto skill = std::make_shared<T_WEB_USER_HERO_SKILL>();
            skill->skill_id = id;
            skill->skill_level = 1;
            GX::pd->dicHeroSkills[id] = skill;
        }
    }
    /// The shipped screen, opened by the ready screen's skill button.
    PVPPopSkill& Open() { return OpenFromReady("Button/Grid/SKILL", &PVPPopReadyBattle::cPopSkill); }
    /// Whether the ready screen's own content shows (it hides behind a loadout screen).
    bool ReadyShown() { return Ready().Owner().Find("Button")->ActiveSelf(); }
    // This is a running total, so cases compare it with a count taken earlier instead of with a
    // fixed number.
    [[nodiscard]] std::size_t Reloads() const { return Received("VHAccount/OtherUserInfo").size(); }
    // The kind must be 0 to 3, as the table is indexed unchecked. The same number is the second
    // index of equipped_pvp_skill, so SkillType(1) leads to picks in [class][1].
    void SkillType(int kind) {
        static constexpr const char* kKinds[] = {"NORMAL", "ACTIVE", "SPECIAL", "BUFF"};
        ASSERT_TRUE(harness.Click(std::string("HeroSkillSlot/") + kKinds[kind]));
    }
    // The index is the cell on the visible page, not a position in the whole candidate list. A
    // locked cell must take the tap too, because the lock answers with a toast rather than by
    // disabling the button.
    void TapCell(PVPPopSkill& screen, int k) {
        EXPECT_TRUE(Cell(screen, k).Owner().GetComponent<engine::Button>()->Tap()) << "cell " << k;
    }
    /// A skill screen built here, read after the table rows a test adds (the shipped one reads
    /// the table when the scene starts).
    PVPPopSkill& Built(int cells = 5) {
        // The nodes carry the paths that the cases click and read, so a path renamed here has to
        // change there as well.
        PVPPopSkill& screen = MakeScreen<PVPPopSkill>("PopSkill", [cells](engine::GameObject& root) {
            Add<engine::Label>(root, "SkillInfo/lb_name");
            Add<engine::Label>(root, "SkillInfo/Desc/lb_desc");
            Add<engine::Label>(root, "SkillInfo/Desc/lb_cool_time");
            Node(root, "SkillList/Selected").SetActive(false);
            Add<engine::ParticleSystem>(root, "SkillList/Particle System");
            Add<engine::Label>(root, "SkillList/Page/lb_page");
            Btn(root, "SkillList/Page/BtnUp");
            Btn(root, "SkillList/Page/BtnDown");
            for (const char* kind : {"NORMAL", "ACTIVE", "SPECIAL", "BUFF"}) {
                engine::GameObject& tab = Btn(root, std::string("HeroSkillSlot/") + kind);
                Add<engine::Sprite>(tab, "obj_empty/spr_icon");
                Add<engine::Sprite>(tab, "obj_skill/spr_icon");
                Node(tab, "Selected");
            }
            for (const char* c : {"NEAR", "LONG", "WAND"}) Tab(root, std::string("ClassTab/") + c);
            Add<engine::Sprite>(root, "SelectedType/spr_icon");
            Add<engine::Label>(root, "SelectedType/lb_name");
            Btn(root, "BtnClose");
            for (int i = 0; i < cells; ++i) {
                engine::GameObject& cell = Node(root, "SkillList/Grid/Slot" + std::to_string(i));
                // No layout links the fields of a cell built in code, so the icon, lock and lock
                // background are set by hand.
                auto& slot = cell.AddComponent<SlotHeroSkill>();
                slot.spr_icon = &Add<engine::Sprite>(cell, "spr_icon");
                slot.obj_lock = &Node(cell, "Lock");
                slot.spr_lock_bg = &Add<engine::Sprite>(cell, "Lock/spr_bg");
            }
        });
        // Opened directly, since no ready screen stands in front of a built one; the cells already
        // exist at this point.
        screen.OpenUI();
        return screen;
    }
    // Inside this class the name hides the Cell that reads one entry of a stored option list. The
    // index is not range checked.
    static SlotHeroSkill& Cell(PVPPopSkill& screen, int k) { return *screen.list_skill_slot[static_cast<std::size_t>(k)].Get(); }
    // Position 0 of the PVP equipment is the weapon the screen takes its class from. Only client
    // state changes, so call it before the screen opens.
    static void WearWeapon(std::int32_t pairType) {
        auto weapon = std::make_shared<EquipData>();
        weapon->equip_uid = 1;
        weapon->PairType = pairType;
        GX::pd->equipped_pvp_equip[0] = weapon;
    }
};

TEST_F(PvpSkillLoadoutTest, TheScreenOpensOnTheClassOfThePvpWeaponAndAnyOtherPairTypeOnNear) {
    EnterKnowing({});
    ASSERT_FALSE(HasFailure());
    const std::vector<std::pair<std::optional<std::int32_t>, Class>> cases{
        {std::nullopt, Class::NEAR}, {1, Class::NEAR}, {2, Class::LONG}, {3, Class::WAND}, {5, Class::NEAR}, {0, Class::NEAR}};
    PVPPopSkill* screen = nullptr;
    for (const auto& [pairType, expected] : cases) {
        // The account may already wear a weapon, and the case without a pair type needs the
        // position empty.
        GX::pd->equipped_pvp_equip[0] = nullptr;
        if (pairType) WearWeapon(*pairType);
        // A fresh capture for each round keeps the message logged for pair type 5 from counting
        // for the round with 0.
        platform::LogCapture log;
        screen = &Open();
        EXPECT_FALSE(ReadyShown()) << "the ready screen hides behind it";
        EXPECT_EQ(screen->e_ui_class_type, expected) << (pairType ? *pairType : -1);
        // Only a worn weapon with a number outside 1 to 3 is reported: 5 and 0 log the message,
        // while an empty position falls back to NEAR silently.
        EXPECT_EQ(log.Contains("is no class"), pairType && (*pairType < 1 || *pairType > 3)) << *pairType;
        EXPECT_EQ(Bg(screen->Owner(), "ClassTab/WAND"), expected == Class::WAND ? "book3" : "book2");
        EXPECT_EQ(harness.SpriteName("SelectedType/spr_icon"),
                  screen->weaponSpriteName[static_cast<std::size_t>(expected)]);
        ASSERT_TRUE(harness.Click("BtnClose"));
        EXPECT_FALSE(screen->Owner().ActiveSelf()) << "nothing changed: closed at once";
        EXPECT_TRUE(ReadyShown());
    }
    EXPECT_TRUE(Received("VHUserOption/SetUserSkill").empty());
}

TEST_F(PvpSkillLoadoutTest, ASkillOpensOnlyAboveItsUnlockLevelAndOnceLearnt) {
    EnterKnowing({"HS_N_ACTIVE"});
    ASSERT_FALSE(HasFailure());
    PVPPopSkill& screen = Open();
    SkillType(1); // HS_N_ACTIVE, unlock level 5
    struct Case {
        int level;
        bool learnt;
        bool locked, unreached;
    };
    // The level must exceed the unlock level: at 5 the learnt skill is still locked, at 6 it
    // opens. The third case has the level but not the skill, the fourth the skill but not the
    // level.
    for (const Case c : {Case{5, true, true, true}, Case{6, true, false, false}, Case{6, false, true, false},
                         Case{4, true, true, true}}) {
        GX::pd->heroData->Level = c.level;
        auto& learnt = GX::pd->dicHeroSkills["HS_N_ACTIVE"];
        // Indexing the dictionary inserts a null entry when the skill is absent, so it is filled
        // before use. Not learnt is expressed as level 0, with the entry left in place.
        if (!learnt) learnt = std::make_shared<T_WEB_USER_HERO_SKILL>();
        learnt->skill_id = "HS_N_ACTIVE";
        learnt->skill_level = c.learnt ? 1 : 0;
        // Level and skill were changed behind the open screen, so the cells keep their old lock
        // state until this refresh.
        screen.RefreshUI();
        SlotHeroSkill& cell = Cell(screen, 0);
        ASSERT_TRUE(cell.heroSkillDB);
        ASSERT_EQ(cell.heroSkillDB->skill_id, "HS_N_ACTIVE");
        EXPECT_EQ(cell.isLocked, c.locked) << c.level << " " << c.learnt;
        EXPECT_EQ(cell.obj_lock->ActiveSelf(), c.locked) << c.level;
        if (c.locked) {
            // The lock background tells the two reasons apart: full alpha while the level is too
            // low, 0.8 when only the learning is missing.
            EXPECT_EQ(cell.spr_lock_bg->color.a, c.unreached ? 1.0f : 0.8f) << c.level;
        }
        const std::string before = GX::pd->equipped_pvp_skill[0][1];
        TapCell(screen, 0);
        EXPECT_EQ(GX::pd->equipped_pvp_skill[0][1], c.locked ? before : "HS_N_ACTIVE") << c.level;
        if (c.locked) {
            EXPECT_EQ(ToastText(), "잠긴 스킬입니다. 해방은 마을에서만 가능합니다.");
        }
        // Without this reset the pick from the level 6 case would remain, and a locked cell that
        // wrongly equipped the same skill would go unnoticed.
        GX::pd->equipped_pvp_skill[0][1] = "~";
    }
}

TEST_F(PvpSkillLoadoutTest, PagesWrapAtTheWholePagesOfTheList) {
    EnterKnowing({});
    ASSERT_FALSE(HasFailure());
    // The rows match the NEAR class and the NORMAL kind, which a new screen shows first. TryAdd
    // keeps ids already present, so the second round adds only T_N_6 to T_N_8 and ends with nine
    // rows, not fifteen.
    const auto addNormalAttacks = [](int from, int to) {
        for (int i = from; i < to; ++i) {
            HeroSkillDB row;
            row.skill_id = "T_N_" + std::to_string(i);
            row.equip_type = 1;
            row.skill_type = "basic";
            GX::gd->dicHeroSkillDB.TryAdd(row.skill_id, row);
        }
    };
    // With HS_N_BASIC of the table: 7 candidates, then 10, in five cells.
    for (const auto& [added, expected] : std::vector<std::pair<int, std::vector<int>>>{{6, {0, 0, 0}}, {9, {1, 0, 1}}}) {
        // The shipped table has at most two candidates a kind: rows are added, on a screen built
        // after them.
        addNormalAttacks(0, added);
        PVPPopSkill& screen = Built();
        ASSERT_EQ(screen.CurrentList().size(), static_cast<std::size_t>(added + 1));
        EXPECT_TRUE(harness.Active("SkillList/Page")) << "longer than one page";
        std::vector<int> pages;
        // Two presses down and one up. Seven candidates in five cells give 7 / 5 = 1 whole page,
        // so each press stays on 0; ten give two pages, so down goes to 1, wraps to 0, and up
        // wraps back to 1.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(harness.Click("SkillList/Page/BtnDown"));
            pages.push_back(screen.idx_current_skill_page);
        }
        ASSERT_TRUE(harness.Click("SkillList/Page/BtnUp"));
        pages.push_back(screen.idx_current_skill_page);
        EXPECT_EQ(pages, expected) << added + 1 << " candidates";
        EXPECT_EQ(harness.Text("SkillList/Page/lb_page"), std::to_string(screen.idx_current_skill_page + 1));
        // The first cell shows the candidate at five times the page: index 5 on page 1.
        EXPECT_EQ(Cell(screen, 0).heroSkillDB, screen.CurrentList()[static_cast<std::size_t>(5 * pages.back())]);
        ASSERT_TRUE(harness.Click("BtnClose"));
    }
}

TEST_F(PvpSkillLoadoutTest, ClosingSavesAChangedLoadoutOnceThenReloadsAndClosesAndAnUndoneChangeSendsNothing) {
    EnterKnowing({"HS_N_BASIC", "HS_N_ACTIVE", "HS_W_BASIC"});
    ASSERT_FALSE(HasFailure());
    GX::pd->heroData->Level = 10;
    PVPPopSkill& screen = Open();
    // Taken before both closes, so the single reload expected at the end also proves that the
    // unchanged close did not reload.
    const std::size_t reloads = Reloads();
    // A pick changed back sends nothing.
    SkillType(1);
    TapCell(screen, 0);
    EXPECT_EQ(GX::pd->equipped_pvp_skill[0][1], "HS_N_ACTIVE");
    // The pick is undone directly in the state. Closing compares the loadout's contents, so having
    // tapped a cell is not enough to cause a save.
    GX::pd->equipped_pvp_skill[0][1] = "~";
    ASSERT_TRUE(harness.Click("BtnClose"));
    EXPECT_FALSE(screen.Owner().ActiveSelf());
    EXPECT_TRUE(Received("VHUserOption/SetUserSkill").empty());

    Open();
    SkillType(1);
    TapCell(screen, 0);
    EXPECT_TRUE(harness.Active("SkillInfo/Desc")) << "the picked skill's description";
    EXPECT_EQ(harness.Text("SkillInfo/lb_name"), GX::gd->GetHeroSkillDB("HS_N_ACTIVE")->skill_name);
    // Switching the class keeps the pick in [0][1], so one save has to carry the picks of two
    // classes.
    ASSERT_TRUE(harness.Click("ClassTab/WAND"));
    SkillType(0);
    TapCell(screen, 0);
    ASSERT_EQ(GX::pd->equipped_pvp_skill[2][0], "HS_W_BASIC");
    const std::string heroList = Option("hero_skill_list");
    ASSERT_TRUE(harness.Click("BtnClose"));
    // The screen is still open while it waits for the reply, so the press lands; it must not send
    // a second save.
    ASSERT_TRUE(harness.Click("BtnClose")); // a second press while the first is in flight
    Settle();
    ASSERT_TRUE(Until([&] { return !screen.Owner().ActiveSelf(); }));
    const auto sent = Received("VHUserOption/SetUserSkill");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "hero_skill_list"), "");
    const std::string list = Field(sent[0], "pvp_skill_list");
    // The list is flat, five entries per class: [0][1] lands at 0 * 5 + 1 = 1 and [2][0] at 2 * 5
    // + 0 = 10. Empty positions are written as a tilde, and each of the 15 entries ends with a
    // slash, the last one too.
    EXPECT_EQ(list, "~/HS_N_ACTIVE/~/~/~/~/~/~/~/~/HS_W_BASIC/~/~/~/~/");
    EXPECT_EQ(std::count(list.begin(), list.end(), '/'), 15);
    EXPECT_EQ(Option("pvp_skill_list"), list) << "the server stores the PVP list";
    EXPECT_EQ(Option("hero_skill_list"), heroList) << "and keeps the normal one";
    EXPECT_EQ(Reloads(), reloads + 1) << "the owner reloaded the record once";
    // This record is filled from the server's reply, so it shows that the saved pick came back,
    // not just the local one.
    EXPECT_EQ(GX::pd->pvp_user_info_player->option_info.pvp_user_skills[2][0], "HS_W_BASIC");
    EXPECT_TRUE(ReadyShown());
}

TEST_F(PvpSkillLoadoutTest, AFailedSaveKeepsTheScreenOpenWithThePicks) {
    EnterKnowing({"HS_N_ACTIVE"});
    ASSERT_FALSE(HasFailure());
    GX::pd->heroData->Level = 10;
    PVPPopSkill& screen = Open();
    const std::size_t reloads = Reloads();
    SkillType(1);
    TapCell(screen, 0);
    devserver::Fault refused;
    refused.rcode = -1;
    // Set only after the scene and screen are open, so the fault meets the save made on close.
    server->SetFault("VHUserOption/SetUserSkill", refused);
    ASSERT_TRUE(harness.Click("BtnClose"));
    Settle();
    // The checks below expect that nothing happens, so extra virtual time gives a late close or
    // reload the chance to show itself.
    engine.AdvanceSeconds(1.0);
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    EXPECT_EQ(GX::pd->equipped_pvp_skill[0][1], "HS_N_ACTIVE");
    EXPECT_EQ(Option("pvp_skill_list"), "");
    EXPECT_EQ(Reloads(), reloads);
}

} // namespace
