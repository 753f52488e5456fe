#pragma once
// The effect components that hang under the hero: the shield guard, the speed-up aura
// and the level-up effect. They keep what they were asked to show; the HUD work gives
// them their clips and sounds.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

/// The guard shield effect: shown while a guard runs.
class BoneGuard : public engine::Component {
public:
    bool isPlaying = false;
    std::int32_t playCount = 0;
    std::int32_t hitCount = 0;
    /// Shows the guard: its start clip, then its idle clip.
    void PlayGuard() {
        isPlaying = true;
        ++playCount;
        Owner().SetActive(true);
    }
    void StopGuard() {
        isPlaying = false;
        Owner().SetActive(false);
    }
    /// The guard takes a hit.
    void PlayHit() { ++hitCount; }
    template <class T>
    static void Fields(engine::FieldTable<T>&) {}
};

/// The speed-up aura of a unit under a speed boost.
class SpeedUpEffect : public engine::Component {
public:
    bool shown = false;
    void Show() {
        shown = true;
        Owner().SetActive(true);
    }
    void Hide() {
        shown = false;
        Owner().SetActive(false);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>&) {}
};

/// The hero's level-up effect.
class LevelUpEffect : public engine::Component {
public:
    std::int32_t shownCount = 0;
    void Show() {
        ++shownCount;
        Owner().SetActive(true);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>&) {}
};

/// Sets the sorting order of a skinned mesh (a rider rig) and keeps it.
class SkinnedMeshSortingOrder : public engine::Component {
public:
    std::int32_t order = 0;
    void SetOrder(std::int32_t n) { order = n; }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("order", &SkinnedMeshSortingOrder::order);
    }
};
