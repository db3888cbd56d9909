// A photo's gain map as a batch carries it into a JPEG result: the MPF index
// read, the gain map found and made for a result cut to the command line's
// default box, its XMP claim adjusted, and the result written with it; the
// heap it holds against what the budget counts for it.
#include "fuzzsetup.h"
#include "heappeak.h"

#include "batchplan.h"
#include "imagesource.h"
#include "mpf.h"
#include "photometadata.h"
#include "readformats.h"
#include "resultset.h"
#include "writeformats.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

// As fuzz_source bounds its decodes: a small file may claim a large photo, whose
// gain map then costs a decode's time.
constexpr qint64 mostPhotoPixels = 16'000'000;

engine::BatchSettings boxSettings() {
    engine::BatchSettings settings;
    settings.width = 16;
    settings.height = 16;
    settings.cutMethod = engine::CutMethod::Middle;
    settings.filter = engine::ResizeFilter::Lanczos;
    return settings;
}

// What the budget counts for the gain map of one JPEG result.
qint64 countedBytes(const engine::ResizePlan &plan, const engine::BatchSettings &settings,
                    const QSize &decoded) {
    const QList<engine::OutputFormat> jpeg{engine::OutputFormat::Jpeg};
    return engine::sizeBytes(plan, settings, jpeg, decoded, true) -
           engine::sizeBytes(plan, settings, jpeg, decoded, false);
}

void checkWithin(const HeapPeak &heap, qint64 counted) {
    if (heap.bytes() <= counted + counted / 4 + (qint64(4) << 20))
        return;
    std::fprintf(stderr, "gain map: %lld bytes held over %lld counted\n", (long long)heap.bytes(),
                 (long long)counted);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzInitialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace engine;
    const QByteArray bytes = fuzzBytes(data, size);
    readMpfIndex(bytes);
    const SourceHeader header = readSourceHeader(bytes);
    const qint64 pixels = qint64(header.storedSize.width()) * header.storedSize.height();
    if (!header.problem.isEmpty() || pixels > mostPhotoPixels)
        return 0;
    const auto metadata = readPhotoMetadata(bytes);
    if (!metadata->hasGainMap())
        return 0;
    const BatchSettings settings = boxSettings();
    const ResizePlan plan = batchPlan(header.fullSize, settings);
    const HeapPeak heap;
    const ResultGainMap made = metadata->gainMapFor(plan, 90);
    checkWithin(heap, countedBytes(plan, settings, decodeSize({plan}, header.fullSize)));
    QImage image(resultSize(plan), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray plain;
    writeFormat(OutputFormat::Jpeg)
        .encodeWhole(image, 90, metadata->adjusted(image.size(), Location::Keep, made),
                     ResizeFilter::Lanczos, -1, &plain);
    return 0;
}
