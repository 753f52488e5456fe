#pragma once
// The lobby built from its template against the local game server, with the social
// screens' links installed and the shipped texts they show.

#include "lobby/LobbyFixture.h"
#include "state/PersistData.h"

#include <memory>
#include <string>

class EquipData;

class SocialTest : public LobbyTest {
protected:
    SocialTest();
    /// On the server's account of `options` (the champion's, say).
    explicit SocialTest(devserver::Options options);
    ~SocialTest() override;
    void SetUp() override;

    /// The lobby with its door open.
    MainScene& Lobby();
    /// The toast line's text.
    std::string Toast();
    /// Runs frames until every exchange has ended.
    void Wait();
    /// Lets a popup's open or close tween run out (it holds the popup animation lock meanwhile).
    void WaitTween();

    /// The lobby's goods popup as "kind:count label" while it is shown, else empty.
    std::string MoneyViewShown();
    /// The item of the lobby's item card while it is shown, else null.
    std::shared_ptr<EquipData> ItemCardShown();
    /// The hero name of the lobby's viewer of another player's hero while it is shown, else empty.
    std::string HeroViewerShown();
};
