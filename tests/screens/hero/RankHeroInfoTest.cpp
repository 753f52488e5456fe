// The other player's hero viewer on the lobby: what one other-user reply shows (portrait,
// guild, items by place, skills of the weapon's class, party) and the lobby figure it
// borrows and gives back on close. The replies are the test's own and shown through the
// viewer's entry: the lobby fixture loads no equipment, skill or emblem table, and the cases
// (a third ring, a weapon of no class, a short skill list, an emblem layer without a row, a
// companion missing from the records, a reply without its option record) are ones no shipped
// player shows. The shipped players are opened by taps from boot: from the ranking screen in
// RankHeroInfoScriptTest and from a guild's member list in GuildScriptTest.
#include "lobby/LobbyFixture.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/GuildTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "engine/Resources.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/PopRankHeroInfo.h"
#include "screens/hero/UI_SetCostume.h"
#include "support/ResourceOverlay.h"
#include "wire/AccountReplyRecords.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kViewer = "Popups/PopRankHeroInfo";

class RankHeroInfoTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallHeroFigureLinks();
        AddItem("SWORD", 0, 1);
        AddItem("WAND", 0, 3);
        AddItem("ODD", 0, 5);
        AddItem("RING", 8, 0);
        AddItem("HELM", 2, 0);
        RelicDB portrait;
        portrait.relic_id = "p_0001";
        portrait.icon_id = "portrait_icon_1";
        GX::gd->relicDBList.TryAdd(portrait.relic_id, portrait);
        for (int i = 0; i < 15; ++i) {
            HeroSkillDB skill;
            skill.skill_id = "K" + std::to_string(i);
            skill.icon_id = "icon_K" + std::to_string(i);
            GX::gd->dicHeroSkillDB.TryAdd(skill.skill_id, skill);
        }
        FriendDB unit;
        unit.unit_id = "F1";
        unit.unit_grade = 3;
        GX::gd->dicUnitFriendDB.TryAdd(unit.unit_id, unit);
        for (int id : {1, 2, 3}) {
            GuildEmblemDB mark;
            mark.guildemblem_id = id;
            mark.res_id = "emblem_" + std::to_string(id);
            GX::gd->dicGuildEmblemDB.TryAdd(id, mark);
            GuildEmblemColorDB colour;
            colour.guildemblem_id = id;
            colour.top_color_code = "FF0000";
            colour.bottom_color_code = "00FF00";
            GX::gd->dicGuildEmblemColorDB.TryAdd(id, colour);
        }
        AvatarDB helm;
        helm.avatar_id = "AV_HELM";
        helm.item_type = 2;
        helm.res_id = "helm_res";
        helm.headtail_id = "tail";
        helm.effect_id = "~";
        GX::gd->dicAvatarDB.TryAdd(helm.avatar_id, helm);
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
    }
    void TearDown() override {
        HeroFigureLinks::Reset();
        DungeonLinks::Reset();
        LobbyTest::TearDown();
    }
    static void AddItem(const std::string& id, int type, int pair) {
        EquipDB row;
        row.equip_id = id;
        row.icon_id = "icon_" + id;
        row.item_type = type;
        row.pair_type = pair;
        row.common_grade = 3;
        GX::gd->dicEquipDB.TryAdd(id, row);
    }
    /// A reply of a player with the given items (uid, id, level) equipped.
    static T_WEB_ACCOUNT_OTHER_USER_INFO Reply(const std::vector<std::tuple<int, std::string, int>>& items) {
        T_WEB_ACCOUNT_OTHER_USER_INFO reply;
        reply.tbl_user_other_info = T_WEB_USER_OTHERINFO{"타인", 0, 42, "unicorn", "female", "KR"};
        T_WEB_USER_OPTION_OTHERINFO option;
        std::vector<T_WEB_USER_ITEM_OTHERINFO> rows;
        for (const auto& [uid, id, level] : items) {
            T_WEB_USER_ITEM_OTHERINFO item;
            item.item_uid = uid;
            item.item_id = id;
            item.item_level = level;
            item.item_jewel_slot_1 = item.item_jewel_slot_2 = item.item_jewel_slot_3 = "~";
            item.item_jewel_slot_4 = item.item_jewel_slot_5 = "~";
            rows.push_back(item);
            option.equip_item_list += std::to_string(uid) + "/";
        }
        option.hero_skill_list = "";
        for (int i = 0; i < 15; ++i) option.hero_skill_list += "K" + std::to_string(i) + "/";
        reply.tbl_user_option_other_info = option;
        reply.tbl_user_item_list_other_info = rows;
        reply.tbl_global_user_other_info = T_WEB_GLOBAL_USER_OTHERINFO{"~", "~"};
        return reply;
    }
    PopRankHeroInfo& Show(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
        app::ShowOtherHero(reply);
        return *Pop().cPopRankHeroInfo;
    }
    static std::string Item(int group, int cell) {
        return std::string(kViewer) + "/Equips/Group" + std::to_string(group) + "/Cell" + std::to_string(cell) + "/Equip";
    }
    static std::string Skill(int k) { return std::string(kViewer) + "/Skills/Skill" + std::to_string(k) + "/spr_icon"; }
};

TEST_F(RankHeroInfoTest, ShowsTheReplyAndItemsByTheirPlaces) {
    PopRankHeroInfo& viewer = Show(Reply({{1, "SWORD", 7}, {2, "RING", 0}, {3, "HELM", 0}}));
    EXPECT_TRUE(screen.Active(kViewer));
    EXPECT_EQ(screen.Text(std::string(kViewer) + "/Name"), "타인");
    EXPECT_EQ(screen.Text(std::string(kViewer) + "/Level"), "42");
    EXPECT_EQ(screen.SpriteName(std::string(kViewer) + "/Portrait"), "portrait_icon_1"); // "~" reads as p_0001
    EXPECT_EQ(screen.Text(std::string(kViewer) + "/GuildName"), "가입된 길드가 없습니다.");
    EXPECT_FALSE(screen.Active(std::string(kViewer) + "/GuildIcon"));

    EXPECT_TRUE(screen.Active(Item(0, 0)));
    EXPECT_EQ(screen.SpriteName(Item(0, 0) + "/spr_icon"), "icon_SWORD");
    EXPECT_EQ(screen.Text(Item(0, 0) + "/Level/txt_num"), "+7");
    EXPECT_TRUE(screen.Active(Item(0, 2)));
    EXPECT_FALSE(screen.Active(Item(0, 2) + "/Level/txt_num")); // level 0
    EXPECT_TRUE(screen.Active(Item(1, 1)));                      // one ring: the first ring cell only
    EXPECT_FALSE(screen.Active(Item(2, 1)));
    EXPECT_FALSE(screen.Active(Item(0, 1)));
    EXPECT_EQ(viewer.classType, 1);

    // Two rings fill both ring cells in the order met.
    Show(Reply({{2, "RING", 1}, {4, "RING", 2}}));
    EXPECT_TRUE(screen.Active(Item(1, 1)));
    EXPECT_TRUE(screen.Active(Item(2, 1)));
    EXPECT_EQ(screen.Text(Item(2, 1) + "/Level/txt_num"), "+2");
    EXPECT_FALSE(screen.Active(Item(0, 0))); // the earlier reply's items are gone
}

TEST_F(RankHeroInfoTest, SkillsFollowTheWeaponsClass) {
    struct Case {
        const char* weapon;
        int pieces;
        std::vector<std::string> icons; // per position; empty for hidden
    };
    const Case cases[] = {
        {nullptr, 15, {"icon_K0", "icon_K1", "icon_K2", "icon_K3", "icon_K4"}},
        {"WAND", 15, {"icon_K10", "icon_K11", "icon_K12", "icon_K13", "icon_K14"}},
        {"WAND", 12, {"icon_K10", "icon_K11", "", "", ""}}, // past the last piece reads "~"
        {"ODD", 15, {"", "", "", "", ""}},                  // a weapon of no hero class shows none
    };
    for (const Case& c : cases) {
        auto reply = Reply(c.weapon ? std::vector<std::tuple<int, std::string, int>>{{1, c.weapon, 0}}
                                    : std::vector<std::tuple<int, std::string, int>>{});
        std::string list;
        for (int i = 0; i < c.pieces; ++i) list += "K" + std::to_string(i) + "/";
        reply.tbl_user_option_other_info->hero_skill_list = list;
        Show(reply);
        if (c.pieces == 12) {
            EXPECT_EQ(Pop().cPopRankHeroInfo->str_skill_list[2][2], "~");
        }
        for (int k = 0; k < 5; ++k) {
            const std::string& want = c.icons[static_cast<std::size_t>(k)];
            EXPECT_EQ(screen.Active(Skill(k)), !want.empty()) << (c.weapon ? c.weapon : "none") << c.pieces << k;
            if (!want.empty()) {
                EXPECT_EQ(screen.SpriteName(Skill(k)), want);
            }
        }
    }
}

TEST_F(RankHeroInfoTest, GuildNeedsEveryEmblemRowAndCompanionsKeepTheirCells) {
    auto reply = Reply({});
    T_WEB_USER_GUILD_OTHERINFO guild{7, "길드", 1, 2, 3, 1, 2, 3};
    reply.tbl_global_guild_list_other_info = std::vector{guild};
    Show(reply);
    EXPECT_EQ(screen.Text(std::string(kViewer) + "/GuildName"), "길드");
    EXPECT_TRUE(screen.Active(std::string(kViewer) + "/GuildIcon"));
    EXPECT_EQ(screen.SpriteName(std::string(kViewer) + "/GuildIcon/Back"), "emblem_2");

    guild.guild_mark_line_color = 9; // no colour row
    reply.tbl_global_guild_list_other_info = std::vector{guild};
    Show(reply);
    EXPECT_EQ(screen.Text(std::string(kViewer) + "/GuildName"), "가입된 길드가 없습니다.");
    EXPECT_FALSE(screen.Active(std::string(kViewer) + "/GuildIcon"));

    // The party: a missing companion keeps its cell hidden, a rank of 0 shows the first mark.
    T_WEB_USER_FRIEND_OTHERINFO unit;
    unit.unit_uid = 70;
    unit.unit_id = "F1";
    unit.unit_rank = 0;
    reply.tbl_user_friend_list_other_info = std::vector{unit};
    reply.tbl_user_option_other_info->equip_friend_list = "99/70/";
    Show(reply);
    const std::string friends = std::string(kViewer) + "/Friends/Friend";
    EXPECT_FALSE(screen.Active(friends + "0"));
    EXPECT_TRUE(screen.Active(friends + "1"));
    EXPECT_EQ(screen.SpriteName(friends + "1/spr_icon"), "F1");
    EXPECT_TRUE(screen.Active(friends + "1/Rank/Rank0"));
    EXPECT_FALSE(screen.Active(friends + "1/Level/txt_level"));
}

TEST_F(RankHeroInfoTest, DressesTheFigureAndGivesItBackOnClose) {
    MainScene& lobby = *GX::gd->GetMainSceneComponent();
    UI_SetCostume& rig = *lobby.ui_setCostume;
    // The shipped bare textures, with the viewed player's costume helm and the basic look of
    // its weapon type laid over them.
    testing_support::ResourceOverlay resources(engine.GetResources().Root());
    resources.Put("Textures/Equip/Helm/helm_res.png", "png");
    resources.Put("Textures/Equip/Weapon/W_2_0.png", "png");
    engine.GetResources().SetRoot(resources.Root());
    GX::gd->LoadHeroBaseTexture();
    EquipDB basic;
    basic.equip_id = basic.res_id = "W_2_0";
    basic.effect_id = "~";
    GX::gd->dicEquipDB.TryAdd(basic.equip_id, basic);
    GX::pd->heroSex = "m";
    const auto texture = [](const engine::MaterialPtr& material) { return material->MainTexture().value_or(""); };

    auto reply = Reply({{1, "SWORD", 0}, {3, "HELM", 0}});
    reply.tbl_user_option_other_info->equip_avatar_list = "AV_HELM/UNKNOWN/";
    Show(reply);
    HeroPlay& hero = *rig.cHeroPlay;
    EXPECT_EQ(hero.Owner().Parent(), lobby.pos_hero_rank_info.Get());
    EXPECT_FLOAT_EQ(hero.Model().GetTransform().LocalScale().x, 1.4f);
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/W_2_0") << "the basic look of the weapon's type";
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/helm_res") << "the costume over the bare helm";
    EXPECT_EQ(texture(rig.mat_armor), "Textures/Equip/Armor/A_BASE_G_F") << "the viewed player's bare armor";
    EXPECT_EQ(texture(rig.mat_body), "Textures/Equip/Body/B_BASE_G_F");

    screen.Click(std::string(kViewer) + "/Close");
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(screen.Active(kViewer));
    EXPECT_NE(hero.Owner().Parent(), lobby.pos_hero_rank_info.Get());
    EXPECT_EQ(texture(rig.mat_helm), "Textures/Equip/Helm/H_BASE_G_M") << "our own outfit is back";
    EXPECT_EQ(texture(rig.mat_armor), "Textures/Equip/Armor/A_BASE_G_M");
    EXPECT_EQ(texture(rig.mat_weapon), "Textures/Equip/Weapon/W_BASE");
    engine.GetResources().SetRoot(engine::Resources::DefaultRoot());

    // A reply without the option record opens nothing.
    reply.tbl_user_option_other_info.reset();
    app::ShowOtherHero(reply);
    EXPECT_FALSE(screen.Active(kViewer));
}

} // namespace
