/*
 * Mirrors the interface language of the state container for QML. A change in the holder calls
 * refresh, which copies the code and signals the bindings; set only writes to the holder.
 */
#include "language_model.h"

#include <QQmlEngine>

#include "locale_controller.h"
#include "state/qml_link.h"

namespace proctyl {

Language* Language::create(QQmlEngine* engine, QJSEngine*) {
    auto* language = new Language;
    language->container_ = state::containerOf(*engine);
    if (language->container_)
        language->watch_ = language->container_->listen(hostLocaleProvider, [language] { language->refresh(); });
    // Without a container nothing is listened to, and this call alone gives the code its value,
    // "en".
    language->refresh();
    return language;
}

void Language::set(const QString& code) {
    if (container_) container_->notifier(hostLocaleProvider)->set(code);
}

void Language::refresh() {
    code_ = container_ ? container_->read(hostLocaleProvider) : QStringLiteral("en");
    emit codeChanged();
}

}  // namespace proctyl
