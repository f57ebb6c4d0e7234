/*
 * Keeps changes on two stacks and merges runs of typing or deleting into one entry. It never
 * touches the text: the caller applies what undo() and redo() return.
 */
#include "TextEditHistory.h"

namespace keystrel {

void TextEditHistory::record(TextChange change, Kind kind) {
    // A new change makes the undone ones unusable, as their positions refer to another text.
    undone_.clear();
    if (joins(change, kind)) {
        TextChange& last = done_.back();
        if (kind == Kind::typing) {
            // The entry keeps the cursor and anchor of its first change, so undoing restores those
            // from before the run.
            last.inserted += change.inserted;
        } else if (change.position < last.position) {
            // Backspace: the character before the last one removed.
            last.removed.prepend(change.removed);
            last.position = change.position;
        } else {
            last.removed += change.removed;
        }
    } else {
        done_.push_back(std::move(change));
    }
    lastKind_ = kind;
    isOpen_ = kind != Kind::other;
}

bool TextEditHistory::joins(const TextChange& change, Kind kind) const {
    if (!isOpen_ || done_.empty() || kind != lastKind_) {
        return false;
    }
    const TextChange& last = done_.back();
    if (kind == Kind::typing) {
        // After "ab" typed at 5, only a key at 7 joins.
        return change.removed.isEmpty() && change.position == last.position + last.inserted.size();
    }
    if (kind == Kind::deleting) {
        return change.inserted.isEmpty() && last.inserted.isEmpty() &&
               (change.position + change.removed.size() == last.position || change.position == last.position);
    }
    return false;
}

void TextEditHistory::clear() {
    done_.clear();
    undone_.clear();
    isOpen_ = false;
}

// Needs canUndo(). Closing the step keeps later typing out of older entries.
TextChange TextEditHistory::undo() {
    TextChange change = std::move(done_.back());
    done_.pop_back();
    undone_.push_back(change);
    isOpen_ = false;
    return change;
}

TextChange TextEditHistory::redo() {
    TextChange change = std::move(undone_.back());
    undone_.pop_back();
    done_.push_back(change);
    isOpen_ = false;
    return change;
}

} // namespace keystrel
