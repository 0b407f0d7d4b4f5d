/*
 * Sets up the application and its French texts before building the window, then runs events until
 * the program ends.
 */
#include "accessible_factory.h"
#include "french.h"
#include "mainfrm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    InstallAccessibleInterfaces();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(CONVERTISSEUR_APP_ID));
    InstallFrenchTranslation(application);
    Mainfrm window;
    window.show();
    return QApplication::exec();
}
