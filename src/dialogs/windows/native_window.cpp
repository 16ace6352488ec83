/*
 * Shows one window of the dialog model as a desktop window with Windows controls, and hands the
 * user's input back to the model. The constructor settles the place, and for a message box the
 * layout, and creates the bare frame; update then makes, drops and refreshes the controls by
 * comparing revisions, and sets the focus. Messages reach takes through the two procedures, each
 * with the Target that listen recorded for its HWND. Keys and editing commands are swallowed there
 * and passed to feed_, so a field changes when the model's new state comes back through update.
 * register_class must have run before the first construction.
 */
#include "dialogs/windows/native_window.hpp"

#include <commctrl.h>

#include <algorithm>

#include "dialogs/column_heading.hpp"
#include "text/column_text.hpp"
#include "text/latin1.hpp"
#include "dialogs/message_layout.hpp"
#include "dialogs/windows/windows_keys.hpp"

namespace teeward::dialogs::windows {
namespace {

constexpr const wchar_t* class_name = L"TeewardWindow";
// One id is enough, since a subclass is known by its procedure and id together and listen
// subclasses each control with the one procedure.
constexpr UINT_PTR subclass_id = 1;

// A message box's margins and buttons, in the program's pixels.
constexpr int message_button_w = 90, message_button_h = 24, message_margin = 12;

// Every window has a caption and a close box, which does what Esc does (the model's
// rule for CloseWindow), and so the system menu: the model's frame kinds are the
// program's screen's, where a window without a caption was a plain box.
DWORD frame_style(FrameKind) { return WS_CAPTION | WS_SYSMENU; }

std::wstring shown_text(std::string_view bytes) { return text::latin1_to_wide(bytes); }

// The model's layout of a message box (dialogs/message_layout.hpp) in device
// pixels of the work area, each line as wide as the message font draws it.
MessageLayout lay_out_message(const DialogModel& model, const Element& window, const Fonts& fonts,
                              const RECT& screen) {
    const ScreenUnits& u = fonts.units;
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, fonts.text);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    // The text_w and least_w that come with these measures are scaled by u.x below, as are the
    // constants above; the system metrics and the font's height are device pixels already and are
    // taken as they are.
    MessageMeasures m = pixel_measures(screen.right - screen.left, screen.bottom - screen.top);
    m.frame_w = 2 * ::GetSystemMetrics(SM_CXDLGFRAME);
    m.frame_top = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYDLGFRAME);
    m.frame_bottom = ::GetSystemMetrics(SM_CYDLGFRAME);
    m.line_h = metrics.tmHeight;
    m.text_w = u.x(m.text_w);
    m.margin_x = u.x(message_margin);
    m.margin_top = m.text_gap = m.margin_bottom = u.y(message_margin);
    m.icon_w = ::GetSystemMetrics(SM_CXICON);
    m.icon_h = ::GetSystemMetrics(SM_CYICON);
    m.icon_gap = u.x(message_margin);
    m.button_h = u.y(message_button_h);
    m.button_least_w = u.x(message_button_w);
    m.button_gap = u.x(message_margin);
    m.least_w = u.x(m.least_w);
    // Measures with the font selected into dc, so the layout has to be finished before the old
    // font is put back and dc is released. m is not kept after that.
    m.width_of = [dc](std::string_view line) {
        const std::wstring text = text::latin1_to_wide(line);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx) + 1;  // a pixel to spare, as the static control draws
    };
    std::string text;
    // The last static text among the controls is the message; without one the layout gets an empty
    // text.
    for (const Handle h : window.window_part.controls) {
        if (const Element* c = model.find(h); c->kind == ElementKind::static_text) text = c->text;
    }
    MessageLayout layout = lay_out_message_box(text, window.text, window.window_part.message_style, m);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return layout;
}

RECT device_rect(const Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

// The lines a message box shows from the model's top line, as the static control
// breaks them.
std::wstring shown_message(const MessageLayout& layout, int first_line) {
    std::wstring out;
    const int last = std::min(first_line + layout.shown_lines, static_cast<int>(layout.lines.size()));
    for (int i = std::max(first_line, 0); i < last; ++i) {
        if (!out.empty()) out += L"\r\n";
        out += text::latin1_to_wide(layout.lines[static_cast<std::size_t>(i)]);
    }
    return out;
}

}  // namespace

void NativeWindow::register_class() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = ::GetModuleHandleW(nullptr);
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = class_name;
    ::RegisterClassExW(&window_class);
}

NativeWindow::NativeWindow(Feed feed, const DialogModel& model, Handle window, HWND below, HWND owner,
                           const Fonts& fonts)
    : feed_(std::move(feed)), handle_(window), fonts_(fonts), model_(model) {
    // The window must already be in the model: the result of find is used unchecked, here and for
    // the controls.
    const Element& w = *model.find(window);
    const ScreenUnits& u = fonts_.units;
    // The model's rectangle is the client area in the program's pixels; scaled, it counts from the
    // client corner of the owner, hence the offset.
    RECT inside = u.rect(w.rect);
    POINT origin{0, 0};
    ::ClientToScreen(owner, &origin);
    ::OffsetRect(&inside, origin.x, origin.y);
    if (w.window_part.message_box) {
        // Centred on the window below, or on the main window.
        RECT screen{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
        message_ = lay_out_message(model, w, fonts_, screen);
        // Buttons take the layout's places in the order of the window's controls. make_control
        // looks the places up later; a control without one keeps its own scaled rectangle.
        std::size_t button = 0;
        for (const Handle h : w.window_part.controls) {
            const Element& c = *model.find(h);
            if (c.kind == ElementKind::static_text) message_places_[h] = device_rect(message_->text);
            if (c.kind == ElementKind::button && button < message_->buttons.size()) {
                message_places_[h] = device_rect(message_->buttons[button++]);
            }
        }
        RECT around{};
        ::GetWindowRect(below != nullptr ? below : owner, &around);
        const int width = message_->w, height = message_->h;
        // Over a window from 100 to 900 a box 400 wide starts at (1000 - 400) / 2 = 300. The inner
        // max keeps the upper bound from falling below the lower, which std::clamp forbids: a box
        // wider than the work area starts at its left edge.
        const int left = std::clamp<int>((around.left + around.right - width) / 2, screen.left,
                                         std::max<int>(screen.left, screen.right - width));
        const int top = std::clamp<int>((around.top + around.bottom - height) / 2, screen.top,
                                        std::max<int>(screen.top, screen.bottom - height));
        inside = {left, top, left + width, top + height};
    }
    const DWORD style = frame_style(w.window_part.frame);
    // Up to here the rectangle is the client area; the frame is added around it, so that the
    // controls' places still count from the client corner.
    RECT outer = inside;
    ::AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
    // The frame stays on the screen: a window the program places at its top edge
    // keeps its caption.
    RECT screen{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    ::OffsetRect(&outer, std::max(0L, screen.left - outer.left), std::max(0L, screen.top - outer.top));
    caption_ = shown_text(shown_caption(w.text));
    hwnd_ = ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, class_name, caption_.c_str(), style,
                              outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, owner,
                              nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // listen appends the window's Target, and the next line stores that address for
    // window_procedure, so nothing may be appended between the two.
    listen(hwnd_, handle_, ElementKind::window, false);
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(targets_.back().get()));
    // The layout leaves the icon no width when the box has none. The mark is one of the system's
    // shared icons, which nobody has to destroy.
    if (message_ && message_->icon.w > 0) {
        const RECT r = device_rect(message_->icon);
        HWND icon = ::CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_ICON, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, hwnd_, nullptr,
                                      ::GetModuleHandleW(nullptr), nullptr);
        const wchar_t* mark = w.window_part.message_style.icon == MessageIcon::question ? IDI_QUESTION : IDI_EXCLAMATION;
        ::SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, mark)), 0);
    }
}

NativeWindow::~NativeWindow() {
    // The procedures still get messages while the window goes down. The members outlive the
    // destructor's body, so the Targets they point to are still there.
    if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);  // with its controls
}

// Shifts the window by a distance in device pixels and leaves its size, its order among the
// windows and the activation as they are.
void NativeWindow::move_by(int dx, int dy) {
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    ::SetWindowPos(hwnd_, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Ties an HWND to the model's handle. The Target lives on the heap because Windows keeps its raw
// address, while targets_ may move its elements as it grows. Controls are subclassed with it; the
// window itself has a procedure of its own and gets the pointer through GWLP_USERDATA.
void NativeWindow::listen(HWND hwnd, Handle handle, ElementKind kind, bool list_part) {
    targets_.push_back(std::make_unique<Target>(Target{this, handle, kind, list_part}));
    if (kind != ElementKind::window) {
        ::SetWindowSubclass(hwnd, control_procedure, subclass_id, reinterpret_cast<DWORD_PTR>(targets_.back().get()));
    }
}

// Creates the control with an empty text and its style only; show fills it in the same update. A
// message box's controls sit where the constructor's layout put them.
void NativeWindow::make_control(const Element& c) {
    const auto place = message_places_.find(c.handle);
    const RECT r = place != message_places_.end() ? place->second : fonts_.units.rect(c.rect);
    const wchar_t* kind = WC_STATICW;
    DWORD style = WS_CHILD | WS_VISIBLE;
    switch (c.kind) {
    case ElementKind::static_text:
        // A message's lines are the model's: the control breaks none of its own.
        style |= SS_NOPREFIX | (message_ ? SS_LEFTNOWORDWRAP : c.align == Align::centred ? SS_CENTER : SS_LEFT);
        break;
    case ElementKind::button:
        kind = WC_BUTTONW;
        style |= WS_TABSTOP | (c.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
    case ElementKind::edit:
        kind = WC_EDITW;
        style |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
        break;
    case ElementKind::list:
        kind = WC_LISTBOXW;
        style |= WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
        break;
    // CBS_SIMPLE keeps the list open below the field, so both parts can be clicked at any time.
    case ElementKind::combo:
        kind = WC_COMBOBOXW;
        style |= WS_TABSTOP | WS_VSCROLL | CBS_SIMPLE | CBS_AUTOHSCROLL;
        break;
    case ElementKind::text_view:  // scrolled by the model's keys
        kind = WC_EDITW;
        style |= WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY;
        break;
    case ElementKind::chart:  // drawn as its text (chart_text.hpp)
        style |= SS_NOPREFIX | SS_LEFT;
        break;
    case ElementKind::window: return;
    }
    Control control;
    control.hwnd = ::CreateWindowExW(0, kind, L"", style, r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd_,
                                     nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // Text views and charts need a font of equal widths, as their columns are made of blanks and
    // characters.
    const bool fixed = c.kind == ElementKind::text_view || c.kind == ElementKind::chart;
    ::SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fixed ? fonts_.fixed : fonts_.text), FALSE);
    listen(control.hwnd, c.handle, c.kind, false);
    if (c.kind == ElementKind::edit) control.edit = control.hwnd;
    if (c.kind == ElementKind::list) control.list = control.hwnd;
    // A combo box is three windows, and the mouse and the keys go to the inner ones. Field and
    // list therefore get Targets of their own with the same handle, the list's marked as list_part
    // so that a click there is read as an entry and not as a place in the text.
    if (c.kind == ElementKind::combo) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        ::GetComboBoxInfo(control.hwnd, &parts);
        control.edit = parts.hwndItem;
        control.list = parts.hwndList;
        listen(control.edit, c.handle, c.kind, false);
        listen(control.list, c.handle, c.kind, true);
    }
    controls_.emplace(c.handle, control);
}

void NativeWindow::show(DialogModel& model, const Element& e, Control& control) {
    // An unchanged revision means nothing to draw. update compares shown before and after this
    // call to learn whether the control was filled anew.
    if (control.shown == e.revision) return;
    control.shown = e.revision;
    // The entries are replaced as a whole, with drawing switched off so that the list does not
    // flicker while it fills. Then the model learns how many whole rows fit: a list 100 high with
    // rows of 16 pages by 6. A failed height query gives a negative row and is skipped.
    if (e.has_entries()) {
        const UINT reset = e.kind == ElementKind::list ? LB_RESETCONTENT : CB_RESETCONTENT;
        const UINT add = e.kind == ElementKind::list ? LB_ADDSTRING : CB_ADDSTRING;
        const UINT select = e.kind == ElementKind::list ? LB_SETCURSEL : CB_SETCURSEL;
        ::SendMessageW(control.hwnd, WM_SETREDRAW, FALSE, 0);
        ::SendMessageW(control.hwnd, reset, 0, 0);
        for (const std::string& entry : e.entries.all()) {
            ::SendMessageW(control.hwnd, add, 0, reinterpret_cast<LPARAM>(shown_text(entry).c_str()));
        }
        ::SendMessageW(control.hwnd, select, static_cast<WPARAM>(e.entries.selection()), 0);
        ::SendMessageW(control.hwnd, WM_SETREDRAW, TRUE, 0);
        ::InvalidateRect(control.hwnd, nullptr, TRUE);
        RECT list{};
        ::GetClientRect(control.list, &list);
        const auto row = static_cast<int>(::SendMessageW(control.list, LB_GETITEMHEIGHT, 0, 0));
        if (row > 0) model.set_page_rows(e.handle, (list.bottom - list.top) / row);
    }
    if (e.kind == ElementKind::text_view || e.kind == ElementKind::chart) {
        std::string lines;  // the controls break lines at CR LF
        for (const char c : e.text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
        ::SetWindowTextW(control.hwnd, shown_text(lines).c_str());
        if (e.kind == ElementKind::text_view) {
            const auto top = static_cast<int>(::SendMessageW(control.hwnd, EM_GETFIRSTVISIBLELINE, 0, 0));
            ::SendMessageW(control.hwnd, EM_LINESCROLL, 0, e.first_line - top);
            RECT view{};
            ::GetClientRect(control.hwnd, &view);
            model.set_page_rows(e.handle, std::max(1, static_cast<int>(view.bottom - view.top) / fonts_.fixed_line));
        }
        return;
    }
    // A combo box comes through here after its entries were filled. The order matters:
    // CB_SETCURSEL writes the selected entry into the field, and the model's own text and
    // selection have to replace that.
    if (e.has_field()) {
        const std::wstring text(e.field.characters().begin(), e.field.characters().end());
        ::SetWindowTextW(control.edit, text.c_str());
        ::SendMessageW(control.edit, EM_SETSEL, static_cast<WPARAM>(e.field.anchor()), e.field.cursor());
    } else if (message_ && e.kind == ElementKind::static_text) {
        // The model is told the line counts before its first line is read, so that whatever it
        // makes of them is already in what is shown.
        model.set_message_lines(static_cast<int>(message_->lines.size()), message_->shown_lines);
        ::SetWindowTextW(control.hwnd, shown_message(*message_, model.find(e.handle)->first_line).c_str());
    } else if (!e.has_entries()) {
        ::SetWindowTextW(control.hwnd, shown_text(e.text).c_str());
    }
}

// Replaces the entries that show just wrote by lines spread into columns, and the heading by its
// text on the same scale. Both handles must be in controls_, as at throws otherwise.
void NativeWindow::show_report(const DialogModel& model, Handle list, Handle heading) {
    const Control& l = controls_.at(list);
    const Control& h = controls_.at(heading);
    ::SendMessageW(l.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.fixed), FALSE);
    ::SendMessageW(h.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.fixed), FALSE);
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, fonts_.fixed);
    SIZE digit{};
    ::GetTextExtentPoint32W(screen, L"0", 1, &digit);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    RECT list_box{}, heading_box{};
    ::GetClientRect(l.hwnd, &list_box);
    ::GetClientRect(h.hwnd, &heading_box);
    // At least 1, as the widths below are divided by it.
    const double cell = std::max<LONG>(digit.cx, 1);
    const double list_cells = (list_box.right - 4) / cell;  // inside the border's margin
    const double heading_cells = heading_box.right / cell;
    const Element& list_box_element = *model.find(list);
    const std::string& heading_text = model.find(heading)->text;
    // The widest entry and the heading are measured in half-digits. With a list of 50 cells and a
    // widest entry of 96, the scale is 50 / (96 + 4) = 0.5 cells to the half-digit; a heading of
    // 100 half-digits in 45 cells lowers it to 0.45. The smaller scale goes to both, so the
    // columns line up and neither text runs out of its box.
    int widest = 0;
    for (const auto& entry : list_box_element.entries.all()) widest = std::max(widest, text::half_digits(entry));
    // The heading's leading blanks stand for the list's border and margin, as on the
    // desktop: four half-digits of the ruler both share.
    double scale = list_cells / (widest + 4);
    if (const int half = text::half_digits(heading_text); half > 0) scale = std::min(scale, heading_cells / half);
    ::SendMessageW(l.hwnd, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(l.hwnd, LB_RESETCONTENT, 0, 0);
    for (const auto& entry : list_box_element.entries.all()) {
        // The 4 is the same margin as in the divisor of the scale; the heading is given 0, as its
        // own leading blanks stand for it.
        const std::wstring line = shown_text(text::spread_columns(entry, {scale, 4, 0}));
        ::SendMessageW(l.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    ::SendMessageW(l.hwnd, LB_SETCURSEL, static_cast<WPARAM>(list_box_element.entries.selection()), 0);
    ::SendMessageW(l.hwnd, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(l.hwnd, nullptr, TRUE);
    ::SetWindowTextW(h.hwnd, shown_text(text::spread_columns(heading_text, {scale, 0, 0})).c_str());
}

// Brings the window up to the model; top says that the user works in this window. The others are
// refreshed but disabled, and keep their focused_ for the time they are on top again.
void NativeWindow::update(DialogModel& model, bool top) {
    const Element& window = *model.find(handle_);
    if (const std::wstring caption = shown_text(shown_caption(window.text)); caption != caption_) {
        caption_ = caption;
        ::SetWindowTextW(hwnd_, caption_.c_str());
    }
    const auto& handles = window.window_part.controls;
    // Controls that left the model go first. Forgetting focused_ with its control makes the focus
    // be set again even if the model later names the same handle.
    for (auto it = controls_.begin(); it != controls_.end();) {
        if (std::find(handles.begin(), handles.end(), it->first) == handles.end()) {
            ::DestroyWindow(it->second.hwnd);
            if (focused_ == it->first) focused_ = 0;
            it = controls_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Handle h : handles) {
        if (!controls_.contains(h)) make_control(*model.find(h));
    }
    for (auto& [h, control] : controls_) {
        // show_report overwrites what show filled in, so it is run only when this call did fill
        // the list.
        const std::uint64_t before = control.shown;
        show(model, *model.find(h), control);
        const Handle heading = column_heading(model, h);
        if (heading != 0 && controls_.contains(heading) && before != control.shown) show_report(model, h, heading);
    }
    ::EnableWindow(hwnd_, top ? TRUE : FALSE);
    if (!::IsWindowVisible(hwnd_)) ::ShowWindow(hwnd_, SW_SHOWNORMAL);  // once it is whole
    if (!top) return;
    const Handle focus = model.focus(handle_);
    if (const auto at = controls_.find(focus); at != controls_.end()) {
        // In a combo box the field inside has to hold the keyboard focus, not the box around it.
        HWND target = at->second.edit != nullptr ? at->second.edit : at->second.hwnd;
        // The focus is also taken back when the model's has not moved but Windows' has, as after
        // the window was disabled. When both agree nothing is called, so an update does not pull
        // the window to the front for nothing.
        if (focus != focused_ || ::GetFocus() != target) {
            ::SetForegroundWindow(hwnd_);
            ::SetFocus(target);
        }
        for (auto& [h, control] : controls_) {  // the default button's frame follows the focus
            if (model.find(h)->kind == ElementKind::button) {
                // With the focus in a field the default button has the heavy frame; with the focus
                // on another button that one has it and the default button loses it.
                const bool frame = h == focus || (model.find(focus)->kind != ElementKind::button && model.find(h)->is_default);
                ::SendMessageW(control.hwnd, BM_SETSTYLE, frame ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
            }
        }
    } else if (focus != focused_) {
        ::SetForegroundWindow(hwnd_);
        ::SetFocus(hwnd_);
    }
    focused_ = focus;
}

namespace {

// The clipboard's text, as characters.
std::u32string clipboard_text(HWND owner) {
    // Stays empty when the clipboard cannot be opened or holds no text.
    std::u32string out;
    if (!::OpenClipboard(owner)) return out;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(::GlobalLock(data))) {
            for (std::size_t i = 0; units[i] != 0; ++i) {
                char32_t c = static_cast<char16_t>(units[i]);
                // Looking one unit ahead stays inside the text: after the last unit comes the
                // ending zero, which is no low surrogate.
                if (c >= 0xD800 && c <= 0xDBFF && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                    // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the
                    // second unit is stepped over.
                    c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(units[++i]) - 0xDC00);
                }
                out.push_back(c);
            }
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return out;
}

void set_clipboard_text(HWND owner, const std::u32string& text) {
    // Turned into UTF-16 before the clipboard is opened, which other programs cannot use
    // meanwhile.
    std::wstring units;
    for (const char32_t c : text) {
        if (c < 0x10000) {
            units.push_back(static_cast<wchar_t>(c));
        } else {
            // The reverse of clipboard_text: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
            // give D83D and whose lower ten, 0x200, give DE00.
            units.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    if (!::OpenClipboard(owner)) return;
    ::EmptyClipboard();
    // One unit more for the zero that ends CF_UNICODETEXT; c_str supplies it to the copy.
    if (HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, (units.size() + 1) * sizeof(wchar_t))) {
        auto* to = static_cast<wchar_t*>(::GlobalLock(data));
        std::copy(units.c_str(), units.c_str() + units.size() + 1, to);
        ::GlobalUnlock(data);
        // Once handed over, the memory belongs to the system, so it is freed here only when that
        // failed.
        if (::SetClipboardData(CF_UNICODETEXT, data) == nullptr) ::GlobalFree(data);
    }
    ::CloseClipboard();
}

}  // namespace

// Ctrl+A is the model's; Ctrl+C and Ctrl+X copy the selection of the model's focused
// field, and Ctrl+V gives the model the clipboard's text.
bool NativeWindow::edit_by_clipboard(WPARAM virtual_key) {
    // Null when nothing has the focus. The result of this method tells takes whether the key was
    // used up; for false it goes on to pressed_key.
    const Element* field = model_.find(model_.focus(handle_));
    switch (virtual_key) {
    case 'A': feed_(Key::named(KeyName::select_all)); return true;
    case 'C':
    case 'X':
        if (field != nullptr && field->has_field() && field->field.has_selection()) {
            set_clipboard_text(hwnd_, field->field.selected());
        }
        // Fed after the copy, since cutting removes the selection that is copied from the model.
        if (virtual_key == 'X') feed_(Key::named(KeyName::cut));
        return true;
    case 'V': feed_(Paste{clipboard_text(hwnd_)}); return true;
    default: return false;
    }
}

// Translates a message into model input. True means it is used up and the procedure returns 0;
// false passes it on to the default handling. A message may be used up without giving any input.
bool NativeWindow::takes(const Target& target, UINT message, WPARAM w, LPARAM l) {
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Alt+F4 is fed here because the key message is swallowed and Windows would never make a
        // WM_CLOSE of it. The clipboard keys need Ctrl without Alt: AltGr counts as both, and its
        // characters must still be typed. Their branch is empty because edit_by_clipboard has fed
        // the input by then.
        if (message == WM_SYSKEYDOWN && w == VK_F4) {
            feed_(CloseWindow{handle_});
        } else if (message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0 &&
                   edit_by_clipboard(w)) {
        } else if (const auto key = pressed_key(w, shift)) {
            feed_(*key);
        }
        return true;
    case WM_CHAR:
    case WM_SYSCHAR: {
        const auto unit = static_cast<wchar_t>(w);
        if (message == WM_SYSCHAR && unit == L' ') return false;  // Alt+Space: the system menu
        // A character beyond 0xFFFF comes as two messages; the first half waits in high_surrogate_
        // for the second.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            high_surrogate_ = unit;
            return true;
        }
        char32_t c = unit;
        if (unit >= 0xDC00 && unit <= 0xDFFF && high_surrogate_ != 0) {
            c = 0x10000 + ((static_cast<char32_t>(high_surrogate_) - 0xD800) << 10) + (unit - 0xDC00);
        }
        // Cleared by whatever unit follows, so that a half left alone cannot join a later one.
        high_surrogate_ = 0;
        if (const auto key = typed_key(c, message == WM_SYSCHAR)) feed_(*key);
        return true;
    }
    // Releases are swallowed with their presses: a button, for one, would act when Space is let
    // go.
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR: return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const bool twice = message == WM_LBUTTONDBLCLK;
        if (target.kind == ElementKind::button) {
            feed_(ClickButton{target.handle});
        } else if (target.kind == ElementKind::list || target.list_part) {
            const auto at = controls_.find(target.handle);
            // The point in l counts from the window that was clicked, which is the list itself.
            // The high word is 0 only for a point within its client area; the low word is the
            // entry.
            const LRESULT item = ::SendMessageW(at->second.list, LB_ITEMFROMPOINT, 0, l);
            if (HIWORD(item) == 0) feed_(ClickEntry{target.handle, static_cast<int>(LOWORD(item)), twice});
        } else if (target.kind == ElementKind::text_view) {
            return true;  // nothing to place: the view only scrolls
        } else if (target.kind == ElementKind::edit || target.kind == ElementKind::combo) {
            const auto at = controls_.find(target.handle);
            const LRESULT place = ::SendMessageW(at->second.edit, EM_CHARFROMPOS, 0, l);
            feed_(ClickField{target.handle, static_cast<int>(LOWORD(place)), twice});
        }
        // Clicks on plain text and on the window's ground get the default handling; a button's is
        // used up, so the control does not press itself as well.
        return target.kind != ElementKind::static_text && target.kind != ElementKind::window;
    }
    // The model's texts are the fields' only texts: the mouse pastes, cuts and undoes nothing.
    case WM_LBUTTONUP:
    // Dragging would let the control select on its own, apart from the selection the model holds.
    case WM_MOUSEMOVE:
        return target.kind == ElementKind::list || target.list_part || target.kind == ElementKind::edit ||
               target.kind == ElementKind::text_view;
    // The top line of a text view is the model's, so the wheel must not move it behind the model's
    // back.
    case WM_MOUSEWHEEL: return target.kind == ElementKind::text_view;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO: return true;
    default: return false;
    }
}

LRESULT CALLBACK NativeWindow::window_procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // Null until the constructor has stored the Target, so the messages sent during creation get
    // the default handling.
    auto* target = reinterpret_cast<Target*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (target != nullptr) {
        // The close box (and Alt+F4) is input for the model.
        if (message == WM_CLOSE) {
            target->owner->feed_(CloseWindow{target->owner->handle_});
            return 0;
        }
        // Alt alone is the model's mnemonics; Alt+Space opens the system menu.
        if (message == WM_SYSCOMMAND && (w & 0xFFF0) == SC_KEYMENU && l != L' ') return 0;
        // Keys arrive here when the window itself has the focus, as update arranges when the
        // model's focus is on none of its controls.
        if (target->owner->takes(*target, message, w, l)) return 0;
    }
    return ::DefWindowProcW(hwnd, message, w, l);
}

LRESULT CALLBACK NativeWindow::control_procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                                 DWORD_PTR data) {
    auto* target = reinterpret_cast<Target*>(data);
    // Asks a dialog-style message loop to leave Tab, Enter, Esc and the arrows to the control,
    // from where they reach the model.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    if (target->owner->takes(*target, message, w, l)) return 0;
    // What takes declines, drawing among it, is left to the control's own procedure.
    return ::DefSubclassProc(hwnd, message, w, l);
}

}  // namespace teeward::dialogs::windows
