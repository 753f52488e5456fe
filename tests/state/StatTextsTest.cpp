// The hero and PVP stat texts: writers, readers and round trips.

#include "StateFixture.h"
#include "state/ProgressRecords.h"
#include "state/SubOtherOption.h"

#include <string>

namespace {

using GameType::E_StatOption;

// Every test starts with a default hero, so a value a test does not set is written from its
// default.
class StatTextsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        pd().heroData = std::make_shared<UnitData>();
    }
    static UnitData& hero() { return *pd().heroData; }
    // The enum value is the index into the sums, so writer and test have to use the same enum.
    static void SetSum(E_StatOption option, float value) {
        gd().array_stat_option[static_cast<std::size_t>(option)] = value;
    }
    /// A "Stat" section whose value n is n.
    static std::string Stat27() {
        // Because each value equals its position, a reader that picks the wrong position shows
        // which one it took.
        std::string text = "Stat=";
        for (int i = 1; i <= 27; ++i)
            text += std::to_string(i) + "/";
        return text;
    }
};

// Points are written as they are, while speeds and rates are written in hundredths: 1.5 becomes
// 150 and 0.05 becomes 5. The order of the fields is the format, since the text holds no names.
TEST_F(StatTextsTest, HeroTextWritesFourteenValuesCutTowardZero) {
    UnitData& h = hero();
    h.AttackPoint = 1200;
    h.DefensePoint = 800;
    h.HealthPoint = 15000;
    h.AttackSpeed = 1.5f;
    h.AttackDelay = 1.0f;
    h.MoveSpeed = 2.5f;
    h.AvoidRate = 0.05f;
    h.CriticalPoint = 1.5f;
    h.CriticalRate = 0.1f;
    EXPECT_EQ(pd().GetHeroStatString(), "1200/800/15000/150/100/250/5/150/10/0/0/0/0/0/");
}

// The hero text cuts toward zero and the PVP text rounds to the nearest whole number, with ties
// going to the even one: 12.5 gives 12 but 37.5 gives 38.
TEST_F(StatTextsTest, HundredthsRoundingDiffersBetweenTheTexts) {
    struct Case {
        float value;
        std::string hero;
        std::string pvp;
    };
    // 0.125 and 0.375 are exact in binary, so their hundredths are true ties and not values
    // slightly to one side.
    for (const Case& c : {Case{0.125f, "12", "12"}, Case{0.375f, "37", "38"}, Case{0.999f, "99", "100"},
                          Case{-0.5f, "-50", "-50"}, Case{1.5f, "150", "150"}, Case{-0.375f, "-37", "-38"}}) {
        SCOPED_TRACE(c.value);
        hero().AttackSpeed = c.value;
        EXPECT_EQ(state::Split(pd().GetHeroStatString(), '/', false)[3], c.hero);
        const std::string pvp = pd().GetHeroPvpStatString();
        // Skips the five characters of "Stat=" so that index 3 is the attack speed in both texts.
        EXPECT_EQ(state::Split(pvp.substr(5), '/', false)[3], c.pvp);
    }
}

TEST_F(StatTextsTest, HeroTextReadsBackAndRejectsWrongCounts) {
    UnitData read;
    const std::string good = "1200/800/15000/150/100/250/5/150/10/7/0/0/0/0"; // no final "/"
    PersistData::SetHeroStatFromString(&good, read);
    EXPECT_EQ(read.AttackPoint, 1200);
    EXPECT_EQ(read.DefensePoint, 800);
    EXPECT_EQ(read.HealthPoint, 15000);
    // The text has no maximum of its own; the reader copies the health into it.
    EXPECT_EQ(read.MaxHealthPoint, 15000);
    EXPECT_FLOAT_EQ(read.AttackSpeed, 1.5f);
    EXPECT_FLOAT_EQ(read.AvoidRate, 0.05f);
    EXPECT_FLOAT_EQ(read.CriticalRate, 0.1f);
    EXPECT_EQ(read.PiercePoint, 7);

    // The doubled slash leaves an empty piece that is dropped, so fourteen values remain and the
    // text is accepted.
    const std::string doubled = "1/2/3/4/5/6/7/8/9/10//0/0/0/0/";
    PersistData::SetHeroStatFromString(&doubled, read);
    EXPECT_EQ(read.AttackPoint, 1);
    EXPECT_FALSE(log.Contains(platform::LogType::Error, "유저"));

    // The count is checked before anything is stored: thirteen nines leave the attack at 1 from
    // the text before.
    const std::string thirteen = "9/9/9/9/9/9/9/9/9/9/9/9/9/";
    PersistData::SetHeroStatFromString(&thirteen, read);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "유저 스텟 데이터 오류 13"));
    PersistData::SetHeroStatFromString(nullptr, read);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "유저 스텟 데이터 오류"));
    EXPECT_EQ(read.AttackPoint, 1); // left as it was
}

// A section without entries is still written with its name, and the reader has to take it as empty
// without logging.
TEST_F(StatTextsTest, BareHeroWritesThreeEmptySectionsAndReadsBackClean) {
    const std::string text = pd().GetHeroPvpStatString();
    EXPECT_EQ(text.rfind("Stat=", 0), 0u);
    EXPECT_TRUE(text.ends_with(":Resist=0/0/0/0/0/0/0/0/0/:Vehicle=:SetPluse=:Alchemy="));
    UnitData read;
    SubOtherOption sub;
    PersistData::SetStat_OtherUser(&text, read, sub);
    EXPECT_TRUE(sub.list_vehicle.empty());
    EXPECT_TRUE(sub.dic_stat_option.empty());
    EXPECT_TRUE(sub.dic_alchemy.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StatTextsTest, PvpTextRoundTripsEverySection) {
    UnitData& h = hero();
    h.AttackPoint = 5000;
    h.DefensePoint = 300;
    h.HealthPoint = 90000;
    // Differs from the health on purpose. Reading back gives 90000, which shows that the maximum
    // comes from the health.
    h.MaxHealthPoint = 1;
    h.AttackSpeed = 1.25f;
    h.AvoidRate = 0.05f;
    h.PiercePoint = 12;
    h.BlockRate = 0.2f;
    h.SkillCoolDown = 0.15f;
    h.FriendHealthPoint = 30.0f;
    h.EliteBossAttackPoint = 0.5f;
    for (int i = 0; i < 9; ++i)
        h.Resist[static_cast<std::size_t>(i)] = i * 10;
    // Added in reverse, because the text lists vehicles in id order.
    pd().vehicleInvenData["VH_02"] = std::make_shared<VehicleData>();
    pd().vehicleInvenData["VH_01"] = std::make_shared<VehicleData>();
    SetSum(E_StatOption::SET_PLUS_LEGEND, 2.0f);
    SetSum(E_StatOption::SET_PLUS_HELL, 1.0f);
    SetSum(E_StatOption::KNOCK_IMMUNE, -1.0f); // not positive: not written
    // The companion speed is one value in the text: the rise less the fall, in fractions, giving
    // 0.2.
    SetSum(E_StatOption::ALL_MOVE_SPEED_UP, 30.0f);
    SetSum(E_StatOption::ALL_MOVE_SPEED_DOWN, 10.0f);
    auto alchemy = [](std::int32_t status, std::int32_t type, const std::string& value) {
        auto a = std::make_shared<AlchemyData>();
        a->status = status;
        a->option_type = type;
        a->option_value = value;
        return a;
    };
    // The entry with status 0 is not written. Both active entries of type 100 are, and the reader
    // then keeps the first, "50", and ignores "90".
    pd().dicAlchemy["1"] = alchemy(1, 100, "50");
    pd().dicAlchemy["2"] = alchemy(0, 101, "70");
    pd().dicAlchemy["3"] = alchemy(1, 100, "90");

    const std::string text = pd().GetHeroPvpStatString();
    EXPECT_TRUE(text.ends_with(":Vehicle=VH_01/VH_02/:SetPluse=1004,1/1001,2/:Alchemy=100,50/100,90/"))
        << text;

    // A fresh unit takes the values, so whatever matches must have come through the text.
    UnitData read;
    SubOtherOption sub;
    PersistData::SetStat_OtherUser(&text, read, sub);
    EXPECT_EQ(read.AttackPoint, 5000);
    EXPECT_EQ(read.DefensePoint, 300);
    EXPECT_EQ(read.HealthPoint, 90000);
    EXPECT_EQ(read.MaxHealthPoint, 90000);
    EXPECT_FLOAT_EQ(read.AttackSpeed, 1.25f);
    EXPECT_FLOAT_EQ(read.AvoidRate, 0.05f); // divided in floating point
    EXPECT_EQ(read.PiercePoint, 12);
    EXPECT_FLOAT_EQ(read.BlockRate, 0.2f);
    EXPECT_FLOAT_EQ(read.SkillCoolDown, 0.15f);
    EXPECT_FLOAT_EQ(read.FriendHealthPoint, 30.0f);
    EXPECT_FLOAT_EQ(read.EliteBossAttackPoint, 0.5f);
    EXPECT_EQ(read.Resist, h.Resist);
    EXPECT_FLOAT_EQ(sub.add_friend_move_speed, 0.2f); // 30/100 - 10/100
    EXPECT_EQ(sub.list_vehicle, (std::vector<std::string>{"VH_01", "VH_02"}));
    EXPECT_EQ(sub.dic_stat_option, (std::map<std::int32_t, std::int32_t>{{1001, 2}, {1004, 1}}));
    EXPECT_EQ(sub.dic_alchemy, (std::map<std::int32_t, std::string>{{100, "50"}})); // first value holds
    EXPECT_TRUE(log.Lines().empty());
}

// Positions 19 to 21 and 27 are taken whole, while 22, 25 and 26 are divided by 100. The hero's
// own pierce value sits at position 10.
TEST_F(StatTextsTest, StatSectionFillsTheCompanionBonuses) {
    const std::string text = Stat27() + ":Resist=1/2/3/4/5/6/7/8/9/";
    UnitData read;
    SubOtherOption sub;
    PersistData::SetStat_OtherUser(&text, read, sub);
    EXPECT_EQ(sub.add_friend_attack_percent, 19);
    EXPECT_EQ(sub.add_friend_defense_percent, 20);
    EXPECT_EQ(sub.add_friend_health_percent, 21);
    EXPECT_FLOAT_EQ(sub.add_friend_critical_point, 0.22f);
    EXPECT_FLOAT_EQ(sub.add_friend_attack_speed, 0.25f);
    EXPECT_FLOAT_EQ(sub.add_friend_move_speed, 0.26f);
    EXPECT_EQ(sub.add_friend_pierce_point, 27);
    EXPECT_EQ(read.PiercePoint, 10);
    EXPECT_EQ(read.Resist[8], 9);
}

// Each section stands alone: one with a wrong count or an unknown name costs one warning, and the
// vehicle section after it is still read. The last case shows that order is free and empty
// sections are silent.
TEST_F(StatTextsTest, FaultySectionsAreSkippedAndTheRestIsRead) {
    struct Case {
        std::string text;
        std::string warning; // empty: no warning
    };
    const std::string stat26 = "Stat=1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21/22/23/24/25/26/";
    for (const Case& c : {
             Case{stat26 + ":Resist=1/2/3/4/5/6/7/8/9/:Vehicle=V1/", "PvpStat Lenth is not 27"},
             Case{"Resist=1/2/3/:Vehicle=V1/", "PvpResist Lenth is not 9"},
             Case{"Extra=1/:Vehicle=V1/", "PvpStatOption have other option"},
             Case{"Vehicle=V1/:Stat=:Resist=", ""},
         }) {
        SCOPED_TRACE(c.text);
        log.Clear();
        UnitData read;
        // These start values reveal what a skipped section leaves alone: the attack stays at 5,
        // while the maximum still becomes 77.
        read.HealthPoint = 77;
        read.AttackPoint = 5;
        SubOtherOption sub;
        PersistData::SetStat_OtherUser(&c.text, read, sub);
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(log.Contains(platform::LogType::Warning, c.warning));
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        EXPECT_EQ(read.AttackPoint, 5);
        EXPECT_EQ(read.MaxHealthPoint, 77); // copied in every case
        EXPECT_EQ(sub.list_vehicle, std::vector<std::string>{"V1"});
        // Only the first case has a complete Resist section, and the short Stat before it must not
        // stop it from being read.
        if (c.text.starts_with("Stat")) {
            EXPECT_EQ(read.Resist[0], 1);
        }
    }
    UnitData read;
    read.HealthPoint = 4;
    SubOtherOption sub;
    // Without a text the health is still copied to the maximum.
    PersistData::SetStat_OtherUser(nullptr, read, sub);
    EXPECT_EQ(read.MaxHealthPoint, 4);
}

TEST_F(StatTextsTest, SetPlusAndAlchemyReadersSkipMalformedPieces) {
    std::map<std::int32_t, std::int32_t> plus;
    // A piece needs exactly two parts around its comma. 1001 has one and 1002 has three, so both
    // are dropped and reading goes on.
    PersistData::SetPvpStatOption_SetStat("1004,1/1001/1002,3,4/1003,2", &plus);
    EXPECT_EQ(plus, (std::map<std::int32_t, std::int32_t>{{1003, 2}, {1004, 1}}));
    std::map<std::int32_t, std::string> alchemy;
    // Values stay text, so "1.5" and "x" are kept unconverted, and the second entry for 7 does not
    // replace the first.
    PersistData::SetPvpStatOption_Alchemy("7,1.5/7,9/8/9,a,b/10,x", &alchemy);
    EXPECT_EQ(alchemy, (std::map<std::int32_t, std::string>{{7, "1.5"}, {10, "x"}}));
    PersistData::SetPvpStatOption_Alchemy("1,1/", nullptr); // absent target: nothing
}

} // namespace
