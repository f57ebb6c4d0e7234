#pragma once

#include "app/ui/AtlasPaintedItem.h"

#include <QColor>
#include <QFont>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace keystrel {

// One tag of an album card, drawn as the kit's `Tag` draws it (a capsule of its tint at 15 %, an optional
// symbol, the label in the tint) but as one picture. The kit's tag is a capsule under a text under a
// symbol, which keeps the scene graph from drawing the tags of different cards together: a grid of cards
// took five draws per card. Pictures of the same tag are shared, so every card's tags draw in the batch
// of the covers. The label is laid out by QPainter in `font`.
class AlbumTag : public keystrel::AtlasPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY appearanceChanged)
    // A symbol of the kit's set; empty draws none.
    Q_PROPERTY(QString systemImage READ systemImage WRITE setSystemImage NOTIFY appearanceChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY appearanceChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY appearanceChanged)
    // The symbol after the label, for a right-to-left interface.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY appearanceChanged)

public:
    explicit AlbumTag(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] QString systemImage() const { return systemImage_; }
    void setSystemImage(const QString& name);
    [[nodiscard]] QColor tint() const { return tint_; }
    void setTint(const QColor& tint);
    [[nodiscard]] QFont font() const { return font_; }
    void setFont(const QFont& font);
    [[nodiscard]] bool mirrored() const noexcept { return mirrored_; }
    void setMirrored(bool mirrored);

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

protected:
    void componentComplete() override;
    [[nodiscard]] QString pictureKey() const override;

private:
    void changed();
    [[nodiscard]] double symbolSide() const;

    QString text_;
    QString systemImage_;
    QColor tint_ = Qt::black;
    QFont font_;
    bool mirrored_ = false;
    // The label as last laid out: for the size, and for painting the picture.
    std::unique_ptr<QTextLayout> layout_;
};

} // namespace keystrel
