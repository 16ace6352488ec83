#include "platform/pdf/paper_setting.hpp"

#include <langinfo.h>
#include <paper.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace teeward::platform {
namespace {

constexpr std::uintptr_t letter_width_mm = 216;

// The locale's paper from the environment (LC_ALL, LC_PAPER, LANG), without changing
// the program's own locale.
Paper locale_paper() {
    const locale_t locale = ::newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return Paper::a4;
    // glibc gives the width in millimetres as the value of the pointer.
    const auto width = reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale));
    ::freelocale(locale);
    return width == letter_width_mm ? Paper::letter : Paper::a4;
}

}  // namespace

Paper system_paper() {
    ::paperinit();
    const std::unique_ptr<char, decltype(&std::free)> name(::systempapername(), &std::free);
    std::optional<Paper> paper = name ? paper_named(name.get()) : std::nullopt;
    ::paperdone();
    return paper ? *paper : locale_paper();
}

}  // namespace teeward::platform
