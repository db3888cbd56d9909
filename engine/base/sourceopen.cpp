/*
 * Counts the process's source opens and words each failure for the user. The count is atomic, so
 * threads may open sources at once without a lock.
 */
#include "sourceopen.h"

#include "translation.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<qint64> opens{0};

} // namespace

qint64 sourceOpens() {
    return opens.load();
}

void countSourceOpen() {
    ++opens;
}

QString openSource(QFile &file) {
    return openFailureText(openSourceFile(file));
}

QString openFailureText(OpenFailure failure) {
    switch (failure) {
    case OpenFailure::None:
        return QString();
    case OpenFailure::Missing:
        return tr("the file does not exist");
    case OpenFailure::Folder:
        return tr("the path is a folder");
    case OpenFailure::NotRegularFile:
        return tr("the path is not a regular file");
    case OpenFailure::Unreadable:
        // Leaves the switch for the general text below, so that a failure never yields the empty
        // string that means success.
        break;
    }
    return tr("the file cannot be read");
}

} // namespace engine
