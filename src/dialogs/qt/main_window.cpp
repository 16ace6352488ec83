#include "dialogs/qt/main_window.hpp"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>

namespace teeward::dialogs::qt {
namespace {

// The program's screen takes this much of the desktop's at most when it first opens.
constexpr double first_share = 0.85;
const QColor desk_colour(0x3a, 0x6e, 0x6e);

QSettings settings() { return QSettings(QStringLiteral("teeward"), QStringLiteral("window")); }

}  // namespace

MainWindow::MainWindow(std::function<void()> resized, std::function<void()> close_box)
    : resized_(std::move(resized)), close_box_(std::move(close_box)) {
    setMinimumSize(program_w / 2, program_h / 2);
}

void MainWindow::place_on_screen() {
    const QByteArray saved = settings().value(QStringLiteral("geometry")).toByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved)) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, program_w, program_h);
    // Whole steps of the program's size where they fit, so that text is drawn at a
    // whole scale; smaller than the program's screen only when the desktop is.
    double scale = std::min(room.width() * first_share / program_w, room.height() * first_share / program_h);
    if (scale >= 1.0) scale = std::floor(scale * 4) / 4;
    const QSize size(ProgramScale::px(scale, program_w), ProgramScale::px(scale, program_h));
    resize(size);
    move(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2);
}

void MainWindow::remember_place() { settings().setValue(QStringLiteral("geometry"), saveGeometry()); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    resized_();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program decides whether it ends: the close box is input for its top window.
    event->ignore();
    close_box_();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).darker(115));
    const ProgramScale s = scale();
    p.fillRect(QRect(s.left, s.top, s.px(program_w), s.px(program_h)), desk_colour);
}

}  // namespace teeward::dialogs::qt
