#pragma once
// The program's dialogs on the desktop through Qt Widgets: one main window plays
// the part of the program's 640 x 480 screen, scaled to its size, and every window
// of the dialog model stands inside it at its place, stacked as the model stacks
// them. Every key and click goes to the model, which decides what it does.
#include <map>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "dialogs/qt/dialog_pane.hpp"
#include "dialogs/screen.hpp"

class QApplication;
class QEventLoop;

namespace teeward::dialogs::qt {

class MainWindow;

class QtDialogScreen final : public QObject, public Screen {
public:
    explicit QtDialogScreen(const char* program);
    ~QtDialogScreen() override;

    bool open(DialogModel& model) override;
    void close() override;
    void draw(DialogModel& model) override;
    void wait_for_input(DialogModel& model) override;
    void beep() override;
    platform::Console* console() override { return terminal_ ? &standard_ : nullptr; }
    void finish(int status, std::string_view reason) override;

    // Every key in the program's windows, and the clicks on windows below the top one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feed(const UserInput& input);
    void feed_key(const class QKeyEvent& press);
    void copy_selection();
    void close_all();
    void place_all();
    void show_title();

    const char* program_;
    bool terminal_;
    platform::StandardConsole standard_;
    std::unique_ptr<QApplication> application_;  // when the program made it
    std::unique_ptr<MainWindow> main_;
    DialogModel* model_ = nullptr;
    std::map<Handle, DialogPane*> panes_;  // children of main_
    Handle top_ = 0;
    std::uint64_t shown_revision_ = 0;
    QEventLoop* waiting_ = nullptr;  // the wait for input, which input ends
    bool shown_ = false;

    friend class MainWindow;
};

}  // namespace teeward::dialogs::qt
