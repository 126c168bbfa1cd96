/*
 * Plain value types that carry the look of each component from the theme to QML.
 * buildComponentStyles creates a TalvirComponentStyles, which holds one style for each component,
 * and overwrites the members that come from the theme's colours, text and shapes. The types are
 * gadgets, not QObjects: they are copied as values, have no change signals and are read-only to
 * QML through constant properties. A different look therefore comes from a new value as a whole,
 * and the comparison operators tell whether two such values differ.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include "shapes.h"
#include "text_style.h"

namespace talvir::ui {

// Settings of the kit's components; a member not set by the theme keeps its default here.

class TalvirCardStyle {
    // A gadget gets properties without being a QObject, so it can be copied and compared.
    // QML_ANONYMOUS lets QML read values of this type but not create them by name.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)
    Q_PROPERTY(qreal elevation MEMBER elevation CONSTANT)
    Q_PROPERTY(qreal margin MEMBER margin CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)

public:
    // Starts as an invalid QColor, as do the other colours in these styles, until
    // buildComponentStyles assigns it.
    QColor color;
    QColor surfaceTint;
    // Elevation and margin are not assigned by buildComponentStyles, so cards stay flat and
    // without a margin of their own.
    qreal elevation = 0;
    qreal margin = 0;
    qreal radius = 12;
    QColor borderColor;
    qreal borderWidth = 1;

    // Compares member by member, so a newly added member is included without further work. Numbers
    // are compared exactly, without a tolerance.
    friend bool operator==(const TalvirCardStyle&, const TalvirCardStyle&) = default;
};

// Colour and thickness come from the theme's line settings, so dividers match the borders of
// cards, menus and chips; space keeps its default.
class TalvirDividerStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal space MEMBER space CONSTANT)
    Q_PROPERTY(qreal thickness MEMBER thickness CONSTANT)

public:
    QColor color;
    qreal space = 1;
    qreal thickness = 1;

    friend bool operator==(const TalvirDividerStyle&, const TalvirDividerStyle&) = default;
};

// Style of a list row. Its colours and texts come from the theme; its measures are the defaults
// below, multiplied by the size factor in buildComponentStyles.
class TalvirListTileStyle {
    // The text style properties below spell out their namespaces because moc records the type name
    // as written, and Qt looks the type up by that name.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle titleStyle MEMBER titleStyle CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle subtitleStyle MEMBER subtitleStyle CONSTANT)
    Q_PROPERTY(qreal paddingLeft MEMBER paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight MEMBER paddingRight CONSTANT)
    Q_PROPERTY(qreal paddingTop MEMBER paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom MEMBER paddingBottom CONSTANT)
    Q_PROPERTY(qreal minVerticalPadding MEMBER minVerticalPadding CONSTANT)
    Q_PROPERTY(qreal minLeadingWidth MEMBER minLeadingWidth CONSTANT)
    Q_PROPERTY(qreal horizontalTitleGap MEMBER horizontalTitleGap CONSTANT)
    Q_PROPERTY(qreal minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(qreal twoLineMinHeight MEMBER twoLineMinHeight CONSTANT)

public:
    QColor iconColor;
    TalvirTextStyle titleStyle;
    TalvirTextStyle subtitleStyle;
    qreal paddingLeft = 16;
    qreal paddingRight = 16;
    // 0 by default, and so still 0 after scaling by any factor.
    qreal paddingTop = 0;
    qreal paddingBottom = 0;
    // Kept above and below the texts when they are taller than the minimum height leaves room
    // for (larger text, a subtitle that wraps).
    qreal minVerticalPadding = 8;
    qreal minLeadingWidth = 24;
    qreal horizontalTitleGap = 16;
    // With 8 kept above and below, texts up to 40 high fit into 56 and texts up to 56 high into
    // the 72 below; taller ones make the tile grow. All three numbers are scaled by the same
    // factor, which keeps these proportions.
    qreal minHeight = 56;
    qreal twoLineMinHeight = 72;

    friend bool operator==(const TalvirListTileStyle&, const TalvirListTileStyle&) = default;
};

// Button on the primary colour. It has a border width but no border colour, and
// buildComponentStyles leaves both that width and the elevation at 0.
class TalvirFilledButtonStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(qreal minWidth MEMBER minWidth CONSTANT)
    Q_PROPERTY(qreal minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(qreal paddingLeft MEMBER paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight MEMBER paddingRight CONSTANT)
    Q_PROPERTY(qreal paddingTop MEMBER paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom MEMBER paddingBottom CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelStyle MEMBER labelStyle CONSTANT)
    Q_PROPERTY(qreal elevation MEMBER elevation CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)

public:
    QColor background;
    QColor foreground;
    // The minimum sizes and the paddings are multiplied by the size factor; radius and border
    // width are not. At a factor of 1.5 the minimum becomes 96 by 60.
    qreal minWidth = 64;
    qreal minHeight = 40;
    qreal paddingLeft = 16;
    qreal paddingRight = 16;
    qreal paddingTop = 0;
    qreal paddingBottom = 0;
    TalvirTextStyle labelStyle;
    qreal elevation = 0;
    qreal radius = 8;
    qreal borderWidth = 0;

    friend bool operator==(const TalvirFilledButtonStyle&,
                           const TalvirFilledButtonStyle&) = default;
};

// Differs from the filled button by a visible border and by having no vertical padding or
// elevation. Its minimum size and side paddings match, so the two line up next to each other at
// any size factor.
class TalvirOutlinedButtonStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(qreal minWidth MEMBER minWidth CONSTANT)
    Q_PROPERTY(qreal minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(qreal paddingLeft MEMBER paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight MEMBER paddingRight CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelStyle MEMBER labelStyle CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)

public:
    QColor background;
    QColor foreground;
    qreal minWidth = 64;
    qreal minHeight = 40;
    qreal paddingLeft = 16;
    qreal paddingRight = 16;
    TalvirTextStyle labelStyle;
    qreal radius = 8;
    // Taken from the scheme's outline colour, not from the line colour that cards, menus and chips
    // use.
    QColor borderColor;
    qreal borderWidth = 1;

    friend bool operator==(const TalvirOutlinedButtonStyle&,
                           const TalvirOutlinedButtonStyle&) = default;
};

// Has no background or border member, only a text colour. The minimum size is that of the other
// buttons.
class TalvirTextButtonStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(qreal minWidth MEMBER minWidth CONSTANT)
    Q_PROPERTY(qreal minHeight MEMBER minHeight CONSTANT)
    Q_PROPERTY(qreal paddingLeft MEMBER paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight MEMBER paddingRight CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelStyle MEMBER labelStyle CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)

public:
    QColor foreground;
    qreal minWidth = 64;
    qreal minHeight = 40;
    // Narrower than the 16 of the filled and outlined buttons; it is scaled by the same factor, so
    // it stays three quarters of theirs.
    qreal paddingLeft = 12;
    qreal paddingRight = 12;
    TalvirTextStyle labelStyle;
    qreal radius = 8;

    friend bool operator==(const TalvirTextButtonStyle&, const TalvirTextButtonStyle&) = default;
};

// Square button described by one side length, with the icon's size apart from it.
class TalvirIconButtonStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(qreal size MEMBER size CONSTANT)
    Q_PROPERTY(qreal iconSize MEMBER iconSize CONSTANT)

public:
    QColor foreground;
    qreal radius = 8;
    // Multiplied by the size factor, while iconSize is not: by default 40 - 24 leaves 16 around
    // the icon, at a factor of 1.5 it is 60 - 24 = 36.
    qreal size = 40;
    qreal iconSize = 24;

    friend bool operator==(const TalvirIconButtonStyle&, const TalvirIconButtonStyle&) = default;
};

// Dialogs use the large shape radius, where buttons, menus and chips use the small one.
class TalvirDialogStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle titleStyle MEMBER titleStyle CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle contentStyle MEMBER contentStyle CONSTANT)

public:
    QColor background;
    QColor surfaceTint;
    qreal radius = 16;
    // Not assigned by buildComponentStyles, so dialogs have no border; there is no colour member
    // for one either.
    qreal borderWidth = 0;
    TalvirTextStyle titleStyle;
    // Set to the body text in the muted grey, which sets the content apart from the title.
    TalvirTextStyle contentStyle;

    friend bool operator==(const TalvirDialogStyle&, const TalvirDialogStyle&) = default;
};

// Has the same surface colour and line border as a card, with the small radius and a text style of
// its own.
class TalvirPopupMenuStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(qreal elevation MEMBER elevation CONSTANT)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle textStyle MEMBER textStyle CONSTANT)

public:
    QColor color;
    qreal radius = 8;
    QColor borderColor;
    qreal borderWidth = 1;
    // The only elevation in these styles that is not 0 by default, and buildComponentStyles keeps
    // it.
    qreal elevation = 4;
    QColor surfaceTint;
    TalvirTextStyle textStyle;

    friend bool operator==(const TalvirPopupMenuStyle&, const TalvirPopupMenuStyle&) = default;
};

// Background and text colour are fixed in buildComponentStyles and do not follow the colour
// scheme.
class TalvirSnackBarStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle contentStyle MEMBER contentStyle CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(bool floating MEMBER floating CONSTANT)

public:
    QColor background;
    TalvirTextStyle contentStyle;
    qreal radius = 8;
    // Not assigned by buildComponentStyles, so this default holds for the themes it builds.
    bool floating = true;

    friend bool operator==(const TalvirSnackBarStyle&, const TalvirSnackBarStyle&) = default;
};

// Shares its fixed dark background and white text with the snack bar, but uses a smaller label
// style. It has no sizes, so the size factor does not reach it.
class TalvirTooltipStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle textStyle MEMBER textStyle CONSTANT)

public:
    QColor background;
    qreal radius = 8;
    TalvirTextStyle textStyle;

    friend bool operator==(const TalvirTooltipStyle&, const TalvirTooltipStyle&) = default;
};

// Holds only border, radius and label; a chip has no background member here, and none of its
// numbers is scaled by the size factor.
class TalvirChipStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelStyle MEMBER labelStyle CONSTANT)

public:
    QColor borderColor;
    qreal borderWidth = 1;
    qreal radius = 8;
    TalvirTextStyle labelStyle;

    friend bool operator==(const TalvirChipStyle&, const TalvirChipStyle&) = default;
};

// A single colour, set to the scheme's primary; a type of its own lets it be read from QML like
// the other styles.
class TalvirProgressIndicatorStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    QColor color;

    friend bool operator==(const TalvirProgressIndicatorStyle&,
                           const TalvirProgressIndicatorStyle&) = default;
};

// Every component style of a theme.
class TalvirComponentStyles {
    // A new component style needs a member and a property here, values in buildComponentStyles
    // and, if it has sizes that should grow with the text, entries in scaleSizes.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(talvir::ui::TalvirCardStyle card MEMBER card CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirDividerStyle divider MEMBER divider CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirListTileStyle listTile MEMBER listTile CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirFilledButtonStyle filledButton MEMBER filledButton CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirOutlinedButtonStyle outlinedButton MEMBER outlinedButton CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextButtonStyle textButton MEMBER textButton CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirIconButtonStyle iconButton MEMBER iconButton CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirDialogStyle dialog MEMBER dialog CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirPopupMenuStyle popupMenu MEMBER popupMenu CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirSnackBarStyle snackBar MEMBER snackBar CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTooltipStyle tooltip MEMBER tooltip CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirChipStyle chip MEMBER chip CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirProgressIndicatorStyle progressIndicator MEMBER progressIndicator
                   CONSTANT)
    Q_PROPERTY(qreal horizontalDensity MEMBER horizontalDensity CONSTANT)
    Q_PROPERTY(qreal verticalDensity MEMBER verticalDensity CONSTANT)

public:
    // The styles are held by value, so copying this object copies all of them and no copy shares
    // state with another.
    TalvirCardStyle card;
    TalvirDividerStyle divider;
    TalvirListTileStyle listTile;
    TalvirFilledButtonStyle filledButton;
    TalvirOutlinedButtonStyle outlinedButton;
    TalvirTextButtonStyle textButton;
    TalvirIconButtonStyle iconButton;
    TalvirDialogStyle dialog;
    TalvirPopupMenuStyle popupMenu;
    TalvirSnackBarStyle snackBar;
    TalvirTooltipStyle tooltip;
    TalvirChipStyle chip;
    TalvirProgressIndicatorStyle progressIndicator;
    // Standard visual density on every platform, desktop included.
    qreal horizontalDensity = 0;
    // Like the horizontal density, not set by buildComponentStyles and not changed by its size
    // factor.
    qreal verticalDensity = 0;

    // Goes down into every nested style: one changed colour in one component makes the two whole
    // sets unequal.
    friend bool operator==(const TalvirComponentStyles&, const TalvirComponentStyles&) = default;
};

}  // namespace talvir::ui
