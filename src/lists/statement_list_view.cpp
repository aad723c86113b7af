/*
 * Shows a StatementList in a tree view set up as a flat, single-selection table, with rows
 * indented by a delegate, tool tips taken from the model's current tool tip, and statements
 * dragged between lists. A drag carries only the name of the list it began in, after the process
 * id; on enter, move and drop the receiving view checks that prefix, then emits dragPassedOver or
 * dropped and leaves acting on the drop to whoever connects to those signals. While a drag passes
 * over, m_dragPoint holds the pointer, markDropReceiver asks the drop receiver which row to mark,
 * and drawRow paints that row as a tinted, framed band. showWhenLaidOut keeps one index to scroll
 * to until doItemsLayout next runs.
 */
#include "lists/statement_list_view.h"

#include "lists/tool_tip_text.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <cmath>

namespace quennel {
namespace {

// One indent step and the icon size, in pixels: an indent of 2 shifts the first column's content
// right by 32 pixels.
constexpr int smallIconWidth = 16;

// Shifts a row right by its indent, in small-icon widths.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        // Only the first column moves, so sub-item columns keep their places; the left edge moves
        // and the right stays, so the cell narrows instead of spilling into the next column.
        if (index.column() == 0)
            shifted.rect.setLeft(option.rect.left() + index.data(StatementList::IndentRole).toInt() * smallIconWidth);
        QStyledItemDelegate::paint(painter, shifted, index);
    }
};

} // namespace

StatementListView::StatementListView(StatementList &model, QWidget *parent)
    : QTreeView(parent)
    , m_list(model)
{
    setObjectName(model.name());
    setModel(&model);
    // The view shares the model's own selection model, so StatementList::selected and setSelected
    // see what the user picks here.
    setSelectionModel(model.selectionModel());
    setItemDelegate(new IndentDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    setIconSize(QSize(smallIconWidth, smallIconWidth));
    // Tracking makes mouseMoveEvent run with no button held, so the list's tool tip follows the
    // pointer.
    setMouseTracking(true);
    // Drops are accepted by the lists that act on them (see list_drag_drop.h).
    setDragEnabled(true);
    // The row a drop would land on is marked by drawRow instead.
    setDropIndicatorShown(false);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9);
    setFont(font);
}

void StatementListView::setColumnWidthsTwips(const QList<int> &twips, double twipsPerPixel)
{
    for (int column = 0; column < twips.size(); ++column) {
        // Rounded to the nearest pixel: 1440 twips at 15 twips per pixel gives 96. A zero width
        // hides the column; columns past the end of twips are left as they are.
        const int pixels = static_cast<int>(std::lround(twips.at(column) / twipsPerPixel));
        setColumnWidth(column, pixels);
        setColumnHidden(column, pixels == 0);
    }
}

int StatementListView::hitTest(const QPoint &viewportPoint) const
{
    const QModelIndex index = indexAt(viewportPoint);
    // Qt rows are 0-based, list positions 1-based.
    return index.isValid() ? index.row() + 1 : 0;
}

void StatementListView::showWhenLaidOut(const QModelIndex &index)
{
    m_toShow = index;
    // Only the last index asked for is kept; several calls before one layout scroll once.
    scheduleDelayedItemsLayout();
}

void StatementListView::doItemsLayout()
{
    QTreeView::doItemsLayout();
    if (!m_toShow.isValid())
        return;
    const QModelIndex index = m_toShow;
    // Cleared before scrolling so the index is shown once only.
    m_toShow = QPersistentModelIndex();
    scrollTo(index);
}

void StatementListView::mouseMoveEvent(QMouseEvent *event)
{
    // The model's tool tip is updated before the base handling, so a tool tip event that follows
    // reads the row now under the pointer.
    m_list.pointerOver(hitTest(event->position().toPoint()));
    QTreeView::mouseMoveEvent(event);
}

bool StatementListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // An empty tip hides any tip showing and consumes the event, so the model's own tool tip
        // role is never shown.
        if (m_list.toolTip().isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        // The screen under the pointer, else the viewport's own screen when the point is on none;
        // its available width bounds the wrapped lines.
        const QScreen *screen = QGuiApplication::screenAt(help->globalPos());
        if (!screen)
            screen = viewport()->screen();
        QToolTip::showText(help->globalPos(),
                           literalToolTip(m_list.toolTip(), QToolTip::font(), screen->availableGeometry().width()),
                           viewport());
        return true;
    }
    return QTreeView::viewportEvent(event);
}

namespace {

const QString dragFormat = QStringLiteral("application/x-quennel-statement");

// Drags are taken only within the running program: the same list names exist in every copy of it.
QByteArray dragPrefix()
{
    // For process 4321 the prefix is "4321:", and a drag from lvBStrength carries
    // "4321:lvBStrength".
    return QByteArray::number(QCoreApplication::applicationPid()) + ':';
}

} // namespace

QMimeData *StatementListView::dragData(const StatementList &origin)
{
    auto *data = new QMimeData;
    data->setData(dragFormat, dragPrefix() + origin.name().toUtf8());
    return data;
}

std::optional<QString> StatementListView::dragOrigin(const QMimeData *data)
{
    const QByteArray payload = data->data(dragFormat);
    // Data with another process id, or with nothing in this format, fails the prefix check.
    if (!payload.startsWith(dragPrefix()))
        return std::nullopt;
    return QString::fromUtf8(payload.sliced(dragPrefix().size()));
}

void StatementListView::startDrag(Qt::DropActions)
{
    // Only the selected row is dragged, always as a move; with no row selected no drag starts.
    const int selected = m_list.selected();
    if (selected == 0)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(m_list));
    // The row itself follows the pointer.
    const QRect row = visualRect(m_list.index(selected - 1, 0)).intersected(viewport()->rect());
    if (!row.isEmpty()) {
        drag->setPixmap(viewport()->grab(row));
        // The hot spot keeps the picture where the pointer took hold of the row.
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - row.topLeft());
    }
    drag->exec(Qt::MoveAction);
}

void StatementListView::dragEnterEvent(QDragEnterEvent *event)
{
    const std::optional<QString> origin = dragOrigin(event->mimeData());
    if (!origin) {
        event->ignore();
        return;
    }
    // dropEvent sets NoState again.
    setState(DraggingState);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Sent on every enter as well as every move, so connected code knows the origin before any row
    // is marked.
    emit dragPassedOver(*origin);
}

void StatementListView::dragMoveEvent(QDragMoveEvent *event)
{
    const std::optional<QString> origin = dragOrigin(event->mimeData());
    if (!origin) {
        event->ignore();
        return;
    }
    // Scrolls the list when the pointer nears its edge.
    QTreeView::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit dragPassedOver(*origin);
    // Marked after the pass-over, which tells what kind of statement the drag carries.
    m_dragPoint = event->position().toPoint();
    markDropReceiver();
}

void StatementListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // Without a point markDropReceiver clears the mark.
    m_dragPoint.reset();
    markDropReceiver();
    QTreeView::dragLeaveEvent(event);
}

void StatementListView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // Near its edge the list scrolls under a pointer that rests: the mark goes to the row now under it.
    if (m_dragPoint)
        markDropReceiver();
}

void StatementListView::dropEvent(QDropEvent *event)
{
    // Auto-scroll, state and mark are reset first, also for a drop that is then ignored.
    stopAutoScroll();
    setState(NoState);
    m_dragPoint.reset();
    markDropReceiver();
    const std::optional<QString> origin = dragOrigin(event->mimeData());
    if (!origin) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // The point is in viewport coordinates; hitTest turns it into a row position.
    emit dropped(*origin, event->position().toPoint());
}

void StatementListView::markDropReceiver()
{
    // 0 without a drag point or a receiver; otherwise the receiver maps the hovered 1-based row (0
    // over no row) to the row to mark, e.g. a receiver that returns its argument marks the hovered
    // row itself.
    const int row = m_dragPoint && m_dropReceiver ? m_dropReceiver(hitTest(*m_dragPoint)) : 0;
    // dragMoveEvent calls this on every move, so an unchanged mark skips the repaint.
    if (row == m_dropHighlight)
        return;
    m_dropHighlight = row;
    viewport()->update();
}

void StatementListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (index.row() + 1 != m_dropHighlight) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // A tinted band with a frame: unlike the selection, which marks the dragged row itself.
    QColor mark = palette().color(QPalette::Highlight);
    // Shrunk by one pixel right and bottom to stay inside the row's rectangle.
    const QRect band = option.rect.adjusted(0, 0, -1, -1);
    painter->save();
    // The tint, 60 of 255 opaque, goes under the row's own drawing; the frame goes over it at full
    // opacity.
    mark.setAlpha(60);
    painter->fillRect(band, mark);
    painter->restore();
    QTreeView::drawRow(painter, option, index);
    painter->save();
    mark.setAlpha(255);
    painter->setPen(QPen(mark, 2));
    painter->setBrush(Qt::NoBrush);
    // The top-left edge also moves in by one, so the 2-pixel pen, drawn centred on the outline,
    // stays within the band.
    painter->drawRect(band.adjusted(1, 1, 0, 0));
    painter->restore();
}

} // namespace quennel
