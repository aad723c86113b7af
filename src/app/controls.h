#pragma once

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <span>

class QLineEdit;

namespace quennel {

// Twips to pixels at the display's twips per pixel.
int twipsToPixels(double twips, double twipsPerPixel);
QRect twipsToPixels(const QRectF &twips, double twipsPerPixel);

// How much smaller than designed a window laid out at twipsPerPixel is drawn: below 1 on a display of
// more than 15 twips per pixel, where the twips cover fewer pixels; 1 on any other, where the
// large-font fit keeps the designed size. Its pictures and its text are drawn at that scale too.
double scaleBelowDesign(double twipsPerPixel);
// A picture at the scale its window is drawn at.
QPixmap pictureAtScale(const QPixmap &picture, double scale);

// Every control keeps its rectangle in twips, as designed and then as fitted or placed, relative to
// its container; a rectangle without width and height means the control is sized to its content.
// A window keeps its size in twips the same way.
inline constexpr const char *twipsProperty = "twips";

QRectF twipsOf(const QWidget *control);
// Stores the control's rectangle in twips and gives it the matching pixel geometry.
void placeInTwips(QWidget *control, const QRectF &twips, double twipsPerPixel);
QSizeF windowTwipsOf(const QWidget *window);
// Stores the window's size in twips and gives it the matching fixed size in pixels.
void sizeWindowInTwips(QWidget *window, const QSizeF &twips, double twipsPerPixel);

// The height a one-line text box needs to show a line of font whole. The box centres the line, as
// high as the font's, in the area inside its frame and text margins, and draws the inner edge of its
// frame (its focus ring) on that area's outermost rows; the line keeps a row clear of that edge above
// and below, so that no glyph meets the frame.
int heightForLine(const QLineEdit *box, const QFont &font);

// A picture container: a page or panel that shows its picture at the top left over a colour.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    void setBackgroundColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QColor m_colour;
};

// How a control looks; the window's design gives each control one of these.
enum class Look {
    Plain,
    PageText,      // white bold 9.75 pt, sized to its text
    QuestionText,  // white bold 9 pt, wraps inside its rectangle
    SmallHeading,  // white bold 9 pt, sized to its text
    FileHeading,   // white bold 12 pt, sized to its text
    SoundOff,      // white bold 8.25 pt, sized to its text
    LinkWhite,     // white bold 9.75 pt underlined, hand pointer
    LinkOrange,    // light orange bold 9.75 pt underlined, hand pointer
    EntryBox,      // regular 9 pt, at most 255 characters on one line
    NameBox,       // regular 9.75 pt, at most 255 characters on one line, none of refusedNameCharacters
    ModuleOption,  // white bold 9 pt on RGB(22,92,139)
};

// The characters that a name may not hold: they are refused whether typed or pasted.
inline constexpr QStringView refusedNameCharacters = u"<|>/\\:*?\"";

enum class Kind { Label, TextBox, Option, CheckBox, Picture, Image, ListBox };

// One control of a window's design: a rectangle in twips inside its container.
struct ControlSpec {
    const char *name;
    Kind kind;
    const char *container; // "" for the window itself
    QRect twips;           // width and height 0: sized to its content
    Look look = Look::Plain;
    const char *caption = "";
    const char *toolTip = "";
    const char *picture = ""; // resource path of a picture container's or image's picture
};

// Creates the controls of a design in order (a later control lies in front of an earlier one of the
// same container) and returns them by name. Containers must come before their controls.
class ControlBuilder {
public:
    ControlBuilder(QWidget &window, double twipsPerPixel);

    void build(std::span<const ControlSpec> design);
    void add(const QString &name, QWidget *control);

    QWidget *find(const QString &name) const { return m_controls.value(name); }
    QWidget *containerOf(const char *name) const;
    const QHash<QString, QWidget *> &controls() const { return m_controls; }
    double twipsPerPixel() const { return m_twipsPerPixel; }

private:
    QWidget *create(const ControlSpec &spec, QWidget *parent) const;

    QWidget &m_window;
    double m_twipsPerPixel;
    QHash<QString, QWidget *> m_controls;
};

void applyLook(QWidget *control, Look look);

} // namespace quennel
