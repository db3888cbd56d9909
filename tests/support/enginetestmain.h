#pragma once

#include "initialise.h"
#include "librarymessages.h"

#include <QTest>

// Qt Test's mains with the engine's process-wide set-up first, as the programs
// have it: libheif's plug-ins and Qt's allocation limit for large photos. Qt Test
// puts its message handler in place as it starts; the engine's goes over it, as
// it does over the programs' own, to hear what Qt's image readers say of damage.
#define ENGINE_MAIN_WRAPPER(TestObject, ...)                                                       \
    int main(int argc, char *argv[]) {                                                             \
        __VA_ARGS__                                                                                \
        engine::initialise();                                                                      \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        QTest::qInit(&tc, argc, argv);                                                             \
        engine::LibraryMessages::install();                                                        \
        const int failed = QTest::qRun();                                                          \
        engine::LibraryMessages::uninstall();                                                      \
        QTest::qCleanup();                                                                         \
        return failed;                                                                             \
    }
#define ENGINE_TEST_MAIN(TestObject) ENGINE_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define ENGINE_GUILESS_TEST_MAIN(TestObject)                                                       \
    ENGINE_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
