#include "initialise.h"
#include "installtranslations.h"
#include "randomsource.h"
#include "startlist.h"
#include "tcmaindialog.h"

#include <QApplication>
#include <QTime>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    engine::initialise();
    engine::installTranslations();
    const QStringList sources = startList(QCoreApplication::arguments());
    seedRandom(QTime::currentTime().msec());
    // The image plug-ins are taken from beside the program only; the main
    // window reads images already while it is built.
    QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath()});
    TcMainDialog dialog(sources);
    dialog.show();
    return app.exec();
}
