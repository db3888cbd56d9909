#include "cmykconversion.h"

#include "translation.h"

#include <QFile>

#include <lcms2.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

struct ProfileCloser {
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

// Null when the profile is missing, unreadable or not a CMYK one. Relative
// colorimetric: the colours the profile measures, as other viewers show them (the
// perceptual intent towards lcms's own v4 sRGB scales the black point as well).
// Without lcms's one-pixel cache, a transform may serve several threads at once.
Transform profileTransform(const QByteArray &icc, bool inverted) {
    if (icc.isEmpty())
        return nullptr;
    const Profile cmyk(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!cmyk || cmsGetColorSpace(cmyk.get()) != cmsSigCmykData)
        return nullptr;
    const Profile srgb(cmsCreate_sRGBProfile());
    return Transform(cmsCreateTransform(cmyk.get(), inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8,
                                        srgb.get(), TYPE_BGRA_8, INTENT_RELATIVE_COLORIMETRIC,
                                        cmsFLAGS_NOCACHE));
}

// Made once for each count of the values, and kept: the press profile's tables
// take a while to make, and many photos may need them.
void *genericTransform(bool inverted) {
    static const Transform upwards = profileTransform(genericCmykProfile(), false);
    static const Transform downwards = profileTransform(genericCmykProfile(), true);
    return inverted ? downwards.get() : upwards.get();
}

// lcms leaves the fourth byte alone; the pixels are to be opaque.
void convertRows(QImage &image, void *transform) {
    const int width = image.width();
    QByteArray cmyk(qsizetype(width) * 4, Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::memcpy(cmyk.data(), row, size_t(cmyk.size()));
        cmsDoTransform(transform, cmyk.constData(), row, cmsUInt32Number(width));
        for (int x = 0; x < width; ++x)
            row[x] |= 0xFF000000u;
    }
}

void convertPlainly(QImage &image, bool inverted) {
    const int flip = inverted ? 0 : 255;
    for (int y = 0; y < image.height(); ++y) {
        uchar *pixel = image.scanLine(y);
        auto *row = reinterpret_cast<QRgb *>(pixel);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            // What is left of the paper's white under each ink.
            const int cyan = pixel[0] ^ flip, magenta = pixel[1] ^ flip;
            const int yellow = pixel[2] ^ flip, black = pixel[3] ^ flip;
            row[x] = qRgb(cyan * black / 255, magenta * black / 255, yellow * black / 255);
        }
    }
}

} // namespace

QString convertCmykToSrgb(QImage &image, const QByteArray &profile, bool inverted) {
    const Transform own = profileTransform(profile, inverted);
    if (own) {
        convertRows(image, own.get());
        return QString();
    }
    if (void *generic = genericTransform(inverted))
        convertRows(image, generic);
    else // only if the program's own resource were missing
        convertPlainly(image, inverted);
    return tr("no CMYK colour profile: converted as generic CMYK");
}

QByteArray genericCmykProfile() {
    QFile file(QStringLiteral(":/engine/profiles/genericcmyk.icc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace engine
