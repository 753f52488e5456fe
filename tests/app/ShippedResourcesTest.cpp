// Every resource the client names is shipped: each path the sources write out whole, and each
// path built from an id the shipped tables hold (the companions' preview and model templates, the
// costume and basic weapon pictures and effects, the costumes' magic-option marks, the shop
// decorations, the package banners, the set-frame pictures). A missing one shows nothing at run
// time and at most logs a line, so it fails here.
#include "AppFixture.h"
#include "data/GameData.h"
#include "data/GameType.h"
#include "data/LangMgr.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "screens/equipment/EquipSetMarks.h"
#include "state/GX.h"
#include "platform/SourceDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <utility>

namespace {

namespace fs = std::filesystem;

/// The line without its comment ("//" outside a string or character literal).
std::string CodeOf(const std::string& line) {
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            return line.substr(0, i);
        }
    }
    return line;
}

class ShippedResourcesTest : public AppFixture {
protected:
    [[nodiscard]] fs::path Root() { return engine.GetResources().Root(); }
    /// A template, a picture, a font, a sound clip or a folder of that path.
    [[nodiscard]] bool Shipped(const std::string& path) {
        const fs::path at = Root() / path;
        if (fs::is_directory(at) || fs::is_regular_file(fs::path(at) += ".json")) return true;
        if (path.starts_with("Fonts/")) return fs::is_regular_file(fs::path(at) += ".ttf");
        if (path.starts_with("Sounds/")) return engine.GetResources().Exists(path); // a clip
        return GameData::LoadTexture(path).has_value();
    }
};

// The literals that start with a top folder of the resources and name a whole path (a literal
// ending in "/" is a folder an id is appended to: the tables' part below covers those). The top
// folders are fixed here, not read from the resources, so a folder that goes missing leaves its
// paths checked (and failing); a new top folder is added here.
TEST_F(ShippedResourcesTest, EveryResourcePathTheSourcesWriteOutIsShipped) {
    static constexpr const char* kRoots[] = {"Data", "Fonts", "Lobby", "Prefabs", "Scenes", "Sounds", "Textures", "prefabs"};
    std::string roots;
    for (const char* root : kRoots) roots += (roots.empty() ? "" : "|") + std::string(root);
    for (const auto& entry : fs::directory_iterator(Root())) {
        const std::string folder = entry.path().filename().string();
        EXPECT_TRUE(!entry.is_directory() || std::find(std::begin(kRoots), std::end(kRoots), folder) != std::end(kRoots))
            << folder << " is a top folder of the resources this check does not list";
    }
    const std::regex literal("\"((?:" + roots + R"re()/[^"\\]*[^"\\/])")re");
    std::set<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(platform::SourceDir()) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string code = CodeOf(line);
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                const std::string path = (*it)[1].str();
                if (!seen.insert(path).second) continue;
                EXPECT_TRUE(Shipped(path)) << fs::relative(entry.path(), platform::SourceDir()).generic_string() << ":" << number << " names \"" << path
                                           << "\", which is not shipped";
            }
        }
    }
    EXPECT_GT(seen.size(), 40u) << "the sources' paths were found (the test runs from the source folder)";
    // The labels' fonts, whatever form their literals take.
    for (const char* font : {LangMgr::kFontKor, LangMgr::kFontChi})
        EXPECT_TRUE(Shipped(font)) << "the font " << font << " is not shipped";
}

TEST_F(ShippedResourcesTest, EveryPreviewModelPictureAndEffectTheTablesNameIsShipped) {
    ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
    auto& library = engine::TemplateLibrary::Of(engine);

    // A companion's preview on its detail card and its model on the box shop and collection card:
    // an animated figure.
    ASSERT_FALSE(GX::gd->dicUnitFriendDB.empty());
    for (const auto& [id, companion] : GX::gd->dicUnitFriendDB)
        for (const std::string folder : {"Prefabs/UI/Main/Friends/", "Prefabs/UI/Friend/"}) {
            const engine::GameObject* figure = library.Load(folder + id);
            ASSERT_NE(figure, nullptr) << folder << id;
            const auto* animator = figure->GetComponentInChildren<engine::FrameAnimator>(true);
            EXPECT_TRUE(animator && figure->GetComponentInChildren<engine::SpriteRenderer>(true)) << folder << id;
            EXPECT_TRUE(animator && animator->clips.size() > 0) << folder << id;
        }

    for (const std::string_view style : kEquipSetMarkStyles)
        EXPECT_TRUE(GameData::LoadTexture(std::string(kEquipSetMarkFolder) + std::string(style))) << style;

    // A costume dresses its slot's parts from its row's ids ("~" keeps the part's base picture;
    // the battle hero takes the muffler with the sub weapon, the lobby's figure with the armour),
    // and a weapon, helm or armour costume may carry an effect.
    using Kind = GameType::E_EquipType;
    const auto parts = [](const AvatarDB& row) -> std::vector<std::pair<std::string, std::string>> {
        switch (static_cast<Kind>(row.item_type)) {
        case Kind::WEAPON: return {{"Weapon", row.res_id}};
        case Kind::SUB: return {{"Sub", row.res_id}, {"Muffler", row.muffler_id}};
        case Kind::HELM: return {{"Helm", row.res_id}, {"HeadTail", row.headtail_id}};
        case Kind::ARMOR: return {{"Armor", row.res_id}, {"Body", row.body_id}, {"Muffler", row.muffler_id}};
        case Kind::WING: return {{"Wing", row.wing_id}, {"BackDeco", row.backdeco_id}};
        default: return {};
        }
    };
    const auto effectFolder = [](std::int32_t kind) -> std::string {
        switch (static_cast<Kind>(kind)) {
        case Kind::WEAPON: return "Prefabs/EquipEffect/Weapon/";
        case Kind::HELM: return "Prefabs/EquipEffect/Helm/";
        case Kind::ARMOR: return "Prefabs/EquipEffect/Armor/";
        default: return {};
        }
    };
    const auto expectEffect = [&](const std::string& id, std::int32_t kind, const std::string& effect) {
        if (effect == "~" || effectFolder(kind).empty()) return;
        EXPECT_NE(library.Load(effectFolder(kind) + effect), nullptr) << id << " names the effect " << effect;
    };
    ASSERT_FALSE(GX::gd->dicAvatarDB.empty());
    for (const auto& [id, row] : GX::gd->dicAvatarDB) {
        for (const auto& [folder, picture] : parts(row))
            if (picture != "~") {
                EXPECT_TRUE(GameData::LoadTexture("Textures/Equip/" + folder + "/" + picture))
                    << id << " names Textures/Equip/" << folder << "/" << picture;
            }
        expectEffect(id, row.item_type, row.effect_id);
        // The costume card's magic-option mark of its part (the parts with one).
        if (row.item_type >= 0 && row.item_type <= static_cast<std::int32_t>(Kind::ARMOR)) {
            EXPECT_TRUE(GameData::GetMagicTextureType(row.item_type, std::nullopt)) << id << "'s magic-option mark";
        }
    }

    // A shop row's decoration, and a monthly pass's panel.
    for (const auto& [index, row] : GX::gd->dicNewShopDB)
        if (row.ui_prefab_name != "~") {
            EXPECT_NE(library.Load("Prefabs/UI/Shop/" + row.ui_prefab_name), nullptr)
                << "shop row " << index << " names the decoration " << row.ui_prefab_name;
        }

    ASSERT_FALSE(GX::gd->packageUIDBList.empty());
    for (const PackageUIDB& banner : GX::gd->packageUIDBList)
        EXPECT_TRUE(GameData::LoadTexture("Textures/Package/" + banner.Icon)) << "the package banner " << banner.Icon;

    // A weapon without a costume shows the basic look of its family.
    for (const auto& [id, row] : GX::gd->dicEquipDB) {
        if (row.item_type != static_cast<std::int32_t>(Kind::WEAPON)) continue;
        const EquipDB* basic = GX::gd->GetBasicWeaponDB(row);
        ASSERT_NE(basic, nullptr) << id;
        EXPECT_TRUE(GameData::LoadTexture("Textures/Equip/Weapon/" + basic->res_id)) << id << " looks like " << basic->equip_id;
        expectEffect(basic->equip_id, basic->item_type, basic->effect_id);
    }
}

} // namespace
