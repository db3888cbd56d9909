#pragma once

#include "outputformat.h"
#include "photo.h"
#include "resize.h"
#include "sizerule.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace engine {

// One size of a photo's several results: a box, or the rule's value.
struct ResultSize {
    int width = 0;
    int height = 0;
    double value = 0;
};

struct BatchSettings {
    int width = 0;
    int height = 0;
    bool keepAspect = true;
    CutMethod cutMethod = CutMethod::Without;
    QString directory;
    QString nameTemplate;
    int quality = 75;
    bool keepMetadata = true;   // false writes results without the source's metadata
    bool shrinkOnly = false;    // no photo is scaled up
    qint64 maxBytes = 0;        // above 0: the highest quality up to `quality` that fits
    bool keepDate = false;      // results get their photo's modification time
    bool stripLocation = false; // carried metadata loses every position and place
    ResizeFilter filter = ResizeFilter::Smooth;
    // Percent and LongEdge leave width, height, keepAspect and cutMethod aside.
    SizeRule sizeRule = SizeRule::Box;
    double sizeValue = 0; // the percent, or the long edge in pixels
    OutputFormat format = OutputFormat::Jpeg;
    // Several results of one decode: every size in every format, sizes first.
    // Empty: the one size above, the one format.
    QList<ResultSize> sizes;
    QList<OutputFormat> formats;
    QColor pad;      // valid: a box result is exactly the box, the photo centred on it
    int density = 0; // above 0: the resolution recorded in each result, in dpi
    int effort = -1; // in the format's effortScale(); outside it, the format's standard
    // A result whose name another photo's result of the run took is refused,
    // not asked about: the later would replace the earlier.
    bool distinctNames = false;
};

// A photo in a batch, and where its result goes.
struct BatchEntry {
    // A photo made from what was learnt when it was listed.
    BatchEntry(const QString &path = QString(), const QString &hash = QString(),
               const QString &directory = QString(), const PhotoProbe &probe = PhotoProbe())
        : BatchEntry(std::make_shared<Photo>(path, hash, probe), directory) {}
    explicit BatchEntry(PhotoPtr photo, const QString &directory = QString())
        : path(photo->path()), directory(directory), photo(std::move(photo)) {}

    QString path;      // the photo's
    QString directory; // where its result goes, made when missing; empty: the run's folder
    PhotoPtr photo;
};

QStringList sourcePaths(const QList<BatchEntry> &entries);

} // namespace engine
