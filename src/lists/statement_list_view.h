#pragma once

#include "lists/statement_list.h"

#include <QList>
#include <QTreeView>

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

    // The format of the drags the lists start. A drag carries the name of the list where it began;
    // a drop works on that list's selected row, the dragged one.
    static QString dragFormat();

signals:
    // A drag of a statement row, begun in the list named origin, enters or moves over the list.
    void dragPassedOver(const QString &origin);
    // A statement row was dropped at a point of the viewport.
    void dropped(const QPoint &viewportPoint);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    StatementList &m_list;
};

} // namespace quennel
