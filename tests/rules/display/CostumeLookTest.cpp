/*
 * Checks how costume pieces find their pictures, basic weapon rows and particle effects.
 * CostumeLookTest points the engine at a temporary folder, so a test decides with Put which
 * resources exist and then asks GameData for them. The tests on the plain DisplayTest fixture need
 * no files and work from table rows or a template added to the engine's library. A miss comes back
 * as an empty optional or a null pointer, and some misses are also looked up in the captured log.
 */
#include "DisplayFixture.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "state/EquipData.h"
#include "rules/display/FlexibleParticleOrder.h"
#include "support/JsonText.h"
#include "data/EquipTables.h"

#include <filesystem>
#include <fstream>

namespace display_test {
namespace {

using GameType::E_EquipType;
using GameType::E_SM_TextureType;

/// A resource folder of its own holding the named files (empty pictures).
class CostumeLookTest : public DisplayTest {
protected:
    CostumeLookTest() {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for fixtures within one process, so no test sees the pictures of another.
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("vh-costume-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        engine.GetResources().SetRoot(root);
    }
    // Removing a folder that was never created is no error, so this also works for a test that
    // does not call Put.
    ~CostumeLookTest() override { std::filesystem::remove_all(root); }
    // Takes the path the way the game code names it, without extension; the extension is added
    // here.
    void Put(const std::string& path, const char* extension = ".png") {
        const std::filesystem::path file = root / (path + extension);
        // An ofstream does not create missing folders; without this line the file would silently
        // not be written.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "png";
    }
    std::filesystem::path root;
};

TEST_F(CostumeLookTest, BaseTexturesLoadWhatExistsAndPickBySex) {
    for (const char* path : {"Textures/Equip/Weapon/W_BASE", "Textures/Equip/HeadTail/HT_EMPTY",
                             "Textures/Equip/Helm/H_BASE_G_M", "Textures/Equip/Helm/H_BASE_G_F",
                             "Textures/Equip/Body/B_BASE_G_F"})
        Put(path);
    gd.LoadHeroBaseTexture();
    EXPECT_EQ(gd.baseEquipTextures[0], "Textures/Equip/Weapon/W_BASE");
    EXPECT_EQ(gd.baseEquipTextures[8], "Textures/Equip/HeadTail/HT_EMPTY");
    EXPECT_FALSE(gd.baseEquipTextures[1].has_value()) << "a texture that cannot be loaded stays empty";

    // The comparison is case-sensitive: only "m" picks the _M file, and "M" gets the _F file like
    // "f" does.
    EXPECT_EQ(gd.GetCostumeBase(E_SM_TextureType::HELM, "m"), "Textures/Equip/Helm/H_BASE_G_M");
    EXPECT_EQ(gd.GetCostumeBase(E_SM_TextureType::HELM, "M"), "Textures/Equip/Helm/H_BASE_G_F");
    EXPECT_EQ(gd.GetCostumeBase(E_SM_TextureType::BODY, "f"), "Textures/Equip/Body/B_BASE_G_F");
    // Only the _F body was written. The lookup does not fall back to the other sex but stays
    // empty.
    EXPECT_FALSE(gd.GetCostumeBase(E_SM_TextureType::BODY, "m").has_value());
    // These parts have no base by sex, not even the weapon, whose W_BASE picture was found above.
    for (auto part : {E_SM_TextureType::WEAPON, E_SM_TextureType::SUB, E_SM_TextureType::WING})
        EXPECT_FALSE(gd.GetCostumeBase(part, "m").has_value());
}

TEST_F(CostumeLookTest, SubWeaponByPairAndWeaponType) {
    for (const char* path :
         {"Textures/Equip/Sub/WS_BASE", "Textures/Equip/Sub/WS_2_1", "Textures/Equip/Sub/WS_2_3"})
        Put(path);
    // In these rows pair type 2 looks at the weapon type as well: 3 and 4 give WS_2_1, 2 gives the
    // base. Pair type 3 gives WS_2_3, and pair types 1 and 5 give the base.
    const struct {
        int pairType, weaponType;
        const char* expected;
    } cases[] = {
        {2, 2, "WS_BASE"}, {2, 3, "WS_2_1"},  {2, 4, "WS_2_1"},
        {3, 0, "WS_2_3"},  {1, 4, "WS_BASE"}, {5, 3, "WS_BASE"},
    };
    for (const auto& c : cases) {
        EquipDB row;
        row.pair_type = c.pairType;
        row.weapon_type = c.weaponType;
        EXPECT_EQ(gd.GetBasicSubTex(nullptr, &row), std::string("Textures/Equip/Sub/") + c.expected)
            << c.pairType << "/" << c.weaponType;
    }
    EXPECT_EQ(gd.GetBasicSubTex(nullptr, nullptr), "Textures/Equip/Sub/WS_BASE");

    EquipDB bow;
    bow.pair_type = 3;
    gd.dicEquipDB.TryAdd("W_9", bow);
    EquipDB sword;
    sword.pair_type = 1;
    EquipData owned;
    owned.EquipId = "W_9"; // the owned item's own row wins over the given one
    EXPECT_EQ(gd.GetBasicSubTex(&owned, &sword), "Textures/Equip/Sub/WS_2_3");
    // The file is checked at the time of the call, so deleting it changes the answer. The result
    // is then empty and does not fall back to WS_BASE.
    std::filesystem::remove(root / "Textures/Equip/Sub/WS_2_3.png");
    EXPECT_FALSE(gd.GetBasicSubTex(&owned, nullptr).has_value());
}

TEST_F(CostumeLookTest, MagicIconsAndRefusedPaths) {
    Put("Textures/Magic/icon_ar_helmet_on");
    // Type 7 has no icon name of its own, so only the suffix is left as the file name.
    Put("Textures/Magic/_on");
    Put("Textures/Magic/icon_ar_sub_on", ".json");
    EXPECT_EQ(GameData::GetMagicTextureType(2, "_on"), "Textures/Magic/icon_ar_helmet_on");
    EXPECT_EQ(GameData::GetMagicTextureType(7, "_on"), "Textures/Magic/_on");
    EXPECT_FALSE(GameData::GetMagicTextureType(2, std::nullopt).has_value());
    EXPECT_FALSE(GameData::GetMagicTextureType(1, "_on").has_value()) << "a resource that is no picture";
    // The suffix becomes part of the path. One that climbs out of the resource folder is refused
    // and logged.
    EXPECT_FALSE(GameData::GetMagicTextureType(0, "/../../../etc/passwd").has_value());
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "refused"));
}

TEST_F(DisplayTest, BasicWeaponRowsByWeaponType) {
    for (const char* id : {"W_2_0", "W_0_21", "W_2_3", "W_BASE"}) {
        EquipDB row;
        row.equip_id = id;
        gd.dicEquipDB.TryAdd(id, row);
    }
    // Types 8 and -1 have no row of their own and get W_BASE, whereas type 4 below has a named row
    // that is absent from the table and gives null.
    const std::pair<int, const char*> cases[] = {
        {0, "W_2_0"}, {2, "W_0_21"}, {7, "W_2_3"}, {8, "W_BASE"}, {-1, "W_BASE"}};
    for (const auto& [type, id] : cases) {
        EquipDB weapon;
        weapon.weapon_type = type;
        ASSERT_NE(gd.GetBasicWeaponDB(weapon), nullptr) << type;
        EXPECT_EQ(gd.GetBasicWeaponDB(weapon)->equip_id, id);
    }
    EquipDB bow;
    bow.weapon_type = 4; // "W_1_6" is not in the table
    EXPECT_EQ(gd.GetBasicWeaponDB(bow), nullptr);
}

TEST_F(DisplayTest, CostumeEffectsHangUnderTheBodyWithTheOrder) {
    // The template names this component type as text, so the type is registered before an object
    // is built from it.
    engine::TemplateTypes::Register<FlexibleParticleOrder>();
    auto& library = engine::TemplateLibrary::Of(engine);
    // Name, position and scale differ from what the attached effect must have, so the checks below
    // show that attaching replaces all three.
    library.Add("Prefabs/EquipEffect/Helm/FX_7",
                testing_support::ParseJson(R"({"name": "template", "position": [3, 4, 0], "scale": [2, 2, 2],
                  "components": [{"type": "SpriteRenderer"}],
                  "children": [{"name": "glow", "active": false,
                                "components": [{"type": "SpriteRenderer"}, {"type": "MeshRenderer"},
                                               {"type": "FlexibleParticleOrder"}]}]})"));
    engine::GameObject& head = engine.CreateObject("head");

    engine::GameObject* effect = gd.AttachCostumeEffect(&head, E_EquipType::HELM, "FX_7", 12);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), &head);
    EXPECT_EQ(effect->Name(), "FX_7");
    EXPECT_EQ(effect->GetTransform().LocalPosition(), engine::Vec3::Zero());
    EXPECT_EQ(effect->GetTransform().LocalScale(), engine::Vec3::One());
    engine::GameObject* glow = effect->FindChild("glow");
    EXPECT_EQ(effect->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12);
    EXPECT_EQ(glow->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12)
        << "hidden parts take the order too";
    EXPECT_EQ(glow->GetComponent<FlexibleParticleOrder>()->order, 12);

    // Set twice to show that the order is replaced and not added up: 5 remains, not 8.
    GameData::SetOrderCostumeEffect(effect, 3);
    GameData::SetOrderCostumeEffect(effect, 5);
    EXPECT_EQ(effect->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5);
    EXPECT_EQ(glow->GetComponent<FlexibleParticleOrder>()->order, 5);

    // Four ways to fail: no template for that part, a slot tried with RING, a name that leaves its
    // folder, and no parent. Each gives null, and the child count at the end shows that none
    // leaves a half-made object under the head.
    EXPECT_EQ(gd.AttachCostumeEffect(&head, E_EquipType::WEAPON, "FX_7", 1), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "Prefabs/EquipEffect/Weapon/FX_7"));
    EXPECT_EQ(gd.AttachCostumeEffect(&head, E_EquipType::RING, "FX_7", 1), nullptr);
    EXPECT_EQ(gd.AttachCostumeEffect(&head, E_EquipType::HELM, "../FX_7", 1), nullptr);
    EXPECT_EQ(gd.AttachCostumeEffect(nullptr, E_EquipType::HELM, "FX_7", 1), nullptr);
    EXPECT_EQ(head.ChildCount(), 1u);
}

} // namespace
} // namespace display_test
