#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <memory>

namespace engine {

class PhotoMetadata;
class ReadFormat;
struct DecodedSource;

// The most pixels a source may claim; a larger claim is refused before any
// decoding. Room for the largest camera photos (about 150 megapixels).
constexpr qint64 maxSourcePixels = 250'000'000;

// Qt refuses images above 128 MB by default; raise the limit once, for every
// reader of the process, to what maxSourcePixels needs. Part of initialise().
void raiseAllocationLimit();

// What the header of a source tells, without decoding it.
struct SourceHeader {
    QSize storedSize;                   // as the pixels are stored in the file
    QSize fullSize;                     // with the EXIF orientation applied
    bool transposed = false;            // the orientation swaps width and height
    QString problem;                    // empty when the source can be decoded
    const ReadFormat *format = nullptr; // null: content no format here reads
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone; // to upright
    // What decoding it holds, for the memory budget (decodepeak.h).
    qint64 fileBytes = 0;    // read whole before decoding
    qint64 decoderBytes = 0; // the decoder's own: coefficient arrays, planes
    int pixelBytes = 4;      // per pixel of a whole decode by Qt (8 for 16-bit)
    bool alpha = false;      // flattened onto white: one more copy
    bool gainMap = false;    // an index lists images beside it: a gain map, made for each result
};

// The content decides the format, whatever the file is called: those of
// readformats.h are read. Content none of them reads is "not a readable JPEG",
// as the program reads JPEG photos first of all; a file of a format it reads
// that then fails is "not a readable" of that format (PNG, WebP, TIFF, HEIF).
SourceHeader readSourceHeader(const QString &path);

// The same from the file's bytes, already in memory.
SourceHeader readSourceHeader(const QByteArray &bytes);

// Why the file at path cannot be a source before it is opened (missing, a folder,
// not a regular file, unreadable, empty); empty when it may be.
QString sourceFileProblem(const QString &path);

struct SourceImage {
    QImage image;         // upright; null when the source could not be loaded
    QSize fullSize;       // full upright size, even when decoded at a reduced scale
    bool damaged = false; // loaded, but the file is broken (see problem)
    QString problem;      // why image is null, or what is damaged
    QString warning;      // loaded whole, but not as it asked (a CMYK photo's colours)
    std::shared_ptr<const PhotoMetadata> metadata; // when asked for, from the same read
};

// What was wrong with a file that still decoded.
enum class SourceDamage { None, EndsEarly, CorruptData };

// Marks a decoded source as damaged, or says why it did not load: the decode's
// own reason when it has one, else its format's; header is its probe.
void noteDecodeOutcome(SourceImage &source, const DecodedSource &decoded,
                       const SourceHeader &header);

// Loads a whole source upright. A decode at a reduced scale is loadScaledSource's.
SourceImage loadSource(const QString &path);
// The same with its header already probed, and its metadata parsed from the
// same read when withMetadata.
SourceImage loadSource(const QString &path, const SourceHeader &header, bool withMetadata);

// What a row of the source list shows: the full upright size and the image
// decoded at one eighth when both eighth-sides exceed 96 pixels.
struct RowImage {
    bool readable = false; // false: the path is not listed
    QSize fullSize;
    QImage decoded; // may be null for a readable file that then fails to decode
    QString problem;
    SourceHeader header;
};

RowImage readRowImage(const QString &path);
// The same from the file's bytes, already in memory.
RowImage readRowImage(const QByteArray &bytes);
// The same with the header already probed (readSourceHeader) from these bytes.
RowImage readRowImage(const QByteArray &bytes, const SourceHeader &header);

// The stored size a row decodes a source at: one eighth when both eighth-sides
// exceed 96 pixels; else invalid, the whole size.
QSize rowEighth(const SourceHeader &header);

// Fast to 96 pixels high, then smooth to 24 pixels high.
QImage makeThumbnail(const QImage &decoded);

} // namespace engine
