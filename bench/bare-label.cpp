// The yardstick for the clock's start-up, memory and idle figures: the least
// a Qt program can do to show the same thing, a frameless always-on-top
// 128 x 32 window holding one label with a game time in the clock's font and
// colours, titled with the same text.
//
//   bare-label               shows the game time once
//   bare-label --tick [MS]   also refreshes it every MS milliseconds (250,
//                            as the clock does, when not given)

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace {

// A game minute lasts five real seconds and game midnight falls on every even hour.
QString GameTimeText() {
    const QTime now = QTime::currentTime();
    const int cycleSeconds = (now.hour() % 2) * 3600 + now.minute() * 60 + now.second();
    const int gameMinute = cycleSeconds / 5;
    return QStringLiteral("%1:%2").arg(gameMinute / 60).arg(gameMinute % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Named, and outside any anonymous namespace, so that a profiler can be told
// to count this one function, the bare window's whole tick, on its own.
__attribute__((noinline)) void RefreshGameTime(QLabel& label) {
    const QString text = GameTimeText();
    label.setText(text);
    label.setWindowTitle(text);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label.setFixedSize(128, 32);
    label.setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(0xCC, 0x99, 0x66));
    palette.setColor(QPalette::WindowText, QColor(0x4A, 0x25, 0x00));
    label.setPalette(palette);
    label.setAutoFillBackground(true);

    RefreshGameTime(label);
    QTimer timer;
    if (argc > 1 && std::strcmp(argv[1], "--tick") == 0) {
        QObject::connect(&timer, &QTimer::timeout, &label, [&label] { RefreshGameTime(label); });
        timer.start(argc > 2 ? std::atoi(argv[2]) : 250);
    }
    label.show();
    return app.exec();
}
