#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

namespace keystrel {

// A plain text kept in blocks that are laid out one at a time, so that a key lays out one block however long
// the text is, and only the blocks in view are laid out at once; the others keep an estimated height until
// they are measured. Every paragraph is a block, and a paragraph longer than `longest` units is cut at white
// space into pieces of about `target` units. A piece starts a new line, so such a paragraph wraps a little
// early every few thousand units; a paragraph up to `longest` units (longer than any text that can be stored)
// wraps exactly as one.
class TextBlocks {
public:
    static constexpr int target = 4096;
    static constexpr int longest = 2 * target;
    // A piece shorter than this is joined to its neighbour in the same paragraph.
    static constexpr int shortest = target / 4;

    struct Block {
        int start = 0;
        int length = 0;
        // A line break follows the block; otherwise the next block continues its paragraph (or there is
        // none).
        bool endsParagraph = false;
        qreal height = 0;
        bool measured = false;
        std::unique_ptr<QTextLayout> layout;
    };

    TextBlocks();

    // Line breaks of every kind ("\r\n", '\r', U+2028, U+2029) as '\n'.
    [[nodiscard]] static QString withPlainLineBreaks(QString text);

    [[nodiscard]] const QString& text() const noexcept { return text_; }
    // Line breaks are '\n' alone.
    void setText(const QString& text);
    // Replaces `removed` units at `position` by `inserted`; only the blocks touched are cut and laid out
    // again.
    void replace(int position, int removed, const QString& inserted);

    // How the text is laid out; each change drops every layout.
    void setFormat(const QFont& font, qreal width, bool rightToLeft);
    [[nodiscard]] qreal width() const noexcept { return width_; }

    [[nodiscard]] int count() const noexcept { return static_cast<int>(blocks_.size()); }
    [[nodiscard]] const Block& block(int index) const { return blocks_[static_cast<size_t>(index)]; }
    // The block that holds `position`: at the seam of two pieces of a paragraph, the later one.
    [[nodiscard]] int blockAt(int position) const;
    [[nodiscard]] int blockAtY(qreal y) const;
    [[nodiscard]] qreal blockY(int index) const;
    [[nodiscard]] qreal height() const noexcept { return height_; }
    [[nodiscard]] bool allMeasured() const noexcept { return unmeasured_ == 0; }
    // The first block not measured yet, or count().
    [[nodiscard]] int firstUnmeasured() const;

    // The block's layout, made and measured when missing. Returns the change of the block's height.
    qreal layOut(int index);
    [[nodiscard]] QTextLayout* layout(int index) const {
        return blocks_[static_cast<size_t>(index)].layout.get();
    }
    // Keeps the block's measured height but frees its layout.
    void release(int index);

    // The text being composed by an input method, shown at `position` until it is committed.
    void setPreedit(int position, const QString& text, int cursor,
                    const QList<QTextLayout::FormatRange>& formats);
    [[nodiscard]] const QString& preedit() const noexcept { return preedit_; }
    [[nodiscard]] int preeditCursor() const noexcept { return preeditCursor_; }
    [[nodiscard]] int preeditBlock() const noexcept {
        return preedit_.isEmpty() ? -1 : blockAt(preeditPosition_);
    }

private:
    [[nodiscard]] std::vector<Block> cut(int from, int to) const;
    void cutParagraph(int from, int to, bool endsParagraph, std::vector<Block>& into) const;
    [[nodiscard]] int seamNear(int position, int from, int to) const;
    [[nodiscard]] qreal estimate(int length) const;
    [[nodiscard]] Qt::LayoutDirection direction(int index) const;
    void restartAt(int index);
    void invalidate(int index);

    QString text_;
    std::vector<Block> blocks_;
    QFont font_;
    qreal width_ = 0;
    bool rightToLeft_ = false;
    qreal lineHeight_ = 1;
    qreal averageCharWidth_ = 1;
    qreal height_ = 0;
    int unmeasured_ = 0;
    QString preedit_;
    int preeditPosition_ = 0;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
};

} // namespace keystrel
