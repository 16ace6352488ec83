#include "dialogs/qt/qt_dialog_screen.hpp"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include "dialogs/qt/main_window.hpp"
#include "dialogs/qt/qt_keys.hpp"
#include "dialogs/qt/qt_text.hpp"

namespace teeward::dialogs::qt {
namespace {

// How long an empty poll waits for the user before it returns nothing.
constexpr int poll_wait_ms = 250;
// The speaker sounded this long, keeping the program waiting, so that two beeps in
// a row are heard as two.
constexpr int beep_ms = 440;

// QApplication keeps references to these for its whole life.
int application_argc = 1;
char application_name[] = "teeward";
char* application_argv[] = {application_name, nullptr};

DialogPane* pane_of(QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (auto* pane = dynamic_cast<DialogPane*>(object)) return pane;
    }
    return nullptr;
}

bool is_mouse(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

}  // namespace

QtDialogScreen::QtDialogScreen(const char* program)
    : program_(program), terminal_(isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {}

QtDialogScreen::~QtDialogScreen() {
    close_all();
    main_.reset();
    if (application_) application_->removeEventFilter(this);
}

bool QtDialogScreen::open(DialogModel& model) {
    model_ = &model;
    if (QApplication::instance() == nullptr) {
        // The desktop's own scale, fractional ones too, is the layout's.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QCoreApplication::setApplicationName(QStringLiteral("teeward"));
        QGuiApplication::setDesktopFileName(QStringLiteral("teeward"));
        // Qt ends the process when no display opens: the module is chosen only
        // where one is named (qt_available), and a failure here is told first.
        application_ = std::make_unique<QApplication>(application_argc, application_argv);
        application_->installEventFilter(this);
    }
    if (!main_) {
        main_ = std::make_unique<MainWindow>([this] { place_all(); }, [this] {
            if (top_ != 0) feed(CloseWindow{top_});
        });
        main_->setWindowTitle(QStringLiteral("Teeward"));
        main_->setAccessibleName(QStringLiteral("Teeward"));
        // The focus is shown as after a key: every focus here is the model's, moved by keys.
        main_->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return true;
}

void QtDialogScreen::close() { close_all(); }

void QtDialogScreen::feed(const UserInput& input) {
    if (model_ == nullptr) return;
    model_->feed(input);
    if (waiting_ != nullptr) waiting_->quit();
}

bool QtDialogScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride) {
        // Taken here, so that no shortcut of a widget (a button's mnemonic) acts on
        // its own: the key comes as a key press, which the model gets.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        feed_key(static_cast<const QKeyEvent&>(*event));
        return true;
    }
    if (type == QEvent::KeyRelease) return true;
    if (is_mouse(type)) {
        // Only the top window takes input, as a modal window does.
        const DialogPane* pane = pane_of(watched);
        if (pane != nullptr && !pane->is_top()) return true;
    }
    return QObject::eventFilter(watched, event);
}

void QtDialogScreen::feed_key(const QKeyEvent& press) {
    if (model_ == nullptr) return;
    const bool ctrl = press.modifiers().testFlag(Qt::ControlModifier) && !press.modifiers().testFlag(Qt::AltModifier);
    if (ctrl) {
        switch (press.key()) {
            case Qt::Key_C: copy_selection(); return;
            case Qt::Key_X:
                copy_selection();
                feed(Key::named(KeyName::cut));
                return;
            case Qt::Key_V: {
                const QString text = QApplication::clipboard()->text();
                const auto ucs4 = text.toUcs4();
                feed(Paste{std::u32string(ucs4.begin(), ucs4.end())});
                return;
            }
            default: break;
        }
    }
    for (const Key& key : model_keys(press)) feed(key);
}

// The selection of the field with the focus, as the clipboard's text.
void QtDialogScreen::copy_selection() {
    const Element* field = model_->find(model_->focus(model_->top_window()));
    if (field == nullptr || !field->has_field() || !field->field.has_selection()) return;
    QApplication::clipboard()->setText(field_text(field->field.selected()));
}

void QtDialogScreen::place_all() {
    if (!main_) return;
    const ProgramScale scale = main_->scale();
    const QFont ui = scaled_font(scale, false), fixed = scaled_font(scale, true);
    for (auto& [handle, pane] : panes_) {
        pane->place(scale, ui, fixed);
        // The rows a list shows, and so its page, change with its size.
        if (model_ != nullptr && model_->find(handle) != nullptr) pane->update_from(*model_, handle == top_);
    }
}

void QtDialogScreen::show_title() {
    // The program and what it now asks, as the task bar shows it.
    QString title = QStringLiteral("Teeward");
    if (const auto at = panes_.find(top_); at != panes_.end()) {
        const std::string& caption = at->second->caption();
        if (!caption.empty() && caption != "Teeward") title += QStringLiteral(" - ") + one_line(caption);
    }
    if (main_->windowTitle() != title) main_->setWindowTitle(title);
}

void QtDialogScreen::draw(DialogModel& model) {
    model_ = &model;
    if (!main_ || model.revision() == shown_revision_) return;
    shown_revision_ = model.revision();
    const auto& stack = model.windows();
    const Handle top = model.top_window();
    const ProgramScale scale = main_->scale();
    const QFont ui = scaled_font(scale, false), fixed = scaled_font(scale, true);
    for (const Handle h : stack) {
        auto& pane = panes_[h];
        const bool made = pane == nullptr;
        if (made) pane = new DialogPane(main_.get(), [this](const UserInput& input) { feed(input); }, model, h);
        pane->update_from(model, h == top);
        if (made) {
            pane->place(scale, ui, fixed);
            pane->show();
            pane->update_from(model, h == top);  // the rows shown once placed; the focus once shown
        }
        pane->raise();
    }
    // Windows the program destroyed go only now, once the next one is up.
    for (auto it = panes_.begin(); it != panes_.end();) {
        if (std::find(stack.begin(), stack.end(), it->first) == stack.end()) {
            delete it->second;
            it = panes_.erase(it);
        } else {
            ++it;
        }
    }
    top_ = top;
    show_title();
    if (!shown_ && !panes_.empty()) {
        main_->place_on_screen();
        main_->show();
        main_->activateWindow();
        shown_ = true;
        place_all();  // and the focus, now that the windows are on the screen
        return;
    }
    // Drawn now, so that a notice is on the screen before the work it announces.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogScreen::wait_for_input(DialogModel& model) {
    model_ = &model;
    if (model.input_waiting()) return;
    QEventLoop loop;
    QTimer::singleShot(poll_wait_ms, &loop, &QEventLoop::quit);
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
}

void QtDialogScreen::beep() {
    if (!main_) {
        if (isatty(STDERR_FILENO) == 1) std::cerr << '\a' << std::flush;
        return;
    }
    QApplication::beep();
    QEventLoop loop;
    QTimer::singleShot(beep_ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogScreen::finish(int, std::string_view) { close_all(); }

void QtDialogScreen::close_all() {
    for (auto& [handle, pane] : panes_) delete pane;
    panes_.clear();
    top_ = 0;
    if (main_ && shown_) {
        main_->remember_place();
        main_->hide();
        shown_ = false;
    }
    if (application_) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace teeward::dialogs::qt
