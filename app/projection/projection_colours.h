#pragma once

#include <QColor>

namespace proctyl {

// The projection page is black on white whatever the theme: the large address as the QR code,
// whose modules a camera reads best at the highest contrast.
inline QColor projectionPaper() {
    return QColor(Qt::white);
}
inline QColor projectionInk() {
    return QColor(Qt::black);
}

}  // namespace proctyl
