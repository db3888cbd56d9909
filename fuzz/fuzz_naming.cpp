// The name template of a result (the window's and -format's): the first line the
// template, the second the photo's file name, formed for every output format.
#include "fuzzsetup.h"

#include "naming.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString nameTemplate = text.section(QLatin1Char('\n'), 0, 0);
    const QString source = text.section(QLatin1Char('\n'), 1);
    const QDateTime now(QDate(2024, 2, 29), QTime(23, 59, 58));
    const QString hash = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    for (const engine::OutputFormat format :
         {engine::OutputFormat::Jpeg, engine::OutputFormat::WebP, engine::OutputFormat::Avif})
        engine::formedFileName(QStringLiteral("out"), nameTemplate, source, 1280, 853, hash, now,
                               12, format);
    return 0;
}
