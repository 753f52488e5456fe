#pragma once
// The content-unlock manager: locked and newly opened contents. This holds only
// what the static-data code and the player state call so far; the start-up
// subsystem fills it in.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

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

    /// Rebuilds the list of locked contents from the content-unlock table.
    void CheckStatus() {}
    /// Rechecks which contents the hero level and the cleared zones have opened.
    void CheckStatus_open() { ++checkOpenCount; }

    /// How often the recheck was asked for (until the unlock rules exist).
    int checkOpenCount = 0;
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
