#pragma once

#include "lists/statement_list.h"

#include <QList>
#include <QMimeData>
#include <QTreeView>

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
    void dropEvent(QDropEvent *event) override;

private:
    StatementList &m_list;
};

} // namespace quennel
