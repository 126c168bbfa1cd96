#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/host_controller/host_status.h"
#include "footer_links.h"
#include "row_list_model.h"

namespace proctyl {

// The footer's links for the view, kept current as the status and the language change. Each row
// keeps its delegate: after a change of language the language link is the same control, now
// named in the other language, so the keyboard focus stays on it.
class FooterLinkList : public RowListModel<FooterLink> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(proctyl::HostStatus status READ status WRITE setStatus NOTIFY statusChanged)
    // The interface language ("en" or "vi").
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, AddressRole, SwitchToRole };

    explicit FooterLinkList(QObject* parent = nullptr);

    HostStatus status() const { return status_; }
    void setStatus(const HostStatus& status);
    QString language() const { return language_; }
    void setLanguage(const QString& language);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void statusChanged();
    void languageChanged();

private:
    void rebuild();

    HostStatus status_;
    QString language_ = QStringLiteral("en");
};

}  // namespace proctyl
