/*
 * Keeps one process-wide table, empty until a match fills it.
 */
#include "battle/PvpMatchHooks.h"

PvpMatchHooks& PvpMatchHooks::Current() {
    static PvpMatchHooks hooks;
    return hooks;
}

void PvpMatchHooks::Reset() {
    Current() = PvpMatchHooks{};
}
