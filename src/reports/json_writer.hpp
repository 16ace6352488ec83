#pragma once
// A JSON document written as it is made, member by member, in the very layout of
// nlohmann::json's dump(2): members and elements each on a line of their own,
// indented two blanks a level, an empty object or array as {} or [], a string
// escaped as that library escapes it (UTF-8 kept, control characters escaped), a
// float in its digits and a value that is no finite number as null. A document of
// the largest set has tens of thousands of objects, which a tree of values would
// make, copy and free one by one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::reports {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    // The name of the object's next member, whose value is written next: one of
    // the program's own names, which need no escape.
    void key(std::string_view name);

    void value(std::string_view utf8);
    void value(const char* utf8) { value(std::string_view(utf8)); }
    void value(std::int64_t number);
    void value(int number) { value(static_cast<std::int64_t>(number)); }
    void value(double number);
    void value(bool truth);
    void null();
    // A number already in the document's form, as put_number writes it.
    void number(std::string_view text);
    // A member whose value is written as it is.
    template <class Value>
    void member(std::string_view name, const Value& value_of_member) {
        key(name);
        value(value_of_member);
    }

    // A double as value writes it, appended to out.
    static void put_number(std::string& out, double number);

private:
    void before_value();
    void close(char bracket);
    void put_string(std::string_view utf8);

    std::string& out_;
    std::vector<bool> open_;  // for each open object or array: it has a member already
    bool after_key_ = false;
};

}  // namespace teeward::reports
