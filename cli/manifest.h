#pragma once

#include "batchreport.h"

#include <QByteArray>
#include <QString>

// The JSON a site generator reads to write srcset and <picture>: every photo
// taken up, in list order, with its results or why it has none.
QByteArray manifestJson(const engine::BatchReport &report);

// Writes it to path whole (beside, then renamed), or to standard output for
// "-"; the reason when it could not be written.
QString writeManifest(const QString &path, const engine::BatchReport &report);
