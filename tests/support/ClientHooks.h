#pragma once
// The hook tables the client's start-up fills (app::InstallClient) are process-wide: a
// test that installs one leaves it for every later test of its executable.

namespace testing_support {

/// Empties every hook table app::InstallClient fills, then installs again the scene links
/// and the account sync that every test environment keeps installed.
void ResetClientHooks();

} // namespace testing_support
