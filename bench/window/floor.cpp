// The floor for the calculator's start-up and memory: the smallest Qt Widgets program that shows
// one empty window of the calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(341, 493);
    window.show();
    return QApplication::exec();
}
