#pragma once
// Registers the visual-effect components that screen, lobby and battle templates carry.

void RegisterVisualEffectTypes();
