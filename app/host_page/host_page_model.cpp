#include "host_page_model.h"

#include "app/host_controller/host_status_controller.h"
#include "app/l10n/l10n_providers.h"
#include "host_page_content.h"
#include "state/qml_link.h"

namespace proctyl {


HostPageModel::HostPageModel(QObject* parent) : QObject(parent) {}

HostPageModel::~HostPageModel() = default;

void HostPageModel::componentComplete() {
    container_ = state::containerOf(this);
    if (!container_) return;
    statusWatch_ = container_->listen(hostStatusProvider, [this] { update(); });
    l10nWatch_ = container_->listen(hostL10nProvider, [this] { update(); });
    update();
}

void HostPageModel::tryAgain() {
    if (container_) container_->invalidate(hostStatusProvider);
}

void HostPageModel::update() {
    const auto value = container_->read(hostStatusProvider);
    switch (hostPageContent(value)) {
        case HostPageContent::Loading: content_ = Content::Loading; break;
        case HostPageContent::Failed: content_ = Content::Failed; break;
        case HostPageContent::Panel: content_ = Content::Panel; break;
    }
    const auto l10n = container_->read(hostL10nProvider);
    if (value.hasValue()) status_ = *value.value();
    errorDescription_ = value.hasError() ? describeHostError(*l10n, value.error()) : QString();
    emit changed();
}

}  // namespace proctyl
