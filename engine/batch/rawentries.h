#pragma once

#include <QByteArray>
#include <QList>

namespace engine {

// An entry of a folder by the system's own bytes for its name, which Qt's
// listing leaves out where they do not decode (on Linux, names not in UTF-8).
struct RawEntry {
    QByteArray name;
    bool folder = false; // a folder itself, not a link to one
    bool link = false;   // a link to a folder: never followed
};

// Every entry of the folder at the system's path; none on Windows, whose
// names are UTF-16 and all listed by Qt.
QList<RawEntry> rawEntries(const QByteArray &folder);

} // namespace engine
