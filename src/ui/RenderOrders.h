#pragma once
// Drawing order and sprite timing: a renderer's sorting order, a material instance's
// render queue, a skinned mesh's sorting layer and order, a cycle of UI textures and a
// sprite animation started after a delay; and the hit effect record of a costume weapon.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

class RenderOrder : public engine::Component {
public:
    std::int32_t order = 1;
    engine::Handle<engine::Renderer> render;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("order", &RenderOrder::order);
    }

private:
    void OnCreate() override { Apply(); }
    void OnShow() override { Apply(); }
    void Apply();
};

class RenderQueue : public engine::Component {
public:
    std::int32_t queueNum = 3000;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("queueNum", &RenderQueue::queueNum);
    }

private:
    void OnStart() override;
};

/// Sets the sorting layer and order of a skinned mesh (a rider rig) and keeps them.
class SkinnedMeshSortingOrder : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> _renderer;
    std::string sortingLayerName;
    std::int32_t sortingOrder = 0;

    void SetOrder(std::int32_t n);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("sortingLayerName", &SkinnedMeshSortingOrder::sortingLayerName)
            .Add("sortingOrder", &SkinnedMeshSortingOrder::sortingOrder);
    }

private:
    void OnCreate() override { Apply(); }
    void OnShow() override { Apply(); }
    void Apply();
};

/// Shows its UI textures one after another every `time` seconds while shown.
class AlterSprite : public engine::Component {
public:
    std::vector<engine::Handle<engine::Texture>> spr_list;
    float time = 0.2f;
    std::int32_t idx = 0;

    void CoAlterSprite();

    static void DeclareMethods(engine::MethodTable& table) { table.Add("CoAlterSprite", &AlterSprite::CoAlterSprite); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_list", &AlterSprite::spr_list).Add("time", &AlterSprite::time);
    }

private:
    void OnShow() override;
    void OnHide() override { CancelCalls("CoAlterSprite"); }
};

/// Starts a sprite animation after a delay, once or then every `repeatTime` seconds.
class CustomDelayedSpriteAnimator : public engine::Component {
public:
    float delayTime = 1.0f;
    bool isReapeat = false;
    float repeatTime = 0.3f;
    engine::Handle<engine::FrameAnimator> anim;

    void PlayAnim();

    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("PlayAnim", &CustomDelayedSpriteAnimator::PlayAnim);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("delayTime", &CustomDelayedSpriteAnimator::delayTime)
            .Add("isReapeat", &CustomDelayedSpriteAnimator::isReapeat)
            .Add("repeatTime", &CustomDelayedSpriteAnimator::repeatTime)
            .Add("anim", &CustomDelayedSpriteAnimator::anim);
    }

private:
    void OnStart() override;
};

/// The hit effect a costume's custom weapon carries in place of the shot's own.
class CustomHitEff {
public:
    engine::TemplateRef hitPrefab;
    std::string sndHit;
    bool randomHitRotate = false;
    bool randomHitScale = false;
    bool regularHitScale = false;
    engine::Vec2 minHitScale;
    engine::Vec2 maxHitScale;
    float destroyTime = 1.0f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("hitPrefab", &CustomHitEff::hitPrefab)
            .Add("sndHit", &CustomHitEff::sndHit)
            .Add("randomHitRotate", &CustomHitEff::randomHitRotate)
            .Add("randomHitScale", &CustomHitEff::randomHitScale)
            .Add("regularHitScale", &CustomHitEff::regularHitScale)
            .Add("minHitScale", &CustomHitEff::minHitScale)
            .Add("maxHitScale", &CustomHitEff::maxHitScale)
            .Add("destroyTime", &CustomHitEff::destroyTime);
    }
};
