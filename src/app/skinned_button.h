#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace quennel {

class PictureBox;

// The face pictures every skinned button shares.
struct ButtonFaces {
    QPixmap smallNormal;
    QPixmap smallDown;
    QPixmap largeNormal;
    QPixmap largeDown;

    static ButtonFaces fromResources();
};

// A button drawn as a stretched face picture with a transparent caption label in front of it.
// Any mouse button pressed on the face or the caption shows the pressed face; the release, wherever
// it happens, shows the normal face again and then runs the operation. No keyboard access.
class SkinnedButton : public QObject {
    Q_OBJECT
public:
    enum class Size { Small, Large };

    struct Design {
        QString code;        // "BNext" gives imgBtnBNext, lblBtnBNext and picBNext
        Size size = Size::Small;
        QRect faceTwips;     // inside the container, or inside parent when there is none
        QString caption;
        QString toolTip;
        QString containerName; // empty: face and label sit directly in parent
        QRect containerTwips;
    };

    SkinnedButton(const Design &design, QWidget *parent, const ButtonFaces &faces, double twipsPerPixel);

    const QString &code() const { return m_code; }
    QLabel *face() const { return m_face; }
    QLabel *label() const { return m_label; }
    // The picture box holding face and label, or nullptr for a button without one.
    PictureBox *container() const { return m_container; }

    void setOperation(std::function<void()> operation) { m_operation = std::move(operation); }
    bool isPressed() const { return m_pressed; }

    void setCaption(const QString &caption);
    QString caption() const;
    // Sizes the caption to its text and centres it on the face, as after a change of layout or font.
    void centreCaption();

    // The pointer events of face and label.
    void mouseDown();
    void mouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_code;
    Size m_size;
    const ButtonFaces &m_faces;
    PictureBox *m_container = nullptr;
    QLabel *m_face = nullptr;
    QLabel *m_label = nullptr;
    bool m_pressed = false;
    std::function<void()> m_operation;
};

} // namespace quennel
