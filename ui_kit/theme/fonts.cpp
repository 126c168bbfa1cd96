#include "fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QtDebug>

namespace talvir::ui {

namespace {

constexpr const char* kFontFolder = ":/qt/qml/TalvirUi/fonts/";
constexpr const char* kFontFiles[] = {
    "Inter-Regular.otf", "Inter-Medium.otf",          "Inter-SemiBold.otf",
    "Inter-Bold.otf",    "MaterialIcons-Regular.ttf", "MaterialIconsOutlined-Regular.otf",
};

// The font file's bytes where the resource holds them, without a copy: Qt's font database keeps
// the bytes it is given for the life of the process, and by file name it would read the file once
// to add it and again for every face it opens, each a copy on the heap (1.4 MiB of fonts).
QByteArray fontBytes(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString talvirTextFamily() {
    return QStringLiteral("packages/talvir_ui/Inter");
}

QString talvirIconFamily() {
    return QStringLiteral(TALVIR_ICON_FAMILY);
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
            const QByteArray bytes = fontBytes(path);
            const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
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
