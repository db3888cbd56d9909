#pragma once

#include "decodedsource.h"
#include "decoderequest.h"
#include "packedmetadata.h"
#include "photopart.h"
#include "resize.h"
#include "sourceheader.h"
#include "sourcelimit.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace engine {

// One format photos are read in: how its content is recognised, how its header
// is probed, how it decodes (at a reduced size where it can), and how much
// memory the decode holds. The formats are listed in readformats.h.
class ReadFormat {
  public:
    virtual ~ReadFormat() = default;

    virtual QString name() const = 0;         // as messages name it: "JPEG"
    virtual QStringList suffixes() const = 0; // lower case, without the dot
    virtual bool available() const = 0;       // this build reads it
    // head is the file's first bytes (64 or more, when the file has them).
    virtual bool recognises(const QByteArray &head) const = 0;

    // The header: size, orientation and problem; device is open at its start.
    virtual SourceHeader probe(QIODevice *device) const = 0;
    // The whole file decoded as its pixels are stored, with the turn that sets
    // it upright; header is this file's probe.
    virtual DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                                 const DecodeRequest &request) const = 0;
    // The image a row of the source list is made from, upright.
    virtual QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const = 0;
    // The most bytes its decode holds for a result scaled to scaled, or for the
    // whole photo when fullDecode.
    virtual qint64 peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                             bool fullDecode) const = 0;
    // The most bytes decodeForRow holds.
    virtual qint64 rowPeakBytes(const SourceHeader &header) const;
    // The stored size its decode gives for request, at most: the whole stored size
    // where it does not know it before it decodes.
    virtual QSize decodedSize(const SourceHeader &header, const DecodeRequest &request) const;

    // True when its decode's pixels are not its own to convert: keeping their
    // transparency premultiplied then copies them, as flattening does.
    virtual bool copiesKeptAlpha() const { return false; }

    // The photo's gain map, as this format's container carries one; none read by default.
    virtual PhotoPartRead gainMap(const QByteArray &) const { return PhotoPartRead(); }
    // The metadata its container packs beyond exiv2's reach; none by default.
    virtual PackedMetadata packedMetadata(const QByteArray &) const { return PackedMetadata(); }

    // Why a file of this format could not be read.
    QString unreadable() const;

  protected:
    // The header of a stored size and turn, refused when empty or too large.
    SourceHeader sized(const QSize &stored, QImageIOHandler::Transformations turn) const;
    // The memory budget's measure of a whole decode of this header (memorybudget.h).
    static qint64 decodePeakBytes(const SourceHeader &header, const QSize &scaled,
                                  ResizeFilter filter, bool fullDecode);
};

} // namespace engine
