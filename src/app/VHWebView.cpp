/*
 * Shows the community page in the platform's web view, over the lobby. OpenNotice checks the
 * address, replaces any page still open and lays out the new one; closing destroys the view and
 * hides the owner. The handle webViewObject marks whether a page is open, and the history buttons
 * and DestroyWebView act on the platform service only while it is alive.
 */
#include "app/VHWebView.h"

#include "app/WebAddress.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
platform::WebViewService& View() { return platform::PhoneServices::Current().webView; }
} // namespace

// Margins in pixels. At 1920 x 1080 both products are 17280, so extra is 0 and the result is 5,
// 67, 5, 108. At 1024 x 768 the page needs 576 rows, 192 are spare, half of them is 96, and the
// bottom becomes 76 + 96 = 172.
VHWebView::Margins VHWebView::MarginsFor(int width, int height) {
    // A screen narrower than 16:9 letterboxes the page: half the spare height goes below.
    int extra = 0;
    if (width * 9 < height * 16) extra = static_cast<int>((height - width * 9.0 / 16.0) / 2);
    return {5, height / 16, 5, height / 10 + extra};
}

void VHWebView::OpenNotice() {
    ++noticeCount;
    const std::string address = GX::pd->COMMUNITY_URL();
    // The address comes from the server: only a web page opens, never a local file.
    if (!app::IsWebAddress(address)) {
        const auto colon = address.find(':');
        platform::Log::Warning("web view: refused an address that is not a web page (scheme \"" +
                               (colon == std::string::npos ? std::string() : address.substr(0, colon)) + "\")");
        return;
    }
    // The owner is activated only after the address has passed, so a refused one leaves the screen
    // as it was.
    Owner().SetActive(true);
    DestroyWebView();
    engine::GameObject& object = Owner().AddChild("WebViewObject");
    webViewObject = &object;
    platform::WebViewService& view = View();
    view.Init();
    view.LoadURL(address);
    const Margins m = MarginsFor(engine::Screen::Width(), engine::Screen::Height());
    view.SetMargins(m.left, m.top, m.right, m.bottom);
    view.SetVisibility(true);
}

// Does nothing to the service when no page is open, so OpenNotice can call it before each new
// page.
void VHWebView::DestroyWebView() {
    if (engine::GameObject* object = webViewObject.Get()) {
        View().Destroy();
        GetEngine().Destroy(object);
    }
    webViewObject = nullptr;
}

void VHWebView::OnClickCloseWebView() {
    DestroyWebView();
    Owner().SetActive(false);
}

void VHWebView::OnClickLeftButton() {
    if (webViewObject.Get()) View().GoBack();
}

void VHWebView::OnClickRightButton() {
    if (webViewObject.Get()) View().GoForward();
}

void VHWebView::OnUpdate() {
    if (GetEngine().GetInput().BackKeyDown()) OnClickCloseWebView();
}

void VHWebView::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClickCloseWebView", &VHWebView::OnClickCloseWebView);
    table.Add("OnClickLeftButton", &VHWebView::OnClickLeftButton);
    table.Add("OnClickRightButton", &VHWebView::OnClickRightButton);
}
