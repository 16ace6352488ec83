/*
 * Reports the first fault found, leading characters before commas, so a text with both a leading
 * blank and a comma gives leading_blank, and an empty text gives none.
 */
#include "database/item_text.hpp"

namespace teeward::database {

ItemTextFault item_text_fault(std::string_view text) {
    if (text.starts_with(' ')) return ItemTextFault::leading_blank;
    if (text.starts_with('"')) return ItemTextFault::leading_quote;
    if (text.find(',') != std::string_view::npos) return ItemTextFault::comma;
    return ItemTextFault::none;
}

}  // namespace teeward::database
