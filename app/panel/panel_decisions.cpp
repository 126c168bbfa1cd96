/*
 * Hands the panel's decisions out as maps and strings in place of C++ types. The layout and the
 * status card are decided by panelLayoutFor and statusCardFor and only translated here,
 * enumerators becoming words; the check icon and the tone words are chosen in place. Each answer
 * is computed afresh from the arguments.
 */
#include "panel_decisions.h"

#include "app/l10n/host_l10n.h"
#include "panel_layout.h"
#include "status_card_view.h"
#include "theme/tone.h"

namespace proctyl {

// The entries are found by these literal keys, so renaming one means changing its readers too.
QVariantMap PanelDecisions::layout(const HostStatus& status) const {
    const PanelLayout layout = panelLayoutFor(status);
    return {{QStringLiteral("setupCard"), layout.setupCard},
            {QStringLiteral("addressCard"), layout.addressCard},
            {QStringLiteral("mainCard"), layout.mainCard}};
}

QVariantMap PanelDecisions::statusCard(const HostStatus& status) const {
    const StatusCardView view = statusCardFor(status);
    using V = StatusCardView;
    // Whatever is neither of the two named icons reads as "error", so an enumerator added later
    // needs its own branch here.
    const char* icon = view.icon == V::Icon::CheckInCircle   ? "check_circle"
                       : view.icon == V::Icon::PauseInCircle ? "pause_circle_filled"
                                                             : "error";
    // A role name, not a colour: the reader has to resolve it in its own theme.
    const char* colour = view.colour == V::Colour::Primary   ? "primary"
                         : view.colour == V::Colour::Outline ? "outline"
                                                             : "error";
    // The remaining case is "none" here, so a new kind of action without a branch would be
    // reported as no action.
    const char* actions = view.actions == V::Actions::RestartAndMore ? "restartAndMore"
                          : view.actions == V::Actions::Start        ? "start"
                                                                     : "none";
    // The state goes out as a number, so changing an enumerator's value changes what readers see.
    // The title and advice go out as keys, with no text looked up.
    return {{QStringLiteral("state"), static_cast<int>(view.state)},
            {QStringLiteral("titleKey"), QString::fromLatin1(view.titleKey)},
            {QStringLiteral("adviceKey"), QString::fromLatin1(view.adviceKey)},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("colorRole"), QString::fromLatin1(colour)},
            {QStringLiteral("actions"), QString::fromLatin1(actions)}};
}

// Holds the same pairs as checkLookFor, with the colour role as a word; a change to one has to be
// made in the other to keep them equal. "warn" gives the warning icon and role, while "Warn" falls
// through to the outline look.
QVariantMap PanelDecisions::checkIcon(const QString& level) const {
    // Compared exactly, letter case included; anything unknown reads as information.
    if (level == u"ok")
        return {{QStringLiteral("icon"), QStringLiteral("check_circle_outline")},
                {QStringLiteral("colorRole"), QStringLiteral("primary")}};
    if (level == u"warn")
        return {{QStringLiteral("icon"), QStringLiteral("warning")},
                {QStringLiteral("colorRole"), QStringLiteral("warning")}};
    if (level == u"fail")
        return {{QStringLiteral("icon"), QStringLiteral("error_outline")},
                {QStringLiteral("colorRole"), QStringLiteral("error")}};
    return {{QStringLiteral("icon"), QStringLiteral("info_outline")},
            {QStringLiteral("colorRole"), QStringLiteral("outline")}};
}

// Takes the tone as a number and the language as a code, so the caller needs neither the enum nor
// a HostL10n. The words match those of the free function toneWords.
QString PanelDecisions::toneWords(int tone, const QString& language) const {
    using talvir::ui::TalvirTone;
    const auto l10n = lookupHostL10n(language);
    // The number is not checked beforehand: one that matches no enumerator reaches the default, as
    // Primary and Info do, and gives an empty string.
    switch (static_cast<TalvirTone>(tone)) {
        case TalvirTone::Success: return l10n->text("toneSuccess");
        case TalvirTone::Warning: return l10n->text("toneWarning");
        case TalvirTone::Danger: return l10n->text("toneDanger");
        case TalvirTone::Neutral: return l10n->text("toneNeutral");
        default: return {};
    }
}

}  // namespace proctyl
