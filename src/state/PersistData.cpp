#include "state/PersistData.h"

namespace {
std::unique_ptr<PersistData>& Slot() {
    static std::unique_ptr<PersistData> instance;
    return instance;
}
} // namespace

PersistData& PersistData::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PersistData>();
    return *slot;
}

void PersistData::ResetInstance() {
    Slot().reset();
}
