#pragma once
// The 13 lobby badges. Only the calls the lobby makes exist so far; the badge rules
// come with their own work.

#include "app/MainScene.h"
#include "engine/Engine.h"
#include "engine/Object.h"

class NoticeManager : public engine::Component {
public:
    /// The engine's persistent badge manager, made on first use and kept across loads.
    static NoticeManager& Instance() { return engine::Engine::Current().Persistent<NoticeManager>(); }

    engine::Handle<MainScene> main;
    int refreshCount = 0;
    int boxRefreshCount = 0;

    /// Binds the current lobby, reads the notification option and refreshes every badge.
    void SetMainScene(MainScene* lobby) {
        main = lobby;
        RefreshNoti();
    }
    void RefreshNoti() { ++refreshCount; }
    void RefreshNoti_Box() { ++boxRefreshCount; }
};
