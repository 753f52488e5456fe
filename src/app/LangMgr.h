#pragma once
// The language manager: the current language of the labels. The start-up
// subsystem builds the rest (the stored choice, the language screen).

#include <memory>

class LangMgr {
public:
    enum class E_Lan { KOR = 0, CHI = 1 };

    static LangMgr& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<LangMgr>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    E_Lan eLan = E_Lan::KOR;

private:
    static std::unique_ptr<LangMgr>& Slot() {
        static std::unique_ptr<LangMgr> instance;
        return instance;
    }
};
