/*
 * Turns a path into what is known or shown of a source: its header facts, the whole upright image,
 * or the smaller image of a list row. Both loading paths start from readSourceHeader, and a
 * problem text from it stops them before any pixel is decoded. HEIF content is looked for first
 * and read by its own functions, since the header and row paths otherwise rely on QImageReader.
 * Failures travel as translated text in the result's problem field, so a caller tests that or a
 * null image.
 */
#include "imagesource.h"

#include "heifdecoder.h"
#include "jpegdecoder.h"
#include "jpegframe.h"
#include "sourcedecoder.h"
#include "sourceformat.h"
#include "translation.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace engine {

namespace {

// The order gives the most telling reason: a missing file would also fail the tests for being
// readable and for its size.
QString fileProblem(const QFileInfo &file) {
    if (!file.exists())
        return tr("the file does not exist");
    if (file.isDir())
        return tr("the path is a folder");
    if (!file.isReadable())
        return tr("the file cannot be read");
    if (file.size() == 0)
        return tr("the file is empty");
    return QString();
}

QString sizeProblem(const QSize &stored) {
    if (!stored.isValid() || stored.isEmpty())
        return tr("not a readable JPEG");
    // The product is taken in 64 bits, as 65500 x 65500 would overflow an int. A claim of exactly
    // the limit passes: 20000 x 12500 is 250,000,000.
    if (qint64(stored.width()) * stored.height() > maxSourcePixels)
        return tr("the image is too large (%1 x %2 pixels)")
            .arg(stored.width())
            .arg(stored.height());
    return QString();
}

QString headerProblem(QImageReader &reader, const QSize &stored) {
    if (!reader.canRead() || !isSourceFormat(reader.format()))
        return tr("not a readable JPEG");
    return sizeProblem(stored);
}

// The content alone decides, whatever the file is called.
void readByContent(QImageReader &reader) {
    reader.setDecideFormatFromContent(true);
    // This turns only what read() returns. size() still gives the sides as stored, so headerOf
    // swaps them itself.
    reader.setAutoTransform(true);
}

// The whole file when it is HEIF, which Qt has no reader for; else nothing.
QByteArray heifBytes(const QString &path) {
    // peek leaves the position at the start, so readAll still returns the file from its first
    // byte. A file that cannot be opened also gives nothing and is then treated as not HEIF.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || !isHeif(file.peek(64)))
        return QByteArray();
    return file.readAll();
}

// libheif gives the size with the turn applied: stored and full are alike.
SourceHeader heifHeader(const QByteArray &bytes) {
    const HeifFrame frame = readHeifFrame(bytes);
    SourceHeader header;
    header.storedSize = frame.uprightSize;
    header.fullSize = header.storedSize;
    header.problem = sizeProblem(header.storedSize);
    header.kind = SourceKind::Heif;
    header.fileBytes = bytes.size();
    header.decoderBytes = frame.planeBytes;
    header.alpha = frame.alpha;
    return header;
}

// What a whole decode by Qt makes, as far as the header tells it.
void noteDecodedFormat(QImageReader &reader, SourceHeader &header) {
    const QPixelFormat format = QImage::toPixelFormat(reader.imageFormat());
    // At least 4 bytes are counted: 24-bit colour gives 3 and is raised to 4, while 64 bits give
    // 8.
    header.pixelBytes = qMax(4, int(format.bitsPerPixel()) / 8);
    header.alpha = format.alphaUsage() == QPixelFormat::UsesAlpha;
    if (reader.format() == "jpeg")
        header.kind = SourceKind::Jpeg;
}

// libjpeg's own memory for the stream, from its markers.
qint64 decoderBytesOfJpeg(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? jpegDecoderBytes(&file) : 0;
}

SourceHeader headerOf(QImageReader &reader) {
    SourceHeader header;
    header.problem = fileProblem(QFileInfo(reader.fileName()));
    if (!header.problem.isEmpty())
        return header;
    // Asked first: the header of other content is not read, and warns of nothing.
    if (reader.canRead()) {
        header.storedSize = reader.size();
        // Qt's Rotate90 is one bit that Rotate270 and both mirrored quarter turns contain too, so
        // this test catches every turn that swaps the sides and leaves out the half turn.
        header.transposed = reader.transformation() & QImageIOHandler::TransformationRotate90;
    }
    header.problem = headerProblem(reader, header.storedSize);
    // Set even when there is a problem, so a source refused as too large still tells its size.
    // Stored 6000 x 4000 with a quarter turn becomes 4000 x 6000.
    header.fullSize = header.transposed ? header.storedSize.transposed() : header.storedSize;
    if (header.problem.isEmpty())
        noteDecodedFormat(reader, header);
    return header;
}

} // namespace

// The static's initialiser runs once however many threads call this. The limit is in megabytes at
// 4 bytes a pixel: 1,000,000,000 bytes make 953, and with 64 to spare 1017.
void raiseAllocationLimit() {
    static const bool raised = [] {
        QImageReader::setAllocationLimit(int(maxSourcePixels * 4 / (1024 * 1024)) + 64);
        return true;
    }();
    Q_UNUSED(raised);
}

SourceHeader readSourceHeader(const QString &path) {
    // A missing or empty file is told at once, without opening it twice.
    SourceHeader missing;
    missing.problem = fileProblem(QFileInfo(path));
    if (!missing.problem.isEmpty())
        return missing;
    // Must come before the QImageReader, which would report this content as unreadable.
    const QByteArray heif = heifBytes(path);
    if (!heif.isEmpty())
        return heifHeader(heif);
    QImageReader reader(path);
    readByContent(reader);
    SourceHeader header = headerOf(reader);
    header.fileBytes = QFileInfo(path).size();
    if (header.kind == SourceKind::Jpeg)
        header.decoderBytes = decoderBytesOfJpeg(path);
    return header;
}

SourceImage loadSource(const QString &path) {
    const SourceHeader header = readSourceHeader(path);
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    const DecodedSource decoded = decodeSourceFile(path, 8);
    // The decoder hands back the pixels as stored and the turn beside them; the image is upright
    // only from here on.
    source.image = applyTransformation(decoded.stored, decoded.turn);
    noteDecodeOutcome(source, decoded.damage);
    return source;
}

// Call it once source.image is set, because a null image decides two things: damaged is true only
// when something was decoded, and a null image without known damage gets the general text. A
// broken file that gave no image keeps its specific reason but is not marked damaged.
void noteDecodeOutcome(SourceImage &source, SourceDamage damage) {
    source.damaged = damage != SourceDamage::None && !source.image.isNull();
    if (damage == SourceDamage::EndsEarly)
        source.problem = tr("the file ends early");
    else if (damage == SourceDamage::CorruptData)
        source.problem = tr("corrupt data");
    else if (source.image.isNull())
        source.problem = tr("not a readable JPEG");
}

RowImage readRowImage(const QString &path) {
    return readRowImage(path, readSourceHeader(path));
}

RowImage readRowImage(const QString &path, const SourceHeader &header) {
    RowImage row;
    row.fullSize = header.fullSize;
    row.problem = header.problem;
    // Decided by the header alone: a row stays readable even if the decode below yields a null
    // image.
    row.readable = header.problem.isEmpty();
    if (!row.readable)
        return row;
    if (header.kind == SourceKind::Heif) {
        // HEIF is decoded whole, whatever its size; the eighth below is for Qt's readers only.
        row.decoded = flattenOntoWhite(decodeHeif(heifBytes(path)));
        return row;
    }
    QImageReader reader(path);
    readByContent(reader);
    // The scaled size is given as stored: the orientation is applied after it.
    const QSize eighth = rowEighth(header);
    if (eighth.isValid())
        reader.setScaledSize(eighth);
    row.decoded = flattenOntoWhite(reader.read());
    return row;
}

// 6000 x 4000 gives 750 x 500. The division drops the remainder, so a side of 775 gives 96 and the
// source is decoded whole, while 776 gives 97 and passes. The invalid QSize means no scaling.
QSize rowEighth(const SourceHeader &header) {
    const QSize eighth(header.storedSize.width() / 8, header.storedSize.height() / 8);
    return eighth.width() > 96 && eighth.height() > 96 ? eighth : QSize();
}

// The fast step leaves the costly smooth one little to do: 750 x 500 becomes 144 x 96, then 36 x
// 24. An image lower than 96 pixels is first enlarged.
QImage makeThumbnail(const QImage &decoded) {
    if (decoded.isNull())
        return QImage();
    return decoded.scaledToHeight(96, Qt::FastTransformation)
        .scaledToHeight(24, Qt::SmoothTransformation);
}

} // namespace engine
