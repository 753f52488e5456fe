// Every template the client ships loads, and finds every child its components look up: the
// references it writes and the paths their classes declare (below their own object, and below
// the templates they copy). A missing child fails here, not as an empty popup at run time.
#include "AppFixture.h"
#include "battle/FieldTemplateTypes.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/Template.h"
#include "pvp/match/PvpMatchInstall.h"
#include "engine/template/TemplateLibrary.h"

#include <filesystem>
#include <map>

namespace {

class ShippedTemplatesTest : public AppFixture {
protected:
    ShippedTemplatesTest() {
        RegisterFieldTemplateTypes(); // the kinds the stage registers when it starts
        RegisterPvpTemplateTypes();   // and the PVP scene
    }
};

TEST_F(ShippedTemplatesTest, EveryTemplateLoadsAndFindsTheChildrenItsComponentsLookUp) {
    namespace fs = std::filesystem;
    const fs::path root = engine.GetResources().Root();
    std::map<std::string, engine::Template, std::less<>> shipped;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
#if !defined(VH_DEVELOPER_REQUESTS)
        if (path.starts_with("Scenes/Dev/")) continue; // the tool scenes come with developer builds only
#endif
        try {
            shipped.emplace(path, engine::Template::Parse(path, *engine.GetResources().LoadText(path + ".json")));
            EXPECT_NE(engine::TemplateLibrary::Of(engine).Load(path), nullptr) << path;
        } catch (const engine::TemplateError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    ASSERT_GT(shipped.size(), 100u) << "the shipped templates were found";
    for (const auto& [path, data] : shipped)
        for (const std::string& problem : engine::MissingLookups(data))
            ADD_FAILURE() << problem;
    const auto find = [&](std::string_view path) -> const engine::TemplateNode* {
        const auto it = shipped.find(path);
        return it == shipped.end() ? nullptr : &it->second.Root();
    };
    for (const std::string& problem : engine::MissingCopiedLookups(find))
        ADD_FAILURE() << problem;
}

} // namespace
