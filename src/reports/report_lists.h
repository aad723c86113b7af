#pragma once

#include <QString>

#include <vector>

namespace quennel {

// One statement as the reports hold it: the line's key as stored and its text.
struct ReportEntry {
    QString key;
    QString text;

    friend bool operator==(const ReportEntry &, const ReportEntry &) = default;
};

// A list of entries that fills slot after slot from its fill count. It starts with 11 slots and grows by
// ten whenever the count reaches the last slot. Restarting sets the count back to 0 so a later block
// overwrites from the first slot; entries of a longer earlier block stay behind the new ones.
class ReportList {
public:
    void store(ReportEntry entry);
    void restart() { m_count = 0; }
    // Puts the filled slots in the given order of their indexes, each slot once.
    void arrange(const std::vector<int> &order);

    // The filled slots, in slot order.
    const std::vector<ReportEntry> &entries() const { return m_entries; }
    int fillCount() const { return m_count; }
    int slotCount() const { return m_slots; }

private:
    std::vector<ReportEntry> m_entries;
    int m_count = 0;
    int m_slots = 11;
};

// The six lists both reports read from an analyze file.
struct ReportLists {
    ReportList strengths;
    ReportList weaknesses;
    ReportList opportunities;
    ReportList threats;
    ReportList opportunityMapping;
    ReportList threatMapping;
};

// What a mapping-list row is, told by its key: "O3-S1" maps a strength onto O3, "O3-W2" a weakness;
// any key that does not split at "-" into exactly two parts is an opportunity's or threat's own row.
enum class MappingRowKind { Parent, Strength, Weakness };
MappingRowKind mappingRowKind(const QString &key);

// Reads the report lists of an analyze file. The parent rows of each mapping list, with the rows under them,
// are put in the order of the opportunities or threats, as the analysis itself shows a file it opens.
// Throws AppError when the file cannot be opened or read.
ReportLists readReportLists(const QString &analyzeFile, const QString &separator);

} // namespace quennel
