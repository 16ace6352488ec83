// The terminal's keys as the dialog model takes them.
#include "dialogs/terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

#include <final/final.h>  // after gtest: its names clash with the system headers gtest reads

namespace teeward::dialogs::terminal {
namespace {

using finalcut::FKey;

// A key has a meaning for the model or one for the terminal itself, and no row has both; Ctrl+A
// and F1 have neither. Alt keeps the case of its letter, so Meta_C is a typed C with alt and
// without shift. Plain characters have to be cast, because they arrive as their code point: 0xFC
// is U+00FC.
TEST(TerminalKeys, EachKeyBecomesTheModelsKeyOrTheTerminalsOwn) {
    const struct {
        FKey key;
        std::optional<Key> meant;
        TerminalKey own;
    } cases[] = {
        {FKey::Return, Key::named(KeyName::enter), TerminalKey::none},
        {FKey::Enter, Key::named(KeyName::enter), TerminalKey::none},
        {FKey::Escape, Key::named(KeyName::escape), TerminalKey::none},
        {FKey::Ctrl_c, Key::named(KeyName::interrupt), TerminalKey::none},
        {FKey::Back_tab, Key::named(KeyName::back_tab), TerminalKey::none},
        {FKey::Page_down, Key::named(KeyName::page_down), TerminalKey::none},
        {FKey::Shift_end, Key::named(KeyName::end, true), TerminalKey::none},
        {FKey::Erase, Key::named(KeyName::backspace), TerminalKey::none},
        {FKey::Meta_x, Key::typed('x', true), TerminalKey::none},
        {FKey::Meta_C, Key::typed('C', true), TerminalKey::none},
        {static_cast<FKey>('c'), Key::typed('c'), TerminalKey::none},
        {static_cast<FKey>(' '), Key::typed(' '), TerminalKey::none},
        {static_cast<FKey>(0xFC), Key::typed(U'\u00FC'), TerminalKey::none},
        {static_cast<FKey>(0x20AC), Key::typed(U'\u20AC'), TerminalKey::none},
        {FKey::Ctrl_l, std::nullopt, TerminalKey::redraw},
        {FKey::Ctrl_z, std::nullopt, TerminalKey::suspend},
        {FKey::Ctrl_a, std::nullopt, TerminalKey::none},
        {FKey::F1, std::nullopt, TerminalKey::none},
    };
    for (const auto& c : cases) {
        // The loop has many checks for one row, so the trace adds the number of the key to
        // whichever of them fails.
        SCOPED_TRACE(static_cast<std::uint32_t>(c.key));
        const KeyMeaning meaning = meaning_of(static_cast<std::uint32_t>(c.key));
        // This must be an ASSERT: it leaves the test before an empty meaning.key could be
        // dereferenced below. The price is that the rows after a mismatch are not run.
        ASSERT_EQ(meaning.key.has_value(), c.meant.has_value());
        // A row without a model key has nothing to compare here, and only its own key is checked.
        if (c.meant) {
            EXPECT_EQ(meaning.key->name, c.meant->name);
            EXPECT_EQ(meaning.key->character, c.meant->character);
            EXPECT_EQ(meaning.key->alt, c.meant->alt);
            EXPECT_EQ(meaning.key->shift, c.meant->shift);
        }
        EXPECT_EQ(meaning.own, c.own);
    }
}

}  // namespace
}  // namespace teeward::dialogs::terminal
