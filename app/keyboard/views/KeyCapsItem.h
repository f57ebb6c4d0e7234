#pragma once

#include "KeyboardGuideModel.h"

#include <QColor>
#include <QHash>
#include <QImage>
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

// The legend of one lit key, drawn over its pulsing fill. The pictures of the keys lit so far are kept,
// and a keystroke only hands the scene graph the one of its key (sharing its pixels), instead of laying the
// legend out, painting and copying it again as a painted item would.
class KeyLegendItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(QString keyID MEMBER keyID_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    explicit KeyLegendItem(QQuickItem* parent = nullptr);
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    // The legend of the key at `pixels` device pixels, or a null picture for a key without one.
    [[nodiscard]] QImage picture(QSize pixels, double scale) const;

    QPointer<KeyboardGuideModel> model_;
    QString keyID_;
    QColor color_;
    // Of the model's keyboard as it is now, keyed by the key, the size in device pixels, the scale and the
    // colour.
    QHash<QString, QImage> pictures_;
};

} // namespace keystrel
