/*
 * Gathers independent developer components that each drive themselves from engine callbacks or
 * from a handler bound by name. The two readouts gather figures over time and write them to a
 * label about once a second. The screenshot taker passes a request through a time gate to a
 * routine that finishes at the end of the frame. The animation test turns key presses into clip
 * names for every player it is linked to.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DevOverlays.h"

#include "devtools/DevNames.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/LineMsg.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>
#include <unistd.h>

// ---- frame rate ------------------------------------------------------------------------

void FPS_Ui::OnCreate() { GetEngine().GetApplication().SetTargetFrameRate(targetFrameRate); }

void FPS_Ui::OnStart() { StartRoutine(CoCount()); }

void FPS_Ui::OnUpdate() { ++frameCount; }

engine::Routine FPS_Ui::CoCount() {
    // Waiting before the loop lets frames add up first, so the first text already covers about one
    // second and not zero frames.
    co_await engine::WaitSeconds(1.0f);
    for (;;) {
        if (engine::Label* l = label.Get()) l->SetText("FPS:" + std::to_string(frameCount));
        // The reset happens even with no label linked; otherwise a label linked later would first
        // show the frames of several seconds as one.
        frameCount = 0;
        co_await engine::WaitSeconds(1.0f);
    }
}

std::int32_t FPS_Ui::CalcObjectCount() const {
    std::int32_t count = 0;
    // Adds up the child counts of the listed parents, skipping empty handles. A parent listed
    // twice is counted twice.
    for (const auto& parent : objectParent)
        if (const engine::GameObject* p = parent.Get()) count += static_cast<std::int32_t>(p->ChildCount());
    return count;
}

// ---- memory ----------------------------------------------------------------------------

devtools::MemoryFigures devtools::ReadMemoryFigures() {
    MemoryFigures figures;
    std::ifstream statm("/proc/self/statm");
    long long pagesVirtual = 0, pagesResident = 0;
    // The first two fields of statm are the total and the resident size, counted in pages, hence
    // the multiplication by the page size. With 4096-byte pages, 5000 resident pages give
    // 20,480,000 bytes. If the read fails, both figures stay 0.
    if (statm >> pagesVirtual >> pagesResident) {
        const long long page = sysconf(_SC_PAGESIZE);
        figures.heapInUse = pagesResident * page;
        figures.allocated = pagesVirtual * page;
    }
    return figures;
}

void ShowMem::OnUpdate() {
    engine::Label* label = txt_mem.Get();
    if (!label) return;
    elapsedTime += GetEngine().GetTime().DeltaTime();
    // Time builds up only while a label is linked. The text changes on the first frame that takes
    // the sum past one second, and the excess is dropped, so the interval is slightly longer than
    // a second.
    if (elapsedTime <= 1.0f) return;
    elapsedTime = 0.0f;
    const devtools::MemoryFigures m = devtools::ReadMemoryFigures();
    // A zero or negative divisor from the template becomes 1, which avoids a division by zero and
    // shows plain bytes. The division cuts off fractions: 20,480,000 / 1048576 shows 19.
    const std::int64_t div = m_div > 0 ? m_div : 1;
    label->SetText("Heap: " + std::to_string(m.heapInUse / div) + "\nTotal: " + std::to_string(m.allocated / div));
}

// ---- screenshots -----------------------------------------------------------------------

void CaptureImage::DeclareMethods(engine::MethodTable& table) { table.Add("Capture", &CaptureImage::Capture); }

void CaptureImage::OnUpdate() {
    currTime += GetEngine().GetTime().DeltaTime();
    // The gate opens by elapsed time alone; it does not wait for the capture routine to report
    // back.
    if (currTime > waitTime) wait = false;
}

void CaptureImage::Capture() {
    if (wait) return;
    // The clock must restart together with the flag. An old currTime above waitTime would let the
    // next update open the gate at once.
    currTime = 0.0f;
    wait = true;
    StartRoutine(CoCapture());
}

std::filesystem::path CaptureImage::CaptureFolder() const {
    return platform::UserDataFolder() / (devtools::IsSafeName(captureFolder) ? captureFolder : std::string("Captures"));
}

engine::Routine CaptureImage::CoCapture() {
    co_await engine::EndOfFrame{};
    const std::filesystem::path folder = CaptureFolder();
    std::error_code ec;
    // The error_code overload keeps a failed creation from throwing, and a folder that already
    // exists is no error. The capture is attempted either way.
    std::filesystem::create_directories(folder, ec);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Fourteen digits from year down to second, so names with the same prefix sort by local time.
    // With the terminator they need 15 of the 32 bytes.
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    const std::string prefix = devtools::IsSafeName(namePrefix) ? namePrefix : std::string("capture_");
    if (!engine::Screen::Capture(folder / (prefix + stamp + ".PNG"))) {
        platform::Log::Warning("capture failed: " + folder.string());
        co_return;
    }
    if (LineMsg* toast = msg.Get()) toast->SetMsg(folder.string() + "에 저장 됨", 1.0f, 0.0f);
}

// ---- font swap, renamer, click logger ----------------------------------------------------

void FontChange::ReplaceFont() {
    // An empty new font counts as not set, so the labels keep the font they have.
    if (newFont.empty()) return;
    engine::GameObject* root = parent.Get();
    if (!root) return;
    int changed = 0;
    for (engine::Label* label : root->GetComponentsInChildren<engine::Label>(true))
        if (label->font == oldFont) {
            label->font = newFont;
            ++changed;
        }
    platform::Log::Message("Replaced " + std::to_string(changed) + " fonts");
}

void MakeSequenceName::DeclareMethods(engine::MethodTable& table) { table.Add("Set", &MakeSequenceName::Set); }

void MakeSequenceName::Set() {
    // Names follow child order and start at 1: the child at index 0 becomes "1", the one at index
    // 4 becomes "5".
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i)->SetName(std::to_string(i + 1));
}

void OnClickTestSlot::DeclareMethods(engine::MethodTable& table) { table.Add("OnClick", &OnClickTestSlot::OnClick); }

void OnClickTestSlot::OnClick() { platform::Log::Message("OnClick"); }

// ---- animation test --------------------------------------------------------------------

void Test_Sprite::OnStart() { animator = Owner().GetComponent<engine::FrameAnimator>(); }

void Test_Sprite::Play(const std::string& boneClip, bool bone, const char* spriteClip) {
    // The first bone player gates the second: with smhero empty, smhero2 is not played either. The
    // frame animators below run regardless.
    if (smhero) {
        // With no clip name (the hit key) the players are left as they are.
        if (bone && !boneClip.empty()) {
            smhero->Play(boneClip, true);
            if (engine::BoneAnimator* second = smhero2.Get()) second->Play(boneClip, true);
        }
    }
    if (engine::FrameAnimator* own = animator.Get()) own->Play(spriteClip);
    for (const auto& anim : anims)
        if (engine::FrameAnimator* a = anim.Get()) a->Play(spriteClip);
}

void Test_Sprite::OnUpdate() {
    const engine::Input& input = GetEngine().GetInput();
    // These are separate tests, so two keys pressed in one frame both play, and the lower line has
    // the last word. M and F together end on the fall clips.
    if (input.KeyDown(engine::Key::M)) Play(clipNameMove, true, "move");
    if (input.KeyDown(engine::Key::I)) Play(clipNameidle, true, "idle");
    if (input.KeyDown(engine::Key::A)) Play(clipNameAttack, true, "attack");
    if (input.KeyDown(engine::Key::Q)) Play(clipNameAttack2, true, "attack_a");
    if (input.KeyDown(engine::Key::F)) Play(clipNameFall, true, "fall");
    if (input.KeyDown(engine::Key::H)) Play({}, false, "hit");
}
#endif
