// A photo's bytes as a batch takes them: probed (format, size, orientation,
// metadata; and as a file, header only), counted against the memory budget,
// decoded reduced for a result in the command line's default box, and decoded
// for its row in the window's list.
#include "fuzzsetup.h"
#include "heappeak.h"

#include "decodepeak.h"
#include "memorybudget.h"
#include "photoprobe.h"
#include "readformat.h"
#include "scaledsource.h"
#include "sourcedecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Under the budget of a batch, less what ASan adds, so that libFuzzer's RSS limit
// tells a decode that holds more than its peak said.
constexpr qint64 fuzzBudget = engine::defaultMemoryBudget / 4;

// The most pixels a decode here makes: a whole decode costs its pixels' time, which
// under the sanitizers is a second for about this many (libjpeg-turbo's own
// targets bound their decodes alike). A small file may claim a large photo;
// its header and peak are still read and counted.
constexpr qint64 mostDecodedPixels = 8'000'000;

qint64 pixels(const QSize &size) {
    return qint64(size.width()) * size.height();
}

// A decode holding more than its header's peak is a finding: the budget is then wrong.
// The heap's own count has room for the allocator's rounding and Qt's small objects.
void checkWithin(const QImage &image, const HeapPeak &heap, qint64 peak, const char *what) {
    const qint64 held = qMax(image.sizeInBytes(), heap.bytes());
    if (held <= peak + peak / 4 + (qint64(4) << 20))
        return;
    std::fprintf(stderr, "%s: %lld bytes held over a peak of %lld\n", what, (long long)held,
                 (long long)peak);
    std::abort();
}

void decodeScaled(const QByteArray &bytes, const engine::SourceHeader &header) {
    using namespace engine;
    const QSize scaled = header.fullSize.scaled(150, 150, Qt::KeepAspectRatio).expandedTo({1, 1});
    const qint64 peak = scaledDecodePeak(header, scaled, ResizeFilter::Smooth);
    const DecodeRequest request = decodeRequest(header, scaled, ResizeFilter::Smooth, true);
    if (peak > fuzzBudget ||
        pixels(header.format->decodedSize(header, request)) > mostDecodedPixels)
        return;
    const HeapPeak heap;
    const DecodedSource decoded = decodeSourceBytes(bytes, header, request);
    checkWithin(decoded.stored, heap, peak, "scaled decode");
}

void decodeRow(const QByteArray &bytes, const engine::SourceHeader &header) {
    const qint64 peak = engine::rowDecodePeak(header);
    const QSize eighth = engine::rowEighth(header);
    if (peak > fuzzBudget ||
        pixels(eighth.isValid() ? eighth : header.storedSize) > mostDecodedPixels)
        return;
    const HeapPeak heap;
    const engine::RowImage row = engine::readRowImage(bytes, header);
    checkWithin(row.decoded, heap, peak, "row decode");
}

// The same bytes probed as a file is, header only (the window's adding, a folder
// walk): what it tells of the photo's size and format is what the bytes told.
void probeFile(const QByteArray &bytes, const engine::SourceHeader &fromBytes) {
    static const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz-source-%1").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    const engine::SourceHeader header = engine::probePhoto(path).header;
    QFile::remove(path);
    if (header.problem.isEmpty() && fromBytes.problem.isEmpty() &&
        (header.storedSize != fromBytes.storedSize || header.format != fromBytes.format)) {
        std::fprintf(stderr, "the file's probe and the bytes' differ\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzInitialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const engine::PhotoProbe probe = engine::probePhotoBytes(bytes, engine::FileStamp{});
    probeFile(bytes, probe.header);
    if (!probe.header.problem.isEmpty() || !probe.header.fullSize.isValid())
        return 0;
    decodeScaled(bytes, probe.header);
    decodeRow(bytes, probe.header);
    return 0;
}
