// Reading a course list from any bytes. Every input must end in a list or in the
// damaged-file error naming the file, and a list that was read must be written as
// a text that reads back as the same list and is written again byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/course_list_file.hpp"
#include "platform/io_error.hpp"

namespace {

constexpr std::string_view path = "\\D\\SET.CRS";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teeward;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    database::CourseList list;
    try {
        list = database::read_course_list(input, path);
    } catch (const platform::IoError& error) {
        if (error.code() != platform::code::damaged_file || error.path() != path) __builtin_trap();
        return 0;
    }
    const std::string written = database::course_list_file_text(list);
    database::CourseList again;
    try {
        again = database::read_course_list(written, path);
    } catch (const platform::IoError&) {
        __builtin_trap();  // this program could not read what it wrote
    }
    if (database::course_list_file_text(again) != written || again.courses.size() != list.courses.size() ||
        again.conditions.size() != list.conditions.size() || again.allowance != list.allowance)
        __builtin_trap();
    return 0;
}
