#pragma once

#include <QDialog>
#include <QTimer>

namespace quennel {

// The splash window: one picture, closed by its timer a second after loading or by any character key.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    QTimer Timer1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void Timer1_Timer();
    QPixmap m_picture;
};

} // namespace quennel
