/*
 * Holds one editable LeaderboardCardStyle and offers it to QML as plain values, option lists, JSON
 * text and a preview row. Every setter for a single field goes through edit, which changes a copy
 * and passes it to setStyle; start and resetToDefault call setStyle directly. setStyle is the one
 * place that replaces style_ and emits changed, and it does so only for a real difference. The
 * option lists come from the style catalogue, and the static ones do not depend on the draft.
 */
#include "CardStyleDraft.h"

#include "app/leaderboard/model/RacerRow.h"
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"
#include "app/support/TextConversion.h"
#include "app/ui/ChoiceOptionValue.h"

#include <QCoreApplication>
#include <cmath>

namespace keystrel {

namespace {

namespace Catalog = LeaderboardStyleCatalog;

// The names of the accents, themes, colours and gradients the editor shows on its chips, as the catalogue
// spells them.
[[maybe_unused]] constexpr const char* chipNames[] = {
    QT_TRANSLATE_NOOP("CardStyle", "None"),       QT_TRANSLATE_NOOP("CardStyle", "Line"),
    QT_TRANSLATE_NOOP("CardStyle", "Slash"),      QT_TRANSLATE_NOOP("CardStyle", "Curve"),
    QT_TRANSLATE_NOOP("CardStyle", "Wave"),       QT_TRANSLATE_NOOP("CardStyle", "Arrow"),
    QT_TRANSLATE_NOOP("CardStyle", "Brush"),      QT_TRANSLATE_NOOP("CardStyle", "Midnight"),
    QT_TRANSLATE_NOOP("CardStyle", "Carbon"),     QT_TRANSLATE_NOOP("CardStyle", "Aurora"),
    QT_TRANSLATE_NOOP("CardStyle", "Plum"),       QT_TRANSLATE_NOOP("CardStyle", "Forest"),
    QT_TRANSLATE_NOOP("CardStyle", "Crimson"),    QT_TRANSLATE_NOOP("CardStyle", "Slate"),
    QT_TRANSLATE_NOOP("CardStyle", "Royal"),      QT_TRANSLATE_NOOP("CardStyle", "Sunset"),
    QT_TRANSLATE_NOOP("CardStyle", "Rose"),       QT_TRANSLATE_NOOP("CardStyle", "Teal"),
    QT_TRANSLATE_NOOP("CardStyle", "Galaxy"),     QT_TRANSLATE_NOOP("CardStyle", "Neon"),
    QT_TRANSLATE_NOOP("CardStyle", "Electric"),   QT_TRANSLATE_NOOP("CardStyle", "Cosmic"),
    QT_TRANSLATE_NOOP("CardStyle", "Lagoon"),     QT_TRANSLATE_NOOP("CardStyle", "Tropical"),
    QT_TRANSLATE_NOOP("CardStyle", "Peacock"),    QT_TRANSLATE_NOOP("CardStyle", "Jungle"),
    QT_TRANSLATE_NOOP("CardStyle", "Citrus"),     QT_TRANSLATE_NOOP("CardStyle", "Golden"),
    QT_TRANSLATE_NOOP("CardStyle", "Sunrise"),    QT_TRANSLATE_NOOP("CardStyle", "Ember"),
    QT_TRANSLATE_NOOP("CardStyle", "Volcano"),    QT_TRANSLATE_NOOP("CardStyle", "Coral"),
    QT_TRANSLATE_NOOP("CardStyle", "Berry"),      QT_TRANSLATE_NOOP("CardStyle", "Candy"),
    QT_TRANSLATE_NOOP("CardStyle", "Lavender"),   QT_TRANSLATE_NOOP("CardStyle", "Arctic"),
    QT_TRANSLATE_NOOP("CardStyle", "White"),      QT_TRANSLATE_NOOP("CardStyle", "Gold"),
    QT_TRANSLATE_NOOP("CardStyle", "Cyan"),       QT_TRANSLATE_NOOP("CardStyle", "Light Grey"),
    QT_TRANSLATE_NOOP("CardStyle", "Silver"),     QT_TRANSLATE_NOOP("CardStyle", "Grey"),
    QT_TRANSLATE_NOOP("CardStyle", "Dark Grey"),  QT_TRANSLATE_NOOP("CardStyle", "Black"),
    QT_TRANSLATE_NOOP("CardStyle", "Yellow"),     QT_TRANSLATE_NOOP("CardStyle", "Metallic Gold"),
    QT_TRANSLATE_NOOP("CardStyle", "Deep Gold"),  QT_TRANSLATE_NOOP("CardStyle", "Bronze"),
    QT_TRANSLATE_NOOP("CardStyle", "Copper"),     QT_TRANSLATE_NOOP("CardStyle", "Orange"),
    QT_TRANSLATE_NOOP("CardStyle", "Light Pink"), QT_TRANSLATE_NOOP("CardStyle", "Pink"),
    QT_TRANSLATE_NOOP("CardStyle", "Red"),        QT_TRANSLATE_NOOP("CardStyle", "Lime"),
    QT_TRANSLATE_NOOP("CardStyle", "Green"),      QT_TRANSLATE_NOOP("CardStyle", "Emerald"),
    QT_TRANSLATE_NOOP("CardStyle", "Sky"),        QT_TRANSLATE_NOOP("CardStyle", "Blue"),
    QT_TRANSLATE_NOOP("CardStyle", "Navy"),       QT_TRANSLATE_NOOP("CardStyle", "Indigo"),
    QT_TRANSLATE_NOOP("CardStyle", "Violet"),     QT_TRANSLATE_NOOP("CardStyle", "Aqua"),
    QT_TRANSLATE_NOOP("CardStyle", "Magenta"),    QT_TRANSLATE_NOOP("CardStyle", "Flamingo"),
    QT_TRANSLATE_NOOP("CardStyle", "Ocean"),      QT_TRANSLATE_NOOP("CardStyle", "Lava"),
    QT_TRANSLATE_NOOP("CardStyle", "Mint"),       QT_TRANSLATE_NOOP("CardStyle", "Grape"),
    QT_TRANSLATE_NOOP("CardStyle", "Steel"),      QT_TRANSLATE_NOOP("CardStyle", "Rose Gold"),
};

// A chip's name in the interface language; a name without a translation reads as the catalogue gives it.
QString chipName(std::string_view id) {
    // The id is turned into its English display name first, because that text, not the id, is the
    // key of the translation.
    return QCoreApplication::translate("CardStyle", Catalog::displayName(id).c_str());
}

// Together with optionalID this maps a missing id to an empty string and back, as QML strings have
// no separate state for "none".
QString optionalText(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QString();
}

std::optional<std::string> optionalID(const QString& id) {
    return id.isEmpty() ? std::nullopt : std::optional(id.toStdString());
}

// Keeps the order of the colours, which matters for a gradient.
QStringList colorList(const std::vector<std::string_view>& colors) {
    QStringList list;
    for (const auto color : colors) {
        list.push_back(qText(color));
    }
    return list;
}

} // namespace

CardStyleDraft::CardStyleDraft(QObject* parent) : QObject(parent) {}

void CardStyleDraft::setStyle(const LeaderboardCardStyle& style) {
    // All properties share the changed signal, so setting an equal style returns early and spares
    // QML from reading every one of them again.
    if (style == style_) {
        return;
    }
    style_ = style;
    emit changed();
}

void CardStyleDraft::edit(const std::function<void(LeaderboardCardStyle&)>& change) {
    // The change has to work on a copy: edited in place, style_ would be compared with itself in
    // setStyle and changed would never be emitted. If the change throws, the draft also stays as
    // it was.
    LeaderboardCardStyle edited = style_;
    change(edited);
    setStyle(edited);
}

// Flattens the optional ids to empty strings and the enum cases to their raw text, the same form
// in which setTextField takes them.
CardTextDraftValue::CardTextDraftValue(const LeaderboardCardStyle::TextStyle& style)
    : fontID_(optionalText(style.fontID)), weight_(qText(rawValue(style.weight))),
      style_(qText(rawValue(style.style))), textCase_(qText(rawValue(style.textCase))),
      colorMode_(qText(rawValue(style.colorMode))), solidColorID_(optionalText(style.solidColorID)),
      gradientID_(optionalText(style.gradientID)) {}

// A missing accent reads as "none", which selectAccent turns back into no accent; a missing colour
// reads as an empty string.
CardAccentDraftValue::CardAccentDraftValue(const LeaderboardCardStyle::AccentStyle& accent)
    : accentID_(QString::fromStdString(accent.accentID.value_or("none"))),
      colorID_(optionalText(accent.colorID)), thickness_(static_cast<int>(accent.thickness)),
      size_(qText(rawValue(accent.size))) {}

CardTextDraftValue CardStyleDraft::nameStyle() const {
    return CardTextDraftValue(style_.name);
}

CardTextDraftValue CardStyleDraft::speedStyle() const {
    return CardTextDraftValue(style_.speed);
}

CardAccentDraftValue CardStyleDraft::accentValues() const {
    return CardAccentDraftValue(style_.accent);
}

QString CardStyleDraft::themeID() const {
    return QString::fromStdString(style_.themeID.value_or("default"));
}

void CardStyleDraft::start(const QString& cardStyleJson) {
    // Empty text is not parsed at all. Text for which parse returns no value also ends in the
    // default style, so the editor starts with a usable draft either way and is not told of the
    // difference.
    const auto stored =
        cardStyleJson.isEmpty() ? std::nullopt : LeaderboardCardStyle::parse(cardStyleJson.toStdString());
    setStyle(stored.value_or(LeaderboardCardStyle{}));
}

void CardStyleDraft::resetToDefault() {
    setStyle(LeaderboardCardStyle{});
}

// Sets exactly one field. Choosing a solid colour or a gradient does not switch colorMode, so the
// caller has to set the mode as well. An unknown field name changes nothing, and then no signal is
// sent.
void CardStyleDraft::setTextField(const QString& which, const QString& field, const QString& value) {
    edit([&](LeaderboardCardStyle& style) {
        // Any name other than "speed" edits the name style.
        auto& target = which == QLatin1String("speed") ? style.speed : style.name;
        const std::string raw = value.toStdString();
        if (field == QLatin1String("fontID")) {
            // Stored without a check against the catalogue; fontOptions copes with an id it does
            // not list. An empty value clears the font.
            target.fontID = optionalID(value);
        } else if (field == QLatin1String("weight")) {
            // A text that matches no weight keeps the present one instead of resetting it. The
            // other enum fields below follow the same rule.
            target.weight = weightFromRawValue(raw).value_or(target.weight);
        } else if (field == QLatin1String("style")) {
            target.style = fontStyleFromRawValue(raw).value_or(target.style);
        } else if (field == QLatin1String("textCase")) {
            target.textCase = textCaseFromRawValue(raw).value_or(target.textCase);
        } else if (field == QLatin1String("colorMode")) {
            target.colorMode = colorModeFromRawValue(raw).value_or(target.colorMode);
        } else if (field == QLatin1String("solidColorID")) {
            target.solidColorID = optionalID(value);
        } else if (field == QLatin1String("gradientID")) {
            target.gradientID = optionalID(value);
        }
    });
}

void CardStyleDraft::selectAccent(const QString& id) {
    edit([&](LeaderboardCardStyle& style) {
        // Both "none" and an empty id remove the accent. Its colour, thickness and size remain in
        // the draft, so they apply again when another accent is picked.
        style.accent.accentID = id == QLatin1String("none") ? std::nullopt : optionalID(id);
    });
}

void CardStyleDraft::selectAccentColor(const QString& id) {
    // An empty id has the same effect as clearAccentColor.
    edit([&](LeaderboardCardStyle& style) { style.accent.colorID = optionalID(id); });
}

void CardStyleDraft::clearAccentColor() {
    edit([](LeaderboardCardStyle& style) { style.accent.colorID.reset(); });
}

void CardStyleDraft::setAccentThickness(double thickness) {
    // NaN would pass through the clamp, and converting it to an integer is undefined. Infinity is
    // ignored too, not taken as the upper limit.
    if (!std::isfinite(thickness)) {
        return;
    }
    edit([&](LeaderboardCardStyle& style) {
        // Clamped first, then rounded; as both limits are whole numbers, the result cannot leave
        // the range. For example 0.2 gives 1, 2.5 gives 3 and 12 gives 8.
        style.accent.thickness = static_cast<int64_t>(std::round(std::clamp(thickness, 1.0, 8.0)));
    });
}

void CardStyleDraft::setAccentSize(const QString& size) {
    edit([&](LeaderboardCardStyle& style) {
        // An unknown size name keeps the present size.
        style.accent.size = accentSizeFromRawValue(size.toStdString()).value_or(style.accent.size);
    });
}

void CardStyleDraft::selectTheme(const QString& id) {
    edit([&](LeaderboardCardStyle& style) {
        // Both "default" and an empty id store no theme, and themeID reads that back as "default".
        style.themeID = id == QLatin1String("default") ? std::nullopt : optionalID(id);
    });
}

QVariantList CardStyleDraft::fontOptions(const QString& which) const {
    const auto& current = which == QLatin1String("speed") ? style_.speed.fontID : style_.name.fontID;
    QVariantList options;
    // Starts true when the style has no font id, since no extra entry is needed then. Otherwise it
    // turns true once the id is met among the catalogue's fonts.
    bool listed = !current.has_value();
    for (const auto& [id, name] : Catalog::fontOptions()) {
        const QString tag = id ? qText(*id) : QString();
        listed = listed || (current && id && *id == *current);
        // A catalogue entry without an id becomes the translated "Default" with an empty tag,
        // which setTextField stores as no font.
        options.push_back(QVariant::fromValue(
            ChoiceOptionValue{id ? qText(name) : QCoreApplication::translate("CardStyle", "Default"), tag}));
    }
    if (!listed) {
        // Reading *current is valid here because listed can only be false when the style has a
        // font id. The display name made from the id is the fallback, replaced below if the
        // catalogue knows the unavailable font's proper name.
        QString name = qText(Catalog::displayName(*current));
        for (const auto& [id, known] : Catalog::unavailableFontNames()) {
            if (id == *current) {
                name = qText(known);
            }
        }
        // Appended last with the original id as its tag, so the menu can show the stored choice
        // and picking it again does not alter the style.
        options.push_back(QVariant::fromValue(ChoiceOptionValue{
            QCoreApplication::translate("CardStyle", "%1 (shown in the system font here)").arg(name),
            QString::fromStdString(*current)}));
    }
    return options;
}

QString CardStyleDraft::jsonText() const {
    // The default style is written as empty text, which start reads back as the default style.
    return style_.isDefault() ? QString() : QString::fromStdString(style_.jsonText());
}

// Fills a complete leaderboard entry and lets LeaderboardRow::make build the row, with the draft
// passed in as JSON text just as a stored style would be. Nothing is written to the draft.
QVariant CardStyleDraft::previewRow(const Wearer& wearer, int wpm, const QString& avatarID) const {
    LeaderboardEntry entry;
    // A fresh random id on each call, so the row cannot be recognised as the wearer by its user
    // id.
    entry.userId = Uuid::random();
    entry.displayName = wearer.name.toStdString();
    // An empty picture address becomes a missing one, and the avatar id below is treated the same
    // way.
    entry.profilePicture = optionalID(wearer.pictureURL.toString());
    entry.country = wearer.countryCode.toStdString();
    entry.rank = 1;
    entry.rankedRecentWpm = static_cast<float>(wpm);
    entry.isPublic = true;
    entry.avatarId = optionalID(avatarID);
    // Absent for the default style, in line with jsonText giving no text for it.
    entry.cardStyleJson = style_.isDefault() ? std::nullopt : std::optional(style_.jsonText());
    return QVariant::fromValue(RacerRow(std::make_shared<const LeaderboardRow>(LeaderboardRow::make(entry))));
}

QVariantList CardStyleDraft::solidColorPresets() {
    QVariantList presets;
    for (const auto& [id, hex] : Catalog::solidColors()) {
        // A solid colour is passed as a list of one, so it shares its value type with the
        // gradients, which pass several colours.
        presets.push_back(QVariant::fromValue(ColorPresetValue(qText(id), chipName(id), {qText(hex)})));
    }
    return presets;
}

QVariantList CardStyleDraft::gradientPresets() {
    QVariantList presets;
    for (const auto& [id, colors] : Catalog::gradients()) {
        presets.push_back(QVariant::fromValue(ColorPresetValue(qText(id), chipName(id), colorList(colors))));
    }
    return presets;
}

QVariantList CardStyleDraft::accentChoices() {
    QVariantList choices;
    for (const auto& [id, path] : Catalog::accents()) {
        // An accent without a path gets an empty string in its place.
        choices.push_back(
            QVariant::fromValue(AccentChoiceValue(qText(id), chipName(id), path ? qText(*path) : QString())));
    }
    return choices;
}

QVariantList CardStyleDraft::themeChoices() {
    QVariantList choices;
    for (const auto& theme : Catalog::themes()) {
        // The "default" theme is handed on as no theme at all, matching how selectTheme stores it;
        // the other themes are passed whole, so that their chips can be drawn from them.
        choices.push_back(QVariant::fromValue(
            ThemeChoiceValue(qText(theme.id), chipName(theme.id),
                             CardTheme(theme.id == "default" ? std::nullopt : std::optional(theme)))));
    }
    return choices;
}

} // namespace keystrel
