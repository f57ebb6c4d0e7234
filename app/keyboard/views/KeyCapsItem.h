#pragma once

#include "KeyboardGuideModel.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace keystrel {

// All key caps of the keyboard in one cached texture, painted again only when the drawing width, the
// layout or Caps Lock change, never for a keystroke. Between the caps it shows the backdrop it stands on:
// an opaque picture, so that when the hands move over it the scene graph copies it and draws nothing under
// it again.
class KeyCapsItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor fillColor MEMBER fillColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor strokeColor MEMBER strokeColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentColor MEMBER accentColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor litTextColor MEMBER litTextColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor backdropColor READ backdropColor WRITE setBackdropColor NOTIFY colorsChanged)

public:
    explicit KeyCapsItem(QQuickItem* parent = nullptr);
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);
    [[nodiscard]] QColor backdropColor() const { return fillColor(); }
    void setBackdropColor(const QColor& color);
    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void colorsChanged();

private:
    QPointer<KeyboardGuideModel> model_;
    QColor fillColor_;
    QColor strokeColor_;
    QColor accentColor_;
    QColor textColor_;
    QColor litTextColor_;
};

// The legend of one lit key, drawn over its pulsing fill.
class KeyLegendItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model MEMBER model_ NOTIFY changed)
    Q_PROPERTY(QString keyID MEMBER keyID_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    explicit KeyLegendItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QPointer<KeyboardGuideModel> model_;
    QString keyID_;
    QColor color_;
};

} // namespace keystrel
