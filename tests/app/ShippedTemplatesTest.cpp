// Every template the client ships loads, and finds every child its components look up: the
// references it writes and the paths their classes declare (below their own object, below the
// objects their fields name, and below the templates they copy), and the children looked up
// below an object code finds by name. A missing child fails here, not as an empty popup at run
// time; and a literal lookup below a class's own object that its class does not declare fails too.
#include "AppFixture.h"
#include "battle/BoneSwapMaterial.h"
#include "battle/DropItem.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "battle/ParallaxMap.h"
#include "battle/VehiclePlay.h"
#include "battle/VehicleUnit.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/VehicleTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/template/BindingChecks.h"
#include "state/GX.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/Template.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PvpMatchInstall.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "net/PopConnecting.h"
#include "platform/SourceDir.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace {

class ShippedTemplatesTest : public AppFixture {
protected:
    ShippedTemplatesTest() {
        RegisterFieldTemplateTypes(); // the kinds the stage registers when it starts
        RegisterPvpTemplateTypes();   // and the PVP scene
    }

    /// Every shipped template file by path as it is written (instance nodes left in).
    std::map<std::string, engine::Template, std::less<>> ParseShipped() {
        namespace fs = std::filesystem;
        const fs::path root = engine.GetResources().Root();
        std::map<std::string, engine::Template, std::less<>> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
#if !defined(VH_DEVELOPER_REQUESTS)
            if (path.starts_with("Scenes/Dev/")) continue; // the tool scenes come with developer builds only
#endif
            try {
                files.emplace(path, engine::Template::Parse(path, *engine.GetResources().LoadText(path + ".json")));
            } catch (const engine::TemplateError& error) {
                ADD_FAILURE() << error.what();
            }
        }
        EXPECT_GT(files.size(), 100u) << "the shipped templates were found";
        return files;
    }

    /// The paths of the instance nodes of a file, each with the file that names it.
    static void CollectInstances(const engine::TemplateNode& node, const std::string& file,
                                 std::multimap<std::string, std::string>& out) {
        if (!node.instance.empty()) out.emplace(node.instance, file);
        for (const engine::TemplateNode& child : node.children) CollectInstances(child, file, out);
    }

    /// Every shipped template by path, composed, each also loaded into the library (a load failure
    /// fails). A file an instance node names is a part of the scene that composes it (its
    /// references are paths in that scene), so it is checked there and is no entry of its own.
    std::map<std::string, engine::Template, std::less<>> LoadShipped() {
        const auto files = ParseShipped();
        std::multimap<std::string, std::string> instanced;
        for (const auto& [path, data] : files) CollectInstances(data.Root(), path, instanced);
        auto& library = engine::TemplateLibrary::Of(engine);
        std::map<std::string, engine::Template, std::less<>> shipped;
        for (const auto& [path, data] : files) {
            if (instanced.contains(path)) continue;
            try {
                shipped.emplace(path, *library.Read(path));
                EXPECT_NE(library.Load(path), nullptr) << path;
            } catch (const engine::TemplateError& error) {
                ADD_FAILURE() << error.what();
            }
        }
        return shipped;
    }
};

// The lobby and the PVP scene are composed of one file per screen: each such part is named by one
// instance node of one file, so it is built and checked once, in the scene whose paths its
// references use, and no part is left over for a scene that no longer has it.
TEST_F(ShippedTemplatesTest, EveryScenePartIsComposedIntoExactlyOneScene) {
    const auto files = ParseShipped();
    std::multimap<std::string, std::string> instanced;
    for (const auto& [path, data] : files) CollectInstances(data.Root(), path, instanced);
    for (auto it = instanced.begin(); it != instanced.end(); it = instanced.upper_bound(it->first)) {
        EXPECT_TRUE(files.contains(it->first)) << it->second << " composes " << it->first << ", which is not shipped";
        if (instanced.count(it->first) > 1) ADD_FAILURE() << it->first << " is composed more than once";
    }
    // The scenes are written as parts, and a file in a part folder that no scene composes is left over.
    for (const char* scene : {"Lobby/MainScene", "Prefabs/PVP/PVPScene"}) {
        const auto it = files.find(scene);
        ASSERT_NE(it, files.end()) << scene;
        std::multimap<std::string, std::string> parts;
        CollectInstances(it->second.Root(), scene, parts);
        EXPECT_FALSE(parts.empty()) << scene << " is written as one file";
    }
    for (const auto& [path, data] : files)
        for (const char* folder : {"Lobby/Screens/", "Prefabs/PVP/match/", "Prefabs/PVP/loadout/"})
            EXPECT_TRUE(!path.starts_with(folder) || instanced.contains(path)) << path << " is in no scene";
    // Composing reads the parts; it loads none of them as a template of its own.
    auto& library = engine::TemplateLibrary::Of(engine);
    ASSERT_NE(library.Load("Lobby/MainScene"), nullptr);
    ASSERT_NE(library.Load("Prefabs/PVP/PVPScene"), nullptr);
    for (const auto& [part, scene] : instanced) EXPECT_EQ(library.Find(part), nullptr) << part;
}

TEST_F(ShippedTemplatesTest, EveryTemplateLoadsAndFindsTheChildrenItsComponentsLookUp) {
    const auto shipped = LoadShipped();
    for (const auto& [path, data] : shipped)
        for (const std::string& problem : engine::MissingLookups(data))
            ADD_FAILURE() << problem;
    const auto find = [&](std::string_view path) -> const engine::TemplateNode* {
        const auto it = shipped.find(path);
        return it == shipped.end() ? nullptr : &it->second.Root();
    };
    for (const std::string& problem : engine::MissingCopiedLookups(find))
        ADD_FAILURE() << problem;
    // The request overlay is found by name in whichever scene carries one, not through a component.
    engine::ChildLookups overlay;
    PopConnecting::SceneObjectLookups(overlay);
    const std::function<void(const std::string&, const engine::TemplateNode&)> visit =
        [&](const std::string& path, const engine::TemplateNode& node) {
            if (node.name == PopConnecting::kSceneObject)
                for (const std::string& missing : engine::MissingBelow(node, overlay))
                    ADD_FAILURE() << path << ": " << node.name << " lacks \"" << missing << "\"";
            for (const engine::TemplateNode& child : node.children) visit(path, child);
        };
    for (const auto& [path, data] : shipped) visit(path, data.Root());
}

// Every click entry calls a method its target's named component declares, every key of a
// component's record is a field of its class, every reference finds the field's class on the
// object it names, and every material path names a shipped material: each of these fails silently
// at run time (a dead button, a dropped setting, a null handle, a body drawn without its material).
TEST_F(ShippedTemplatesTest, EveryBindingReachesWhatItNames) {
    const auto shipped = LoadShipped();
    auto& library = engine::TemplateLibrary::Of(engine);
    for (const auto& [path, data] : shipped) {
        const engine::GameObject* built = library.Find(path);
        if (!built) continue; // its load failed above
        const engine::BindingFaults faults = engine::FindBindingFaults(data, *built);
        for (const std::string& fault : faults.deadEvents) ADD_FAILURE() << "dead click entry: " << fault;
        for (const std::string& fault : faults.droppedKeys) ADD_FAILURE() << "dropped key: " << fault;
        for (const std::string& fault : faults.wrongClass) ADD_FAILURE() << "wrong class: " << fault;
        for (const std::string& fault : faults.missingResources) ADD_FAILURE() << "missing resource: " << fault;
    }
}

// Every reference field a class holds is given in every shipped template, unless the class declares
// it optional with its reason: an unset reference reads as null, and the code skips it silently.
TEST_F(ShippedTemplatesTest, EveryRequiredReferenceIsGiven) {
    const auto shipped = LoadShipped();
    auto& library = engine::TemplateLibrary::Of(engine);
    for (const auto& [path, data] : shipped) {
        // A developer build's tool scene stands up a bare stage for its one tool, not the
        // stage a player meets; the other checks hold it to what it does give.
        if (path.starts_with("Scenes/Dev/")) continue;
        const engine::GameObject* built = library.Find(path);
        if (!built) continue; // its load failed above
        for (const std::string& fault : engine::FindBindingFaults(data, *built).unsetReferences)
            ADD_FAILURE() << "unset reference: " << fault;
    }
}

// Every picture path a template gives is shipped, as the resource loader reads it (a picture file
// below the resources, named without its extension): a picture widget's own, and the lists of
// paths the gallery, the title backdrop and the costume shop's banners put on theirs. An empty
// path is a widget the code fills. A missing picture is no error at run time, only a blank
// widget. Sprite names are no paths: a UI sprite names an entry of its atlas, drawn by name.
TEST_F(ShippedTemplatesTest, EveryPicturePathATemplateGivesIsShipped) {
    struct PictureField {
        const char* type;
        const char* field;
        const char* key; ///< the path's field in each record of a list of records, or null
    };
    static constexpr PictureField kPictureFields[] = {
        {"Texture", "texture", nullptr},
        {"UITextureGradientChangable", "texture", nullptr},
        {"PopGallery", "textureArray", nullptr},
        {"MovingBackground", "res_tex", nullptr},
        {"BannerSlider", "banners", "texture"},
    };
    // The strings of a value: itself, or each of a list's, or the key's of each record.
    const std::function<void(const engine::Json&, const char*, std::vector<std::string>&)> strings =
        [&](const engine::Json& value, const char* key, std::vector<std::string>& out) {
            if (value.is_array()) {
                for (const engine::Json& item : value) strings(item, key, out);
            } else if (key && value.is_object()) {
                if (const auto it = value.find(key); it != value.end()) strings(*it, nullptr, out);
            } else if (!key && value.is_string()) {
                out.push_back(value.get<std::string>());
            }
        };
    // Every string of a component's fields that reads as a picture path.
    const std::function<void(const engine::Json&, std::set<std::string>&)> picturePaths =
        [&](const engine::Json& value, std::set<std::string>& out) {
            if (value.is_string() && value.get<std::string>().starts_with("Textures/")) out.insert(value.get<std::string>());
            if (value.is_structured())
                for (const engine::Json& item : value) picturePaths(item, out);
        };
    std::size_t checked = 0;
    const std::function<void(const std::string&, const engine::TemplateNode&, const std::string&)> visit =
        [&](const std::string& file, const engine::TemplateNode& node, const std::string& where) {
            for (const engine::TemplateComponent& component : node.components) {
                std::vector<std::string> paths;
                for (const PictureField& f : kPictureFields)
                    if (component.type == f.type)
                        if (const auto it = component.fields.find(f.field); it != component.fields.end())
                            strings(*it, f.key, paths);
                for (const std::string& path : paths) {
                    if (path.empty()) continue;
                    ++checked;
                    EXPECT_TRUE(GameData::LoadTexture(path)) << file << ": " << where << ": " << component.type
                                                             << " names the picture \"" << path << "\", which is not shipped";
                }
                // A picture path in a field not listed above would go unchecked.
                std::set<std::string> named;
                picturePaths(component.fields, named);
                for (const std::string& path : named)
                    EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end())
                        << file << ": " << where << ": " << component.type << " gives \"" << path
                        << "\" in a field this check does not list";
            }
            for (const engine::TemplateNode& child : node.children) visit(file, child, where + "/" + child.name);
        };
    for (const auto& [path, data] : LoadShipped()) visit(path, data.Root(), data.Root().name);
    EXPECT_GT(checked, 20u) << "the templates' pictures were found";
}

// The bodies name the hero's part materials in code, not in a template: the hero's own set and
// each PVP side's set are shipped, part by part.
TEST_F(ShippedTemplatesTest, EveryHeroPartMaterialTheBodiesLoadIsShipped) {
    engine::MaterialLibrary& library = engine::MaterialLibrary::Of(engine);
    for (const std::string& folder :
         {std::string(BoneSwapMaterial::kHeroMaterialFolder), PVPHeroUnit::MaterialFolder(0), PVPHeroUnit::MaterialFolder(1)})
        for (const char* part : BoneSwapMaterial::kHeroParts)
            EXPECT_NE(library.Load(folder + part), nullptr) << folder + part;
}

// The literal paths a class's member functions look up below the class's own object, in the forms
// the sources write them: self->Find("A/B"), Owner().FindChild("A"), Set_Link(self, "A", ...),
// GetUI_Transform(self, "A"), Set_OnClickEvent(this, "A", ...). Each must be declared (as a path,
// or as optional) by the class, so the check above holds the templates to it. Lookups written
// another way (through a helper, a table of names, below a field) are declared by hand.
TEST_F(ShippedTemplatesTest, EveryLiteralPathAClassLooksUpBelowItsOwnObjectIsDeclared) {
    namespace fs = std::filesystem;
    const std::regex member(R"(^[A-Za-z].*\b([A-Za-z_][A-Za-z_0-9]*)::~?[A-Za-z_][A-Za-z_0-9]*\()");
    const std::regex lookup(
        R"re((?:(?:^|[^>.\w])self(?:->|\.)|(?:^|[^>.\w])Owner\(\)\.)(?:Find|FindChild)\("([^"]+)"\))re"
        R"re(|(?:Set_Link|GetUI_Transform)\((?:self|&Owner\(\)), "([^"]+)")re"
        R"re(|Set_OnClickEvent\(this, "([^"]+)")re");
    const auto declares = [](const engine::ChildLookups& declared, const std::string& path) {
        using Kind = engine::ChildLookups::Lookup::Kind;
        return std::ranges::any_of(declared.All(), [&](const engine::ChildLookups::Lookup& l) {
            return (l.kind == Kind::Below || l.kind == Kind::OptionalBelow) &&
                   (l.path == path || l.path.starts_with(path + "/"));
        });
    };
    std::size_t seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(platform::SourceDir()) / "src")) {
        const std::string source = fs::relative(entry.path(), platform::SourceDir()).generic_string();
        if (entry.path().extension() != ".cpp" || source.starts_with("src/engine/")) continue;
        std::ifstream in(entry.path());
        std::string line, owner;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0])) && line[0] != '#' && line[0] != '/')
                owner = std::regex_search(line, m, member) ? m[1].str() : std::string();
            const engine::ComponentFields* fields = owner.empty() ? nullptr : engine::TemplateTypes::Find(owner);
            if (!fields) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), lookup), end; it != end; ++it) {
                const std::string path = (*it)[1].matched ? (*it)[1].str() : (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
                ++seen;
                const engine::ChildLookups* declared = fields->lookups ? fields->lookups() : nullptr;
                if (!declared || !declares(*declared, path))
                    ADD_FAILURE() << source << ":" << number << ": " << owner << " looks up \""
                                  << path << "\" below its object and does not declare it";
            }
        }
    }
    EXPECT_GT(seen, 100u) << "the sources' lookups were found (the test runs from the source folder)";
}

// The tables name templates by id: every zone's and tower floor's map, every dungeon entry's
// map ("Map" and its number), every companion kind the table keeps and every vehicle (its stage
// unit, its lobby figure and its preview) have theirs.
TEST_F(ShippedTemplatesTest, EveryMapCompanionAndVehicleTheTablesNameHasItsTemplate) {
    ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
    auto& library = engine::TemplateLibrary::Of(engine);
    const auto isMap = [&](const std::string& name) {
        const engine::GameObject* map = library.Load("Prefabs/Map/" + name);
        return map && map->GetComponent<ParallaxMap>();
    };
    ASSERT_FALSE(GX::gd->dicZoneDB.empty());
    for (const auto& [id, zone] : GX::gd->dicZoneDB)
        EXPECT_TRUE(isMap(zone.map_name)) << id << " names " << zone.map_name;
    for (const auto& [index, entry] : GX::gd->dicExtraDungeonEntryDB)
        EXPECT_TRUE(isMap("Map" + std::to_string(entry.MapNo))) << "dungeon entry " << index;
    ASSERT_FALSE(GX::gd->dicUnitFriendDB.empty());
    for (const auto& [id, companion] : GX::gd->dicUnitFriendDB) {
        const engine::GameObject* unit = library.Load("Prefabs/Unit/Friend/" + id + "/" + id);
        EXPECT_TRUE(unit && unit->GetComponent<FriendUnit>()) << id;
    }
    ASSERT_FALSE(GX::gd->vehicleDBDic.empty());
    for (const auto& [id, vehicle] : GX::gd->vehicleDBDic) {
        const engine::GameObject* unit = library.Load("Prefabs/Unit/Vehicle/" + vehicle.res_id + "/" + vehicle.res_id);
        EXPECT_TRUE(unit && unit->GetComponent<VehicleUnit>()) << id << " rides " << vehicle.res_id;
        // The lobby's figure of the ridden vehicle carries its two riders; the vehicle screen's
        // preview is an animated figure.
        const engine::GameObject* figure = library.Load("Prefabs/UI/Main/VehicleHero/" + vehicle.res_id);
        const auto* play = figure ? figure->GetComponent<VehiclePlay>() : nullptr;
        EXPECT_TRUE(play && play->tr_bone_heros.size() == 2 && !play->animator_parts.empty()) << id << "'s lobby figure";
        const engine::GameObject* preview = library.Load("Prefabs/UI/Main/Vehicle/" + vehicle.res_id);
        EXPECT_TRUE(preview && preview->GetComponentInChildren<engine::FrameAnimator>(true)) << id << "'s preview";
    }
}

// What a player taps on the field (the goblins the goblin table sends, the money items and the
// box) carries a box collider beside the component that takes the tap, or no touch finds it.
TEST_F(ShippedTemplatesTest, EveryGoblinAndDropTakesATouchThroughItsCollider) {
    ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
    auto& library = engine::TemplateLibrary::Of(engine);
    std::vector<std::string> paths;
    ASSERT_FALSE(GX::gd->dicNewGoldGoblinDB.empty());
    for (const auto& [index, goblin] : GX::gd->dicNewGoldGoblinDB)
        paths.push_back("Prefabs/Unit/Npc/" + goblin.res_id + "/" + goblin.res_id);
    for (const auto type : {GameType::E_DropType::GOLD, GameType::E_DropType::BOX, GameType::E_DropType::ORACLE,
                            GameType::E_DropType::SOUL_STONE, GameType::E_DropType::IMMORTAL_COIN})
        paths.push_back(std::string("Prefabs/Drop/") + GameType::DropTypeName(type));
    for (const std::string& path : paths) {
        const engine::GameObject* object = library.Load(path);
        ASSERT_NE(object, nullptr) << path;
        const auto* collider = object->GetComponent<engine::BoxCollider2D>();
        EXPECT_TRUE(collider && collider->Enabled() && collider->size.x > 0 && collider->size.y > 0) << path;
        EXPECT_TRUE(std::any_of(object->Components().begin(), object->Components().end(),
                                [](const auto& c) { return c->Type().methods.Find("OnClick") != nullptr; }))
            << path << " takes no tap";
    }
}

// A registered class that no shipped template carries is a component the client can build but
// no player meets: a popup with no layout, a cell no list holds. Each class is carried by at least
// one shipped template (the tool scenes count in developer builds, which also register their
// classes), unless it is listed below with the reason no template carries it.
TEST_F(ShippedTemplatesTest, EveryRegisteredClassIsCarriedByAShippedTemplate) {
    // Classes no template carries, with the reason.
    static const std::map<std::string, std::string, std::less<>> kNotCarried = {
        {"Renderer", "the base of the mesh and sprite renderers; a template carries one of those"},
        {"DragForwarder", "added at run time by the title list to each cell it makes"},
        {"CoinLabel", "no code path shows it: \"whether templates still use them is the implementer's choice\""},
        {"CriticalLabel", "no code path shows it: \"whether templates still use them is the implementer's choice\""},
        {"SkillActive", "the base of the timed skill objects; the templates carry SkillS_H_203 and SkillS_H_204"},
        {"PopBase", "the base of every lobby full screen; a template carries the screen's own class"},
        {"ReuseGenericItemSlot", "the base of the box list's cells, which carry SlotBoxItem; a plain cell has no "
                                 "handler to draw it"},
        {"Attack_SummonFriend", "the standalone summon-friend takes no lifetime effects, set skills or shot options; the "
                                "hero's one companion summon, the brave's memory, needs all three and fires the all-in-one "
                                "AttackShot kind"},
        {"SpriteCollection", "the sheet a toolkit sprite looks a sprite name up in; the one lookup by name is the HUD buff "
                             "slot's, whose shipped slots draw with their UI sprite"},
#if !defined(VH_DEVELOPER_REQUESTS)
        {"DataConnectorManager", "loads the tables for a scene opened directly; only the tool scenes of developer builds "
                                 "carry it"},
        {"AnimationTimeCheck", "reports a figure's clip times; only the unit tool scene of developer builds carries it"},
#endif
    };
    const auto shipped = LoadShipped();
    std::set<std::string, std::less<>> carried;
    const std::function<void(const engine::TemplateNode&)> collect = [&](const engine::TemplateNode& node) {
        for (const engine::TemplateComponent& component : node.components) carried.insert(component.type);
        for (const engine::TemplateNode& child : node.children) collect(child);
    };
    for (const auto& [path, data] : shipped) collect(data.Root());
    std::size_t registered = 0;
    engine::TemplateTypes::ForEach([&](const std::string& type, const engine::ComponentFields&) {
        ++registered;
        const bool excepted = kNotCarried.contains(type);
        if (carried.contains(type))
            EXPECT_FALSE(excepted) << type << " is carried by a shipped template and is still listed as not carried";
        else
            EXPECT_TRUE(excepted) << type << " is registered for templates and no shipped template carries it";
    });
    EXPECT_GT(registered, 400u) << "the client's classes were registered";
}

} // namespace
