#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

// Shows one image at its natural size, scrolled when it is larger than the
// window; the window never grows beyond the image.
class TcPreviewDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TcPreviewDialog(QWidget *parent = nullptr);

    void setImage(const QPixmap &pixmap, const QString &name);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QLabel *imageLabel;
    QScrollArea *scrollArea;
};
