/*
 * Keeps the process-wide hook table, built empty on the first call.
 */
#include "skills/SkillEffectHooks.h"

SkillEffectHooks& SkillEffectHooks::Current() {
    static SkillEffectHooks hooks;
    return hooks;
}
