#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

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

    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString& code);
    [[nodiscard]] bool hasFlag() const { return !m_svg.isEmpty(); }

    void paint(QPainter* painter) override;

signals:
    void codeChanged();

private:
    QString m_code;
    QByteArray m_svg;
};

} // namespace keystrel
