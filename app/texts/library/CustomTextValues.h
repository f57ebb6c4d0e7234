#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

struct CustomTextDraft;
struct CustomTextSummary;
struct Uuid;

// One of the user's texts as the list reads it, or an invalid item for none.
class CustomTextItem {
    Q_GADGET
    QML_VALUE_TYPE(customTextItem)
    QML_UNCREATABLE("made by CustomTextsModel")
    Q_PROPERTY(bool isValid MEMBER isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString languageCode MEMBER languageCode CONSTANT)
    Q_PROPERTY(bool isRightToLeft MEMBER isRightToLeft CONSTANT)
    // The counts are JavaScript's numbers, exact far beyond any text's.
    Q_PROPERTY(double totalWords MEMBER totalWords CONSTANT)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT)
    Q_PROPERTY(bool isHighlighted MEMBER isHighlighted CONSTANT)
    Q_PROPERTY(double runs MEMBER runs CONSTANT)
    // Null for a text never run.
    Q_PROPERTY(QVariant bestWpm MEMBER bestWpm CONSTANT)
    Q_PROPERTY(QVariant lastWpm MEMBER lastWpm CONSTANT)

public:
    [[nodiscard]] static CustomTextItem of(const CustomTextSummary& summary);

    friend bool operator==(const CustomTextItem&, const CustomTextItem&) = default;

    bool isValid = false;
    QString id;
    QString title;
    QString content;
    QString languageCode;
    bool isRightToLeft = false;
    double totalWords = 0;
    QDateTime createdAt;
    bool isHighlighted = false;
    double runs = 0;
    QVariant bestWpm;
    QVariant lastWpm;
};

// The draft that the editor sheet works on, or an invalid one while no draft is open.
class CustomTextDraftValue {
    Q_GADGET
    QML_VALUE_TYPE(customTextDraft)
    QML_UNCREATABLE("made by CustomTextsModel")
    Q_PROPERTY(bool isValid MEMBER isValid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString languageCode MEMBER languageCode CONSTANT)
    Q_PROPERTY(bool isDuplicate MEMBER isDuplicate CONSTANT)

public:
    [[nodiscard]] static CustomTextDraftValue of(const CustomTextDraft& draft);

    friend bool operator==(const CustomTextDraftValue&, const CustomTextDraftValue&) = default;

    bool isValid = false;
    QString id;
    QString title;
    QString content;
    QString languageCode;
    bool isDuplicate = false;
};

// A text id as the views carry it: lower-case text.
[[nodiscard]] QString textID(const Uuid& id);

// Whether a language is written from right to left, whatever the interface's language.
[[nodiscard]] bool isRightToLeftLanguage(const QString& code);

} // namespace keystrel
