#include "state/PersistData.h"

#include "net/AccountRecords.h"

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

PersistData::PersistData() : m_tServerInformation(std::make_shared<T_WEB_SERVER_INFORMATION>()) {}

std::string PersistData::SERVER_URL() const {
    return m_tServerInformation->server_url;
}

void PersistData::SetServerURL(const std::string& url) {
    m_tServerInformation->server_url = url;
}
