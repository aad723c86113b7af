#include "app/controls.h"

#include "app/large_font_fit.h"
#include "lists/one_line_input.h"
#include "lists/whole_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <map>

namespace quennel {

int twipsToPixels(double twips, double twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QRect twipsToPixels(const QRectF &twips, double twipsPerPixel)
{
    return {twipsToPixels(twips.x(), twipsPerPixel), twipsToPixels(twips.y(), twipsPerPixel),
            twipsToPixels(twips.width(), twipsPerPixel), twipsToPixels(twips.height(), twipsPerPixel)};
}

double scaleBelowDesign(double twipsPerPixel)
{
    return std::min(1.0, designTwipsPerPixel / twipsPerPixel);
}

QPixmap pictureAtScale(const QPixmap &picture, double scale)
{
    if (scale >= 1.0 || picture.isNull())
        return picture;
    return picture.scaled((QSizeF(picture.size()) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRectF twipsOf(const QWidget *control)
{
    return control->property(twipsProperty).toRectF();
}

void placeInTwips(QWidget *control, const QRectF &twips, double twipsPerPixel)
{
    control->setProperty(twipsProperty, twips);
    const QRect pixels = twipsToPixels(twips, twipsPerPixel);
    if (twips.size().isNull()) {
        control->adjustSize();
        control->move(pixels.topLeft());
    } else {
        control->setGeometry(pixels);
    }
}

QSizeF windowTwipsOf(const QWidget *window)
{
    return window->property(twipsProperty).toSizeF();
}

void sizeWindowInTwips(QWidget *window, const QSizeF &twips, double twipsPerPixel)
{
    window->setProperty(twipsProperty, twips);
    window->setFixedSize(twipsToPixels(twips.width(), twipsPerPixel), twipsToPixels(twips.height(), twipsPerPixel));
}

namespace {

// The area inside a text box's frame and text margins, which the box centres its line in and clips it to.
QRect lineArea(const QLineEdit *box)
{
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
    panel.state |= QStyle::State_Sunken;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box).marginsRemoved(box->textMargins());
}

// The rows a text box keeps between its line and each edge of that area: the inner margin a line edit
// keeps for the inner edge of its frame, and a row of its field clear of it. Centred, the line gets
// half of the spare rows on each side, the odd one above, so twice this many spare rows hold it.
constexpr int rowsAroundLine = 2;

} // namespace

int heightForLine(const QLineEdit *box, const QFont &font)
{
    const int frameAndMargins = box->height() - lineArea(box).height();
    return QFontMetrics(font, box).height() + 2 * rowsAroundLine + frameAndMargins;
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackgroundColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_colour.isValid())
        painter.fillRect(rect(), m_colour);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}

namespace {

QFont verdana(double points, bool bold, bool underline = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void whiteText(QWidget *control, const QColor &colour = Qt::white)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

// A paint device of 96 DPI times scale: the display the windows are designed for, or one that draws
// them smaller by scale.
QImage designDisplay(double scale)
{
    QImage display(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = qRound(96 * scale / 0.0254);
    display.setDotsPerMeterX(dotsPerMetre);
    display.setDotsPerMeterY(dotsPerMetre);
    return display;
}

// The designed windows give every control its designed pixel size on any display, but the style
// scales the indicators of option buttons and check boxes with the display's text scale, so they
// would no longer fit their controls: these draw their indicators at the size the style gives them
// at 96 DPI, or smaller by the scale their window is drawn at. The style scales by the DPI of the
// option's font and rounds down, so its size at another DPI cannot be scaled back.
class DesignedIndicatorStyle final : public QProxyStyle {
public:
    explicit DesignedIndicatorStyle(double scale)
        : m_display(designDisplay(scale))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: {
            QStyleOption designed;
            if (widget)
                designed.initFrom(widget);
            designed.fontMetrics = QFontMetrics(widget ? widget->font() : QApplication::font(), &m_display);
            return QProxyStyle::pixelMetric(metric, &designed, widget);
        }
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    QImage m_display;
};

QStyle *designedIndicatorStyle(double scale)
{
    static std::map<double, QPointer<QStyle>> styles;
    QPointer<QStyle> &style = styles[scale];
    if (!style) {
        style = new DesignedIndicatorStyle(scale);
        style->setParent(qApp);
    }
    return style;
}

template <class Button>
Button *withDesignedIndicator(Button *button, double scale)
{
    button->setStyle(designedIndicatorStyle(scale));
    return button;
}

QCursor handCursor()
{
    const QPixmap hand(QStringLiteral(":/hand_cursor.png"));
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 12, 1);
}

} // namespace

void applyLook(QWidget *control, Look look)
{
    auto *label = qobject_cast<QLabel *>(control);
    switch (look) {
    case Look::Plain:
        break;
    case Look::PageText:
        control->setFont(verdana(9.75, true));
        whiteText(control);
        break;
    case Look::QuestionText:
        control->setFont(verdana(9, true));
        whiteText(control);
        if (label) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        break;
    case Look::SmallHeading:
        control->setFont(verdana(9, true));
        whiteText(control);
        break;
    case Look::FileHeading:
        control->setFont(verdana(12, true));
        whiteText(control);
        break;
    case Look::SoundOff:
        control->setFont(verdana(8.25, true));
        whiteText(control);
        break;
    case Look::LinkWhite:
    case Look::LinkOrange:
        control->setFont(verdana(9.75, true, true));
        whiteText(control, look == Look::LinkWhite ? QColor(Qt::white) : QColor(255, 192, 128));
        control->setCursor(handCursor());
        break;
    case Look::EntryBox:
    case Look::NameBox:
        control->setFont(verdana(look == Look::NameBox ? 9.75 : 9, false));
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            box->setMaxLength(typingLimit);
            keepOnOneLine(box, look == Look::NameBox ? refusedNameCharacters : QStringView());
        }
        break;
    case Look::ModuleOption: {
        control->setFont(verdana(9, true));
        control->setAutoFillBackground(true);
        const QColor panel(22, 92, 139);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, panel);
        palette.setColor(QPalette::Button, panel);
        // The caption is white; the indicator draws its dot in the text colour on the base colour,
        // so the chosen module shows a dark dot in a white circle.
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, QColor(8, 40, 72));
        // A module that cannot be chosen: dimmed caption, greyed circle and dot.
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 160, 186));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(128, 160, 186));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 96, 128));
        control->setPalette(palette);
        break;
    }
    }
}

ControlBuilder::ControlBuilder(QWidget &window, double twipsPerPixel)
    : m_window(window)
    , m_twipsPerPixel(twipsPerPixel)
{
}

QWidget *ControlBuilder::containerOf(const char *name) const
{
    if (!name || !*name)
        return &m_window;
    QWidget *container = find(QString::fromLatin1(name));
    Q_ASSERT_X(container, "ControlBuilder", "a container must be built before its controls");
    return container;
}

void ControlBuilder::add(const QString &name, QWidget *control)
{
    control->setObjectName(name);
    m_controls.insert(name, control);
}

QWidget *ControlBuilder::create(const ControlSpec &spec, QWidget *parent) const
{
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case Kind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setAttribute(Qt::WA_TranslucentBackground);
        return label;
    }
    case Kind::TextBox:
        return new QLineEdit(parent);
    case Kind::Option:
        return withDesignedIndicator(new QRadioButton(caption, parent), scaleBelowDesign(m_twipsPerPixel));
    case Kind::CheckBox:
        return withDesignedIndicator(new QCheckBox(caption, parent), scaleBelowDesign(m_twipsPerPixel));
    case Kind::Picture: {
        auto *box = new PictureBox(parent);
        if (*spec.picture)
            box->setPicture(QPixmap(QString::fromLatin1(spec.picture)));
        return box;
    }
    case Kind::Image: {
        auto *image = new QLabel(parent);
        image->setScaledContents(true);
        if (*spec.picture)
            image->setPixmap(QPixmap(QString::fromLatin1(spec.picture)));
        return image;
    }
    case Kind::ListBox:
        return new QListWidget(parent);
    }
    return nullptr;
}

void ControlBuilder::build(std::span<const ControlSpec> design)
{
    for (const ControlSpec &spec : design) {
        QWidget *control = create(spec, containerOf(spec.container));
        add(QString::fromLatin1(spec.name), control);
        applyLook(control, spec.look);
        if (*spec.toolTip)
            control->setToolTip(QString::fromUtf8(spec.toolTip));
        // A label with a designed width wraps its text inside it.
        if (auto *label = qobject_cast<QLabel *>(control); label && !spec.twips.size().isNull())
            label->setWordWrap(true);
        placeInTwips(control, spec.twips, m_twipsPerPixel);
        control->raise();
    }
}

} // namespace quennel
