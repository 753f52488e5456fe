// The lobby hero rig on a figure built in code, with a resource folder of its own holding the
// textures and effect templates the rows name: outfits by page, costumes with custom and
// preview clips, wing shaders, effects per bone and the vehicle mirror.
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"

#include "battle/VehiclePlay.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/InventoryRecords.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"
#include "ui/ConstShader.h"
#include "data/GoodsTables.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using GameType::E_EquipType;

// Dresses a hand-built figure through UI_SetCostume and HeroPlay and checks which texture, effect
// object, shader and clip end up on it. The constructor writes the resource files, fills the
// equipment and costume tables and builds the object tree; Equip and Wear then change what the
// player has on, and ResetCostume turns that into a look. The tables and the player's data are
// reached through the shared GX::gd and GX::pd, so they are reset before and after each test.
// Throughout, "~" in a row or field stands for no value. Two clips are told apart: clipName is the
// resting clip, CurrentClip the one playing.
class HeroRigTest : public testing_support::EngineTest {
protected:
    HeroRigTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        // Process id and counter together keep the folders apart, both between tests in one run
        // and between test programs running side by side.
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("vh-rig-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        engine.GetResources().SetRoot(root);
        // Only the names count here: the content is not a real image, and the tests compare
        // texture paths. Whether a file exists matters, since a missing name leads to a fall-back
        // or to no texture.
        for (const char* path :
             {"Textures/Equip/Weapon/W_BASE", "Textures/Equip/Weapon/W_1_4", "Textures/Equip/Weapon/AV_W",
              "Textures/Equip/Sub/WS_BASE", "Textures/Equip/Sub/WS_2_1", "Textures/Equip/Muffler/MUFFL_BASE",
              "Textures/Equip/Helm/H_BASE_G_M", "Textures/Equip/Helm/H_BASE_G_F", "Textures/Equip/Helm/AV_H",
              "Textures/Equip/HeadTail/HT_EMPTY", "Textures/Equip/Wing/WING_BASE", "Textures/Equip/Wing/wing_x",
              "Textures/Equip/BackDeco/BD_EMPTY", "Textures/Equip/BackDeco/bd_x"})
            Put(std::string(path) + ".png", "png");
        // The root in the template is called "fx", but the attached object is expected under the
        // row's effect id, such as "fx_w". The "spark" child has the renderer on which sorting
        // order and layer are checked.
        for (const char* path : {"Prefabs/EquipEffect/Weapon/fx_w", "Prefabs/EquipEffect/Helm/fx_h",
                                 "Prefabs/EquipEffect/Weapon/fx_av"})
            Put(std::string(path) + ".json",
                R"({"name": "fx", "children": [{"name": "spark", "components": [{"type": "SpriteRenderer"}]}]})");
        // Has to follow SetRoot and the writing of the files, because it loads the bare helm
        // textures from that folder.
        GX::gd->LoadHeroBaseTexture();

        AddEquip("W_BASE", 0, -1, "W_BASE", "~", "idle_base");
        AddEquip("W_1_4", 0, 5, "W_1_4", "fx_w", "idle_5");
        // Shares weapon type 5 with W_1_4 but differs in texture, effect and clip, so a test can
        // tell the type's basic look from the item's own.
        AddEquip("W_OWN", 0, 5, "W_OWN_TEX", "fx_own", "idle_own");
        AddAvatar("AV_W", 0, "AV_W", "fx_av", "idle_av");
        AddAvatar("AV_H", 2, "AV_H", "fx_h", "~");
        // Same texture as AV_H but no effect, so changing from one to the other shows whether the
        // old effect is removed.
        AddAvatar("AV_H2", 2, "AV_H", "~", "~");
        GX::pd->heroSex = "~";

        engine::GameObject& dresser = engine.CreateObject("Rig");
        rig = &dresser.AddComponent<UI_SetCostume>();
        engine::GameObject& figure = dresser.AddChild("Hero");
        hero = &figure.AddComponent<HeroPlay>();
        engine::GameObject& spine = figure.AddChild("Spine");
        auto& model = spine.AddComponent<engine::BoneAnimator>();
        // The names match the idle clips of the rows above, except idle_own, which has no clip
        // here. idle_a is the default, and no row names it, so it can serve as a neutral start.
        for (const char* clip : {"idle_a", "idle_base", "idle_5", "idle_av", "idle_custom", "idle_w"}) {
            engine::AnimationClip made;
            made.name = clip;
            made.length = 1.0f;
            made.loop = true;
            model.clips.push_back(made);
        }
        model.defaultClip = "idle_a";
        spine.AddComponent<engine::MeshRenderer>();
        spine.AddComponent<SkinnedMeshSortingOrder>();
        // HeroPlay finds its animator, bones and shadow through these fields. A bone left unset
        // would have nowhere to hang an effect.
        hero->bone_animation = &model;
        hero->t_bone_weapon = &spine.AddChild("bone_weapon");
        hero->t_bone_helm = &spine.AddChild("bone_helm");
        hero->t_bone_armor = &spine.AddChild("bone_armor");
        hero->spr_shadow = &figure.AddChild("Shadow");
        rig->cHeroPlay = hero;
    }
    // The engine belongs to the base class and is destroyed after this body, so the figure still
    // exists while the folder and the shared data are cleared.
    ~HeroRigTest() override {
        std::filesystem::remove_all(root);
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    // The path is relative to the test's folder, and missing directories are made first. The
    // stream is a temporary, so the file is flushed and closed before the function returns.
    void Put(const std::string& path, const std::string& content) {
        const std::filesystem::path file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }
    // Each row gets pair_type 1 and no muffler, head tail or body; a test that needs another value
    // has to change the stored row.
    static void AddEquip(const std::string& id, int kind, int weaponType, const std::string& res,
                         const std::string& effect, const std::string& idle) {
        EquipDB row;
        row.equip_id = id;
        row.item_type = kind;
        row.weapon_type = weaponType;
        row.pair_type = 1;
        row.res_id = res;
        row.effect_id = effect;
        row.idle_clip_name = idle;
        row.muffler_id = row.headtail_id = row.body_id = "~";
        GX::gd->dicEquipDB.TryAdd(id, row);
    }
    // Returns the row held in the table and not the local copy, so a test can still fill in fields
    // such as the wing's after adding it. The lookup gives a const row, hence the cast.
    static AvatarDB& AddAvatar(const std::string& id, int kind, const std::string& res, const std::string& effect,
                               const std::string& idle) {
        AvatarDB row;
        row.avatar_id = id;
        row.item_type = kind;
        row.pair_type = 1;
        row.res_id = res;
        row.effect_id = effect;
        row.idle_clip_name = idle;
        row.muffler_id = row.headtail_id = row.body_id = "~";
        GX::gd->dicAvatarDB.TryAdd(id, row);
        return const_cast<AvatarDB&>(*GX::gd->GetAvatarDB(id));
    }
    // Page 99 is the PVP outfit, kept in its own slots; other numbers index the normal pages. The
    // returned pointer shares the record with the player's data.
    static std::shared_ptr<AvatarData> Wear(int page, int slot, const std::string& id) {
        auto avatar = std::make_shared<AvatarData>();
        avatar->AvatarId = id;
        avatar->S_AvatarId = "~";
        (page == 99 ? GX::pd->equipped_pvp_avatar : GX::pd->equipped_slot_avatar[page])[slot] = avatar;
        return avatar;
    }
    // Uses the same page rule as Wear. The uid is made from the slot, for example 500 for the
    // weapon in slot 0, so two items on one page never share one.
    static void Equip(int page, int slot, const std::string& id) {
        auto item = std::make_shared<EquipData>();
        item->EquipId = id;
        item->equip_uid = 500 + slot;
        (page == 99 ? GX::pd->equipped_pvp_equip : GX::pd->equipped_slot_equip[page])[slot] = item;
    }
    static std::string Texture(const engine::MaterialPtr& material) {
        return material->MainTexture().value_or("");
    }
    // An empty handle reads as "none", so the tests can compare names without first checking that
    // an effect exists.
    [[nodiscard]] std::string EffectName(const engine::Handle<engine::GameObject>& effect) const {
        return effect ? effect->Name() : std::string("none");
    }
    /// The player rides a vehicle whose figure mirrors the rider's clips.
    VehiclePlay& Ride() {
        // Mirroring needs the slot to name a vehicle; clearing this id is enough to switch it off,
        // even with the figure still linked to the rig.
        GX::pd->VehicleEquipSlot = "V_1";
        GX::pd->vehicleInvenData["V_1"] = std::make_shared<VehicleData>();
        auto& vehicle = engine.CreateObject("Vehicle").AddComponent<VehiclePlay>();
        rig->cVehiclePlay = &vehicle;
        return vehicle;
    }

    std::filesystem::path root;
    // Both point to components owned by the engine's objects, so they are never deleted here.
    UI_SetCostume* rig = nullptr;
    HeroPlay* hero = nullptr;
};

TEST_F(HeroRigTest, TheWeaponSlotWithoutCostumeShowsTheBasicLookOfItsType) {
    rig->ResetCostume(false);
    EXPECT_EQ(Texture(rig->mat_weapon), "Textures/Equip/Weapon/W_BASE") << "nothing equipped";
    EXPECT_EQ(hero->clipName, "idle_base") << "the W_BASE row's clip is stored";
    EXPECT_EQ(hero->bone_animation->CurrentClip(), "idle_base");
    EXPECT_EQ(EffectName(hero->bone_eff_weapon), "none");
    EXPECT_EQ(Texture(rig->mat_helm), "Textures/Equip/Helm/H_BASE_G_M") << "sex \"~\" counts as male";
    EXPECT_EQ(Texture(rig->mat_wing), "Textures/Equip/Wing/WING_BASE");

    // Type 5 leads to the row W_1_4, which supplies texture, effect and clip alike; the item's own
    // fx_own and idle_own are not used.
    Equip(0, 0, "W_OWN"); // weapon type 5
    rig->ResetCostume(false);
    EXPECT_EQ(Texture(rig->mat_weapon), "Textures/Equip/Weapon/W_1_4") << "never the item's own texture";
    EXPECT_EQ(EffectName(hero->bone_eff_weapon), "fx_w");
    // The effect must be a child of the weapon bone, so that it moves with it.
    EXPECT_EQ(hero->bone_eff_weapon->Parent(), hero->t_bone_weapon.Get());
    EXPECT_EQ(hero->clipName, "idle_5");
}

TEST_F(HeroRigTest, AWeaponCostumePlaysTheCustomIdleClipOfItsClassOnHeroAndVehicle) {
    VehiclePlay& vehicle = Ride();
    Wear(0, 0, "AV_W");
    GX::gd->listCustomMotionDB.push_back(CustomMotionDB{1, "idle_custom", "idle"});
    // AV_W has pair_type 1, and its custom clip is read from entry 0. The clip is listed in the
    // motion table as well.
    GX::pd->idleCustomClips[0] = "idle_custom";
    rig->ResetCostume(false);
    EXPECT_EQ(Texture(rig->mat_weapon), "Textures/Equip/Weapon/AV_W");
    EXPECT_EQ(hero->clipName, "idle_custom");
    EXPECT_EQ(hero->bone_animation->CurrentClip(), "idle_custom");
    EXPECT_EQ(vehicle.bone_clipName, "idle_custom") << "mirrored";
    // The custom motion replaces the clip only; texture and effect still come from the costume.
    EXPECT_EQ(EffectName(hero->bone_eff_weapon), "fx_av");

    GX::pd->idleCustomClips[0] = "~";
    rig->ResetCostume(false);
    EXPECT_EQ(hero->clipName, "idle_av") << "no custom clip: the costume's own";
    EXPECT_EQ(vehicle.bone_clipName, "idle_av");

    GX::pd->idleCustomClips[0] = "idle_custom";
    // The custom clip is set again just above, so falling back to idle_av can only be due to the
    // false flag.
    rig->SetCostume_avatar(*GX::pd->equipped_slot_avatar[0][0], false);
    EXPECT_EQ(hero->clipName, "idle_av") << "custom motion off";

    GX::pd->VehicleEquipSlot.clear(); // not riding: no mirror
    // A marker that no costume row names: if the clip were still mirrored, it would be
    // overwritten.
    vehicle.bone_clipName = "move_a";
    rig->SetCostume_avatar("AV_W", false, true);
    EXPECT_EQ(vehicle.bone_clipName, "move_a");
}

TEST_F(HeroRigTest, APreviewPlaysItsClipButKeepsTheRestingOne) {
    // Playing by equipment id looks up the row's clip and also stores it as the resting one: W_1_4
    // gives idle_5.
    hero->Play(std::string("W_1_4"));
    ASSERT_EQ(hero->clipName, "idle_5");
    // The second argument makes this a preview: idle_av plays while clipName stays idle_5. Play()
    // without an argument then goes back to the stored clip.
    rig->SetCostume_avatar("AV_W", true, false);
    EXPECT_EQ(hero->bone_animation->CurrentClip(), "idle_av");
    EXPECT_EQ(hero->clipName, "idle_5");
    hero->Play();
    EXPECT_EQ(hero->bone_animation->CurrentClip(), "idle_5");

    hero->Play(std::string("NO_SUCH_ROW"));
    rig->SetCostume_avatar("NO_SUCH_COSTUME", false, false);
    EXPECT_EQ(hero->clipName, "idle_5") << "unknown ids change nothing";
}

TEST_F(HeroRigTest, EachBoneCarriesOneEffectAndOrdersAndLayersFollow) {
    rig->SetCostume_avatar("AV_H", false, false);
    EXPECT_EQ(Texture(rig->mat_helm), "Textures/Equip/Helm/AV_H");
    ASSERT_EQ(EffectName(hero->bone_eff_helm), "fx_h");
    // Exactly one child: the bone carries the effect and nothing left over.
    EXPECT_EQ(hero->t_bone_helm->ChildCount(), 1u);
    auto* spark = hero->bone_eff_helm->FindChild("spark")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(spark->sortingOrder, 2) << "made at the current order";

    hero->SetSortOrder(6);
    // The effect was attached before the call, so a new order has to reach existing renderers as
    // well as those made later.
    EXPECT_EQ(spark->sortingOrder, 6);
    EXPECT_EQ(hero->skinnedSortingOrder->sortingOrder, 6);
    hero->SetEffectLayer(5);
    EXPECT_EQ(spark->Owner().Layer(), 5);
    EXPECT_NE(hero->bone_eff_helm->Layer(), 5) << "the effect object itself keeps its layer";

    // The effect that spark belongs to is removed here, so the pointer must not be read from this
    // point on.
    rig->SetCostume_avatar("AV_H2", false, false); // effect "~"
    EXPECT_EQ(EffectName(hero->bone_eff_helm), "none");
    rig->SetMainTexture_weapon("AV_W", "");
    EXPECT_EQ(EffectName(hero->bone_eff_weapon), "none") << "an empty weapon effect is none";
    // Helm and weapon have just lost their effects and the armor never had one, so this call meets
    // empty handles only.
    hero->SetEffectLayer(3); // nothing attached: nothing happens
}

TEST_F(HeroRigTest, WingShadersFollowTheirKindAndTheBaseWingKeepsTheLastOne) {
    // The costume has no res_id; its textures come from wing_id and backdeco_id, which are filled
    // in on the stored row.
    AvatarDB& wing = AddAvatar("AV_WING", 10, "~", "~", "~");
    wing.wing_id = "wing_x";
    wing.wing_shader = 1;
    wing.backdeco_id = "bd_x";
    wing.backdeco_shader = 0;
    rig->SetCostume_avatar("AV_WING", false, false);
    EXPECT_EQ(Texture(rig->mat_wing), "Textures/Equip/Wing/wing_x");
    // Wing and back decoration choose their shaders separately: kind 1 gives the unlit tint, kind
    // 0 the additive one.
    EXPECT_EQ(rig->mat_wing->GetShader()->Name(), ConstShader::kUnlitTint);
    EXPECT_EQ(rig->mat_backDeco->GetShader()->Name(), ConstShader::kAdditiveAddColor);
    // Changes the texture only. The base wing has no shader kind of its own here, so the tint
    // shader of wing_x remains.
    rig->SetMainTexture_base_wing();
    EXPECT_EQ(Texture(rig->mat_wing), "Textures/Equip/Wing/WING_BASE");
    EXPECT_EQ(rig->mat_wing->GetShader()->Name(), ConstShader::kUnlitTint);

    rig->mat_wing->SetColor(ConstShader::Ins()._AddColor, engine::Color{1, 0, 0, 1});
    rig->mat_weapon->SetColor(ConstShader::Ins()._AddColor, engine::Color{1, 0, 0, 1});
    // Both materials were given the same red. The weapon's goes back to all zeros while the wing's
    // is left as it was.
    rig->ResetUnitColor();
    EXPECT_EQ(rig->mat_weapon->GetColor(ConstShader::Ins()._AddColor), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(rig->mat_wing->GetColor(ConstShader::Ins()._AddColor), (engine::Color{1, 0, 0, 1}));
}

TEST_F(HeroRigTest, ThePvpPageDressesFromItsOwnSlotsWhileTheSubFollowsTheCurrentWeapon) {
    AddEquip("W_BOW", 0, 3, "W_BOW", "~", "idle_w");
    // AddEquip writes pair_type 1, so the bow's 2 is set on the stored row afterwards.
    const_cast<EquipDB&>(*GX::gd->GetEquipDB("W_BOW")).pair_type = 2;
    Equip(0, 0, "W_BOW");
    Wear(99, 2, "AV_H");
    // Page 99 holds only the helm costume, and the bow is on page 0. Helm and weapon are read from
    // page 99, but the sub-weapon still follows the bow, whose pair_type 2 leads to WS_2_1.
    rig->ResetCostume(true);
    EXPECT_EQ(Texture(rig->mat_helm), "Textures/Equip/Helm/AV_H") << "the PVP page's costume";
    EXPECT_EQ(Texture(rig->mat_weapon), "Textures/Equip/Weapon/W_BASE") << "the PVP page has no weapon";
    EXPECT_EQ(Texture(rig->mat_sub), "Textures/Equip/Sub/WS_2_1") << "the current page's bow decides";

    rig->ResetCostume(false);
    EXPECT_EQ(Texture(rig->mat_helm), "Textures/Equip/Helm/H_BASE_G_M");
    // Going back to page 0 has to take off the effect that AV_H brought along, not just its
    // texture.
    EXPECT_EQ(EffectName(hero->bone_eff_helm), "none");
}

TEST_F(HeroRigTest, ThePreviewOutfitSkipsUnknownRowsAndLeavesTheRestingClip) {
    EXPECT_EQ(rig->fakeEquipID, (std::vector<std::string>{"W_A_D", "WS_A_D", "H_A_D", "A_A_D"}));
    // The unknown id comes first, so the loop must go on past it to reach W_1_4.
    rig->fakeEquipID = {"W_MISSING", "W_1_4"};
    // Set by hand to a clip the outfit does not use, so any write to the resting clip would show.
    hero->clipName = "idle_a";
    rig->SetCostume_fake();
    EXPECT_EQ(Texture(rig->mat_weapon), "Textures/Equip/Weapon/W_1_4") << "its own texture";
    EXPECT_EQ(hero->bone_animation->CurrentClip(), "idle_5");
    EXPECT_EQ(hero->clipName, "idle_a");
    EXPECT_EQ(Texture(rig->mat_wing), "Textures/Equip/Wing/WING_BASE");

    // The two missing textures end differently: the sub-weapon gets WS_BASE, the helm is left with
    // no texture at all.
    rig->SetMainTexture_sub("NO_SUCH_SUB", "~");
    EXPECT_EQ(Texture(rig->mat_sub), "Textures/Equip/Sub/WS_BASE") << "a missing sub-weapon falls back";
    rig->SetMainTexture_helm("NO_SUCH_HELM", "~", "~", false);
    EXPECT_EQ(Texture(rig->mat_helm), "") << "another missing texture leaves none";

    // The sex "f" picks the helm ending in F. Unlike the preview above, this also stores the
    // resting clip, taken from the W_BASE row.
    rig->SetMainTexture_base_all("~", "f");
    EXPECT_EQ(Texture(rig->mat_helm), "Textures/Equip/Helm/H_BASE_G_F");
    EXPECT_EQ(EffectName(hero->bone_eff_weapon), "none");
    EXPECT_EQ(hero->clipName, "idle_base");
}

TEST_F(HeroRigTest, SexAndKingdomHelpers) {
    EXPECT_EQ(UI_SetCostume::GetHeroSex("~"), "m");
    EXPECT_EQ(UI_SetCostume::GetHeroSex("f"), "f");
    ConvertNameDB row;
    // Not 0, so a found row cannot be mistaken for the fall-back that "~" and unknown names give.
    row.ui_index = 3;
    GX::gd->dicConvertNameDB.TryAdd("griffon", row);
    EXPECT_EQ(UI_SetCostume::GetKingdomIndex("griffon"), 3);
    EXPECT_EQ(UI_SetCostume::GetKingdomIndex("~"), 0);
    EXPECT_EQ(UI_SetCostume::GetKingdomIndex("unknown_kingdom"), 0) << "a missing row gives 0";
}

} // namespace
