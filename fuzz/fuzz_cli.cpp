// resizer-cli's command line, one argument a line: its lists (-W, -H,
// --output-format), byte sizes (--max-size), size rules (--scale, --long-edge),
// name template and the rest, as parseCliOptions reads them. It runs in a folder
// of its own holding two photos and a list file, so that arguments naming them
// reach the checks of the photos' names; an argument that would read outside it
// (an absolute path, "..", standard input) is left out.
#include "fuzzsetup.h"

#include "clioptions.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void writePhoto(const QString &path, const char *format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    if (!image.save(path, format))
        std::abort();
}

void makeFolder(const QString &path) {
    QDir().mkpath(path + QStringLiteral("/sub"));
    writePhoto(path + QStringLiteral("/a.jpg"), "JPEG");
    writePhoto(path + QStringLiteral("/a.png"), "PNG");
    writePhoto(path + QStringLiteral("/sub/a.jpg"), "JPEG");
    QFile list(path + QStringLiteral("/list.txt"));
    if (!list.open(QIODevice::WriteOnly) || list.write("a.jpg\nsub/a.jpg\n") < 0)
        std::abort();
}

bool readsOutside(const QString &argument) {
    return argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('\\')) ||
           argument.contains(QLatin1String("..")) || argument == QLatin1String("-") ||
           argument.endsWith(QLatin1String("=-")) || argument.endsWith(QLatin1String("f-"));
}

const QTemporaryDir &folder() {
    static const QTemporaryDir made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzInitialise();
    makeFolder(folder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QStringList arguments{QStringLiteral("resizer-cli")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &argument : text.split(QLatin1Char('\n'))) {
        if (!readsOutside(argument))
            arguments << argument;
    }
    // Only while parsing: libFuzzer writes what it finds to the folder it was started in.
    const QString started = QDir::currentPath();
    QDir::setCurrent(folder().path());
    parseCliOptions(arguments, false);
    QDir::setCurrent(started);
    return 0;
}
