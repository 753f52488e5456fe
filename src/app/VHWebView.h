#pragma once
// The in-app web view of the community page: opened over the lobby (one at a time),
// closed by its button or the back key, with back and forward in its history.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <string>

class VHWebView : public engine::Component {
public:
    /// Opens the community page; an address that is not http or https stays closed.
    void OpenNotice();
    void OnClickCloseWebView();
    void OnClickLeftButton();
    void OnClickRightButton();

    /// The margins of the web view for a screen of `width` x `height` pixels.
    struct Margins {
        int left, top, right, bottom;
    };
    [[nodiscard]] static Margins MarginsFor(int width, int height);

    /// The platform web view's object ("WebViewObject"), while one is open.
    engine::Handle<engine::GameObject> webViewObject;
    int noticeCount = 0;

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {}

private:
    void OnUpdate() override;
    void DestroyWebView();
};
