/*
 * Finds a help page in the user's language, puts it into the text browser as HTML and shows it
 * modally. showPage() drives it all: loadPage() takes the file name from pagePath() and reads the
 * file, then the size is fixed and the dialog runs.
 */
#include "tchelpdialog.h"
#include "ui_tchelpdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

TcHelpDialog::TcHelpDialog(QWidget *parent) : QDialog(parent), ui(new Ui_TcHelpDialog) {
    ui->setupUi(this);
    connect(ui->closePushButton, &QPushButton::clicked, this, &QDialog::reject);
}

TcHelpDialog::~TcHelpDialog() {
    delete ui;
}

// The page in the user's language (help/de/, help/pt_BR/ ...), else the English one.
QString TcHelpDialog::pagePath(const QString &page) {
    const QDir help(QCoreApplication::applicationDirPath() + QLatin1String("/help"));
    for (QString language : QLocale().uiLanguages()) {
        // uiLanguages() gives names such as pt-BR, while the folders are named with an underscore.
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // For pt_BR this tries help/pt_BR/ first and then help/pt/.
        for (const QString &folder : {language, language.section(QLatin1Char('_'), 0, 0)}) {
            if (QFileInfo::exists(help.filePath(folder + QLatin1Char('/') + page)))
                return help.filePath(folder + QLatin1Char('/') + page);
        }
    }
    // Returned without a check: if this page is missing too, open() fails in loadPage() and the
    // browser's content stays as it was.
    return help.filePath(page);
}

void TcHelpDialog::loadPage(const QString &page) {
    QFile file(pagePath(page));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // UTF-8 on every system: the translated pages are not ASCII.
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString html;
    while (!stream.atEnd())
        html += stream.readLine();
    ui->textBrowser->setHtml(html);
}

int TcHelpDialog::showPage(const QString &page, int width, int height) {
    loadPage(page);
    ui->treeView->hide();
    resize(width, height);
    setMinimumSize(width, height);
    setMaximumSize(width, height);
    return exec();
}

void TcHelpDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
