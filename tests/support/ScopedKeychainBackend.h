#pragma once

#include "settings/KeychainStore.h"
#include "system/SecretStore.h"

namespace quenza::test {

// Routes KeychainStore to another secret store (an in-memory one, usually) until destroyed.
// Header-only: it needs quenza_settings, which the support library does not link.
class ScopedKeychainBackend {
public:
    explicit ScopedKeychainBackend(SecretStore& store) : m_previous(KeychainStore::setBackend(store)) {}
    ~ScopedKeychainBackend() { KeychainStore::setBackend(m_previous); }
    ScopedKeychainBackend(const ScopedKeychainBackend&) = delete;
    ScopedKeychainBackend& operator=(const ScopedKeychainBackend&) = delete;

private:
    SecretStore& m_previous;
};

} // namespace quenza::test
