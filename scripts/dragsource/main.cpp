// A drag source for scripts/screenshots.sh: a small window that, when the
// mouse is pressed on it, drags the paths given on its command line as a file
// manager does (file URLs; copy or move offered), so xdotool can make a real
// drop onto the resizer window.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

class DragSource : public QLabel {
  public:
    explicit DragSource(const QStringList &paths)
        : QLabel(QStringLiteral("Drag from here")), paths(paths) {
        setWindowTitle(QStringLiteral("Drag source"));
        setAlignment(Qt::AlignCenter);
        resize(160, 80);
    }

  protected:
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() != Qt::LeftButton)
            return;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        auto *data = new QMimeData;
        data->setUrls(urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        // The script reads this to know the drop was taken, and how.
        qInfo("dropped: %s", done == Qt::CopyAction   ? "copy"
                             : done == Qt::MoveAction ? "move"
                                                      : "refused");
    }

  private:
    QStringList paths;
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DragSource source(QApplication::arguments().mid(1));
    source.show();
    return app.exec();
}
