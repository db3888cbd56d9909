#include "resultencoding.h"

#include "onwhite.h"
#include "qualitysearch.h"
#include "resolutionexif.h"
#include "translation.h"
#include "writeformats.h"

namespace engine {

namespace {

QString tooLarge(qint64 limit, qint64 reached, int quality) {
    return tr("does not fit in %1 bytes: %2 bytes at quality %3")
        .arg(limit)
        .arg(reached)
        .arg(quality);
}

// The pixels' encoder, as the result's format has it for the filter.
ImageEncoder encoderFor(const BatchSettings &settings) {
    return writeFormat(settings.format).encoder(settings.filter, settings.effort);
}

QString notEncoded(OutputFormat format) {
    return tr("the result could not be encoded as %1").arg(formatName(format));
}

// Said before the encoder fails on it with no reason of its own.
QString tooLong(const QImage &result, OutputFormat id) {
    const WriteFormat &format = writeFormat(id);
    const int largest = format.largestSide();
    if (result.width() <= largest && result.height() <= largest)
        return QString();
    return tr("%1 takes at most %2 pixels a side").arg(format.name()).arg(largest);
}

// A format without transparency shows it on white, as its results from a
// flattened decode do; once, for every encode the quality search makes.
QImage shownIn(const QImage &result, OutputFormat id) {
    if (writeFormat(id).holdsAlpha() || !result.hasAlphaChannel())
        return result;
    QImage flat = flattenOntoWhite(result);
    flat.setDotsPerMeterX(result.dotsPerMeterX());
    flat.setDotsPerMeterY(result.dotsPerMeterY());
    return flat;
}

} // namespace

// The metadata is adjusted once, for every encode the quality search makes.
QString ResultEncoding::encode(const QImage &image,
                               const std::shared_ptr<const PhotoMetadata> &metadata,
                               CarriedResult *carried, const ResultGainMap &gainMap) const {
    const QImage result = shownIn(image, settings.format);
    const QString unwritable = tooLong(result, settings.format);
    if (!unwritable.isEmpty())
        return unwritable;
    const ResultMetadata blocks = blocksFor(metadata, result.size(), gainMap);
    QByteArray plain;
    const CarriedResult encoded = whole(blocks, result, settings.quality, &plain);
    if (encoded.bytes.isEmpty())
        return notEncoded(settings.format);
    *carried = encoded;
    if (settings.maxBytes <= 0 || encoded.bytes.size() <= settings.maxBytes)
        return QString();
    // AVIF's metadata went in with its pixels: what they take alone needs an encode without.
    if (plain.isEmpty())
        plain = encoderFor(settings)(result, settings.quality);
    if (plain.isEmpty())
        return notEncoded(settings.format);
    return fit(blocks, result, plain, encoded.bytes.size() - plain.size(), carried);
}

// Searches the qualities below the one asked for. The metadata takes the same
// room at every quality, so the search sizes the pixels against what it leaves.
QString ResultEncoding::fit(const ResultMetadata &blocks, const QImage &result,
                            const QByteArray &plain, qint64 overhead,
                            CarriedResult *carried) const {
    const int lowest = writeFormat(settings.format).qualityScale().lowest;
    if (settings.quality <= lowest)
        return tooLarge(settings.maxBytes, plain.size() + overhead, settings.quality);
    const QualitySearch found = encodeWithin(result, settings.quality - 1, settings.maxBytes,
                                             overhead, encoderFor(settings));
    if (found.quality == 0 && found.smallest == 0)
        return notEncoded(settings.format);
    if (found.quality == 0)
        return tooLarge(settings.maxBytes, found.smallest, 1);
    QByteArray fitted = found.bytes;
    *carried = whole(blocks, result, found.quality, &fitted);
    if (carried->bytes.isEmpty())
        return notEncoded(settings.format);
    if (carried->bytes.size() > settings.maxBytes)
        return tooLarge(settings.maxBytes, carried->bytes.size(), found.quality);
    return QString();
}

// The result's file at quality, metadata included, as its format puts it in.
CarriedResult ResultEncoding::whole(const ResultMetadata &blocks, const QImage &result, int quality,
                                    QByteArray *plain) const {
    return writeFormat(settings.format)
        .encodeWhole(result, quality, blocks, settings.filter, settings.effort, plain);
}

// A density asked for is recorded even in a result without the photo's metadata.
ResultMetadata ResultEncoding::blocksFor(const std::shared_ptr<const PhotoMetadata> &metadata,
                                         const QSize &size, const ResultGainMap &gainMap) const {
    ResultMetadata blocks;
    const WriteFormat &format = writeFormat(settings.format);
    ResultGainMap carried = gainMap;
    if (!format.holdsGainMap())
        carried = ResultGainMap{
            {}, {}, engine::tr("the gain map (%1 has no place for it)").arg(format.name())};
    if (settings.keepMetadata && metadata)
        blocks = metadata->adjusted(size, settings.stripLocation ? Location::Strip : Location::Keep,
                                    carried);
    if (settings.density > 0)
        blocks.exif = exifWithResolution(blocks.exif, settings.density);
    return blocks;
}

} // namespace engine
