#pragma once
// The content guide. Only its opening on a named page exists so far; the content
// guide fills it in.

#include "ui/PopSubBase.h"

#include <string>

class PopGuide : public PopSubBase {
public:
    std::string page;
    bool hideContentList = false;

    /// Opens on the page of that name, the left-hand content list hidden when asked.
    void OpenUI(const std::string& pageName, bool hideList) {
        page = pageName;
        hideContentList = hideList;
        Owner().SetActive(true);
    }
};
