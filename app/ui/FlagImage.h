#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QSvgRenderer;

namespace keystrel {

// The flag of a practice language (its picture named "Flags/" and the code) in a 21 × 15 point rounded
// frame with a hairline edge, or the globe symbol for a code without a flag.
class FlagImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool isGlobe READ isGlobe NOTIFY codeChanged)

public:
    explicit FlagImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QString code() const { return code_; }
    void setCode(const QString& code);
    [[nodiscard]] bool isGlobe() const;

    void paint(QPainter* painter) override;

    // The process-wide flag cache: one renderer per code, the globe for a code without a flag. The same
    // code always gives the same object; codes are used exactly as given.
    [[nodiscard]] static std::shared_ptr<QSvgRenderer> flagImage(const QString& code);

signals:
    void codeChanged();

private:
    QString code_;
};

} // namespace keystrel
