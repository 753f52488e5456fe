#pragma once
// The content-unlock manager: which lobby contents are still locked (by hero level or
// by a cleared zone), which have just opened and wait to be announced, and the lock,
// new and name marks of the lobby controls bound to a content (`OpenObserver`).

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OpenContentsDB;
class OpenObserver;

/// A persistent component: the running engine's object named "OpenManager" (the scene's own when
/// it has one), kept across scene loads.
class OpenManager : public engine::Component {
public:
    OpenManager() { bDestoryed = false; }
    ~OpenManager() override { bDestoryed = true; }

    /// The running engine's manager (made on first use); without an engine, one detached manager.
    static OpenManager& Instance();
    /// Forgets every list and the initialisation (tests).
    static void ResetInstance();

    /// Marks the manager initialised (a second call does nothing); it exists from boot on.
    void Init();
    bool _isInit = false;
    /// Set once the manager is gone (the end of the run): observers then leave it alone.
    static inline bool bDestoryed = false;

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
    /// The unlock popup has announced the first pending content: it is locked no more and
    /// its controls show the new mark. False when nothing was pending.
    bool AnnounceFirst();

    /// How often the recheck was asked for.
    int checkOpenCount = 0;
    /// Contents still locked (a pending one stays here until it was announced).
    std::vector<std::int32_t> listCloseData;
    /// Contents opened and not yet announced, in opening order.
    std::vector<std::int32_t> listOpenData;
    /// The observers currently enabled.
    std::vector<engine::Handle<OpenObserver>> listOpenObserver;

    [[nodiscard]] bool IsLocked(std::int32_t index) const;
    /// Every enabled observer shows locked (2) while its content is locked, else plain (0).
    void UpdateUI();
    /// Every enabled observer of the content shows `status`.
    void UpdateUI(int open_index, int status);
    void Register(OpenObserver& observer);
    void UnRegister(OpenObserver& observer);
    /// True while an enabled observer of the content shows its new mark.
    [[nodiscard]] bool OpenGuideUI(int open_index) const;

private:
    void OnDestroy() override { bDestoryed = true; }
};
