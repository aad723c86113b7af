/*
 * A Qt table model of owned statement rows. Its public calls take 1-based positions and map them
 * onto the model's 0-based rows. m_byKey finds a row by a non-empty key, and each row caches its
 * own index, which positionOfKey refreshes lazily. The selection lives in m_selection, and every
 * row change goes through the model's signals so that attached views follow.
 */
#include "lists/statement_list.h"

#include "app/app_error.h"
#include "lists/quadrant_icons.h"

#include <algorithm>

namespace quennel {

StatementList::StatementList(QString name, int columnCount, QColor listColor, ToolTipRule toolTipRule,
                             QObject *parent)
    : QAbstractTableModel(parent)
    , m_name(std::move(name))
    , m_columnCount(columnCount)
    , m_listColor(listColor)
    , m_toolTipRule(toolTipRule)
    , m_selection(this)
{
}

StatementList::~StatementList() = default;

// Valid positions run from 1 to last. add passes count() + 1 so that a row can be appended; every
// other call passes count().
void StatementList::checkPosition(int position, int last) const
{
    if (position < 1 || position > last)
        throw AppError(AppError::InvalidIndex, QStringLiteral("Index out of bounds"));
}

StatementList::Row &StatementList::rowAt(int position)
{
    checkPosition(position, count());
    return *m_rows[static_cast<size_t>(position - 1)];
}

const StatementList::Row &StatementList::rowAt(int position) const
{
    checkPosition(position, count());
    return *m_rows[static_cast<size_t>(position - 1)];
}

// Position 0 appends, so with 3 rows it becomes 4. A non-empty key that is already present throws
// before anything changes. Rows with an empty key are not indexed, so any number of them may
// exist.
int StatementList::add(int position, const QString &key, const QString &text, int icon)
{
    if (position == 0)
        position = count() + 1;
    checkPosition(position, count() + 1);
    if (!key.isEmpty() && m_byKey.contains(key))
        throw AppError(AppError::KeyNotUnique, QStringLiteral("Key is not unique in collection"));

    auto row = std::make_unique<Row>();
    row->key = key;
    row->text = text;
    row->icon = icon;
    // Only this row's cached index is set; rows pushed down keep stale ones, which positionOfKey
    // detects and renumbers.
    row->index = position - 1;
    Row *raw = row.get();

    beginInsertRows({}, position - 1, position - 1);
    m_rows.insert(m_rows.begin() + (position - 1), std::move(row));
    if (!key.isEmpty())
        m_byKey.insert(key, raw);
    endInsertRows();
    return position;
}

void StatementList::remove(int position)
{
    const Row &row = rowAt(position);
    // Taken before the removal, while the row numbers still match.
    const bool wasCurrent = m_selection.currentIndex().row() == position - 1;
    beginRemoveRows({}, position - 1, position - 1);
    if (!row.key.isEmpty())
        m_byKey.remove(row.key);
    m_rows.erase(m_rows.begin() + (position - 1));
    endRemoveRows();
    // The view hands the current row on to a neighbour, which would then look selected although
    // nothing is.
    if (wasCurrent)
        m_selection.clearCurrentIndex();
}

void StatementList::move(int from, int to)
{
    checkPosition(from, count());
    checkPosition(to, count());
    if (from == to)
        return;
    // The model's destination is the row before which the moved row goes, counted before the move.
    beginMoveRows({}, from - 1, from - 1, {}, to > from ? to : to - 1);
    const auto first = m_rows.begin();
    // The rotations keep every other row in its order but leave the cached indexes of the shifted
    // rows stale.
    if (to > from)
        std::rotate(first + (from - 1), first + from, first + to);
    else
        std::rotate(first + (to - 1), first + (from - 1), first + from);
    endMoveRows();
}

void StatementList::clear()
{
    beginResetModel();
    m_rows.clear();
    m_byKey.clear();
    endResetModel();
}

int StatementList::positionOfKey(const QString &key) const
{
    if (key.isEmpty())
        return 0;
    const Row *row = m_byKey.value(key);
    if (!row)
        return 0;
    // The cached index is trusted only when the slot it names still holds this row.
    const auto cached = static_cast<size_t>(row->index);
    if (cached < m_rows.size() && m_rows[cached].get() == row)
        return row->index + 1;
    // Rows moved since the positions were cached: renumber them all once.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->index = static_cast<int>(i);
    return row->index + 1;
}

const QString &StatementList::key(int position) const { return rowAt(position).key; }
const QString &StatementList::text(int position) const { return rowAt(position).text; }
const QString &StatementList::subItem(int position) const { return rowAt(position).subItem; }
int StatementList::icon(int position) const { return rowAt(position).icon; }
QColor StatementList::textColor(int position) const { return rowAt(position).textColor; }
int StatementList::indent(int position) const { return rowAt(position).indent; }

void StatementList::setKey(int position, const QString &key)
{
    Row &row = rowAt(position);
    if (key == row.key)
        return;
    // The duplicate check comes before the old key is dropped, so a failing call leaves the index
    // as it was.
    if (!key.isEmpty() && m_byKey.contains(key))
        throw AppError(AppError::KeyNotUnique, QStringLiteral("Key is not unique in collection"));
    if (!row.key.isEmpty())
        m_byKey.remove(row.key);
    row.key = key;
    if (!key.isEmpty())
        m_byKey.insert(key, &row);
}

void StatementList::setText(int position, const QString &text)
{
    rowAt(position).text = text;
    changed(position);
}

void StatementList::setSubItem(int position, const QString &subItem)
{
    rowAt(position).subItem = subItem;
    // The sub-item is column 1; a one-column list stores it, but changed sends no signal for it.
    changed(position, 1);
}

void StatementList::setTextColor(int position, const QColor &color)
{
    rowAt(position).textColor = color;
    changed(position);
}

void StatementList::setIndent(int position, int indent)
{
    rowAt(position).indent = indent;
    changed(position);
}

void StatementList::changed(int position, int column)
{
    if (column < m_columnCount) {
        const QModelIndex cell = index(position - 1, column);
        emit dataChanged(cell, cell);
    }
}

int StatementList::selected() const
{
    // The current row counts when it is selected. Otherwise the first selected index is used, and
    // 0 means nothing is selected.
    const QModelIndex current = m_selection.currentIndex();
    if (current.isValid() && m_selection.isSelected(current))
        return current.row() + 1;
    const QModelIndexList rows = m_selection.selectedIndexes();
    return rows.isEmpty() ? 0 : rows.constFirst().row() + 1;
}

void StatementList::setSelected(int position)
{
    // Clearing the selection leaves the current index in place, so selected() falls through to the
    // empty selection and returns 0.
    if (position == 0) {
        m_selection.clearSelection();
        return;
    }
    checkPosition(position, count());
    m_selection.setCurrentIndex(index(position - 1, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Over no row, only PrefixAndTextClearedOverNoRow empties the tooltip; the other rules keep the
// last one. Over a row, TextKeptOverNoRow shows the text alone, and the others put the sub-item
// before it.
void StatementList::pointerOver(int position)
{
    if (position == 0) {
        if (m_toolTipRule == ToolTipRule::PrefixAndTextClearedOverNoRow)
            m_toolTip.clear();
        return;
    }
    const Row &row = rowAt(position);
    m_toolTip = m_toolTipRule == ToolTipRule::TextKeptOverNoRow ? row.text : row.subItem + row.text;
}

int StatementList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int StatementList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant StatementList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = *m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? row.text : row.subItem;
    case Qt::DecorationRole:
        // The icon appears only in column 0, and only once an image list has been set.
        if (index.column() == 0 && row.icon != NoIcon && m_icons)
            return m_icons->icon(row.icon);
        return {};
    case Qt::ForegroundRole:
        return row.textColor.isValid() ? row.textColor : m_listColor;
    case IndentRole:
        return row.indent;
    case KeyRole:
        return row.key;
    case IconNumberRole:
        return row.icon;
    default:
        return {};
    }
}

Qt::ItemFlags StatementList::flags(const QModelIndex &index) const
{
    // The space below the rows accepts drops too, so a drop past the last row reaches the list.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void setListItemIndent(StatementList &list, int item, int indent)
{
    list.setIndent(item, indent);
}

void setListItemIndent(StatementList &list, const QString &item, int indent)
{
    // An empty or unknown key gives 0, which throws ElementNotFound.
    const int position = list.positionOfKey(item);
    if (position == 0)
        throw AppError(AppError::ElementNotFound, QStringLiteral("Element not found"));
    list.setIndent(position, indent);
}

} // namespace quennel
