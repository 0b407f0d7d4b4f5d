// The floor that the program's start-up is measured against: a bare Qt window of the same size
// holding four plain line edits and four plain labels, with no logic, no chosen font, no icon
// and no translation.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(249, 105);
    for (const QRect& geometry : {QRect(8, 56, 113, 19), QRect(128, 56, 113, 19),
                                  QRect(8, 80, 113, 19), QRect(128, 80, 113, 19)}) {
        (new QLineEdit(&window))->setGeometry(geometry);
    }
    const std::pair<const char*, QRect> labels[] = {
        {"Conversion ", QRect(8, 8, 233, 25)},
        {"Pouces / Millimètres", QRect(16, 40, 97, 17)},
        {"Millimètres / Pouces", QRect(136, 40, 97, 17)},
        {"©", QRect(232, 8, 17, 17)},
    };
    for (const auto& [caption, geometry] : labels) {
        (new QLabel(QString::fromUtf8(caption), &window))->setGeometry(geometry);
    }
    window.show();
    return QApplication::exec();
}
