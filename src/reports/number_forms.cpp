#include "reports/number_forms.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "database/number_text.hpp"
#include "database/rounding.hpp"

namespace teeward::reports {
namespace {

int digit_count(unsigned long long value) {
    if (value < 10) return 1;
    if (value < 100) return 2;  // as nearly every rating, slope and index
    if (value < 1000) return 3;
    int count = 4;
    for (value /= 1000; value >= 10; value /= 10) ++count;
    return count;
}

// The widest field the forms are aligned in.
constexpr int widest = 8;

// A value in whole tenths: its magnitude and whether it is below zero.
struct Tenths {
    unsigned long long magnitude;
    bool negative;
};

// A value below 2^52 in magnitude rounded to whole tenths, halves to even, as
// round_half_even rounds it: on the whole part as an integer, without a branch on
// the fraction, as the columns' fractions come in no order. A -0.0 rounds to a
// zero without sign, as does a negative value that rounds to 0, which is what the
// forms print for both.
Tenths tenths_of(double scaled) {
    const auto whole = static_cast<long long>(scaled);  // toward zero; exact below 2^52
    const double fraction = std::fabs(scaled - static_cast<double>(whole));
    const long long away = (fraction > 0.5) | ((fraction == 0.5) & (whole & 1));
    const long long rounded = whole + (scaled < 0 ? -away : away);
    return {static_cast<unsigned long long>(rounded < 0 ? -rounded : rounded), rounded < 0};
}

// Whole tenths, then a point and the last digit; blanks before it up to the width.
char* put_tenths(char* out, Tenths tenths, bool with_plus, int width) {
    const unsigned long long magnitude = tenths.magnitude;
    const char sign = tenths.negative ? '-' : (with_plus ? '+' : '\0');
    const int length = digit_count(magnitude / 10) + 2 + (sign != '\0' ? 1 : 0);  // the point and the tenths
    // Blanks for the whole field at once (form_room is more), the text written
    // from its end over them.
    std::fill_n(out, widest, ' ');
    char* const end = out + std::max(length, width);
    char* at = end;
    *--at = static_cast<char>('0' + magnitude % 10);
    *--at = '.';
    unsigned long long whole = magnitude / 10;
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (sign != '\0') *--at = sign;
    return end;
}

// The value in tenths, rounded half to even like every other rounding to tenths of
// the program: whole tenths, then a point and the last digit; blanks before it up
// to the width.
char* put_right_aligned(char* out, double value, bool with_plus, int width) {
    const double scaled = value * 10.0;
    if (std::fabs(scaled) < 0x1p52) return put_tenths(out, tenths_of(scaled), with_plus, width);
    const double tenths = database::round_half_even(scaled);
    if (!(std::fabs(tenths) < 1e18)) {  // no such course: the trimmed number text
        char text[database::number_text_room];
        const char* end = database::put_number_text(text, value);
        const char* start = text[0] == ' ' ? text + 1 : text;
        const auto length = static_cast<int>(end - start);
        if (length < width) out = std::fill_n(out, width - length, ' ');
        return std::copy(start, end, out);
    }
    return put_tenths(out, {static_cast<unsigned long long>(std::fabs(tenths)), tenths < 0}, with_plus, width);
}

}  // namespace

static_assert(6 <= widest && widest <= form_room);

char* put_five_character_form(char* out, double value) { return put_right_aligned(out, value, false, 5); }

char* put_signed_six_character_form(char* out, double value) { return put_right_aligned(out, value, true, 6); }

std::string five_character_form(double value) {
    char text[form_room];
    return std::string(text, put_five_character_form(text, value));
}

std::string signed_six_character_form(double value) {
    char text[form_room];
    return std::string(text, put_signed_six_character_form(text, value));
}

std::string unaligned_signed_form(double value) {
    char text[form_room];
    char* const end = put_signed_six_character_form(text, value);
    return std::string(std::find_if(text, end, [](char c) { return c != ' '; }), end);
}

std::string printed_number(double value) { return database::number_text(value) + ' '; }

char* put_printed_number(char* out, int value) {
    out = database::put_number_text(out, value);
    *out++ = ' ';
    return out;
}

}  // namespace teeward::reports
