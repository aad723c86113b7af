#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A small word-processor document: paragraphs and tables, tables nested in table cells, and the page.
// All lengths are in points.
namespace quennel::doc {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

struct CharFormat {
    QString font = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const CharFormat &, const CharFormat &) = default;
};

struct Run {
    QString text;
    CharFormat format;
};

enum class Alignment { Left, Centre };

struct Paragraph {
    std::vector<Run> runs;
    // The paragraph mark's format: it sets the height of an empty line.
    CharFormat markFormat;
    Alignment alignment = Alignment::Left;
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool keepWithNext = false;

    QString text() const;
};

struct Block;

enum class VerticalAlignment { Top, Centre };
enum class TextFlow { Horizontal, Upward };

// Line widths of a cell's edges; 0 draws no line.
struct Borders {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

struct Table;

struct Cell {
    std::vector<Block> content;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    TextFlow textFlow = TextFlow::Horizontal;
    std::optional<Rgb> shading;
    Borders borders;
    // Left and right padding in points; unset keeps the table's default.
    std::optional<double> sidePadding;

    // The paragraphs directly in the cell, joined with line feeds.
    QString text() const;
    // The first table nested in the cell, or nullptr.
    const Table *nestedTable() const;
};

struct Row {
    std::vector<Cell> cells;
    // At least this tall; 0 lets the content decide.
    double minimumHeight = 0;
    // Repeated at the top of every page the table runs onto.
    bool repeatsAsHeader = false;
};

struct Table {
    std::vector<double> columnWidths;
    std::vector<Row> rows;

    const Cell &cell(int row, int column) const; // 1-based, as word processors count
};

struct Block {
    Block(Paragraph paragraph) : content(std::move(paragraph)) {}
    Block(Table table) : content(std::move(table)) {}

    const Paragraph *paragraph() const { return std::get_if<Paragraph>(&content); }
    const Table *table() const { return std::get_if<Table>(&content); }

    std::variant<Paragraph, Table> content;
};

struct PageSetup {
    bool landscape = false;
    double width = 612;
    double height = 792;
    double leftMargin = 90;
    double rightMargin = 90;
    double topMargin = 72;
    double bottomMargin = 72;
};

struct Document {
    PageSetup page;
    std::vector<Block> body;

    // The tables of the body, in order (nested tables not included).
    std::vector<const Table *> tables() const;
};

} // namespace quennel::doc
