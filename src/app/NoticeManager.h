#pragma once
// The lobby's badge manager. This holds only what the player state calls so far;
// the start-up subsystem fills it in.

#include <memory>

class NoticeManager {
public:
    static NoticeManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<NoticeManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Shows the box badge exactly when a box is held (while the lobby is up).
    void RefreshNoti_Box() { ++boxRefreshCount; }

    /// How often the box badge was refreshed (until the badges exist).
    int boxRefreshCount = 0;

private:
    static std::unique_ptr<NoticeManager>& Slot() {
        static std::unique_ptr<NoticeManager> instance;
        return instance;
    }
};
