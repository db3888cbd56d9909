/*
 * Shows a pixmap in a scrollable window that can grow no larger than the image. setImage() sets
 * that limit, and resizeEvent() compares the current size with it to decide about the scroll bars.
 */
#include "tcpreviewdialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TcPreviewDialog::TcPreviewDialog(QWidget *parent)
    : QDialog(parent), imageLabel(new QLabel), scrollArea(new QScrollArea) {
    // The label and the scroll area are created without a parent; setLayout() and setWidget()
    // below give them owners that delete them.
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    setLayout(layout);

    imageLabel->setBackgroundRole(QPalette::Base);
    scrollArea->setBackgroundRole(QPalette::Dark);
    scrollArea->setWidget(imageLabel);
    scrollArea->setWidgetResizable(true);

    setWindowTitle(tr("Image Preview"));
    resize(800, 600);
}

void TcPreviewDialog::setImage(const QPixmap &pixmap, const QString &name) {
    if (!name.isEmpty())
        setWindowTitle(tr("Image Preview: %1").arg(name));
    imageLabel->setPixmap(pixmap);
    setMaximumSize(pixmap.size());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualGeometry().size() : QSize();
    // On a 1920 by 1080 desktop, images up to 1869 by 1029 open at full size. Without a screen the
    // desktop size is invalid, the test fails and the window isn't fitted to the image.
    if (pixmap.width() < desktop.width() - 50 && pixmap.height() < desktop.height() - 50)
        resize(pixmap.size());
}

void TcPreviewDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // At its maximum width the window is as wide as the image, so the horizontal bar is switched
    // off; the height is judged separately.
    scrollArea->setHorizontalScrollBarPolicy(width() == maximumWidth() ? Qt::ScrollBarAlwaysOff
                                                                       : Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(height() == maximumHeight() ? Qt::ScrollBarAlwaysOff
                                                                       : Qt::ScrollBarAsNeeded);
}
