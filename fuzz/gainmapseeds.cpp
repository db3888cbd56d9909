// Writes the gain-map seeds into the folder given: the Ultra HDR fixture of the
// tests, turned, and with its MPF index damaged. Built and run by make-corpora.sh.
#include "gainmapfixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    using gainmapfixture::Damage;
    const QDir folder(app.arguments().value(1));
    const struct {
        const char *name;
        Damage damage;
        quint16 orientation;
    } seeds[] = {{"ultrahdr.jpg", Damage::None, 1},
                 {"turned.jpg", Damage::None, 6},
                 {"past-the-end.jpg", Damage::OffsetPastEnd, 1},
                 {"no-size.jpg", Damage::NoSize, 1}};
    for (const auto &seed : seeds) {
        QFile file(folder.filePath(seed.name));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(gainmapfixture::ultraHdr(seed.damage, seed.orientation)) < 0)
            return 1;
    }
    return 0;
}
