#pragma once

#include "overwriteanswers.h"

#include <QObject>

class QWidget;

// The overwrite question of one batch run. A Yes to All or No to All is
// remembered for the rest of the run, which ends with this object.
class TcFileExists : public QObject {
    Q_OBJECT

  public:
    TcFileExists(QWidget *questionParent, QObject *parent = nullptr);

    // True when the file at path may be written; asks only when it exists.
    bool confirmWrite(const QString &path);

    QWidget *questionParent; // not owned
    int lastAnswer;          // a QMessageBox::StandardButton

  protected:
    // Shows the question box; returns the button chosen.
    virtual int ask(const QString &fileName);

  private:
    engine::OverwriteAnswers answers; // what lastAnswer means for this run
};
