/*
 * Holds the one account sync. Installing replaces it whole, so entries left empty clear earlier
 * ones.
 */
#include "state/AccountSync.h"

namespace state {
namespace {

AccountSync& Installed() {
    static AccountSync sync;
    return sync;
}

} // namespace

void InstallAccountSync(AccountSync sync) {
    Installed() = std::move(sync);
}

const AccountSync& Sync() {
    return Installed();
}

} // namespace state
