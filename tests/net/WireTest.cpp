/*
 * Pins down how declared records and request bodies turn into JSON text and back. The record tests
 * read text with wire::Parse, covering missing members, conversions between kinds and failures,
 * and then write a record with wire::Write and read it again. The command tests fill a
 * VHSendCommand through AddField and compare its BodyText, where members stand in the order they
 * were added. Nothing is sent, so each test stands alone.
 */
#include "wire/AccountRecords.h"
#include "net/VHBaseProtocol.h"
#include "net/VHSendCommand.h"
#include "net/VHSendRequest.h"
#include "wire/Wire.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace {

TEST(WireRecord, AbsentMembersKeepDefaultsAndUndeclaredMembersAreSkipped) {
    // The unknown member holds an object with an array inside, so skipping it has to pass over the
    // whole nested value.
    auto info =
        wire::Parse<T_WEB_SERVER_INFORMATION>(R"({"server_url":"http://h:1/","unknown":{"a":[1,2]}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->server_url, "http://h:1/");
    EXPECT_EQ(info->state, -1);
    EXPECT_EQ(info->patch_version, 0);

    auto env = wire::Parse<VHBaseProtocol>(R"({"RDATA":{"tbl_user":{}}})");
    ASSERT_TRUE(env);
    // -1 and the empty text are the defaults of members the text does not mention; the read still
    // succeeds.
    EXPECT_EQ(env->PID, -1);
    EXPECT_EQ(env->RCODE, -1);
    EXPECT_EQ(env->REFRESH_SESSION, "");
    EXPECT_FALSE(env->ERROR);
    EXPECT_FALSE(env->SM);

    auto bundle = wire::Parse<T_WEB_GOODS_DATA>(R"({"tbl_user":{"user_gold":5},"tbl_user_item_list":null})");
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(bundle->tbl_user);
    EXPECT_EQ(bundle->tbl_user->user_gold, 5);
    // A null and an absent nested member end up the same: both are empty. An object with a single
    // member, like tbl_user here, is present.
    EXPECT_FALSE(bundle->tbl_user_item_list);
    EXPECT_FALSE(bundle->tbl_user_option);
    EXPECT_FALSE(bundle->client_goods_data);
}

TEST(WireRecord, ValuesConvertOrFailTheRead) {
    struct Case {
        const char* json;
        bool ok;
    };
    // One member of each kind: int, long, float, string, record, record array.
    const Case cases[] = {
        {R"({"user_index":7})", true},       {R"({"user_index":"7"})", true}, // decimal text into an int
        {R"({"user_index":7.0})", true},                                      // integral number
        {R"({"user_index":7.5})", false},    {R"({"user_index":2147483648})", false}, // beyond 32 bits
        {R"({"user_index":"x7"})", false},   {R"({"user_index":null})", false},
        {R"({"user_index":true})", false},   {R"({"user_exp":9007199254740993})", true},
        {R"({"hero_name":null})", true},     {R"({"hero_name":12})", true}, // a number reads as its text
        {R"({"hero_name":{"a":1}})", false}, {R"({"hero_name":[1]})", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto user = wire::Parse<T_WEB_USER>(c.json, &error);
        EXPECT_EQ(user.has_value(), c.ok) << c.json << " " << error;
    }
    auto user = wire::Parse<T_WEB_USER>(R"({"user_exp":9007199254740993,"hero_name":null})");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a read that went through one would
    // give ...992.
    EXPECT_EQ(user->user_exp, 9007199254740993LL);
    EXPECT_EQ(user->hero_name, "");

    // One bad value deep inside fails the whole bundle: "abc" as the item_uid of a single list
    // element is enough. In del_goods the number 3 passes as its text, but an inner array does
    // not.
    const Case nested[] = {
        {R"({"tbl_user":null})", true},
        {R"({"tbl_user":[]})", false},
        {R"({"tbl_user_item_list":{}})", false},
        {R"({"tbl_user_item_list":[{"item_uid":"abc"}]})", false},
        {R"({"client_goods_data":{"del_goods":["1:a:2",3]}})", true},
        {R"({"client_goods_data":{"del_goods":[[1]]}})", false},
        {"[1,2]", false},
        {"{\"tbl_user\":", false},
    };
    for (const auto& c : nested)
        EXPECT_EQ(wire::Parse<T_WEB_GOODS_DATA>(c.json).has_value(), c.ok) << c.json;
}

TEST(WireRecord, WritesDeclaredOrderAndReadsItBack) {
    T_WEB_USER_OPTION option;
    option.currrent_friend_slot_Index = 3;
    option.ampli_time = 0.1f;
    option.hero_skill_list = "용사/~/";
    // The order of the members is part of the result, so begin() must be the first declared
    // member.
    WireJson j = wire::Write(option);
    auto it = j.begin();
    EXPECT_EQ(it.key(), "user_index");
    EXPECT_EQ((++it).key(), "current_equip_slot_index");
    // Adding a member to the record or removing one changes this number.
    EXPECT_EQ(j.size(), 60u);
    // The spelling with three r's is the key on the wire and has to stay as it is.
    EXPECT_TRUE(j.contains("currrent_friend_slot_Index"));
    // Widened to double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(testing_support::DumpJson(j["ampli_time"]), "0.1"); // the float's own shortest form

    auto back = wire::Read<T_WEB_USER_OPTION>(j);
    EXPECT_EQ(back.currrent_friend_slot_Index, 3);
    EXPECT_EQ(back.ampli_time, 0.1f);
    EXPECT_EQ(back.hero_skill_list, "용사/~/");
}

TEST(SendCommandBody, MembersInInsertionOrderWithTheirKinds) {
    VHSendCommand cmd;
    cmd.AddField("version", std::string("1.2.3"));
    // An empty optional is still written, as null, rather than left out.
    cmd.AddField("session_id", std::optional<std::string>{});
    cmd.AddField("item_uid", std::int64_t{50000000001});
    cmd.AddField("lock_flag", 7);
    // The same 7 as in lock_flag, but wrapped, so it comes out in quotes.
    cmd.AddField("macro_flag", wire::DecimalText<int>{7});
    cmd.AddField("neg", wire::DecimalText<std::int64_t>{-12});
    cmd.AddField("rate", 1.5f);
    cmd.AddField("uids", std::vector<std::int64_t>{1, 2});
    // The braces fill the record in declaration order, and each element is written as an object
    // with its member names.
    cmd.AddField("boxes", std::vector<T_WEB_USER_BOX_STAGE_CLEAR>{{1, 2, 3, "R1"}});
    cmd.AddField("name", "김철수");
    EXPECT_EQ(cmd.BodyText(),
              R"({"version":"1.2.3","session_id":null,"item_uid":50000000001,"lock_flag":7,"macro_flag":"7",)"
              R"("neg":"-12","rate":1.5,"uids":[1,2],)"
              R"("boxes":[{"box_type":1,"box_level":2,"box_stage":3,"reward_id":"R1"}],"name":"김철수"})");
    // An empty result means that no key was added twice.
    EXPECT_TRUE(cmd.DuplicateKey().empty());

    VHSendCommand single;
    single.AddField("version", "1");
    EXPECT_EQ(single.BodyText(), R"({"version":"1"})");
}

TEST(SendCommandBody, KeyAddedTwiceMarksTheCommandAndKeepsTheFirstValue) {
    VHSendCommand cmd;
    cmd.AddField("version", "1");
    cmd.AddField("lock_flag", 1);
    cmd.AddField("lock_flag", 2);
    EXPECT_EQ(cmd.DuplicateKey(), "lock_flag");
    // The second value, 2, is dropped without disturbing the member already written.
    EXPECT_EQ(cmd.BodyText(), R"({"version":"1","lock_flag":1})");
}

} // namespace
