#pragma once
// An item text (a game date, the data directory in TEEWRD.INI) is read back with
// the blanks before it skipped, as a quoted text when it begins with a double
// quote, and only up to a comma. A text is read back as it was written only when
// it has none of these faults.
#include <string_view>

namespace teeward::database {

enum class ItemTextFault { none, leading_blank, leading_quote, comma };

ItemTextFault item_text_fault(std::string_view text);

}  // namespace teeward::database
