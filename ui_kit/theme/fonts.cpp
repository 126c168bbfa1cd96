#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

namespace talvir::ui {

namespace {

constexpr const char* kFontFolder = ":/qt/qml/TalvirUi/fonts/";
constexpr const char* kFontFiles[] = {
    "Inter-Regular.otf", "Inter-Medium.otf",          "Inter-SemiBold.otf",
    "Inter-Bold.otf",    "MaterialIcons-Regular.ttf", "MaterialIconsOutlined-Regular.otf",
};

}  // namespace

QString talvirTextFamily() {
    return QStringLiteral("packages/talvir_ui/Inter");
}

QString talvirIconFamily() {
    return QStringLiteral("Material Icons");
}

QString talvirOutlinedIconFamily() {
    return QStringLiteral("Material Icons Outlined");
}

QStringList registerTalvirFonts() {
    static const QStringList families = [] {
        QStringList added;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
            qWarning("talvir_ui: fonts need a QGuiApplication");
            return added;
        }
        for (const char* file : kFontFiles) {
            const QString path = QLatin1String(kFontFolder) + QLatin1String(file);
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) {
                qWarning() << "talvir_ui: cannot add the font" << path;
                continue;
            }
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!added.contains(family))
                    added.append(family);
            }
        }
        QFont::insertSubstitution(talvirTextFamily(), QStringLiteral("Inter"));
        return added;
    }();
    return families;
}

}  // namespace talvir::ui
