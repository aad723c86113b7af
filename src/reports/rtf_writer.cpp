#include "reports/rtf_writer.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quennel::doc {
namespace {

// Points become twips at 20 per point, rounded to nearest: 10.5 pt gives 210.
int twips(double points) { return static_cast<int>(std::lround(points * 20)); }

QByteArray number(int value) { return QByteArray::number(value); }

// A control word with its numeric parameter, appended without temporaries: reports run to many rows.
void put(QByteArray &out, const char *controlWord, int value)
{
    out += controlWord;
    out += QByteArray::number(value);
}

// Visits every paragraph run and every shaded cell, nested ones included.
template<typename OnFormat, typename OnShading>
void visit(const std::vector<Block> &blocks, OnFormat &&onFormat, OnShading &&onShading)
{
    for (const Block &block : blocks) {
        if (const Paragraph *p = block.paragraph()) {
            onFormat(p->markFormat);
            for (const Run &run : p->runs)
                onFormat(run.format);
            continue;
        }
        // A block that is not a paragraph is a table, so table() is used without a check.
        for (const Row &row : block.table()->rows) {
            for (const Cell &cell : row.cells) {
                if (cell.shading)
                    onShading(*cell.shading);
                visit(cell.content, onFormat, onShading);
            }
        }
    }
}

class RtfWriter {
public:
    explicit RtfWriter(const Document &document) : m_document(document)
    {
        visit(
            document.body,
            [this](const CharFormat &f) {
                // Fonts are numbered in first-seen order, so table entry i is the font that
                // m_fonts.indexOf finds at i.
                if (!m_fonts.contains(f.font))
                    m_fonts.append(f.font);
            },
            [this](const Rgb &c) {
                if (std::find(m_colours.begin(), m_colours.end(), c) == m_colours.end())
                    m_colours.push_back(c);
            });
    }

    QByteArray write()
    {
        m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
        writeFontTable();
        writeColourTable();
        writePage();
        for (const Block &block : m_document.body)
            writeBlock(block, 0, "\\par");
        m_out += "}\n";
        return m_out;
    }

private:
    void writeFontTable()
    {
        m_out += "{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            m_out += "{\\f" + number(i) + "\\fnil\\fcharset0 ";
            appendEscaped(m_fonts.at(i));
            m_out += ";}";
        }
        m_out += "}\n";
    }

    void writeColourTable()
    {
        // Entry 0 is the automatic colour.
        m_out += "{\\colortbl;";
        // Colour i of m_colours becomes table entry i + 1 after the empty automatic entry;
        // colourIndex adds the same 1.
        for (const Rgb &c : m_colours)
            m_out += "\\red" + number(c.red) + "\\green" + number(c.green) + "\\blue" + number(c.blue) + ';';
        m_out += "}\n";
    }

    void writePage()
    {
        const PageSetup &p = m_document.page;
        // The page is given both document-wide and for the section; 612 x 792 pt gives
        // \paperw12240\paperh15840.
        const QByteArray size = number(twips(p.width)) + "\\paperh" + number(twips(p.height));
        m_out += "\\paperw" + size + "\\margl" + number(twips(p.leftMargin)) + "\\margr"
                 + number(twips(p.rightMargin)) + "\\margt" + number(twips(p.topMargin)) + "\\margb"
                 + number(twips(p.bottomMargin)) + (p.landscape ? "\\landscape" : "") + '\n';
        m_out += "\\sectd" + QByteArray(p.landscape ? "\\lndscpsxn" : "") + "\\pgwsxn" + number(twips(p.width))
                 + "\\pghsxn" + number(twips(p.height)) + "\\marglsxn" + number(twips(p.leftMargin))
                 + "\\margrsxn" + number(twips(p.rightMargin)) + "\\margtsxn" + number(twips(p.topMargin))
                 + "\\margbsxn" + number(twips(p.bottomMargin)) + '\n';
    }

    // depth: 0 for the body, else the nesting level of the table whose cell holds the block.
    void writeBlock(const Block &block, int depth, const QByteArray &terminator)
    {
        if (const Paragraph *p = block.paragraph())
            writeParagraph(*p, depth, terminator);
        else
            writeTable(*block.table(), depth + 1);
    }

    void appendInTable(int depth)
    {
        // A body table's paragraphs need only \intbl; deeper ones also name their level, e.g.
        // \intbl\itap2.
        if (depth > 0)
            m_out += "\\intbl";
        if (depth > 1)
            put(m_out, "\\itap", depth);
    }

    void writeParagraph(const Paragraph &p, int depth, const QByteArray &terminator)
    {
        m_out += "\\pard\\plain";
        appendInTable(depth);
        m_out += p.alignment == Alignment::Centre ? "\\qc" : "\\ql";
        if (p.spaceBefore > 0)
            put(m_out, "\\sb", twips(p.spaceBefore));
        if (p.spaceAfter > 0)
            put(m_out, "\\sa", twips(p.spaceAfter));
        if (p.keepWithNext)
            m_out += "\\keepn";
        for (const Run &run : p.runs) {
            m_out += '{';
            appendCharFormat(run.format);
            m_out += ' ';
            appendEscaped(run.text);
            m_out += '}';
        }
        // The mark's format comes after the runs and just before the terminator, so it applies to
        // the paragraph mark (\par, \cell or \nestcell).
        appendCharFormat(p.markFormat);
        m_out += terminator;
        m_out += '\n';
    }

    void appendCharFormat(const CharFormat &f)
    {
        // The font is always found because the constructor collected every run's and mark's font.
        put(m_out, "\\f", int(m_fonts.indexOf(f.font)));
        // \fs counts half-points: 10 pt gives \fs20, 10.5 pt \fs21.
        put(m_out, "\\fs", int(std::lround(f.size * 2)));
        if (f.bold)
            m_out += "\\b";
        if (f.italic)
            m_out += "\\i";
    }

    QByteArray rowDefinition(const Table &table, const Row &row) const
    {
        QByteArray def;
        def.reserve(160 * qsizetype(row.cells.size()));
        def += "\\trowd\\trgaph108\\trleft0";
        if (row.repeatsAsHeader)
            def += "\\trhdr";
        if (row.minimumHeight > 0)
            put(def, "\\trrh", twips(row.minimumHeight));
        // Cell edges count from the left edge of the table, which for a nested table is the left
        // edge of the cell that holds it.
        double right = 0;
        for (size_t column = 0; column < row.cells.size(); ++column) {
            const Cell &cell = row.cells[column];
            // A column without a width gets 0, so its \cellx repeats the previous edge. Widths 100
            // and 50 give \cellx2000 and \cellx3000.
            const double width = column < table.columnWidths.size() ? table.columnWidths[column] : 0;
            right += width;
            if (cell.verticalAlignment == VerticalAlignment::Centre)
                def += "\\clvertalc";
            if (cell.textFlow == TextFlow::Upward)
                def += "\\cltxbtlr";
            if (cell.shading)
                put(def, "\\clcbpat", colourIndex(*cell.shading));
            if (cell.sidePadding)
                padding(def, twips(*cell.sidePadding));
            border(def, "\\clbrdrt", cell.borders.top);
            border(def, "\\clbrdrl", cell.borders.left);
            border(def, "\\clbrdrb", cell.borders.bottom);
            border(def, "\\clbrdrr", cell.borders.right);
            put(def, "\\clftsWidth3\\clwWidth", twips(width));
            put(def, "\\cellx", twips(right));
        }
        return def;
    }

    // Word reads \clpadl as the top margin and \clpadt as the left one, and other readers follow it;
    // giving the top the same small value keeps the sides right whichever way a reader takes them.
    static void padding(QByteArray &def, int width)
    {
        put(def, "\\clpadfl3\\clpadl", width);
        put(def, "\\clpadft3\\clpadt", width);
        put(def, "\\clpadfr3\\clpadr", width);
    }

    static void border(QByteArray &def, const char *side, double width)
    {
        if (width <= 0)
            return;
        def += side;
        // Any positive width draws at least 1 twip: 0.02 pt rounds to 0 and is raised to 1.
        put(def, "\\brdrs\\brdrw", std::max(1, twips(width)));
    }

    int colourIndex(const Rgb &c) const
    {
        // Every shading was collected in the constructor, so find succeeds; the + 1 skips entry 0.
        return int(std::find(m_colours.begin(), m_colours.end(), c) - m_colours.begin()) + 1;
    }

    // level: 1 for a table in the body, 2 for one nested in its cells, and so on.
    void writeTable(const Table &table, int level)
    {
        // A body row's definition precedes its cells; a nested row's definition follows its cells
        // in \nesttableprops, ended by \nestrow, with a \nonesttables paragraph for readers
        // without nested tables.
        const QByteArray cellMark = level == 1 ? "\\cell" : "\\nestcell";
        for (const Row &row : table.rows) {
            const QByteArray definition = rowDefinition(table, row);
            if (level == 1) {
                m_out += definition;
                m_out += '\n';
            }
            for (const Cell &cell : row.cells)
                writeCell(cell, level, cellMark);
            if (level > 1) {
                put(m_out, "\\pard\\plain\\intbl\\itap", level);
                m_out += "{\\*\\nesttableprops";
                m_out += definition;
                m_out += "\\nestrow}{\\nonesttables\\par}\n";
            } else if (holdsTable(row)) {
                // The definition again: the nested table's rows have replaced it meanwhile.
                m_out += "\\pard\\plain\\intbl{";
                m_out += definition;
                m_out += "\\row}\n";
            } else {
                m_out += "\\row\n";
            }
        }
    }

    static bool holdsTable(const Row &row)
    {
        return std::any_of(row.cells.begin(), row.cells.end(), [](const Cell &cell) { return cell.nestedTable(); });
    }

    void writeCell(const Cell &cell, int level, const QByteArray &cellMark)
    {
        // When the cell is empty or ends in a table, no paragraph can carry the cell mark, so
        // every block ends with \par.
        if (cell.content.empty() || !cell.content.back().paragraph()) {
            for (const Block &block : cell.content)
                writeBlock(block, level, "\\par");
            // A cell ends in a paragraph of its own level.
            m_out += "\\pard\\plain";
            appendInTable(level);
            m_out += cellMark + '\n';
            return;
        }
        // Otherwise the cell's last paragraph ends with the cell mark instead of \par.
        for (size_t i = 0; i < cell.content.size(); ++i)
            writeBlock(cell.content[i], level, i + 1 == cell.content.size() ? cellMark : QByteArray("\\par"));
    }

    void appendEscaped(const QString &text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // Backslash and braces are escaped with a backslash; other characters below 0x20 are
            // dropped.
            if (u == u'\\' || u == u'{' || u == u'}') {
                m_out += '\\';
                m_out += char(u);
            } else if (u == u'\n') {
                m_out += "\\line ";
            } else if (u == u'\t') {
                m_out += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                m_out += char(u);
            } else if (u >= 0x80) {
                // Signed 16-bit, one escape per UTF-16 unit, '?' for readers without Unicode.
                put(m_out, "\\u", static_cast<int16_t>(u));
                m_out += '?';
            }
        }
    }

    const Document &m_document;
    QStringList m_fonts;
    std::vector<Rgb> m_colours;
    QByteArray m_out;
};

} // namespace

// Each call builds a fresh writer, so the tables hold only this document's fonts and colours.
QByteArray toRtf(const Document &document) { return RtfWriter(document).write(); }

} // namespace quennel::doc
