#pragma once
// The process-wide instance of a class: made on first use, replaced by a fresh one
// after `ResetInstance` (tests).

#include <memory>

template <class T>
class ProcessSingleton {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
