/*
 * Builds a button from two labels, a stretched face picture and a transparent caption, set in the
 * parent or in an optional PictureBox and placed in twips. The button filters both labels' mouse
 * events: a press shows the down face and a release shows the normal face, then runs the
 * operation. m_faces refers to the shared ButtonFaces, so that object must outlive every button
 * built from it.
 */
#include "app/skinned_button.h"

#include "app/controls.h"

#include <QEvent>
#include <QLabel>

namespace quennel {

ButtonFaces ButtonFaces::fromResources()
{
    return {QPixmap(QStringLiteral(":/button_small_normal.jpg")), QPixmap(QStringLiteral(":/button_small_down.jpg")),
            QPixmap(QStringLiteral(":/button_large_normal.jpg")), QPixmap(QStringLiteral(":/button_large_down.jpg"))};
}

SkinnedButton::SkinnedButton(const Design &design, QWidget *parent, const ButtonFaces &faces, double twipsPerPixel)
    : QObject(parent)
    , m_code(design.code)
    , m_size(design.size)
    , m_faces(faces)
{
    setObjectName(QStringLiteral("btn") + design.code);
    QWidget *holder = parent;
    // Only a design naming a container gets a PictureBox; face and caption then sit in it rather
    // than in parent.
    if (!design.containerName.isEmpty()) {
        m_container = new PictureBox(parent);
        m_container->setObjectName(design.containerName);
        placeInTwips(m_container, design.containerTwips, twipsPerPixel);
        holder = m_container;
    }

    m_face = new QLabel(holder);
    m_face->setObjectName(QStringLiteral("imgBtn") + design.code);
    m_face->setScaledContents(true);
    placeInTwips(m_face, design.faceTwips, twipsPerPixel);
    // The design's size picks which pair of shared pictures this button swaps between.
    m_face->setPixmap(m_size == Size::Small ? faces.smallNormal : faces.largeNormal);
    m_face->setToolTip(design.toolTip);

    m_label = new QLabel(design.caption, holder);
    m_label->setObjectName(QStringLiteral("lblBtn") + design.code);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    applyLook(m_label, Look::PageText);
    m_label->setToolTip(design.toolTip);
    centreCaption();
    // Sized to its text where centring put it, so the large-font fit treats it as any label.
    m_label->setProperty(twipsProperty, QRectF(QPointF(m_label->pos()) * twipsPerPixel, QSizeF(0, 0)));
    // The caption must lie above the face, or the face would hide its text.
    m_label->raise();

    // Both labels are watched, so a click on the caption presses the button just as one on the
    // face does.
    m_face->installEventFilter(this);
    m_label->installEventFilter(this);
}

void SkinnedButton::setCaption(const QString &caption)
{
    m_label->setText(caption);
    centreCaption();
}

QString SkinnedButton::caption() const { return m_label->text(); }

void SkinnedButton::centreCaption()
{
    m_label->adjustSize();
    const QRect face = m_face->geometry();
    // Face centre minus half the label, nudged one pixel: a face spanning x 10 to 89 has centre
    // 49, so a 40-wide label goes to 30.
    m_label->move(face.center().x() - m_label->width() / 2 + 1, face.center().y() - m_label->height() / 2 + 1);
}

void SkinnedButton::mouseDown()
{
    m_pressed = true;
    m_face->setPixmap(m_size == Size::Small ? m_faces.smallDown : m_faces.largeDown);
}

void SkinnedButton::mouseUp()
{
    m_pressed = false;
    m_face->setPixmap(m_size == Size::Small ? m_faces.smallNormal : m_faces.largeNormal);
    // With no operation set, a release only restores the face.
    if (m_operation)
        m_operation();
}

bool SkinnedButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_face || watched == m_label) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mouseDown();
            // Returning true consumes the event, so the labels never handle these clicks
            // themselves.
            return true;
        case QEvent::MouseButtonRelease:
            mouseUp();
            return true;
        case QEvent::MouseButtonDblClick:
            // A double click is one more press; its release runs the operation again.
            mouseDown();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quennel
