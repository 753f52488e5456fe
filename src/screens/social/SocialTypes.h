#pragma once
// Registers the component classes of the social screens for templates.

namespace social {

/// Registers the social screens' classes (once per process).
void RegisterSocialTypes();

} // namespace social
