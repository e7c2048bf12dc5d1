#include "catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace calc::app {
namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCatalogueName = QStringLiteral("calculator");

// The locale that chooses the language of messages, found as the C library finds it.
QString MessagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return {};
}

bool IsCLocale(const QString& name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

}  // namespace

void InstallCatalogues(QCoreApplication& app) {
    if (IsCLocale(MessagesLocaleName())) return;
    auto* own = new QTranslator(&app);
    // The system locale's interface languages are LANGUAGE's when it is set.
    if (!own->load(QLocale::system(), kCatalogueName, QStringLiteral("_"), kCatalogueFolder) &&
        !own->load(kCatalogueName + QStringLiteral("_en"), kCatalogueFolder)) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);

    // Qt's standard buttons in the same language as the program's own texts.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + own->language(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}

}  // namespace calc::app
