// The Qt screen's keys as the model gets them, and its texts.
#include <gtest/gtest.h>

#include "dialogs/qt/qt_keys.hpp"
#include "dialogs/qt/qt_text.hpp"

namespace teeward::dialogs::qt {
namespace {

// Compared field by field, so a case also fails on a stray alt or shift flag.
bool same(const Key& a, const Key& b) {
    return a.name == b.name && a.character == b.character && a.alt == b.alt && a.shift == b.shift;
}

// Each case builds a key event directly, with no window, and compares the list model_keys returns
// with the one wanted.
TEST(QtKeys, EachKeyIsTheModelsKey) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        // The text the event carries. Return and Tab carry control characters here, yet want a
        // named key, not a typed one.
        QString text;
        // An empty list means the model gets nothing from the press.
        std::vector<Key> want;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Return, Qt::NoModifier, "\r", {Key::named(KeyName::enter)}},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", {Key::named(KeyName::enter)}},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", {Key::named(KeyName::escape)}},
        {Qt::Key_Tab, Qt::NoModifier, "\t", {Key::named(KeyName::tab)}},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", {Key::named(KeyName::back_tab)}},
        // Shift extends a field's selection with Left, Right, Home and End only.
        {Qt::Key_Left, Qt::ShiftModifier, "", {Key::named(KeyName::left, true)}},
        {Qt::Key_End, Qt::ShiftModifier, "", {Key::named(KeyName::end, true)}},
        {Qt::Key_Up, Qt::ShiftModifier, "", {Key::named(KeyName::up)}},
        {Qt::Key_PageDown, Qt::NoModifier, "", {Key::named(KeyName::page_down)}},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", {Key::named(KeyName::backspace)}},
        {Qt::Key_Delete, Qt::NoModifier, "", {Key::named(KeyName::del)}},
        {Qt::Key_A, Qt::NoModifier, "a", {Key::typed(U'a')}},
        {Qt::Key_A, Qt::ShiftModifier, "A", {Key::typed(U'A')}},
        {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"), {Key::typed(U'\u00e9')}},
        // Alt and a letter: the mnemonic, in lower case, whatever the letter would type.
        {Qt::Key_O, Qt::AltModifier, "o", {Key::typed(U'o', true)}},
        {Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier, "O", {Key::typed(U'o', true)}},
        {Qt::Key_A, Qt::ControlModifier, "\x01", {Key::named(KeyName::select_all)}},
        // The clipboard's keys are the screen's; other Ctrl keys and a modifier alone, nothing.
        {Qt::Key_C, Qt::ControlModifier, "\x03", {}},
        {Qt::Key_Q, Qt::ControlModifier, "\x11", {}},
        {Qt::Key_Shift, Qt::ShiftModifier, "", {}},
        {Qt::Key_F1, Qt::NoModifier, "", {}},
    };
    for (const auto& c : cases) {
        const QKeyEvent press(QEvent::KeyPress, c.key, c.mods, c.text);
        const auto got = model_keys(press);
        // A wrong count must stop the test here, since the loop below indexes want by the size of
        // got and could run past its end.
        ASSERT_EQ(got.size(), c.want.size()) << c.key;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(same(got[i], c.want[i])) << c.key;
    }
}

TEST(QtText, LatinOneBytesLineBreaksAndMnemonics) {
    // The byte 0xE9 becomes one character, and a lone CR and a CR LF pair each become one newline,
    // so the pair adds no empty line.
    EXPECT_EQ(label_text("Caf\xe9\rTwo\r\nThree"), QString::fromUtf8("Caf\xc3\xa9\nTwo\nThree"));
    EXPECT_EQ(one_line("a\rb"), QStringLiteral("a b"));
    EXPECT_EQ(without_mnemonic("&Add Score"), QStringLiteral("Add Score"));
    // A doubled & stands for one that shows; the single & before C is dropped.
    EXPECT_EQ(without_mnemonic("Fish && &Chips"), QStringLiteral("Fish & Chips"));
    // The second character lies above U+FFFF and takes two QString units, while the 2 counts
    // UTF-32 characters.
    EXPECT_EQ(field_text(U"x\U0001F600"), QString::fromUcs4(U"x\U0001F600", 2));
}

}  // namespace
}  // namespace teeward::dialogs::qt
