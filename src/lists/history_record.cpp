#include "lists/history_record.h"

#include "app/mod_main.h"

namespace quennel {
namespace {

// The separator is read as head, one middle character and tail ("<<!", "~", "!>>"). Escaping
// adds one middle character to every run head + middle x n + tail (n >= 1) of a field, and
// unescaping takes one away from every run with n >= 2. An escaped field therefore never holds
// the separator itself, and a field without such runs is written as it is.
struct SeparatorShape {
    QString head;
    QChar middle;
    QString tail;
};

SeparatorShape separatorShape()
{
    const QString &separator = modMain::historyFieldSeparator;
    const qsizetype half = separator.size() / 2;
    return {separator.left(half), separator.at(half), separator.mid(half + 1)};
}

// The number of middle characters of a run starting at from, or 0 when none starts there.
qsizetype runAt(const QString &field, qsizetype from, const SeparatorShape &shape)
{
    if (!QStringView(field).mid(from).startsWith(shape.head))
        return 0;
    qsizetype end = from + shape.head.size();
    while (end < field.size() && field.at(end) == shape.middle)
        ++end;
    const qsizetype middles = end - from - shape.head.size();
    if (middles == 0 || !QStringView(field).mid(end).startsWith(shape.tail))
        return 0;
    return middles;
}

// Rewrites every run of a field with its middle count changed by delta; runs with fewer than
// minimum middle characters stay as they are.
QString rewriteRuns(const QString &field, int delta, qsizetype minimum)
{
    const SeparatorShape shape = separatorShape();
    if (!field.contains(shape.head))
        return field;
    QString result;
    result.reserve(field.size() + 8);
    qsizetype at = 0;
    while (at < field.size()) {
        const qsizetype middles = runAt(field, at, shape);
        if (middles >= minimum && middles > 0) {
            result += shape.head + QString(middles + delta, shape.middle) + shape.tail;
            at += shape.head.size() + middles + shape.tail.size();
        } else {
            result += field.at(at);
            ++at;
        }
    }
    return result;
}

QString escaped(const QString &field) { return rewriteRuns(field, +1, 1); }
QString unescaped(const QString &field) { return rewriteRuns(field, -1, 2); }

// Mapped row places as a field: "parent key|place," for each row.
QString placesField(const QList<MappedRowPlace> &places)
{
    QString field;
    for (const MappedRowPlace &row : places)
        field += removedRowElement(row.parentKey, row.place);
    return field;
}

QList<MappedRowPlace> placesOf(const QString &field)
{
    QList<MappedRowPlace> places;
    for (const RemovedRow &row : removedRows(field))
        places.append({row.key, row.position});
    return places;
}

} // namespace

QString HistoryRecord::join() const
{
    QStringList fields{escaped(action), QString::number(index), escaped(key), escaped(text), escaped(extra)};
    if (!prefix.isEmpty() || !opportunityMappings.isEmpty() || !threatMappings.isEmpty())
        fields << escaped(prefix) << escaped(placesField(opportunityMappings)) << escaped(placesField(threatMappings));
    return fields.join(modMain::historyFieldSeparator);
}

std::optional<HistoryRecord> HistoryRecord::split(const QString &record)
{
    const QStringList fields = record.split(modMain::historyFieldSeparator);
    if (fields.size() < 4)
        return std::nullopt;
    HistoryRecord result;
    bool isNumber = false;
    result.index = fields.at(1).toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    result.action = unescaped(fields.at(0));
    result.key = unescaped(fields.at(2));
    result.text = unescaped(fields.at(3));
    if (fields.size() == 5 || fields.size() == 8)
        result.extra = unescaped(fields.at(4));
    if (fields.size() == 8) {
        result.prefix = unescaped(fields.at(5));
        result.opportunityMappings = placesOf(unescaped(fields.at(6)));
        result.threatMappings = placesOf(unescaped(fields.at(7)));
    }
    return result;
}

QString historyAction(const QString &verb, QChar stage, const QString &quadrant)
{
    return verb + u'_' + stage + u'_' + quadrant;
}

QString removedRowElement(const QString &key, int position)
{
    return key + u'|' + QString::number(position) + u',';
}

QList<RemovedRow> removedRows(const QString &extra)
{
    QList<RemovedRow> rows;
    for (const QString &piece : extra.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(u'|');
        if (parts.size() != 2)
            continue;
        bool isNumber = false;
        const int position = parts.at(1).toInt(&isNumber);
        if (isNumber)
            rows.append({parts.at(0), position});
    }
    return rows;
}

} // namespace quennel
