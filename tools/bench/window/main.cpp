// The benchmark's reference start: a bare window, which says when its first frame is out.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <iostream>

namespace {

class BareWindow : public QWidget {
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        QTimer::singleShot(0, [] { std::cout << "shown" << std::endl; });
    }
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    BareWindow window;
    window.resize(640, 960);
    window.show();
    return QApplication::exec();
}
