#pragma once

#include "core/TypingClock.h"
#include "core/TypingSession.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace keystrel {

// A bare typing session over one text, standing in for the practice model in the preview: it takes the
// field's value, answers with the box value and publishes the typing position, the mistake flag and,
// once the text is typed, the run's heatmap analysis.
class PreviewSession : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString boxValue READ boxValue NOTIFY progressChanged)
    Q_PROPERTY(int lastCorrectIndex READ lastCorrectIndex NOTIFY progressChanged)
    Q_PROPERTY(int typedCharacters READ typedCharacters NOTIFY progressChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY progressChanged)
    // "ready", "running" or "finished".
    Q_PROPERTY(QString phase READ phase NOTIFY progressChanged)
    Q_PROPERTY(QString nextCharacter READ nextCharacter NOTIFY progressChanged)
    Q_PROPERTY(QVariant heatmap READ heatmap NOTIFY progressChanged)
    Q_PROPERTY(int focusRequest READ focusRequest NOTIFY textChanged)

public:
    explicit PreviewSession(QObject* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] QString boxValue() const { return boxValue_; }
    [[nodiscard]] int lastCorrectIndex() const { return lastCorrectIndex_; }
    [[nodiscard]] int typedCharacters() const { return typedCharacters_; }
    [[nodiscard]] bool isError() const { return isError_; }
    [[nodiscard]] QString phase() const { return phase_; }
    [[nodiscard]] QString nextCharacter() const;
    [[nodiscard]] QVariant heatmap() const { return heatmap_; }
    [[nodiscard]] int focusRequest() const { return focusRequest_; }

    Q_INVOKABLE QString handleInput(const QString& value);
    // The next words from the typing position, for the field's accessibility action.
    Q_INVOKABLE [[nodiscard]] QString nextWords(int count) const;
    Q_INVOKABLE void restart();

signals:
    void textChanged();
    void progressChanged();

private:
    QString text_;
    std::unique_ptr<TypingSession> session_;
    QString boxValue_;
    int lastCorrectIndex_ = 0;
    int typedCharacters_ = 0;
    bool isError_ = false;
    QString phase_ = QStringLiteral("ready");
    QVariant heatmap_;
    int focusRequest_ = 0;
};

} // namespace keystrel
