/*
 * Runs one typing session over a text and mirrors each step of it into plain fields that the view
 * reads. Setting a text or restarting builds a fresh session; input then moves the phase from
 * ready to running to finished. Signals go out after the fields have changed, so a reader sees one
 * consistent state.
 */
#include "PreviewSession.h"

#include "TypingTextCanvas.h"
#include "core/SessionAnalysis.h"

namespace keystrel {

PreviewSession::PreviewSession(QObject* parent) : QObject(parent) {}

// Setting the same text again keeps the run under way. As the text starts out empty, setting an
// empty one first creates no session, and input is then answered with an empty string.
void PreviewSession::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    restart();
}

void PreviewSession::restart() {
    session_ = std::make_unique<TypingSession>(text_.toStdString(), SystemTypingClock::shared(),
                                               TypingSessionConfiguration{});
    boxValue_.clear();
    lastCorrectIndex_ = 0;
    typedCharacters_ = 0;
    isError_ = false;
    phase_ = QStringLiteral("ready");
    heatmap_ = QVariant();
    // The count grows even when the text is unchanged, so every restart shows up as a new value.
    ++focusRequest_;
    emit textChanged();
    emit progressChanged();
}

QString PreviewSession::nextCharacter() const {
    if (lastCorrectIndex_ >= text_.size()) {
        return {};
    }
    // A character stored as a surrogate pair takes two UTF-16 units; taking one would cut it in
    // half.
    return text_.mid(lastCorrectIndex_, text_.at(lastCorrectIndex_).isHighSurrogate() ? 2 : 1);
}

QString PreviewSession::handleInput(const QString& value) {
    if (!session_ || phase_ == QStringLiteral("finished")) {
        return {};
    }
    // The session starts with the first input, not when the text is set, so the time before typing
    // stays out of the run.
    if (phase_ == QStringLiteral("ready")) {
        session_->start();
        phase_ = QStringLiteral("running");
    }
    ProgressResult progress;
    try {
        progress = session_->input(value.toStdString());
    } catch (const TypingSessionError&) {
        return {};
    }
    if (progress.isAccepted) {
        lastCorrectIndex_ = static_cast<int>(progress.lastCorrectCharacterIndex);
        typedCharacters_ = static_cast<int>(progress.typedCharactersCount);
        isError_ = progress.isError;
    }
    if (progress.isFinished && progress.result) {
        phase_ = QStringLiteral("finished");
        boxValue_.clear();
        // The analysis is made before the signal below, so the finished phase and the heatmap
        // arrive together.
        heatmap_ = QVariant::fromValue(
            SessionAnalyzer::analyze(text_.toStdString(), progress.result->operations, true));
    } else {
        boxValue_ = QString::fromStdString(progress.boxValue);
    }
    emit progressChanged();
    return boxValue_;
}

// Inside a word, its untyped rest counts as the first word: for "the quick fox" at index 6, a
// count of 2 gives "ick fox".
QString PreviewSession::nextWords(int count) const {
    auto rest = text_.mid(lastCorrectIndex_).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return rest.mid(0, count).join(QLatin1Char(' '));
}

} // namespace keystrel
