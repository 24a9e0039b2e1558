#pragma once

#include "support/PrivateKeyring.h"

#include <gtest/gtest.h>

namespace quenza::test {

// A test suite sharing one private keyring: started once before the suite's first Secret
// Service call, each test skipped when it could not start, and the daemon running again after
// each test whatever the test did to it.
class PrivateKeyringSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_keyring = new PrivateKeyring; }
    static void TearDownTestSuite()
    {
        delete s_keyring;
        s_keyring = nullptr;
    }
    // A fixture that sets up more checks IsSkipped() after calling this.
    void SetUp() override
    {
        if (!s_keyring->error().isEmpty())
            GTEST_SKIP() << qPrintable(s_keyring->error());
    }
    void TearDown() override
    {
        if (s_keyring)
            s_keyring->resumeDaemon();
    }

    static void stopKeyring() { s_keyring->stopDaemon(); }
    static void resumeKeyring() { s_keyring->resumeDaemon(); }

private:
    static inline PrivateKeyring* s_keyring = nullptr;
};

} // namespace quenza::test
