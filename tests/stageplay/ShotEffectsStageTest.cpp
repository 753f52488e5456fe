// What the shots show as a new player meets them, from the client's start-up through the
// first two zones, the battle running on its own and the hero's active skill cast from its
// button as the road plays it: the meteor's casting circle on the mage and its muzzle spark,
// the night-blue dim of the battlefield and the mage's tint while it casts, its blasts at
// random sizes and turns; the frost veil over the screen and the mage's green tint as the
// pads are laid; the bezier bomb's tint on the units it strikes; the fire chain's links
// striking the monsters behind the one a bomb hit, landing in embers; the companion's bow
// puff and the goblin chief's swing dust left where they were made; the bosses' ground pads
// flashing the battlefield red and their falling blows striking a moment after they land.
// Nothing here acts on the stage.

#include "StagePlayFixture.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

constexpr double kEffectFrame = 1.0 / 60.0;

bool SameRgb(engine::Color a, float r, float g, float b) {
    return std::abs(a.r - r) < 1e-3f && std::abs(a.g - g) < 1e-3f && std::abs(a.b - b) < 1e-3f;
}

/// One showing of a background dim: from the frame it showed to the frame it was hidden.
struct SeenDim {
    engine::Color colour;
    float peak = 0; ///< the highest alpha it reached
    double from = 0, to = -1;
};

/// One effect piece, as long as it was seen.
struct SeenPiece {
    std::string name;
    std::string under; ///< "hero", "camera", "shot layer" or "other"
    engine::Vec3 scale, euler;
    double from = 0, to = -1;
};

/// A chain's link in flight, with the unit its shot hit.
struct SeenLink {
    engine::Vec3 at;
    const engine::GameObject* shotTarget = nullptr;
};

TEST_F(StagePlayTest, TheShotsShowTheirEffectsAsTheNewPlayerFights) {
    std::vector<SeenDim> dims;
    std::map<const engine::GameObject*, SeenPiece> live, pieces; ///< by the piece, live and seen
    std::vector<SeenPiece> gone;
    std::set<std::string> heroTints;    ///< "skill" (night blue) and "pad" (green) seen on the hero
    bool heroTintCleared = false;       ///< the hero's tint back to none after one of them
    std::set<std::string> damageTinted; ///< units seen in the bezier bomb's tint
    // The bosses' falling blows: when each reached its point and when its hit ended its flight.
    std::map<const ShotBase*, std::pair<double, double>> falls;
    std::vector<double> fallWaits;
    std::map<const engine::GameObject*, SeenLink> links;
    // Monsters' hit points a frame and two frames ago: a link lands in the frame before it is gone.
    std::map<const BaseUnit*, std::int64_t> hp, hpBefore;
    std::set<std::string> struckByLinks; ///< monsters a link struck that its shot had not hit
    bool heroTinted = false;

    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const double now = engine.GetTime().Now();
        GameManager* stage = engine.FindComponent<GameManager>();
        const HeroUnit* hero = engine.FindComponent<HeroUnit>();
        if (!stage || !hero) return;

        // The skill dim and the flashes of the battlefield, one showing at a time.
        if (const BackgroundEffectMgr* bg = stage->bgEffMgr.Get(); bg && bg->spr_dim.Get()) {
            const engine::SpriteRenderer& dim = *bg->spr_dim.Get();
            const bool shown = dim.Owner().ActiveInHierarchy();
            if (shown && (dims.empty() || dims.back().to >= 0)) dims.push_back({dim.color, 0.0f, now});
            if (shown) dims.back().peak = std::max(dims.back().peak, dim.color.a);
            if (!shown && !dims.empty() && dims.back().to < 0) dims.back().to = now;
        }

        // The hero's tint and the tint of the units the bezier bomb strikes.
        if (hero->mat_armor) {
            const engine::Color add = hero->mat_armor->GetColor("_AddColor");
            if (SameRgb(add, 0.35f, 0.45f, 0.9f)) heroTints.insert("skill");
            if (SameRgb(add, 0.2f, 0.6f, 0.25f)) heroTints.insert("pad");
            const bool tinted = add.r != 0 || add.g != 0 || add.b != 0;
            if (heroTinted && !tinted) heroTintCleared = true;
            heroTinted = tinted;
        }
        std::map<const BaseUnit*, std::int64_t> hpNow;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            if (unit->bDamageColored && SameRgb(unit->currentColor, 0.55f, 0.65f, 1.0f))
                damageTinted.insert(unit->Owner().Name());
            if (unit->unitType == E_UnitType::MONSTER && unit->statData.unitData)
                hpNow[unit] = unit->statData.HealthPoint();
        }

        // The effect pieces of the shots' templates, where each was put.
        const engine::GameObject* layer = stage->shotLayer.Get();
        const engine::GameObject* camera = stage->t_cam.Get();
        static const std::set<std::string> kPieces = {"cast_circle", "cast_glow",   "frost_veil",  "swing_dust",
                                                      "muzzle_spark", "muzzle_flare", "bow_puff",   "blast_burst",
                                                      "blast_sparks", "blast_ring",  "ember_spark"};
        std::map<const engine::GameObject*, SeenPiece> seen;
        const std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
            for (std::size_t i = 0; i < object.ChildCount(); ++i) {
                const engine::GameObject& child = *object.Child(i);
                if (kPieces.contains(child.Name())) {
                    const engine::GameObject* parent = child.Parent();
                    SeenPiece piece{child.Name(),
                                child.IsChildOf(hero->Owner()) ? "hero"
                                : parent == camera             ? "camera"
                                : parent == layer              ? "shot layer"
                                                               : "other",
                                child.GetTransform().LocalScale(), child.GetTransform().LocalEulerAngles(), now};
                    if (const auto it = live.find(&child); it != live.end()) piece.from = it->second.from;
                    seen[&child] = piece;
                }
                visit(child);
            }
        };
        for (const engine::GameObject* root : {layer, camera, static_cast<const engine::GameObject*>(&hero->Owner())})
            if (root) visit(*root);
        for (auto& [object, piece] : live)
            if (!seen.contains(object)) {
                piece.to = now;
                gone.push_back(piece);
            }
        live = seen;

        // The falling blows' flights and hits, and the chains' links.
        std::map<const engine::GameObject*, SeenLink> linksNow;
        for (ShotBase* shot : engine.FindComponents<ShotBase>()) {
            const std::string& name = shot->Owner().Name();
            if (name == "attack_fall") {
                auto& [arrived, ended] = falls.try_emplace(shot, -1.0, -1.0).first->second;
                const engine::Vec3 at = shot->GetTransform().Position();
                const engine::Vec3 goal = shot->targetUnitPos;
                if (arrived < 0 && std::hypot(at.x - goal.x, at.y - goal.y) < 1e-3f && !shot->isShotEnd)
                    arrived = now;
                if (arrived >= 0 && ended < 0 && shot->isShotEnd) {
                    ended = now;
                    fallWaits.push_back(ended - arrived);
                }
            }
            if (!shot->chainData || !shot->chainData->isProjectile) continue;
            const engine::GameObject* model = shot->chainData->prefab_chainObject.Get();
            for (std::size_t i = 0; model && i < shot->Owner().ChildCount(); ++i)
                if (const engine::GameObject* child = shot->Owner().Child(i); child->Name() == model->Name())
                    linksNow[child] = {child->GetTransform().Position(), shot->targetUnit.Get()};
        }
        // A link gone this frame landed in the last one: a monster it reached lost hit points then.
        for (const auto& [object, link] : links) {
            if (linksNow.contains(object)) continue;
            for (const auto& [unit, points] : hpNow) {
                const auto before = hpBefore.find(unit);
                if (before == hpBefore.end() || points >= before->second || &unit->Owner() == link.shotTarget) continue;
                const engine::Vec3 at = unit->GetTransform().Position();
                if (std::abs(at.x - link.at.x) < 0.6f) struckByLinks.insert(unit->Owner().Name());
            }
        }
        links = std::move(linksNow);
        hpBefore = std::move(hp);
        hp = std::move(hpNow);
    });

    StartServer();
    EnterStage();
    const std::string_view road = client::NewPlayerScript();
    const auto after = road.find("said clear 1");
    Play(road.substr(after, road.find("said clear 3") - after));

    // The meteor's dim: night blue up to its alpha, hidden after its fade-in, hold and fade-out.
    const auto skillDim = std::ranges::find_if(dims, [](const SeenDim& d) { return SameRgb(d.colour, 0.05f, 0.08f, 0.25f); });
    ASSERT_NE(skillDim, dims.end()) << "the active skill dims the battlefield";
    EXPECT_NEAR(skillDim->peak, 0.6f, 0.01f);
    ASSERT_GE(skillDim->to, 0);
    EXPECT_NEAR(skillDim->to - skillDim->from, 0.15 + 0.6 + 0.4, 2 * kEffectFrame);
    // A boss's ground pad flashes it red, more briefly.
    const auto flash = std::ranges::find_if(dims, [](const SeenDim& d) { return SameRgb(d.colour, 0.8f, 0.1f, 0.05f); });
    ASSERT_NE(flash, dims.end()) << "the boss's pad flashes the battlefield";
    EXPECT_NEAR(flash->peak, 0.45f, 0.01f);
    EXPECT_NEAR(flash->to - flash->from, 0.1 + 0.1 + 0.3, 2 * kEffectFrame);

    // The tints: the mage's while it casts and as its pads are laid, gone after; the
    // bezier bomb's on the units it strikes.
    EXPECT_TRUE(heroTints.contains("skill"));
    EXPECT_TRUE(heroTints.contains("pad"));
    EXPECT_TRUE(heroTintCleared) << "the hero's tint goes after its time";
    EXPECT_FALSE(damageTinted.empty()) << "the bezier bomb tints what it strikes";

    // Where each effect's pieces were put, and how long a looping one stayed.
    std::map<std::string, std::set<std::string>> where;
    for (const SeenPiece& piece : gone) where[piece.name].insert(piece.under);
    for (const auto& [object, piece] : live) where[piece.name].insert(piece.under);
    const std::map<std::string, std::string> expected = {
        {"cast_circle", "hero"},        {"cast_glow", "hero"},           {"frost_veil", "camera"},
        {"swing_dust", "shot layer"},   {"muzzle_spark", "hero"},        {"muzzle_flare", "hero"},
        {"bow_puff", "shot layer"},     {"blast_burst", "shot layer"},   {"blast_sparks", "shot layer"},
        {"blast_ring", "shot layer"},   {"ember_spark", "shot layer"}};
    for (const auto& [name, under] : expected)
        EXPECT_EQ(where[name], std::set<std::string>{under}) << name;
    for (const SeenPiece& piece : gone)
        if (piece.name == "cast_glow") {
            EXPECT_NEAR(piece.to - piece.from, 1.2, 2 * kEffectFrame) << "the glow loops";
        }

    // Random sizes and turns, in their ranges and square.
    std::set<float> blastX, blastTurns, sparkX;
    for (const SeenPiece& piece : gone) {
        const float x = std::abs(piece.scale.x), y = piece.scale.y;
        if (piece.name.starts_with("blast_")) {
            EXPECT_TRUE(x >= 1.1f && x <= 1.5f && x == y) << piece.name << " " << x << " x " << y;
            blastX.insert(x);
            blastTurns.insert(piece.euler.z);
        } else if (piece.name == "muzzle_spark") {
            EXPECT_TRUE(x >= 0.8f && x <= 1.2f && x == y) << x << " x " << y;
            sparkX.insert(x);
        }
    }
    EXPECT_GT(blastX.size(), 2u) << "the blast's pieces come at random sizes";
    EXPECT_GT(blastTurns.size(), 2u) << "and random turns";
    EXPECT_GT(sparkX.size(), 2u) << "the muzzle spark at random sizes";

    // A boss's falling blow strikes its wait after it lands.
    ASSERT_FALSE(fallWaits.empty());
    for (const double wait : fallWaits) EXPECT_NEAR(wait, 0.3, 1.5 * kEffectFrame);

    // The chains reach past the monster their shot hit; the fire chain's links land in
    // their own embers (above). A link strikes only a monster still standing behind the first,
    // which the party often fells before: the stage plays on until one did.
    for (int i = 0; i < 60 && struckByLinks.empty(); ++i) Play("wait 5\n");
    EXPECT_FALSE(struckByLinks.empty()) << "a link strikes a second monster";
}

} // namespace
} // namespace stageplay
