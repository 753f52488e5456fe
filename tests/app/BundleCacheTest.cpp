// The bundle cache over a transport the test drives: progress from the byte counts,
// what counts as a failed download, and that only whole verified bundles are kept.
#include "net/bundle/BundleCache.h"

#include "net/bundle/AssetBundle.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

/// Keeps the requests; the test completes them.
class HeldTransport : public platform::HttpTransport {
public:
    // The vector is borrowed, not owned, so it has to outlive the transport. Start only appends to
    // it, and since Poll and Wait do nothing, no request finishes until a test fills it in and
    // completes it.
    explicit HeldTransport(std::vector<platform::HttpRequestPtr>* started) : started_(started) {}
    void Start(const platform::HttpRequestPtr& request) override { started_->push_back(request); }
    void Poll() override {}
    void Wait(int) override {}
    [[nodiscard]] std::size_t Pending() const override { return 0; }

private:
    std::vector<platform::HttpRequestPtr>* started_;
};

class BundleCacheTest : public ::testing::Test {
protected:
    BundleCacheTest() {
        net::BundleCache::SetFolder(temp / "cache");
        platform::HttpClient::Instance().SetTransport(std::make_unique<HeldTransport>(&started));
    }
    // This body runs before the members are destroyed, so the transport pointing at started is
    // taken out while the vector still exists.
    ~BundleCacheTest() override {
        platform::HttpClient::Instance().SetTransport(nullptr);
        net::BundleCache::SetFolder({});
    }
    // The announced size is passed apart from the body so that a case can promise more bytes than
    // arrive. Complete comes last, once the status, text and counts are in place.
    static void Reply(platform::HttpRequest& r, long status, const std::string& body,
                      std::uint64_t announced) {
        r.status = status;
        r.text = body;
        r.receivedBytes = body.size();
        r.announcedBytes = announced;
        r.Complete();
    }
    // Counts regular files at any depth below the temp folder, so a partial or misplaced file
    // shows up too, while empty folders do not. The exists check is needed because the iterator
    // throws on a missing path.
    std::size_t FileCount() const {
        std::size_t n = 0;
        if (fs::exists(temp.Path()))
            for (const auto& e : fs::recursive_directory_iterator(temp.Path()))
                n += e.is_regular_file();
        return n;
    }

    testing_support::TempDir temp{"vh-bundles"};
    std::vector<platform::HttpRequestPtr> started;
    const std::string bundle = net::AssetBundle::Pack({{"HeroLevelData", "TextAsset", {1, 2, 3}}});
    // Declared after bundle because members are initialised in declaration order and the hash is
    // taken from those bytes.
    const std::string hash = net::BundleManifest::HashOf(bundle);
};

TEST_F(BundleCacheTest, ProgressFollowsTheBytesAndAWholeVerifiedBundleIsCached) {
    auto& cache = net::BundleCache::Current();
    ASSERT_TRUE(cache.ready());
    const std::string url = "http://127.0.0.1:1/patch/1/Android/tables1";
    EXPECT_FALSE(cache.IsVersionCached(url, hash));
    auto load = cache.LoadFromCacheOrDownload(url, hash);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(load->progress(), 0.0f) << "nothing announced yet";
    // 50 of 200 bytes gives 0.25. The request is not completed here, so polling moves the progress
    // without ending the load.
    started[0]->announcedBytes = 200;
    started[0]->receivedBytes = 50;
    load->Poll();
    EXPECT_FALSE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 0.25f);

    Reply(*started[0], 200, bundle, bundle.size());
    load->Poll();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->error(), "");
    EXPECT_EQ(load->progress(), 1.0f);
    ASSERT_TRUE(load->assetBundle());
    EXPECT_EQ(load->assetBundle()->GetAllAssetNames(), std::vector<std::string>{"HeroLevelData"});
    EXPECT_TRUE(cache.IsVersionCached(url, hash));
    // The file is found under tables1, the last segment of the URL, plus the hash, and it holds
    // the downloaded bytes unchanged.
    EXPECT_EQ(platform::ReadFile(cache.FileOf("tables1", hash)), bundle);

    // From the cache: no request, the same bundle.
    auto again = cache.LoadFromCacheOrDownload(url, hash);
    // The count is still 1 from the first load, and the second load is done without a single Poll.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(again->isDone());
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(again->error(), "");
}

TEST_F(BundleCacheTest, AFailedDownloadKeepsNothing) {
    struct Case {
        const char* name;
        long status;
        std::string body;
        std::uint64_t announced;
        bool transportError;
        const char* error;
    };
    // Each row leaves one reason to fail. The 404 carries the right bundle, so only the status can
    // reject it. The short body has 10 bytes against the full announced size. The extra space
    // comes with 0 announced, so there is no length to compare and the hash has to catch it.
    const std::vector<Case> cases = {
        {"status 404", 404, bundle, 0, false, "status 404 tables1"},
        {"a short body", 200, bundle.substr(0, 10), bundle.size(), false, "short body tables1"},
        {"bytes missing the hash", 200, bundle + " ", 0, false, "hash mismatch tables1"},
        {"a cut connection", 0, "", 0, true, "transfer closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that started[0] is the request of this case and not of the one
        // before.
        started.clear();
        auto load = net::BundleCache::Current().LoadFromCacheOrDownload("http://h/p/tables1", hash);
        ASSERT_EQ(started.size(), 1u);
        if (c.transportError) {
            started[0]->error = true;
            started[0]->errorText = "transfer closed";
            started[0]->Complete();
        } else {
            Reply(*started[0], c.status, c.body, c.announced);
        }
        load->Poll();
        ASSERT_TRUE(load->isDone());
        EXPECT_EQ(load->error(), c.error);
        EXPECT_FALSE(load->assetBundle());
        EXPECT_LT(load->progress(), 1.0f);
        // Checked after each case over the whole temp folder, so a rejected body may not stay
        // behind even as a temporary file.
        EXPECT_EQ(FileCount(), 0u);
    }
}

TEST_F(BundleCacheTest, NamesAndHashesThatCannotBeCacheFilesAreRefusedBeforeAnyRequest) {
    auto& cache = net::BundleCache::Current();
    for (const char* name : {"..", ".", "", "a b", "bundle%2f"})
        EXPECT_TRUE(cache.FileOf(name, hash).empty()) << name;
    EXPECT_TRUE(cache.FileOf("tables1", "12ab").empty());
    EXPECT_EQ(cache.FileOf("tables1", hash), temp / "cache" / "tables1" / hash);
    // The last URL segment, "..", becomes the bundle name. The load comes back already finished
    // with an error, and the transport has seen nothing.
    auto load = cache.LoadFromCacheOrDownload("http://h/p/..", hash);
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(load->error(), "");
    EXPECT_TRUE(started.empty());
}

TEST_F(BundleCacheTest, TheManifestIsTakenOnlyWholeAndSound) {
    const std::string h = std::string(64, 'a');
    std::string why;
    // b1 is given 64 upper-case A's and must come back as 64 lower-case ones, while b-2.x shows
    // that a dash and a dot are allowed in a name.
    auto manifest =
        net::BundleManifest::Parse(R"({"bundles": [{"name": "b1", "hash": ")" + std::string(64, 'A') +
                                       R"("}, {"name": "b-2.x", "hash": ")" + h + R"("}]})",
                                   &why);
    ASSERT_TRUE(manifest) << why;
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"b1", "b-2.x"}));
    EXPECT_EQ(*manifest->GetAssetBundleHash("b1"), h) << "hashes are kept lower-case";
    // One bad entry rejects the whole manifest. A repeated name is refused even when both entries
    // carry the same hash.
    for (const std::string& bad : std::vector<std::string>{
             "not json", std::string(R"({"bundles": 3})"),
             R"({"bundles": [{"name": "a/b", "hash": ")" + h + R"("}]})",
             R"({"bundles": [{"name": "..", "hash": ")" + h + R"("}]})",
             R"({"bundles": [{"name": "a", "hash": "xyz"}]})",
             R"({"bundles": [{"name": "a", "hash": ")" + h + R"("}, {"name": "a", "hash": ")" + h + R"("}]})",
             R"({"bundles": [{"name": "a"}]})"}) {
        // Cleared so that a message left by the previous input cannot satisfy the check below.
        why.clear();
        EXPECT_FALSE(net::BundleManifest::Parse(bad, &why)) << bad;
        EXPECT_NE(why, "") << bad;
    }
}

} // namespace
