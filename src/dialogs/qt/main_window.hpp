#pragma once
// The one window on the desktop: the program's screen, its windows inside. It opens
// centred at a size that fits the screen, or where and as large as it was last
// (QSettings, in the user's configuration folder); its close box is the top
// window's.
#include <functional>

#include <QWidget>

#include "dialogs/qt/program_scale.hpp"

namespace teeward::dialogs::qt {

class MainWindow final : public QWidget {
public:
    MainWindow(std::function<void()> resized, std::function<void()> close_box);

    void place_on_screen();  // before the first show
    void remember_place();
    ProgramScale scale() const { return ProgramScale::fitting(width(), height()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> resized_;
    std::function<void()> close_box_;
};

}  // namespace teeward::dialogs::qt
