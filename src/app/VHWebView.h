#pragma once
// The in-app web view. Only the community page the lobby opens exists so far; it
// opens the page through the address opener.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "state/PersistData.h"

class VHWebView : public engine::Component {
public:
    int noticeCount = 0;
    void OpenNotice() {
        ++noticeCount;
        GetEngine().GetApplication().OpenUrl(GX::pd->COMMUNITY_URL());
    }
};
