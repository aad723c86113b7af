#pragma once

#include "lists/statement_list.h"

#include <QList>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>
#include <optional>

namespace quennel {

// A list view in report view: one row per statement, the first column with the quadrant icon and
// the text, further columns for the sub-items.
class StatementListView : public QTreeView {
    Q_OBJECT
public:
    StatementListView(StatementList &model, QWidget *parent = nullptr);

    StatementList &list() { return m_list; }
    void setColumnWidthsTwips(const QList<int> &twips, double twipsPerPixel);

    // 1-based position of the row under a point of the viewport, 0 for none.
    int hitTest(const QPoint &viewportPoint) const;

    // Scrolls index into sight when the rows are next laid out, before they are painted or looked at.
    // Scrolling at once would lay out every row again on each added statement.
    void showWhenLaidOut(const QModelIndex &index);
    void doItemsLayout() override;

    // While a statement is dragged over the list, the row a drop would land on is marked. receiver
    // gives it for the row under the pointer (both 1-based, 0 for none).
    void setDropReceiver(std::function<int(int row)> receiver) { m_dropReceiver = std::move(receiver); }
    // The marked row, 0 when none.
    int dropHighlight() const { return m_dropHighlight; }

    // What a drag of a row of origin carries: the name of the list where it began, in a format of this
    // program's own. A drop works on that list's selected row, the dragged one.
    static QMimeData *dragData(const StatementList &origin);
    // The name of the list where a drag began, or nullopt for anything else dragged in, a drag from
    // another running copy of the program included.
    static std::optional<QString> dragOrigin(const QMimeData *data);

signals:
    // A drag of a statement row, begun in the list named origin, enters or moves over the list.
    void dragPassedOver(const QString &origin);
    // A statement row, dragged from the list named origin, was dropped at a point of the viewport.
    void dropped(const QString &origin, const QPoint &viewportPoint);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Marks the row that a drop at the drag's point would land on; none without a drag over the list.
    void markDropReceiver();

    StatementList &m_list;
    std::function<int(int row)> m_dropReceiver;
    // Where a drag over the list last passed, in the viewport; none once it has left or dropped.
    std::optional<QPoint> m_dragPoint;
    int m_dropHighlight = 0;
    // Invalid once shown, or once its row has gone before the layout.
    QPersistentModelIndex m_toShow;
};

} // namespace quennel
