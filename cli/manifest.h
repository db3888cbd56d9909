#pragma once

#include "batchreport.h"

#include <QByteArray>
#include <QString>

// The JSON a site generator reads to write srcset and <picture>: every photo
// taken up, in list order, with its results or why it has none, and what the
// engine warned of for each.
QByteArray manifestJson(const engine::BatchReport &report);

// Why the manifest could not be written to path, found before the run: a
// folder, a missing or unwritable folder, a read-only file. Empty when it can.
QString manifestPlaceProblem(const QString &path);

// Writes it to a regular file whole (beside, then renamed), to a FIFO, a
// terminal or a device as a stream, or to standard output for "-"; the reason
// when it could not be written.
QString writeManifest(const QString &path, const engine::BatchReport &report);
