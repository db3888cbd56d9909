/*
 * Turns a path or bytes into a header, a full image or a small row image, with whatever went wrong
 * told as text in problem. The header comes first: its format is recognised from the leading bytes
 * and probes the rest, and decoding goes ahead only when problem is empty. Full images pass
 * through decodeSourceFile() and are then turned upright, while row images are decoded by the
 * format itself and flattened onto white.
 */
#include "imagesource.h"

#include "filebytes.h"
#include "readformats.h"
#include "sourcedecoder.h"
#include "sourceopen.h"
#include "transformation.h"
#include "translation.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace engine {

namespace {

// The first test that applies gives the text, so the order matters: a missing file is also neither
// a regular file nor readable, and would be described wrongly if those came first. An empty string
// means no problem was found.
QString fileProblem(const QFileInfo &file) {
    // A name whose bytes are not in the system's encoding reaches us with U+FFFD
    // in their place, and no file has the name so changed.
    if (!file.exists() && file.filePath().contains(QChar::ReplacementCharacter))
        return tr("its name (or its folder's) is not valid UTF-8, so it cannot be opened; "
                  "rename it");
    if (!file.exists())
        return tr("the file does not exist");
    if (file.isDir())
        return tr("the path is a folder");
    if (!file.isFile())
        return openFailureText(OpenFailure::NotRegularFile);
    if (!file.isReadable())
        return tr("the file cannot be read");
    if (file.size() == 0)
        return tr("the file is empty");
    return QString();
}

SourceHeader withProblem(const QString &problem) {
    SourceHeader header;
    header.problem = problem;
    return header;
}

// The format of the content at device's start probes it.
SourceHeader probeDevice(QIODevice *device) {
    // peek() leaves the device at its start, so the format's probe still reads the content from
    // its first byte.
    const ReadFormat *format = recognisedFormat(device->peek(64));
    if (!format)
        return withProblem(tr("not a readable JPEG"));
    SourceHeader header = format->probe(device);
    // Set after the probe, whose returned header replaces the whole one.
    header.fileBytes = device->size();
    return header;
}

RowImage rowOf(const SourceHeader &header) {
    RowImage row;
    row.header = header;
    row.fullSize = header.fullSize;
    row.problem = header.problem;
    row.readable = header.problem.isEmpty();
    return row;
}

} // namespace

SourceHeader readSourceHeader(const QString &path) {
    raiseAllocationLimit();
    // A missing or empty file is told at once, without opening it.
    const QString problem = fileProblem(QFileInfo(path));
    if (!problem.isEmpty())
        return withProblem(problem);
    QFile file(path);
    const QString opened = openSource(file);
    if (!opened.isEmpty())
        return withProblem(opened);
    return probeDevice(&file);
}

SourceHeader readSourceHeader(const QByteArray &bytes) {
    raiseAllocationLimit();
    if (bytes.isEmpty())
        return withProblem(tr("the file is empty"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return probeDevice(&buffer);
}

QString sourceFileProblem(const QString &path) {
    return fileProblem(QFileInfo(path));
}

SourceImage loadSource(const QString &path) {
    return loadSource(path, readSourceHeader(path), false);
}

SourceImage loadSource(const QString &path, const SourceHeader &header, bool withMetadata,
                       bool alpha, std::shared_ptr<const FileBytes> kept) {
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    DecodeRequest request(QSize(), withMetadata);
    request.alpha = alpha;
    // kept is handed over here and must not be used afterwards.
    const DecodedSource decoded = decodeSourceFile(path, header, request, std::move(kept));
    source.image = applyTransformation(decoded.stored, decoded.turn);
    source.metadata = decoded.metadata;
    source.warning = decoded.warning;
    // Comes after the image is set, because a null image is what tells a failed decode from a
    // damaged one.
    noteDecodeOutcome(source, decoded, header);
    return source;
}

// Damage is named whether or not pixels came out, but damaged is true only when there are some to
// show: a file that ends early with half its rows decoded is damaged and has a problem, while one
// that gave no image has the problem alone. With an image and no damage, problem stays as the
// caller set it.
void noteDecodeOutcome(SourceImage &source, const DecodedSource &decoded,
                       const SourceHeader &header) {
    const SourceDamage damage = decoded.damage;
    source.damaged = damage != SourceDamage::None && !source.image.isNull();
    if (damage == SourceDamage::EndsEarly)
        source.problem = tr("the file ends early");
    else if (damage == SourceDamage::CorruptData)
        source.problem = tr("corrupt data");
    else if (source.image.isNull() && !decoded.problem.isEmpty())
        source.problem = decoded.problem;
    else if (source.image.isNull())
        source.problem = header.format ? header.format->unreadable() : tr("not a readable JPEG");
}

RowImage readRowImage(const QString &path) {
    raiseAllocationLimit();
    const QString problem = fileProblem(QFileInfo(path));
    if (!problem.isEmpty())
        return rowOf(withProblem(problem));
    const FileBytes file(path);
    if (!file.opened())
        return rowOf(withProblem(file.problem()));
    // The header and the row are both read from these bytes, so the file is not opened again for
    // the second.
    return readRowImage(file.bytes());
}

RowImage readRowImage(const QByteArray &bytes) {
    return readRowImage(bytes, readSourceHeader(bytes));
}

// A header without a problem must carry its format, which decodes the row; for one with a problem
// nothing is decoded and the row only tells why.
RowImage readRowImage(const QByteArray &bytes, const SourceHeader &header) {
    RowImage row = rowOf(header);
    if (row.readable)
        row.decoded = flattenOntoWhite(header.format->decodeForRow(bytes, header));
    return row;
}

QImage makeThumbnail(const QImage &decoded) {
    if (decoded.isNull())
        return QImage();
    // The fast step cuts the pixels that the slower smooth one has to average: 4000 x 3000 becomes
    // 128 x 96, then 32 x 24. An image lower than 96 is enlarged first.
    return decoded.scaledToHeight(96, Qt::FastTransformation)
        .scaledToHeight(24, Qt::SmoothTransformation);
}

} // namespace engine
