#pragma once

#include <QString>
#include <vector>

namespace keystrel {

// One change of a text: `removed` at `position` replaced by `inserted`, with the cursor and the anchor as
// they were before it.
struct TextChange {
    int position = 0;
    QString removed;
    QString inserted;
    int cursorBefore = 0;
    int anchorBefore = 0;
};

// The undo and redo stacks of an editor. Keys typed one after another, and characters deleted one after
// another, are undone together, as long as the cursor was not moved in between.
class TextEditHistory {
public:
    enum class Kind { typing, deleting, other };

    void record(TextChange change, Kind kind);
    // The next change starts a step of its own.
    void close() noexcept { isOpen_ = false; }
    void clear();

    [[nodiscard]] bool canUndo() const noexcept { return !done_.empty(); }
    [[nodiscard]] bool canRedo() const noexcept { return !undone_.empty(); }
    // The change to revert, moved to the redo stack.
    [[nodiscard]] TextChange undo();
    // The change to make again, moved back to the undo stack.
    [[nodiscard]] TextChange redo();

private:
    [[nodiscard]] bool joins(const TextChange& change, Kind kind) const;

    std::vector<TextChange> done_;
    std::vector<TextChange> undone_;
    Kind lastKind_ = Kind::other;
    bool isOpen_ = false;
};

} // namespace keystrel
