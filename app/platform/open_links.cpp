/*
 * Reads the opener from the container of the calling view and starts it detached; without a
 * container nothing happens.
 */
#include "open_links.h"

#include "detached_task.h"
#include "state/qml_link.h"
#include "url_opener.h"

namespace proctyl {

void OpenLinks::open(QObject* context, const QUrl& url) const {
    state::Container* container = state::containerOf(context);
    if (!container)
        return;
    runDetached(container->read(hostOpenUrlProvider)(url), "The address could not be opened:");
}

}  // namespace proctyl
