#pragma once
// Fills the model's account sync with the sender: the relic, achievement, PVP stat
// and costume option uploads with their reply slots, and the sender's queue.

namespace net {

/// Installs state::AccountSync (idempotent).
void InstallAccountSync();

} // namespace net
