// Writes the gain-map seeds into the folder given: the Ultra HDR fixture of the
// tests, turned, told by ISO 21496-1's blocks, and with its MPF index damaged. Built and run by
// make-corpora.sh.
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
        bool iso;
    } seeds[] = {{"ultrahdr.jpg", Damage::None, 1, false},
                 {"turned.jpg", Damage::None, 6, false},
                 {"iso.jpg", Damage::None, 1, true},
                 {"past-the-end.jpg", Damage::OffsetPastEnd, 1, false},
                 {"no-size.jpg", Damage::NoSize, 1, false}};
    for (const auto &seed : seeds) {
        QFile file(folder.filePath(seed.name));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(gainmapfixture::ultraHdr(seed.damage, seed.orientation, seed.iso)) < 0)
            return 1;
    }
    return 0;
}
