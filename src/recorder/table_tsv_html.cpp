/*
 * Turns a range of table cells into the two clipboard texts, built whole in memory and returned by
 * value. The tab-separated form leaves quoting to appendDelimitedRows, while the HTML form walks
 * the range here and passes the cell texts through an escaper.
 */
#include "recorder/table_tsv_html.h"

#include "recorder/record_table.h"
#include "recorder/table_csv.h"

#include <string_view>

namespace vantrel {
namespace {

// The one pass over the source keeps an added ampersand from being escaped again: a<b&c becomes
// a&lt;b&amp;c.
void appendEscapedHtml(std::string& html, std::string_view cell) {
    if (cell.find_first_of("&<>\"") == std::string_view::npos) {
        html += cell;
        return;
    }
    for (const char c : cell) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
}

} // namespace

std::string tabSeparatedText(const RecordTable& table, const CellRange& range) {
    std::string text;
    // A typical cell and its separator take some 16 bytes.
    text.reserve(range.cellCount() * 16);
    appendDelimitedRows(text, table, range, '\t', "\n");
    return text;
}

std::string htmlTableText(const RecordTable& table, const CellRange& range) {
    std::string html;
    // The td tags take 9 of the 30 bytes. This is an estimate, and longer cells just make the
    // string grow.
    html.reserve(range.cellCount() * 30 + 128);
    // The character set is named, as the clipboard carries bytes without one.
    html += "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    // Both bounds are inclusive, so a range whose last row lies before its first gives a table
    // without rows.
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        html += "<tr>";
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            html += "<td>";
            appendEscapedHtml(html, table.cell(column, row));
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    return html;
}

} // namespace vantrel
