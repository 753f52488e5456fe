#pragma once
// The display language (Korean or Chinese), kept in the local setting "PLang", and
// one font per language. The text lookup reads the language to pick the column of
// the language table. One instance per process, initialised at boot.

#include "engine/ui/Widget.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <memory>
#include <string>
#include <vector>

class PUILang;

class LangMgr {
public:
    enum class E_Lan { KOR = 0, CHI = 1 };

    static constexpr const char* kFontKor = "Fonts/BMHANNA";
    static constexpr const char* kFontChi = "Fonts/Jane-W5";

    static LangMgr& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<LangMgr>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }
    /// Clears the instance; `IsDestoryed` then reports true until the next use.
    static void OnDestory() { Slot().reset(); }
    [[nodiscard]] static bool IsDestoryed() { return !Slot(); }

    /// Once per process: the fonts, then the stored language, else `defaultLan` (stored).
    void Init(E_Lan defaultLan) {
        if (isInit) {
            platform::Log::Message("LangMgr is alreay initialized");
            return;
        }
        isInit = true;
        font_kor = kFontKor;
        font_chi = kFontChi;
        auto& store = platform::SettingsStore::Current();
        if (store.HasKey("PLang"))
            eLan = store.GetInt("PLang", 0) == static_cast<int>(E_Lan::CHI) ? E_Lan::CHI : E_Lan::KOR;
        else
            SetLang(defaultLan);
    }

    /// Sets the language and stores it.
    void SetLang(E_Lan lan) {
        eLan = lan;
        auto& store = platform::SettingsStore::Current();
        store.SetInt("PLang", static_cast<int>(lan));
        store.Save();
    }

    /// Gives the label the font of the current language.
    void SetUILabelFont(engine::Label* label) const {
        if (label) label->font = eLan == E_Lan::CHI ? font_chi : font_kor;
    }

    bool isInit = false;
    E_Lan eLan = E_Lan::KOR;
    std::string font_kor; ///< resource path of the Korean font
    std::string font_chi; ///< resource path of the Chinese font
    std::vector<PUILang*> pUILabelList;

private:
    static std::unique_ptr<LangMgr>& Slot() {
        static std::unique_ptr<LangMgr> instance;
        return instance;
    }
};

/// A label's text key; carries data only.
class PUILang : public engine::Component {
public:
    std::string key;
    engine::Handle<engine::Label> lb;
    void Refresh() {}

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("key", &PUILang::key).Add("lb", &PUILang::lb);
    }
};
