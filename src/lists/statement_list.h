#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QItemSelectionModel>
#include <QString>

#include <memory>
#include <vector>

namespace quennel {

class QuadrantIcons;

// Icon numbers of the quadrant image list.
enum QuadrantIcon { NoIcon = 0, StrengthIcon = 1, WeaknessIcon = 2, OpportunityIcon = 3, ThreatIcon = 4 };

// One list of statements as the program's procedures see it: rows at 1-based positions, each with an
// optional key that is unique in the list, a text, one sub-item (the contributor prefix), a quadrant icon,
// an optional text colour and an indent. Shown by an item view through the table-model interface.
class StatementList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { IndentRole = Qt::UserRole + 1, KeyRole, IconNumberRole };

    // How the list's tool tip follows the pointer.
    enum class ToolTipRule {
        TextKeptOverNoRow,       // shows the row's text; keeps the last text over no row
        PrefixAndTextClearedOverNoRow // shows sub-item 1 then the text; empty over no row
    };

    StatementList(QString name, int columnCount, QColor listColor, ToolTipRule toolTipRule,
                  QObject *parent = nullptr);
    ~StatementList() override;

    const QString &name() const { return m_name; }
    // The image list whose pictures the rows show by their icon numbers; none shows no pictures.
    void setIcons(const QuadrantIcons *icons) { m_icons = icons; }
    QColor listColor() const { return m_listColor; }

    int count() const { return static_cast<int>(m_rows.size()); }

    // Adds a row at position (1..count()+1; 0 appends) and returns its position.
    // Throws AppError when the key is not empty and already in the list, or the position is out of range.
    int add(int position, const QString &key, const QString &text, int icon);
    int add(const QString &key, const QString &text, int icon) { return add(0, key, text, icon); }
    void remove(int position);
    // Moves the row at from so that it stands at position to, with everything it holds.
    void move(int from, int to);
    void clear();

    // 0 when no row has the key (an empty key is never found).
    int positionOfKey(const QString &key) const;

    const QString &key(int position) const;
    const QString &text(int position) const;
    const QString &subItem(int position) const;
    int icon(int position) const;
    QColor textColor(int position) const; // invalid when the row uses the list's colour
    int indent(int position) const;

    void setKey(int position, const QString &key);
    void setText(int position, const QString &text);
    void setSubItem(int position, const QString &subItem);
    void setTextColor(int position, const QColor &color);
    void setIndent(int position, int indent);

    // The selected row's position, 0 when none.
    int selected() const;
    void setSelected(int position);
    QItemSelectionModel *selectionModel() { return &m_selection; }

    // The list's tool tip, following the pointer over a row (position) or no row (0).
    const QString &toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip) { m_toolTip = toolTip; }
    void pointerOver(int position);

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row {
        QString key;
        QString text;
        QString subItem;
        int icon = NoIcon;
        QColor textColor;
        int indent = 0;
        mutable int index = 0; // cached 0-based position; checked before use
    };

    Row &rowAt(int position);
    const Row &rowAt(int position) const;
    void checkPosition(int position, int last) const;
    void changed(int position, int column = 0);

    QString m_name;
    int m_columnCount;
    QColor m_listColor;
    ToolTipRule m_toolTipRule;
    const QuadrantIcons *m_icons = nullptr;
    QString m_toolTip;
    std::vector<std::unique_ptr<Row>> m_rows;
    QHash<QString, Row *> m_byKey;
    QItemSelectionModel m_selection;
};

// Indents one row by indent small-icon widths; item is the row's 1-based position or its key.
// Throws AppError when the list holds no such row, and then no row changes.
void setListItemIndent(StatementList &list, int item, int indent);
void setListItemIndent(StatementList &list, const QString &item, int indent);

} // namespace quennel
