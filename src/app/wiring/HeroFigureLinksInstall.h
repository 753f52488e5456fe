#pragma once
// The lobby's part of the vehicle screen, the costume shop panel and the other player's
// viewer: what they ask of the lobby (screens/hero/HeroFigureLinks.h), and the
// registration of their component classes.

struct T_WEB_ACCOUNT_OTHER_USER_INFO;

namespace app {
void InstallHeroFigureLinks();
/// Fills and shows the lobby's viewer of another player's hero; a reply without the
/// option record opens nothing.
void ShowOtherHero(const T_WEB_ACCOUNT_OTHER_USER_INFO& reply);
/// Registers the classes for templates; the vehicle screen here, as its lobby link is
/// the lobby's type.
void RegisterHeroFigureTypes();
} // namespace app
