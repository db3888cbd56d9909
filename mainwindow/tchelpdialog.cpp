#include "tchelpdialog.h"
#include "ui_tchelpdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

TcHelpDialog::TcHelpDialog(QWidget *parent) : QDialog(parent), ui(new Ui_TcHelpDialog) {
    ui->setupUi(this);
    connect(ui->closePushButton, &QPushButton::clicked, this, &QDialog::reject);
}

TcHelpDialog::~TcHelpDialog() {
    delete ui;
}

void TcHelpDialog::loadPage(const QString &page) {
    const QString path = QCoreApplication::applicationDirPath() + QDir::separator() +
                         QLatin1String("help") + QDir::separator() + page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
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
