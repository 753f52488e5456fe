// The protocol cipher against an independent implementation: the vectors were made
// with the openssl command line under the development key and IV, for example
//   printf '%s' "$text" | openssl enc -aes-256-cbc -K <hex key> -iv <hex iv> -base64 -A
#include "data/VHDEFINE.h"
#include "platform/DeploymentSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(ProtocolCipher, MatchesOpensslVectorsBothWays) {
    struct Vector {
        const char* plain;
        const char* base64;
    };
    const Vector vectors[] = {
        {R"({"version":"1.0.0"})", "Sv6aDTtqQzhjcZMErqYqb/XROYmz4npFeADhJ3XrUcc="},
        {R"({"hero_name":"용사김철수","user_gold":9000000000})",
         "mCTRSimV3iHi/+cCWdEHZZG8SPSanx8tIiBveIEx7LpKxwjjcEkumZyZWOw1vw4tVdmigJMz+gitMDs4E/FI5w=="},
        {"0123456789abcdef",
         "3NrA0ks64mVo1n5WWeXzgEDPSIZf5gGcXlVxyNAsERk="}, // a whole block: one padding block
    };
    platform::DeploymentSettings::Reset();
    for (const auto& v : vectors) {
        EXPECT_EQ(VHDEFINE::AESEncrypt256(v.plain), v.base64);
        EXPECT_EQ(VHDEFINE::Decrypt256(v.base64), v.plain);
    }
}

TEST(ProtocolCipher, AnythingThatDoesNotDecipherIsTheEmptyText) {
    const char* bad[] = {
        "iHVUyLqvML+qw33FJ7OaAg==",                       // a block whose last byte is 0: bad padding
        "JXtz+TvuvQRSD59LOQR8kw==",                       // padding byte 17: beyond a block
        "Sv6aDTtqQzhjcZMErqYq",                           // not a whole number of blocks
        "Sv6aDTtqQzhjcZMErqYqb/XROYmz4npFeADhJ3XrUcc=\n", // Decrypt256 itself takes no white space
        "<html>error</html>",
        "",
    };
    for (const char* b : bad)
        EXPECT_EQ(VHDEFINE::Decrypt256(b), "") << b;
}

} // namespace
