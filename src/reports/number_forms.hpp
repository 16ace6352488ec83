#pragma once
// The number forms of the player report, besides number text.
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>

namespace teeward::reports {

// Rounded to tenths, right-aligned in 5 characters: 71.2 -> " 71.2", 113 -> "113.0".
// Wider when the value needs more room.
std::string five_character_form(double value);
// Rounded to tenths, the sign directly before the first digit, right-aligned in 6
// characters: 12.3 -> " +12.3", 0 -> "  +0.0", -1.5 -> "  -1.5".
std::string signed_six_character_form(double value);
// The signed six-character form without the blanks before it: "+12.3", "-1.5".
std::string unaligned_signed_form(double value);
// Number text and one blank: 85 -> " 85 ".
std::string printed_number(double value);

// The most characters of a five-character or signed six-character form: a sign, 17
// digits, the point and the tenths (a greater value takes its trimmed number text,
// which is shorter).
inline constexpr int form_room = 20;
// The two forms written at out, which has room for form_room characters; the end of
// what was written.
char* put_five_character_form(char* out, double value);
char* put_signed_six_character_form(char* out, double value);
// The printed number of a whole number, written the same way.
char* put_printed_number(char* out, int value);

// The two forms of float values (ratings, slopes, indexes), each worked out once
// and then copied: the pages of a report print the same few values over and over.
// Blanks may follow the form up to 11 characters from out: room that the next
// column or the line end takes again.
class FloatForms {
public:
    char* put_five_character_form(char* out, float value) {
        return put(five_, out, value, reports::put_five_character_form);
    }
    char* put_signed_six_character_form(char* out, float value) {
        return put(signed_six_, out, value, reports::put_signed_six_character_form);
    }

private:
    struct Form {
        std::uint32_t bits;   // the value's
        std::uint8_t length;  // 0: none held
        char text[11];
    };
    // By a hash of the bits; a newer value takes the place. Room for the indexes
    // of a large set, which are hundreds of values.
    static constexpr int hash_bits = 10;
    using Forms = std::array<Form, 1 << hash_bits>;

    // The hit is inline, in the line being written; a value not held yet is worked
    // out and held by the call.
    static char* put(Forms& forms, char* out, float value, char* (*work_out)(char* out, double value)) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        const Form& form = forms[slot(bits)];
        // The whole text with the blanks after it, at a fixed length: a copy without a
        // call.
        if (form.length != 0 && form.bits == bits) {
            std::memcpy(out, form.text, sizeof form.text);
            return out + form.length;
        }
        return work_out_and_hold(forms, out, value, work_out);
    }
    static std::size_t slot(std::uint32_t bits) { return (bits * 0x9E3779B1u) >> (32 - hash_bits); }
    static char* work_out_and_hold(Forms& forms, char* out, float value, char* (*work_out)(char* out, double value));

    Forms five_{};
    Forms signed_six_{};
};

}  // namespace teeward::reports
