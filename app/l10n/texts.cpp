/*
 * Copies the catalogue into a property map for QML. create starts a watch on hostL10nProvider
 * whose callback is refresh, and refresh overwrites the values under the same keys.
 */
#include "texts.h"

#include <QQmlEngine>

#include "catalogue.h"
#include "l10n_providers.h"

namespace proctyl {

Texts::Texts(QObject* parent) : QQmlPropertyMap(this, parent) {}

Texts* Texts::create(QQmlEngine* engine, QJSEngine*) {
    auto* texts = new Texts(nullptr);
    // The singleton belongs to the engine, whose container outlives every view's bindings.
    if (!texts->holders_.start(
            *engine, [texts] { texts->refresh(); }, hostL10nProvider))
        texts->refresh();
    return texts;
}

void Texts::refresh() {
    state::Container* container = holders_.container();
    // With no container, the first entry of `languages`, "en", supplies the texts.
    const auto l10n = container ? container->read(hostL10nProvider)
                                : std::make_shared<const HostL10n>(languages.front());
    QVariantHash values;
    for (const CatalogueEntry& entry : catalogue())
        values.insert(QString::fromLatin1(entry.key), l10n->text(entry.key));
    insert(values);
}

}  // namespace proctyl
