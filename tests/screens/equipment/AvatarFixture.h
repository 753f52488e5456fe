#pragma once
// The equipment screen's costume tab against the local server: costume and option tables
// loaded, helpers that give the player costumes and extracted options alike on both sides,
// and the tab opened from the screen's stat tabs.

#include "EquipFixture.h"

#include "app/HeroFigureLinksInstall.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopAvatarInfoAskMsg.h"
#include "screens/hero/HeroFigureLinks.h"
#include "state/AvatarAddingOption.h"
#include "state/AvatarData.h"
#include "state/MgrTime.h"
#include "wire/AvatarRecords.h"

#include <string>
#include <vector>

class AvatarTest : public EquipTest {
protected:
    struct Owned {
        std::string id;
        std::string options = "";
        std::string look = "~";
    };
    struct Loose {
        std::int64_t uid;
        int type;
        std::string options;
    };

    void SetUp() override {
        EquipTest::SetUp();
        app::InstallHeroFigureLinks();
        auto& gd = *GX::gd;
        gd.SetOptionDB(gd.GetJsonData("OptionData.json"));
        gd.SetOptionDescDB(gd.GetJsonData("OptionDescDB.json"));
        gd.SetCustomMotionDB(gd.GetJsonData("CustomMotionDB.json"));
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"TXT_EMPTY_DONT_EQUIP_AVATAR", "장비가 없어 입을 수 없습니다"},
                 {"TXT_SAME_KIND_EQUIP_AVATAR", "같은 종류만 입을 수 있습니다"},
                 {"TXT_CANT_WHEN_MAGIC", "마법 중에는 할 수 없습니다"},
                 {"TXT_CANT_WHEN_SHAPE", "외형 중에는 할 수 없습니다"},
                 {"TXT_EMPTY_MAGIC", "마법이 없습니다"},
                 {"TXT_LACK_MAGIC_INVEN", "마법 인벤토리가 부족합니다"},
                 {"TXT_SET_MAGIC_OPTION", "마법이 부여되었습니다"},
                 {"TXT_EXTRACT_MAGIC", "마법을 추출했습니다"},
                 {"TXT_SELL_MAGIC", "마법을 판매했습니다"},
                 {"TXT_NEED_AVATAR_WEAPON", "무기 코스튬이 필요합니다"},
                 {"TXT_OPEN", "열기"},
                 {"TXT_CLOSE", "닫기"}})
            gd.GlobalTextDBList.TryAdd(key, text);
    }
    void TearDown() override {
        MgrTime::Instance().SetEndTime_hot_time_event(nullptr);
        HeroFigureLinks::Reset();
        EquipTest::TearDown();
    }

    /// Owned costumes on both sides, worn nowhere; none is new.
    void GiveAvatars(const std::vector<Owned>& avatars) {
        std::vector<T_WEB_USER_AVATAR> rows;
        auto list = nlohmann::ordered_json::array();
        for (const auto& a : avatars) {
            rows.push_back({1001, a.id, a.look, a.options});
            list.push_back({{"user_index", 1001}, {"avatar_id", a.id}, {"s_avatar_id", a.look},
                            {"avatar_option_list", a.options}});
        }
        server.EditAccount([&](nlohmann::ordered_json& account) {
            account["tbl_user_avatar_list"] = list;
            for (int page = 1; page <= 5; ++page)
                account["tbl_user_option"]["equip_avatar_list_" + std::to_string(page)] = "";
            account["tbl_user_option"]["pvp_avatar_list"] = "";
        });
        auto& pd = *GX::pd;
        pd.avatarItemList.clear();
        pd.avatarItemOwnDic.clear();
        pd.SetUserAvatarList_Web(&rows);
        for (auto& page : pd.equipped_slot_avatar) page.fill(nullptr);
        pd.equipped_pvp_avatar.fill(nullptr);
        GX::gd->newAvatarItemList.clear();
    }
    /// Extracted options on both sides.
    void GiveOptions(const std::vector<Loose>& options) {
        std::vector<T_WEB_USER_AVATAR_OPTION> rows;
        auto list = nlohmann::ordered_json::array();
        for (const auto& o : options) {
            rows.push_back({1001, o.uid, o.type, o.options});
            list.push_back({{"user_index", 1001}, {"option_uid", o.uid}, {"option_type", o.type},
                            {"avatar_option_list", o.options}});
        }
        server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user_avatar_option_list"] = list; });
        auto& pd = *GX::pd;
        pd.avatarOptionList.clear();
        pd.dicServerAvatarOptionList.clear();
        pd.AddUserAvatarOptionToInven(&rows);
    }
    /// `count` client-only options of one type.
    static void AddClientOptions(int count, int type) {
        for (int i = 0; i < count; ++i) {
            auto o = std::make_shared<AvatarAddingOption>();
            o->type = type;
            o->option_uid = 500000 + i;
            GX::pd->avatarOptionList.push_back(o);
        }
    }
    /// The costume tab of the opened equipment screen.
    PopEquip& OpenAvatarTab() {
        PopEquip& equip = OpenEquip();
        equip.OnClick_PopStatTab(static_cast<int>(PopEquip::E_UI_PopEquip_Stat_Tab::AVATAR));
        return equip;
    }
    static std::shared_ptr<AvatarData> Costume(const std::string& id) { return GX::pd->GetAvatarData(id); }
    /// The server's costume row of an id (null when absent).
    [[nodiscard]] nlohmann::ordered_json ServerAvatar(const std::string& id) const {
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_avatar_list"])
            if (row.value("avatar_id", std::string()) == id) return row;
        return nullptr;
    }
    [[nodiscard]] std::int64_t ServerOracle() const {
        return server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    }
    /// A hot-time event of a kind running for an hour on the client's clock.
    static void RunEvent(const std::string& kind, int rate) {
        T_WEB_SERVER_ADD_GOODS_EVENT e;
        e.event_index = 9;
        e.end_datetime = MgrTime::Instance().GetCurrentTime() + 3600;
        e.goods_type = kind;
        e.goods_add_rate = rate;
        const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT> events{e};
        MgrTime::Instance().SetEndTime_hot_time_event(&events);
    }
};
