#pragma once

#include <QList>
#include <QtGlobal>

#include <utility>

namespace engine {

// A piece of the stream handed to libjpeg.
struct JpegSpan {
    qint64 offset = 0;
    qint64 size = 0;
};

// A component as libjpeg decodes it at the chosen scale: its id in the frame
// and the size of its inverse DCT (DCT_scaled_size, 1 to 16).
struct JpegComponentScale {
    int id = 0;
    int idctSize = 8;
};

// The scans of a progressive JPEG that a reduced decode reads, as spans of its
// bytes: an AC scan is left out with its entropy-coded data when its band, joined
// with the bands of the component's scans that overlap it, holds no coefficient
// the component's reduced inverse DCT reads. The pixels stay
// those of the whole stream at the same scale: bands touching coefficients
// 1 to 9, on which libjpeg's block smoothing decides, are left out only when
// the whole stream completes those coefficients, and the decode must then run
// without block smoothing (noBlockSmoothing()), as the whole stream's would.
// A baseline stream, one that does not reach its end marker or one that
// cannot be parsed is kept whole.
class JpegScanFilter {
  public:
    JpegScanFilter(const uchar *data, qint64 size, const QList<JpegComponentScale> &components);

    bool dropsAny() const { return dropped > 0; }
    int droppedScans() const { return dropped; }
    bool noBlockSmoothing() const { return dropped > 0 && lowComplete; }
    const QList<JpegSpan> &spans() const { return kept; }

  private:
    struct Scan {
        qint64 start = 0;   // its marker
        qint64 end = 0;     // past its entropy-coded data
        int component = -1; // the one component of an AC scan
        int ss = 0;
        int se = 0;
        int al = 0;
    };

    bool parse(const uchar *data, qint64 size);
    bool readFrame(uchar marker, const uchar *segment, int length);
    bool readScan(const uchar *segment, int length, Scan *scan) const;
    void noteLowCoefficients(const Scan &scan);
    std::pair<int, int> linkedBand(const Scan &scan) const;
    bool droppable(const Scan &scan, const QList<JpegComponentScale> &components) const;

    bool progressive = false;
    bool lowComplete = false;
    int dropped = 0;
    QList<Scan> scans;
    QList<int> frameIds;
    QList<int> lowAl; // per frame component, coefficients 1 to 9: the last scan's Al
    QList<JpegSpan> kept;
};

} // namespace engine
