#include "enginetestmain.h"
#include "installtranslations.h"
#include "tchelpdialog.h"
#include "tcmaindialog.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The programs run under LANG=de_DE.UTF-8 (set by CTest, no generated locale
// needed: Qt reads the variable itself) and every language's catalogues load.
class TestTranslations : public QObject {
    Q_OBJECT

    static QString builtFolder() {
        return QCoreApplication::applicationDirPath() + QLatin1String("/translations");
    }

    // What a translation must keep of its source: %1 ... %9, the name
    // template's %placeholders%, the lines and the spaces at the ends.
    static QStringList kept(const QString &text) {
        static const QRegularExpression marks(QStringLiteral("%[1-9]|%[a-z]+%"));
        QStringList found;
        for (const QRegularExpressionMatch &match : marks.globalMatch(text))
            found << match.captured();
        found.sort();
        found << QString::number(text.count(QLatin1Char('\n')))
              << QString(text.startsWith(QLatin1Char(' ')) ? "lead" : "")
              << QString(text.endsWith(QLatin1Char(' ')) ? "trail" : "");
        return found;
    }

  private slots:
    void initTestCase() { engine::installTranslations(); }

    void everyLanguageLoads_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keepAspect");
        QTest::newRow("de") << "de"
                            << "Seitenverhältnis beibehalten";
        QTest::newRow("fr") << "fr"
                            << "Conserver les proportions";
        QTest::newRow("es") << "es"
                            << "Mantener la proporción";
        QTest::newRow("it") << "it"
                            << "Mantieni le proporzioni";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Manter a proporção";
        QTest::newRow("pl") << "pl"
                            << "Zachowaj proporcje";
    }

    void everyLanguageLoads() {
        QFETCH(QString, language);
        QFETCH(QString, keepAspect);
        QTranslator ours, qts;
        QVERIFY(ours.load(QStringLiteral("pexura_") + language, builtFolder()));
        QCOMPARE(ours.translate("TcMainDialog", "Keep Aspect Ratio"), keepAspect);
        QVERIFY(!ours.translate("cli", "Target width, 1 to 32000 (150). A list such as 800,400 "
                                       "makes a result of each size from one decode, paired by "
                                       "position with --height's.")
                     .isEmpty());
        QVERIFY(!ours.translate("engine", "the disk is full").isEmpty());
        // Qt's standard buttons come from its own catalogue beside ours.
        QVERIFY(qts.load(QStringLiteral("qtbase_") + language, builtFolder()));
        QVERIFY(!qts.translate("QPlatformTheme", "Cancel").isEmpty());
    }

    // A translation that drops a %1 or a placeholder loses the photo's name or
    // breaks the name template; every message of every .ts keeps them.
    void translationsKeepPlaceholders() {
        const QStringList files = QDir(QStringLiteral(TRANSLATIONS_SOURCE_DIR))
                                      .entryList({QStringLiteral("pexura_*.ts")});
        QCOMPARE(files.size(), 6);
        for (const QString &name : files) {
            QFile file(QStringLiteral(TRANSLATIONS_SOURCE_DIR "/") + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QString source;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText();
                if (xml.name() != QLatin1String("translation"))
                    continue;
                const bool unfinished = xml.attributes().hasAttribute(QStringLiteral("type"));
                const QString translation = xml.readElementText();
                QVERIFY2(!unfinished && !translation.isEmpty(), qPrintable(name + ": " + source));
                QVERIFY2(kept(translation) == kept(source), qPrintable(name + ": " + source));
            }
            QVERIFY2(!xml.hasError(), qPrintable(name + ": " + xml.errorString()));
        }
    }

    void windowInGerman() {
        TcMainDialog dialog({});
        const auto *keepAspect =
            dialog.findChild<QCheckBox *>(QStringLiteral("keepAspectCheckBox"));
        QVERIFY(keepAspect);
        QCOMPARE(keepAspect->text(), QStringLiteral("Seitenverhältnis beibehalten"));
        // The help pages too, with English where a page has no translation.
        QVERIFY(
            TcHelpDialog::pagePath(QStringLiteral("format.htm")).endsWith("/help/de/format.htm"));
        QVERIFY(TcHelpDialog::pagePath(QStringLiteral("none.htm")).endsWith("/help/none.htm"));
    }

    void resizerCliInGerman() {
        QProcess cli;
        cli.start(QCoreApplication::applicationDirPath() + QLatin1String("/resizer-cli"),
                  {QStringLiteral("--help")});
        QVERIFY(cli.waitForFinished());
        const QString help = QString::fromUtf8(cli.readAllStandardOutput());
        // The column of the texts follows the longest option: any width of spaces.
        static const QRegularExpression width(
            QStringLiteral("\n  -W, --width <px> +Zielbreite, 1 bis 32000 \\(150\\)\\.[ \n]"));
        QVERIFY2(help.contains(width), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("\nOptionen:\n")), qPrintable(help)); // Qt's own
        cli.start(QCoreApplication::applicationDirPath() + QLatin1String("/resizer-cli"),
                  {QStringLiteral("--quality"), QStringLiteral("0"), QStringLiteral("x.jpg")});
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.exitCode(), 2);
        // Qt 6.8 may first warn that the locale is not installed: the message follows.
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(err.mid(err.indexOf(QStringLiteral("resizer-cli: "))),
                 QStringLiteral("resizer-cli: --quality muss eine ganze Zahl von 1 bis 100 sein\n"
                                "Die Optionen nennt „resizer-cli --help“.\n"));
    }
};

ENGINE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
