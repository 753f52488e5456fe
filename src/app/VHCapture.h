#pragma once
// Screen capture into a PNG in the cache folder, optionally handed to the share sheet
// (without the interface for the settings screen's share); the share buttons that some
// screens show; and the share of a built-in picture through the Android send intent.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"
#include "engine/Routine.h"
#include "engine/ui/Widget.h"

#include <filesystem>
#include <string>
#include <vector>

class VHCapture : public engine::Component {
public:
    void ScreenshotAndShare_OffUI();
    void ScreenshotAndShare();
    void ScreenshotAndUploadCafe();
    /// Shows (true) or hides `objs_toOff` and sets the alpha of `ui_toZeroAlpha` to 1 or 0.
    void SetObjs(bool shown);

    std::vector<engine::Handle<engine::GameObject>> objs_toOff;
    std::vector<engine::Handle<engine::Widget>> ui_toZeroAlpha;
    float waitTime = 1.0f;
    bool isWorking = false;
    /// The last file written.
    std::filesystem::path lastFile;

    /// The folder the pictures go to (the application's temporary cache folder).
    [[nodiscard]] static std::filesystem::path CacheFolder();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("objs_toOff", &VHCapture::objs_toOff)
            .Add("ui_toZeroAlpha", &VHCapture::ui_toZeroAlpha,
                 engine::Optional("the scene lists the widgets a capture fades; it may list none"))
            .Add("waitTime", &VHCapture::waitTime);
    }

private:
    void Start(bool share, bool withoutInterface);
    engine::Routine Capture(bool share, bool withoutInterface);
};

class ShareObject : public engine::Component {
public:
    engine::Handle<VHCapture> captureMgr;
    void OnClickShareSNS();
    void OnClickShareCafe();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("captureMgr", &ShareObject::captureMgr);
    }
};

class ShareImage : public engine::Component {
public:
    bool isProcessing = false;
    std::string shareText = "Vexhold과 함께 짜릿한 모험을 떠나보실래요?\n";
    std::string gameLink;
    std::string subject = "Vexhold";
    std::string imageName = "pic_Vexhold";
    std::filesystem::path lastFile;

    ShareImage();
    void shareImage();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("imageName", &ShareImage::imageName);
    }

private:
    engine::Routine Share();
};
