#pragma once
// The process-wide holders the battle reaches, put back to new. Every battle fixture
// starts from them, so a test sees nothing an earlier test in the same process left:
// the static data, the player state, relics, the constants and test switches, opened
// contents, the request queues and the cache of named pieces. The screens the stage
// opens are installed as the client installs them.

namespace battle_test {

void FreshProcessState();

} // namespace battle_test
