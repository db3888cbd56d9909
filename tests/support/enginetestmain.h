#pragma once

#include "initialise.h"

#include <QTest>

// Qt Test's mains with the engine's process-wide set-up first, as the programs
// have it: libheif's plug-ins and Qt's allocation limit for large photos.
#define ENGINE_TEST_MAIN(TestObject)                                                               \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP() engine::initialise();)
#define ENGINE_GUILESS_TEST_MAIN(TestObject)                                                       \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication) engine::initialise();)
