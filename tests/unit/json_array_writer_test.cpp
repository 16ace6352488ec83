#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "reports/json_array_writer.hpp"

namespace {

using teeward::reports::Json;
using teeward::reports::JsonArrayWriter;

// Elements of every kind: empty ones, nested ones, texts with what is escaped,
// numbers of every form, values that are no number.
std::vector<Json> elements() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    return {
        Json::object(),
        Json::array(),
        nullptr,
        {{"empty", Json::object()}, {"none", Json::array()}, {"nothing", nullptr}},
        Json::array({Json::array(), Json::array({1, Json::array({2, Json::object()})}), Json::object()}),
        {{"text", "plain"}, {"quoted", "a \"b\" \\ c"}, {"controls", "\b\f\n\r\t\x01\x1f\x7f"},
         {"letters", "Ren\xc3\xa9 M\xc3\xbcller"}, {"markup", "<b>&\"x"}, {"empty", ""}},
        {{"floats", {0.0, -0.0, 15.2, 113.0, 0.85, 1e-5, 1e21, 16.091202758789062, -2.5}},
         {"not numbers", {nan, infinity, -infinity}}},
        {{"whole", {0, -5, 32767, -32768, std::int64_t{1} << 40}}, {"truths", {true, false}}},
        "a line\nand another",
    };
}

// An array written element by element is the library's dump(2) of it, as the
// document itself and as the last member of an object, for every number of
// elements from none.
TEST(JsonArrayWriter, WritesAnArrayAsTheLibrarysDump) {
    const auto all = elements();
    for (std::size_t count = 0; count <= all.size(); ++count) {
        Json array = Json::array();
        for (std::size_t i = 0; i < count; ++i) array.push_back(all[i]);

        std::string document = "[";
        JsonArrayWriter top(document, 0);
        for (const Json& element : array) top.element(element);
        top.finish();
        EXPECT_EQ(document, array.dump(2)) << count;

        const Json object = {{"first", 1}, {"last", array}};
        std::string member = "{\n  \"first\": 1,\n  \"last\": [";
        JsonArrayWriter inner(member, 1);
        for (const Json& element : array) inner.element(element);
        inner.finish();
        member += "\n}";
        EXPECT_EQ(member, object.dump(2)) << count;
    }
}

}  // namespace
