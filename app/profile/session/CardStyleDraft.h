#pragma once

#include "app/account/session/Wearer.h"
#include "app/leaderboard/style/LeaderboardCardStyle.h"
#include "app/profile/session/CardStyleValues.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The card style editor's working copy: every control changes it, the live preview draws it, and saving
// hands it to the customization model; dropping the editor drops it. A text style is named "name" or
// "speed"; an id left empty stands for none.
class CardStyleDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isDefault READ isDefault NOTIFY changed)
    Q_PROPERTY(keystrel::CardTextDraftValue name READ nameStyle NOTIFY changed)
    Q_PROPERTY(keystrel::CardTextDraftValue speed READ speedStyle NOTIFY changed)
    Q_PROPERTY(keystrel::CardAccentDraftValue accent READ accentValues NOTIFY changed)
    // "default" when there is none.
    Q_PROPERTY(QString themeID READ themeID NOTIFY changed)

public:
    explicit CardStyleDraft(QObject* parent = nullptr);

    [[nodiscard]] const LeaderboardCardStyle& style() const noexcept { return style_; }
    void setStyle(const LeaderboardCardStyle& style);

    [[nodiscard]] bool isDefault() const { return style_.isDefault(); }
    [[nodiscard]] CardTextDraftValue nameStyle() const;
    [[nodiscard]] CardTextDraftValue speedStyle() const;
    [[nodiscard]] CardAccentDraftValue accentValues() const;
    [[nodiscard]] QString themeID() const;

    // Starts from a stored card style text (empty: the default style).
    Q_INVOKABLE void start(const QString& cardStyleJson);
    Q_INVOKABLE void resetToDefault();

    // `field` is fontID (empty: the system font), weight, style, textCase, colorMode, solidColorID or
    // gradientID; the value is the case's name ("semiBold", "smallCaps", "upper", "gradient" ...).
    Q_INVOKABLE void setTextField(const QString& text, const QString& field, const QString& value);
    Q_INVOKABLE void selectAccent(const QString& id);
    Q_INVOKABLE void selectAccentColor(const QString& id);
    Q_INVOKABLE void clearAccentColor();
    // Rounded to the nearest whole number, halves away from zero, within 1 to 8.
    Q_INVOKABLE void setAccentThickness(double thickness);
    Q_INVOKABLE void setAccentSize(const QString& size);
    Q_INVOKABLE void selectTheme(const QString& id);

    // The font menu of a text style, of choiceOption values; a font id the catalogue does not offer is kept
    // as one more entry, "<name> (shown in the system font here)".
    Q_INVOKABLE [[nodiscard]] QVariantList fontOptions(const QString& text) const;
    // The card text of the draft, empty for the default style.
    Q_INVOKABLE [[nodiscard]] QString jsonText() const;
    // The user's own leaderboard card drawn in the draft, as others will see it: rank 1, the given speed.
    Q_INVOKABLE [[nodiscard]] QVariant previewRow(const keystrel::Wearer& wearer, int wpm,
                                                  const QString& avatarID) const;

    // The catalogue's choices for the editor's chips: colorPreset, accentChoice and themeChoice values.
    Q_INVOKABLE [[nodiscard]] static QVariantList solidColorPresets();
    Q_INVOKABLE [[nodiscard]] static QVariantList gradientPresets();
    Q_INVOKABLE [[nodiscard]] static QVariantList accentChoices();
    Q_INVOKABLE [[nodiscard]] static QVariantList themeChoices();

signals:
    void changed();

private:
    void edit(const std::function<void(LeaderboardCardStyle&)>& change);

    LeaderboardCardStyle style_;
};

} // namespace keystrel
