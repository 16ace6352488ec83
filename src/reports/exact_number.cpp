#include "reports/exact_number.hpp"

#include <charconv>

#include "text/decimal_text.hpp"

namespace teeward::reports {
namespace {

template <class Number>
std::string shortest(Number value) {
    char text[32];  // the longest shortest form of a double is 24 characters
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

std::string exact_number(double value) { return shortest(value); }

std::string exact_number(float value) { return shortest(value); }

double shortest_double(float value) { return *text::decimal_value(exact_number(value)); }

}  // namespace teeward::reports
