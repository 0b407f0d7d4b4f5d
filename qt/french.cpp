/*
 * Loads Qt's French catalogue from its translations directory and installs it; the application
 * owns the translator, which lives as long as it does.
 */
#include "french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallFrenchTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
