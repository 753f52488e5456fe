#pragma once
// Small developer components: a frame-rate counter, a memory readout, a screenshot taker,
// a label font swapper, a child renamer, a range marker for fields, a keyboard-driven
// animation test and a click logger.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
class Camera;
class FrameAnimator;
class BoneAnimator;
} // namespace engine
class LineMsg;

class FPS_Ui : public engine::Component {
public:
    std::int32_t targetFrameRate = 60;
    engine::Handle<engine::Label> label;
    std::vector<engine::Handle<engine::GameObject>> objectParent;
    std::int32_t frameCount = 0;
    [[nodiscard]] std::int32_t CalcObjectCount() const;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("targetFrameRate", &FPS_Ui::targetFrameRate)
            .Add("label", &FPS_Ui::label)
            .Add("objectParent", &FPS_Ui::objectParent);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine CoCount();
};

namespace devtools {
/// The process's memory figures in bytes: resident (the heap in use) and virtual (allocated).
struct MemoryFigures {
    std::int64_t heapInUse = 0;
    std::int64_t allocated = 0;
};
[[nodiscard]] MemoryFigures ReadMemoryFigures();
} // namespace devtools

class ShowMem : public engine::Component {
public:
    engine::Handle<engine::Label> txt_mem;
    float elapsedTime = 0.0f;
    std::int32_t m_div = 1048576;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_mem", &ShowMem::txt_mem).Add("m_div", &ShowMem::m_div);
    }

private:
    void OnUpdate() override;
};

class CaptureImage : public engine::Component {
public:
    engine::Handle<LineMsg> msg;
    float waitTime = 1.0f;
    float currTime = 0.0f;
    bool wait = false;
    std::vector<engine::Handle<engine::Camera>> cams;
    /// The folder below the user's data folder that receives the captures, and the file prefix
    /// (one safe name each; anything else falls back to the default).
    std::string captureFolder = "Captures";
    std::string namePrefix = "capture_";

    void Capture();
    /// The folder the captures go to.
    [[nodiscard]] std::filesystem::path CaptureFolder() const;

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("msg", &CaptureImage::msg)
            .Add("waitTime", &CaptureImage::waitTime)
            .Add("cams", &CaptureImage::cams)
            .Add("captureFolder", &CaptureImage::captureFolder)
            .Add("namePrefix", &CaptureImage::namePrefix);
    }

private:
    void OnUpdate() override;
    engine::Routine CoCapture();
};

class FontChange : public engine::Component {
public:
    std::string newFont, oldFont;
    engine::Handle<engine::GameObject> parent;
    void ReplaceFont();
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("newFont", &FontChange::newFont).Add("oldFont", &FontChange::oldFont).Add("parent", &FontChange::parent);
    }
};

class MakeSequenceName : public engine::Component {
public:
    void Set();
    static void DeclareMethods(engine::MethodTable& table);
};

/// Marks a float pair field for a minimum-and-maximum editor; nothing at run time.
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float minLimit_, float maxLimit_) : minLimit(minLimit_), maxLimit(maxLimit_) {}
    float minLimit;
    float maxLimit;
};

class Test_Sprite : public engine::Component {
public:
    std::string clipNameMove = "move_a";
    std::string clipNameAttack = "attack_a";
    std::string clipNameAttack2 = "attack_a";
    std::string clipNameFall = "fall_a";
    std::string clipNameidle = "idle_a";
    engine::Handle<engine::BoneAnimator> smhero, smhero2;
    std::vector<engine::Handle<engine::FrameAnimator>> anims; ///< anim1 to anim9
    engine::Handle<engine::FrameAnimator> animator;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clipNameMove", &Test_Sprite::clipNameMove)
            .Add("clipNameAttack", &Test_Sprite::clipNameAttack)
            .Add("clipNameAttack2", &Test_Sprite::clipNameAttack2)
            .Add("clipNameFall", &Test_Sprite::clipNameFall)
            .Add("clipNameidle", &Test_Sprite::clipNameidle)
            .Add("smhero", &Test_Sprite::smhero)
            .Add("smhero2", &Test_Sprite::smhero2)
            .Add("anims", &Test_Sprite::anims);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Play(const std::string& boneClip, bool bone, const char* spriteClip);
};

class OnClickTestSlot : public engine::Component {
public:
    void OnClick();
    static void DeclareMethods(engine::MethodTable& table);
};
