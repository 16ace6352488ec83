/*
 * Builds JSON values with nlohmann's library, replays each through JsonWriter by a recursive walk,
 * and requires the text to equal the library's own dump with an indent of two. The library thus
 * serves as the reference, so no expected text is kept here. The values are ordered_json, which
 * keeps members in insertion order; both sides therefore meet them in the same sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reports/json_writer.hpp"

namespace {

using Json = nlohmann::ordered_json;
using teeward::reports::JsonWriter;

// The value written member by member through the writer.
void write(JsonWriter& json, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            json.begin_object();
            for (const auto& [name, member] : value.items()) {
                // The key goes out before its member's value, which may itself be a whole object
                // or array written by the recursion.
                json.key(name);
                write(json, member);
            }
            json.end_object();
            break;
        case Json::value_t::array:
            json.begin_array();
            for (const auto& element : value) write(json, element);
            json.end_array();
            break;
        case Json::value_t::string: json.value(value.get_ref<const std::string&>()); break;
        case Json::value_t::boolean: json.value(value.get<bool>()); break;
        case Json::value_t::number_integer: json.value(value.get<std::int64_t>()); break;
        // The cast holds for values up to the int64 maximum; a larger one would come out negative.
        case Json::value_t::number_unsigned: json.value(static_cast<std::int64_t>(value.get<std::uint64_t>())); break;
        case Json::value_t::number_float: json.value(value.get<double>()); break;
        default: json.null();
    }
}

TEST(JsonWriter, LaysOutADocumentByteForByteAsTheLibrarysDump) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // A braced list whose elements are all pairs starting with a string becomes an object;
    // Json::array forces an array where the nesting itself is under test. The non-finite numbers
    // are expected as null, since that is how the library dumps them.
    const std::vector<Json> documents = {
        Json::object(),
        Json::array(),
        {{"empty", Json::object()}, {"none", Json::array()}, {"nothing", nullptr}},
        Json::array({Json::array(), Json::array({1, Json::array({2, Json::object()})}), Json::object()}),
        {{"text", "plain"}, {"quoted", "a \"b\" \\ c"}, {"controls", "\b\f\n\r\t\x01\x1f\x7f"},
         {"letters", "Ren\xc3\xa9 M\xc3\xbcller"}, {"markup", "<b>&\"x"}, {"empty", ""}},
        {{"floats", {0.0, -0.0, 15.2, 113.0, 0.85, 1e-5, 0.0001, 1e15, 1e16, 1e21, 123456789012345680.0,
                     16.091202758789062, -2.5}},
         {"not numbers", {nan, infinity, -infinity}}},
        {{"whole", {0, -5, 32767, -32768, std::int64_t{1} << 40}}, {"truths", {true, false}}},
        Json::array({Json::array({Json::array({Json::array({"deep"})})})}),
    };
    for (const Json& document : documents) {
        std::string written;
        JsonWriter json(written);
        write(json, document);
        EXPECT_EQ(written, document.dump(2));
    }
}

}  // namespace
