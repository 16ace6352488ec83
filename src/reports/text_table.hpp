#pragma once
// Rows of texts in columns as wide as their widest cell, two blanks apart, numbers
// right-aligned: the tables of the explanation and the history.
#include <string>
#include <utility>
#include <vector>

namespace teeward::reports {

class TextTable {
public:
    enum class Align { left, right };

    struct Column {
        std::string heading;
        Align align;
    };

    explicit TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

    // One cell per column.
    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    // The heading line and the rows, each ended by "\n", without blanks at a line's end.
    std::string text() const;

private:
    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace teeward::reports
