#pragma once

#include <QString>
#include <QStringList>

namespace engine {

// Where results go unless a folder is chosen: the photos' common folder
// (absolute, with forward slashes), else the home folder.
QString defaultOutputFolder(const QStringList &photos);

} // namespace engine
