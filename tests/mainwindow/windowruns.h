#pragma once

#include "tcmaindialog.h"

#include <QTest>

// The window's adding and batch runs end from its own event loop; a test
// waits for that before it looks at the outcome.
inline bool waitUntilIdle(const TcMainDialog *dialog) {
    return QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, 120000);
}

inline bool addAndWait(TcMainDialog *dialog, const QStringList &paths) {
    dialog->addFiles(paths);
    return waitUntilIdle(dialog);
}
