#pragma once

#include <QImageIOHandler>
#include <QSize>
#include <QString>

namespace engine {

class ReadFormat;

// What the header of a source tells, without decoding it.
struct SourceHeader {
    QSize storedSize;                   // as the pixels are stored in the file
    QSize fullSize;                     // with the EXIF orientation applied
    bool transposed = false;            // the orientation swaps width and height
    QString problem;                    // empty when the source can be decoded
    const ReadFormat *format = nullptr; // null: content no format here reads
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone; // to upright
    // What decoding it holds, for the memory budget (memorybudget.h).
    qint64 fileBytes = 0;    // read whole before decoding
    qint64 decoderBytes = 0; // the decoder's own: coefficient arrays, planes
    int pixelBytes = 4;      // per pixel of a whole decode by Qt (8 for 16-bit)
    bool alpha = false;      // flattened onto white, or kept premultiplied: one more copy at most
    bool gainMap = false;    // an index lists images beside it: a gain map, made for each result
};

// What was wrong with a file that still decoded.
enum class SourceDamage { None, EndsEarly, CorruptData };

// The stored size a row decodes a source at: one eighth when both eighth-sides
// exceed 96 pixels; else invalid, the whole size.
QSize rowEighth(const SourceHeader &header);

} // namespace engine
