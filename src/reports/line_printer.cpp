#include "reports/line_printer.hpp"

namespace teeward::reports {

void LinePrinter::print(std::string_view text) {
    bytes_ += text;
    position_ += static_cast<int>(text.size());
}

void LinePrinter::print_at(int column, std::string_view text) {
    if (position_ > column) end_line();
    if (position_ < column) {
        bytes_.append(static_cast<std::size_t>(column - position_), ' ');
        position_ = column;
    }
    print(text);
}

void LinePrinter::end_line() {
    bytes_ += "\r\n";
    position_ = 1;
}

void LinePrinter::form_feed() {
    bytes_ += '\f';
    end_line();
}

}  // namespace teeward::reports
