/*
 * Builds a message box from a frame, a text block, an optional icon block and buttons. The
 * constructor chooses icon and buttons from the style bits and connects the handlers; the box
 * appears with the first lay_out, and later calls fit it to another screen size. Button, Enter and
 * Escape handlers only store a result in pressed_, to be read through pressed(); closing the box
 * is left to its owner.
 */
#include "dialogs/terminal/message_box.hpp"

#include "dialogs/dialog_service.hpp"
#include "dialogs/terminal/display_text.hpp"

namespace teeward::dialogs::terminal {
namespace {

// An empty mark means no icon: the constructor then creates no icon block and the layout is told
// to leave none.
std::wstring icon_mark(int icon) {
    switch (icon) {
        case 16: return L"[x]";
        case style::question: return L"[?]";
        case style::exclamation: return L"[!]";
        case 64: return L"[i]";
        default: return L"";
    }
}

}  // namespace

MessageBox::MessageBox(finalcut::FWidget& root, std::string_view text, std::string_view caption,
                       std::int16_t message_style)
    : lines_(display_lines(text)), caption_cols_(one_line(caption).size()) {
    // The low four bits choose the buttons and the next four the icon; higher bits are ignored. A
    // style of 0x13 gives 3, for Yes, No and Cancel, and 16, for "[x]".
    const int buttons = message_style & 0x0F;
    const std::wstring mark = icon_mark(message_style & 0xF0);
    icon_ = !mark.empty();
    switch (buttons) {
        case style::ok_cancel: choices_ = {{button::ok, "&Ok"}, {button::cancel, "&Cancel"}}; break;
        case 3: choices_ = {{button::yes, "&Yes"}, {button::no, "&No"}, {button::cancel, "&Cancel"}}; break;
        case style::yes_no: choices_ = {{button::yes, "&Yes"}, {button::no, "&No"}}; break;
        default: choices_ = {{button::ok, "&Ok"}}; break;
    }

    frame_ = new WindowFrame(&root, true);
    frame_->setText(finalcut::FString{one_line(caption)});
    if (icon_) {
        icon_block_ = new TextBlock(frame_);
        icon_block_->set_lines({mark}, false);
    }
    text_block_ = new TextBlock(frame_);
    // Taken by reference, since the button pointer is stored in choices_ for lay_out to place.
    for (auto& choice : choices_) {
        choice.button = new finalcut::FButton(finalcut::FString{choice.caption}, frame_);
        const std::int16_t result = choice.result;
        choice.button->addCallback("clicked", [this, result] { pressed_ = result; });
    }
    const std::int16_t first = choices_.front().result;
    frame_->on_enter = [this, first] { pressed_ = first; };
    for (const auto& choice : choices_) {
        if (choice.result == button::cancel) frame_->on_escape = [this] { pressed_ = button::cancel; };
    }
}

// The blocks and buttons are children of the frame, and the toolkit deletes them with it.
MessageBox::~MessageBox() { delete frame_; }

void MessageBox::lay_out(ScreenSize screen) {
    MessageShape shape;
    shape.lines = lines_;
    shape.caption_cols = caption_cols_;
    shape.icon = icon_;
    // Four cells are added to the visible caption, so "&Ok" asks for 6 and "&Cancel" for 10.
    for (const auto& choice : choices_) shape.button_cols.push_back(static_cast<int>(caption_width(choice.caption)) + 4);
    const MessageCells cells = lay_out_message(shape, screen);

    // The layout counts cells from 0, the toolkit from 1.
    const auto at = [](const CellRect& r) { return finalcut::FPoint{r.col + 1, r.row + 1}; };
    const auto size = [](const CellRect& r) {
        return finalcut::FSize{static_cast<std::size_t>(r.cols), static_cast<std::size_t>(r.rows)};
    };
    if (frame_->isShown()) {
        frame_->setSize(size(cells.outer));
        frame_->setPos(at(cells.outer));
    } else {
        frame_->setGeometry(at(cells.outer), size(cells.outer));
    }
    if (icon_block_) icon_block_->setGeometry(at(cells.icon), size(cells.icon));
    text_block_->setGeometry(at(cells.text), size(cells.text));
    text_block_->set_lines(cells.text_lines, false);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        choices_[i].button->setGeometry(at(cells.buttons[i]), size(cells.buttons[i]));
    }
    // Runs on the first call only, once the children have their places. Later calls skip it, so a
    // new layout does not move the focus back to the first button.
    if (!frame_->isShown()) {
        frame_->show();
        frame_->setModal(true);
        frame_->activateDialog();
        choices_.front().button->setFocus();
    }
    frame_->redraw();
}

}  // namespace teeward::dialogs::terminal
