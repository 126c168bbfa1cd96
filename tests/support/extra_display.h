#pragma once

#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QScreen>

namespace testing_support {

// A display plugged into the platform while a test runs (the offscreen platform has one of its
// own), and unplugged again on request or at the end.
class ExtraDisplay {
public:
    // `native` in the display's own pixels; `scale` as the system's setting (2 for 200 %).
    ExtraDisplay(QString model, QRect native, qreal scale = 1)
        : screen_(new Screen(std::move(model), native, scale)) {
        QWindowSystemInterface::handleScreenAdded(screen_);
    }
    ~ExtraDisplay() { unplug(); }
    ExtraDisplay(const ExtraDisplay&) = delete;
    ExtraDisplay& operator=(const ExtraDisplay&) = delete;

    QScreen* screen() const { return screen_ ? screen_->screen() : nullptr; }
    void unplug() {
        // The platform takes the screen and deletes it.
        if (screen_)
            QWindowSystemInterface::handleScreenRemoved(screen_);
        screen_ = nullptr;
    }

private:
    class Screen final : public QPlatformScreen {
    public:
        Screen(QString model, QRect native, qreal scale)
            : model_(std::move(model)), native_(native), scale_(scale) {}
        QRect geometry() const override { return native_; }
        int depth() const override { return 32; }
        QImage::Format format() const override { return QImage::Format_RGB32; }
        QString name() const override { return QStringLiteral("extra"); }
        QString model() const override { return model_; }
        QDpi logicalDpi() const override { return {96 * scale_, 96 * scale_}; }

    private:
        QString model_;
        QRect native_;
        qreal scale_;
    };

    Screen* screen_;
};

}  // namespace testing_support
