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

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    StatementList &m_list;
};

} // namespace quennel
