#pragma once
// The date of a stored game: a text, as typed or as read from the score file. Dates
// are MM/DD/YY as a rule, so a text of up to 9 characters is held in place, in 10
// bytes without a pointer to follow, which makes a game record 20 bytes (48 with a
// std::string); a longer one, which only a hand-edited file or a long answer gives,
// is held whole elsewhere and behaves the same. It reads as a std::string_view or a
// std::string and is assigned from either. It stays for the report row of the
// largest set in `make bench`, which takes about 1.09 times the CPU with a
// std::string date.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace teeward::database {

class GameDate {
public:
    static constexpr std::size_t held_in_place = 9;

    GameDate() noexcept = default;
    GameDate(std::string_view text) { place(text); }
    GameDate(const char* text) : GameDate(std::string_view(text)) {}
    GameDate(const std::string& text) : GameDate(std::string_view(text)) {}
    GameDate(const GameDate& other) { place(other.view()); }
    GameDate(GameDate&& other) noexcept { take(other); }
    ~GameDate() { release(); }

    GameDate& operator=(const GameDate& other) {
        assign(other.view());
        return *this;
    }
    GameDate& operator=(GameDate&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    GameDate& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    GameDate& operator=(const char* text) { return *this = std::string_view(text); }
    GameDate& operator=(const std::string& text) { return *this = std::string_view(text); }

    // Any text, this date's own included.
    void assign(std::string_view text) {
        if (length_ != elsewhere) return place(text);
        if (text.size() > held_in_place) {
            *outside() = text;
            return;
        }
        std::string* const old = outside();  // text may be its own: copied before it goes
        place(text);
        delete old;
    }

    std::string_view view() const {
        if (length_ == elsewhere) return *outside();
        return {text_, length_};
    }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    std::size_t size() const { return view().size(); }
    bool empty() const { return length_ == 0; }
    const char* data() const { return view().data(); }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }

    friend bool operator==(const GameDate& date, std::string_view text) { return date.view() == text; }
    friend std::string operator+(std::string text, const GameDate& date) { return text.append(date.view()); }
    friend std::string operator+(const GameDate& date, std::string_view text) {
        std::string joined(date.view());
        return joined.append(text);
    }

private:
    static constexpr unsigned char elsewhere = 255;  // length_ of a text held elsewhere

    // A text that fits, into place (it may be this date's own).
    void place(std::string_view text) {
        if (text.size() <= held_in_place) {
            std::memmove(text_, text.data(), text.size());
            length_ = static_cast<unsigned char>(text.size());
        } else {
            std::string* const outside = new std::string(text);
            std::memcpy(text_, &outside, sizeof outside);
            length_ = elsewhere;
        }
    }
    void take(GameDate& other) noexcept {
        std::memcpy(text_, other.text_, sizeof text_);
        length_ = other.length_;
        other.length_ = 0;
    }
    std::string* outside() const {
        std::string* text;
        std::memcpy(&text, text_, sizeof text);
        return text;
    }
    void release() noexcept {
        if (length_ == elsewhere) delete outside();
        length_ = 0;
    }

    unsigned char length_ = 0;  // 0..held_in_place, or elsewhere
    // The text, or where it is held, unaligned.
    char text_[held_in_place]{};
    static_assert(sizeof(std::string*) <= held_in_place);
};

}  // namespace teeward::database
