/*
 * Checks how resource paths become file contents, using a folder tree that is written anew for
 * each fixture test. One Resources object is rooted in a subfolder of a temporary directory, and
 * one more file lies beside that root. This lets the tests tell apart two outcomes: a resource
 * that isn't there gives an empty result, while a path that is malformed or leads outside throws
 * ResourcePathError.
 */
#include "engine/Resources.h"

#include "platform/SourceDir.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::TempDir;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The explicit length keeps the zero byte and what follows it; built from the bare
        // literal, the string would end after its first byte.
        dir.Write("Resources/Data/GlobalData.bytes", std::string("\x01\x00\xff", 3));
        dir.Write("Resources/systemSettingInfo.txt", "isLive=0,platformType=0");
        dir.Write("Resources/Prefabs/Unit (1).json", "{}");
        dir.Write("outside.txt", "secret");
        resources.SetRoot(dir / "Resources");
    }
    TempDir dir{"vh-resources"};
    Resources resources;
};

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtension) {
    const auto bytes = resources.LoadBytes("Data/GlobalData.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x01, 0x00, 0xff}));
    EXPECT_TRUE(resources.LoadBytes("Data/GlobalData")) << "the extension may be left out";
    EXPECT_EQ(resources.LoadText("systemSettingInfo"), "isLive=0,platformType=0");
    EXPECT_EQ(resources.LoadText("Prefabs/Unit (1)"), "{}");
}

TEST_F(ResourcesTest, MissingResourcesAreEmpty) {
    // "Data" is a folder and "systemSetting" only the beginning of a file name, so neither counts
    // as a resource.
    for (const char* path : {"Data/Nothing.bytes", "Nothing/At/All", "Data", "systemSetting"}) {
        EXPECT_FALSE(resources.LoadText(path)) << path;
        EXPECT_FALSE(resources.Exists(path)) << path;
    }
}

TEST_F(ResourcesTest, UnsafePathsAreRefusedBeforeOpening) {
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {"../outside.txt", "leaves"},
        {"Data/../../outside.txt", "leaves"},
        {"./systemSettingInfo", "leaves"},
        {"Data//GlobalData.bytes", "empty part"},
        {"Data\\GlobalData.bytes", "safe set"},
        {"C:/x", "safe set"},
        {"~/x", "safe set"},
        {"a\nb", "safe set"},
        {"$HOME", "safe set"},
    };
    for (const auto& c : cases) {
        try {
            (void)resources.LoadText(c.path);
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const ResourcePathError& e) {
            // Matching part of the message shows that each path fails for its own reason and not
            // through some other check.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.path << ": " << e.what();
        }
    }
    // An empty result from CheckPath means that it has no objection; letters outside ASCII are
    // accepted too.
    EXPECT_FALSE(Resources::CheckPath("Data/GlobalData.bytes"));
    EXPECT_FALSE(Resources::CheckPath("텍스트/이름"));
}

TEST_F(ResourcesTest, LinkOutOfTheRootIsRefused) {
    std::filesystem::create_symlink(dir / "outside.txt", dir / "Resources" / "link.txt");
    EXPECT_THROW((void)resources.LoadText("link.txt"), ResourcePathError);
    // Leaving out the extension must not get around the link check.
    EXPECT_THROW((void)resources.LoadText("link"), ResourcePathError);
}

TEST(ResourcesDefaultTest, RootIsTheRepositoryResourceFolder) {
    const Resources resources;
    EXPECT_EQ(resources.Root(), std::filesystem::path(platform::SourceDir()) / "Assets" / "Resources");
}

} // namespace
} // namespace engine
