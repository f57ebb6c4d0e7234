#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QSvgRenderer;

namespace keystrel {

// The flag of a country code (two letters A-Z, any case) as its Twemoji picture, fitted into the item.
// `hasFlag` is false for any other code and for a country without a picture: callers then show a symbol.
class CountryFlagImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool hasFlag READ hasFlag NOTIFY codeChanged)

public:
    explicit CountryFlagImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QString code() const { return code_; }
    void setCode(const QString& code);
    [[nodiscard]] bool hasFlag() const { return flag_ != nullptr; }

    void paint(QPainter* painter) override;

    // The process-wide flag cache: one renderer per code, made on first use and drawn at whatever size the
    // screen asks for; none for a code without a picture. Codes that differ only in case share one.
    [[nodiscard]] static std::shared_ptr<QSvgRenderer> flagRenderer(const QString& code);
    // Draws the flag of `renderer` fitted and centred into `bounds`.
    static void drawFlag(QPainter& painter, QSvgRenderer& renderer, const QRectF& bounds);

signals:
    void codeChanged();

private:
    QString code_;
    std::shared_ptr<QSvgRenderer> flag_;
};

} // namespace keystrel
