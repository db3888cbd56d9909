#pragma once

#include <QDialog>

class Ui_TcHelpDialog;

// Shows one page of the help folder beside the program, at a fixed size.
class TcHelpDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TcHelpDialog(QWidget *parent = nullptr);
    ~TcHelpDialog() override;

    static QString pagePath(const QString &page);
    void loadPage(const QString &page);
    int showPage(const QString &page, int width, int height);

  protected:
    void changeEvent(QEvent *event) override;

  private:
    Ui_TcHelpDialog *ui;
};
