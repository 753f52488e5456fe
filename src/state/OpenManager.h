#pragma once
// The content-unlock manager: which lobby contents are still locked (by hero level or
// by a cleared zone) and which have just opened and wait to be announced. The lock
// badges of the controls come later; the lists and their checks are here.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct OpenContentsDB;

class OpenManager {
public:
    static OpenManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<OpenManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Marks the manager initialised (a second call does nothing); it exists from boot on.
    void Init() { bInit = true; }
    bool bInit = false;

    /// Rebuilds the list of locked contents from the content-unlock table (both lists
    /// start empty).
    void CheckStatus();
    /// Moves the locked contents whose condition the hero level or the cleared zones now
    /// meet to the pending list, each once, and asks the lobby or the battle to announce.
    void CheckStatus_open();
    /// One content whose condition is met: pending unless it is not locked or already so.
    void SetStatus_open(std::int32_t index);
    /// Whether the row's condition ("level", "clear_zone") is met; other types never are.
    [[nodiscard]] static bool IsConditionMet(const OpenContentsDB& row);

    /// How often the recheck was asked for.
    int checkOpenCount = 0;
    /// Contents still locked (a pending one stays here until it was announced).
    std::vector<std::int32_t> listCloseData;
    /// Contents opened and not yet announced, in opening order.
    std::vector<std::int32_t> listOpenData;

    /// The mark of a content index: 0 plain, 1 new (until the unlock rules exist).
    std::map<int, int> marks;
    int updateUICount = 0;

    /// Every registered unlock badge shows its lock state.
    void UpdateUI() { ++updateUICount; }
    /// Sets the mark of one content.
    void UpdateUI(int index, int status) { marks[index] = status; }
    /// True while the content's "new" mark is shown.
    [[nodiscard]] bool OpenGuideUI(int index) const {
        const auto it = marks.find(index);
        return it != marks.end() && it->second == 1;
    }

private:
    static std::unique_ptr<OpenManager>& Slot() {
        static std::unique_ptr<OpenManager> instance;
        return instance;
    }
};
