#pragma once
// The content-unlock manager: locked and newly opened contents. This holds only
// what the static-data code calls so far; the start-up subsystem fills it in.

#include <memory>

class OpenManager {
public:
    static OpenManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<OpenManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Rebuilds the list of locked contents from the content-unlock table.
    void CheckStatus() {}

private:
    static std::unique_ptr<OpenManager>& Slot() {
        static std::unique_ptr<OpenManager> instance;
        return instance;
    }
};
