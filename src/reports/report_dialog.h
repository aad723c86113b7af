#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quennel {

class frmMain;
class PictureBox;

// The report dialog: the user picks a format and a saved analyze file, and for RTF where to save the
// document; the dialog then makes the report, closes, and has the shell open what it made.
class frmReportType : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog over the main window, whose file dialog and remembered paths it uses.
    explicit frmReportType(frmMain &owner);

    void cmdBrowse_Click();
    void OKButton_Click();
    void CancelButton_Click();

    // Splits the analyze file's lines; the dialog's own copy.
    QString analyzeFieldSeparator;

    QLabel *Label1 = nullptr;
    QComboBox *cboFormat = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtEdit = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OKButton = nullptr;
    QLabel *lblGenerating = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void showWholeFormats();
    // Only the waiting message while a report is made; every other control when ready.
    void showGenerating(bool generating);
    // False when no report was made; the user has been told why.
    bool writeRtfReport(const QString &analyzeFile, const QString &rtfFile);

    frmMain &m_owner;
    PictureBox *m_background = nullptr;
    // The controls of the design, in design order.
    QList<QWidget *> m_controls;
};

} // namespace quennel
