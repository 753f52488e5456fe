/*
 * Takes screen pictures and passes pictures to the phone's share functions. VHCapture's three
 * entry points lead through Start into one routine, which can hide the interface, writes the PNG,
 * may open the share sheet, waits, and then restores the interface. ShareObject's buttons only
 * forward to a VHCapture. ShareImage works on its own: it copies a built-in picture to the user
 * data folder and sends it with a text. Each routine clears its busy flag as its last step, and
 * while that flag is set new requests are dropped.
 */
#include "app/VHCapture.h"

#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "net/VHSendManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"
#include "state/MgrTime.h"

#include <fstream>

namespace {

/// The app's store page of this edition, the text every share carries.
std::string StorePage() { return VHDEFINE::GetMarketURL(); }

/// The store page with the share campaign's parameters, so an install from a shared picture is
/// counted as one.
std::string StorePageWithCampaign() {
    // An address that already has a query takes the campaign after '&', one without takes it after
    // '?'. An empty page or a missing or empty campaign setting returns the page unchanged.
    std::string page = StorePage();
    const auto campaign = platform::DeploymentSettings::Instance().Find("share_campaign");
    if (page.empty() || !campaign || campaign->empty()) return page;
    page += page.find('?') == std::string::npos ? '?' : '&';
    return page + *campaign;
}

std::string LocalStamp(const char* pattern) {
    return text::Format(pattern, text::DateTime::FromUnixSeconds(MgrTime::Instance().deviceLocalSeconds()));
}

} // namespace

std::filesystem::path VHCapture::CacheFolder() { return platform::UserDataFolder() / "cache"; }

void VHCapture::ScreenshotAndShare_OffUI() { Start(true, true); }
void VHCapture::ScreenshotAndShare() { Start(true, false); }
void VHCapture::ScreenshotAndUploadCafe() { Start(false, false); }

// The two flags are independent: `share` opens the share sheet, `withoutInterface` hides the
// listed objects for the picture. isWorking is set before the routine starts, so a second press
// cannot slip in between.
void VHCapture::Start(bool share, bool withoutInterface) {
    if (isWorking) return; // one capture at a time, no queue
    isWorking = true;
    StartRoutine(Capture(share, withoutInterface));
}

void VHCapture::SetObjs(bool shown) {
    // Handles whose object is gone are skipped, so the lists may outlive parts of the scene.
    for (const auto& handle : objs_toOff)
        if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
    for (const auto& handle : ui_toZeroAlpha)
        if (engine::Widget* widget = handle.Get()) widget->SetAlpha(shown ? 1.0f : 0.0f);
}

engine::Routine VHCapture::Capture(bool share, bool withoutInterface) {
    // Hiding comes before the first wait, so the coming frame is drawn without these objects and
    // the picture is taken after it.
    if (withoutInterface) SetObjs(false);
    co_await engine::EndOfFrame{};
    std::error_code error;
    // The error code form does not throw; a folder that could not be made shows up later as the
    // failed capture's warning.
    std::filesystem::create_directories(CacheFolder(), error);
    const std::filesystem::path file = CacheFolder() / text::Format("{0}{1}{2}", "bq", LocalStamp("{0:yyyyMMddHHmmss}"), ".png");
    co_await engine::NextFrame{};
    if (!engine::Screen::Capture(file)) platform::Log::Warning("capture: the picture could not be written");
    lastFile = file;
    if (share) {
        // An exception from the share sheet is reported to the server and swallowed here.
        // Otherwise it would leave the routine before the interface is shown again and isWorking
        // is cleared, and every later capture would be refused.
        try {
            platform::PhoneServices::Current().share.Open(file.string(), StorePage());
        } catch (const std::exception&) {
            VHSendManager::Instance().VHApiInsertClientLog("ERROR_VHCapture");
        }
    }
    // The interface stays hidden and further captures stay blocked for waitTime seconds after the
    // share call.
    co_await engine::WaitSeconds(waitTime);
    if (withoutInterface) SetObjs(true);
    isWorking = false;
}

void VHCapture::DeclareMethods(engine::MethodTable& table) {
    table.Add("ScreenshotAndShare_OffUI", &VHCapture::ScreenshotAndShare_OffUI);
    table.Add("ScreenshotAndShare", &VHCapture::ScreenshotAndShare);
    table.Add("ScreenshotAndUploadCafe", &VHCapture::ScreenshotAndUploadCafe);
}

// A press while a request is under way is dropped, and so is one without a capture manager.
void ShareObject::OnClickShareSNS() {
    if (GX::gd->IsConnecting()) return;
    if (VHCapture* capture = captureMgr.Get()) capture->ScreenshotAndShare();
}

void ShareObject::OnClickShareCafe() {
    if (GX::gd->IsConnecting()) return;
    if (VHCapture* capture = captureMgr.Get()) capture->ScreenshotAndUploadCafe();
}

void ShareObject::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClickShareSNS", &ShareObject::OnClickShareSNS);
    table.Add("OnClickShareCafe", &ShareObject::OnClickShareCafe);
}

// The link is built once, when the component is constructed; a campaign setting that changes later
// does not reach it.
ShareImage::ShareImage() : gameLink("Download the game on play store at \n" + StorePageWithCampaign()) {}

void ShareImage::shareImage() {
    if (isProcessing) return;
    StartRoutine(Share());
}

engine::Routine ShareImage::Share() {
    isProcessing = true;
    co_await engine::EndOfFrame{};
    const auto bytes = GetEngine().GetResources().LoadBytes(imageName);
    const std::filesystem::path file = platform::UserDataFolder() / (LocalStamp("{0:yyyy-MM-dd-HHmmss}") + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (bytes) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    platform::Log::Message("share image: " + file.string());
    lastFile = file;
    // In the editor the routine stops at the written file and its log line; the intent is sent
    // only outside it.
    if (!GetEngine().GetApplication().Facts().isEditor) {
        platform::SendIntent::Intent intent;
        intent.action = "ACTION_SEND";
        intent.stream = "file://" + file.string();
        intent.text = shareText + gameLink;
        intent.subject = subject;
        intent.type = "image/jpeg";
        platform::PhoneServices::Current().sendIntent.Start(std::move(intent));
    }
    isProcessing = false;
}

void ShareImage::DeclareMethods(engine::MethodTable& table) { table.Add("shareImage", &ShareImage::shareImage); }
