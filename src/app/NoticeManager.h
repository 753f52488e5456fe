#pragma once
// The 13 lobby badges: their rules, refreshed together in one fixed order (a badge of a
// content still locked stays off), the two switching operations other screens use for
// their own badges, and the player's notification option ("notice_option").

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class MainScene;

class NoticeManager : public engine::Component {
public:
    /// The engine's persistent badge manager, made on first use and kept across loads.
    static NoticeManager& Instance() { return engine::Engine::Current().Persistent<NoticeManager>(); }

    engine::Handle<MainScene> main;
    /// All notices (true) or only some; from "notice_option" (1 or absent: all).
    bool isNotiOptionOn = true;

    /// Binds the current lobby, reads the notification option and refreshes every badge.
    void SetMainScene(MainScene* mMainScene);
    /// Every badge, in order.
    void RefreshNoti();
    void RefreshNoti_Month();
    void RefreshNoti_Post();
    void RefreshNoti_Collect();
    void RefreshNoti_RandomBox();
    void RefreshNoti_Equip();
    void RefreshNoti_Friend();
    void RefreshNoti_Relic();
    void RefreshNoti_Skill();
    void RefreshNoti_HeroInfo();
    void RefreshNoti_Box();
    void RefreshNoti_Guild();
    void RefreshNoti_Vchieve();
    void RefreshNoti_Extraction();

    /// Hides the badge, then shows it when `mCheck`: a badge switched on while shown
    /// appears anew. Nothing for an absent badge.
    static void SetActiveNoti(engine::GameObject* mNoti, bool mCheck);
    static void OffNoti(engine::GameObject* mNoti) { SetActiveNoti(mNoti, false); }
    /// True while the content is still locked; false for -1.
    [[nodiscard]] static bool IsLockMainSceneIcon(int mIndex);

private:
    /// The lobby root: the bound one while it lives, else the scene's (null outside the lobby).
    MainScene* Main();
    /// A badge guarded by a content: off while the content is locked, else the rule's result.
    void SetGuarded(engine::GameObject* noti, int contentIndex, bool shown);
};
