#include "texts.h"

#include <QQmlEngine>

#include "catalogue.h"
#include "l10n_providers.h"
#include "state/qml_link.h"

namespace proctyl {

Texts::Texts(QObject* parent) : QQmlPropertyMap(this, parent) {}

Texts* Texts::create(QQmlEngine* engine, QJSEngine*) {
    auto* texts = new Texts(nullptr);
    // The singleton belongs to the engine, whose container outlives every view's bindings.
    texts->container_ = state::containerOf(*engine);
    if (texts->container_) {
        texts->watch_ = texts->container_->listen(hostL10nProvider, [texts] { texts->refresh(); });
    }
    texts->refresh();
    return texts;
}

void Texts::refresh() {
    const auto l10n =
        container_ ? container_->read(hostL10nProvider) : lookupHostL10n(QStringLiteral("en"));
    QVariantHash values;
    for (const CatalogueEntry& entry : catalogue())
        values.insert(QString::fromLatin1(entry.key), l10n->text(entry.key));
    values.insert(QStringLiteral("languageCode"), l10n->languageCode());
    values.insert(QStringLiteral("isVietnamese"), l10n->isVietnamese());
    insert(values);
}

}  // namespace proctyl
