// The heatmap's words under the pointer or clicked, whose cards the practice page shows.
#include "TypingTextCanvas.h"

#include <QMouseEvent>
#include <algorithm>

namespace keystrel {

void TypingTextCanvas::hoverEnterEvent(QHoverEvent* event) {
    restingPointer_ = event->scenePosition();
    QQuickItem::hoverEnterEvent(event);
}

void TypingTextCanvas::hoverMoveEvent(QHoverEvent* event) {
    if (!heatmap_) {
        event->ignore();
        return;
    }
    // A canvas that came under a pointer at rest (its page shown again, a heatmap appearing under it)
    // points out no word until the pointer moves: the window's hover at each frame is not the typist
    // pointing at one.
    if (restingPointer_) {
        if (event->scenePosition() == *restingPointer_) {
            return;
        }
        restingPointer_.reset();
    }
    setHoveredWord(wordAt(event->position()));
}

void TypingTextCanvas::hoverLeaveEvent(QHoverEvent*) {
    restingPointer_.reset();
    clearHoveredWord();
}

// A click points at the word clicked, wherever the pointer came from (a word under a pointer at rest, which
// a hover does not point out, included), and a click beside the words at none.
void TypingTextCanvas::mousePressEvent(QMouseEvent* event) {
    if (!heatmap_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    restingPointer_.reset();
    setHoveredWord(wordAt(event->position()));
}

std::optional<int> TypingTextCanvas::wordAt(QPointF point) const {
    auto character = layout_.characterAt(point - textOrigin());
    if (!character || !heatmap_) {
        return std::nullopt;
    }
    auto word = std::find_if(heatmap_->words.begin(), heatmap_->words.end(), [&](const auto& w) {
        return *character >= w.range.location && *character < w.range.end();
    });
    return word == heatmap_->words.end() ? std::nullopt : std::optional<int>(word->sequence);
}

void TypingTextCanvas::setHoveredWord(std::optional<int> sequence) {
    if (!sequence) {
        clearHoveredWord();
        return;
    }
    if (sequence == hoveredWord_) {
        return;
    }
    hoveredWord_ = sequence;
    emit hoveredWordChanged();
    emit hoverWord(*sequence, wordRect(*sequence).value_or(QRectF()));
}

void TypingTextCanvas::clearHoveredWord() {
    if (!hoveredWord_) {
        return;
    }
    hoveredWord_.reset();
    emit hoveredWordChanged();
    emit hoverWord(-1, QRectF());
}

std::optional<QRectF> TypingTextCanvas::wordRect(int sequence) const {
    if (!heatmap_) {
        return std::nullopt;
    }
    auto word = std::find_if(heatmap_->words.begin(), heatmap_->words.end(),
                             [&](const auto& w) { return w.sequence == sequence; });
    if (word == heatmap_->words.end()) {
        return std::nullopt;
    }
    QRectF united;
    for (auto r : layout_.segmentRects(word->range.location, word->range.end())) {
        // The whole height of the word's glyphs, so that the card below it leaves their descenders clear.
        r.setHeight(
            std::max(r.height(), layout_.lineTextHeight(layout_.linesBetween(r.top(), r.top()).first)));
        united = united.isNull() ? r : united.united(r);
    }
    if (united.isNull()) {
        return std::nullopt;
    }
    united.setHeight(std::max(united.height(), layout_.lineHeight()));
    return united.translated(textOrigin());
}

} // namespace keystrel
