#pragma once

#include "tcmoreoptions.h"

#include <QDialog>

class Ui_TcMoreOptionsDialog;

// The choices beyond the main window's own: the result's format and the effort
// of its encoder, its sharpness,
// a size from the photo itself, the Smart crop, a file-size limit and what
// becomes of the metadata. OK keeps them for the window's life.
class TcMoreOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TcMoreOptionsDialog(QWidget *parent = nullptr);
    ~TcMoreOptionsDialog() override;

    void setOptions(const TcMoreOptions &options);
    TcMoreOptions options() const;

  private slots:
    void on_outputFormatComboBox_currentIndexChanged(int index);
    void on_sizeRuleComboBox_currentIndexChanged(int index);
    void on_stripMetadataCheckBox_toggled(bool checked);
    void on_helpToolButton_clicked();

  private:
    void addFormats();

    Ui_TcMoreOptionsDialog *ui;
};
