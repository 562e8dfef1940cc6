// Test entry: one application object on the offscreen platform serves every
// suite, so screen tests and domain tests share a main. It is the program's
// own TApplication, so exceptions in event handlers are caught as in the program.
#include "platform/Platform.Application.h"
#include "support/MemoryCredentialStore.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    // No test reaches the desktop's credential store: as on a machine
    // without one, nothing is remembered unless a test puts a store in place.
    TCredentialStore::SetCurrent(std::make_shared<TestMemoryCredentialStore>(false));
    return RUN_ALL_TESTS();
}
