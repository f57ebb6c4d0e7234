/*
 * Runs a one-line typing field in a Qt Quick scene. Keys pass the enabled check and the guard,
 * input-method events only the former, and both then go to the editor, which holds text, caret and
 * composition. A new text is announced by changed() and given to the owner by handOver(), after
 * which apply() may write back the answer or the value the owner keeps. For painting, update()
 * asks for a frame, and updatePaintNode() lays the line out, draws it into an image and shows that
 * as a texture. Mouse positions are resolved with the scroll offset left by the last layout.
 */
#include "TypingInputField.h"

#include "KeystrokeSignpost.h"
#include "TypingFieldAccessibility.h"
#include "app/practice/session/TypingFonts.h"
#include "app/ui/Appearance.h"
#include "app/ui/Palette.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

namespace keystrel {

namespace {

constexpr qreal fieldFontSize = 22;
constexpr qreal sideInset = 12;

QFont fieldFont(const QString& fontName) {
    return TypingFonts::font(fontName, fieldFontSize);
}

// Where the middle between the top of a capital and the bottom of a descender lies below the top of a
// line, and the line's height: the letters then sit optically centred whatever the font's ascent.
struct LineMetrics {
    qreal inkCentre = 0;
    qreal lineHeight = 0;
};

// Measures a font once and keeps the result under its key. The reference points into the cache,
// where an insertion for another font may move the entries, so use it before the next call and do
// not store it.
const LineMetrics& lineMetrics(const QFont& font) {
    static QHash<QString, LineMetrics> cache;
    auto key = font.key();
    auto found = cache.find(key);
    if (found != cache.end()) {
        return *found;
    }
    QFontMetricsF metrics(font);
    auto inkTop = -metrics.tightBoundingRect(QStringLiteral("H")).top();
    // Without a usable box for the letter, the font's stated cap height stands in; the descender
    // below falls back in the same way.
    if (!(inkTop > 0)) {
        inkTop = metrics.capHeight();
    }
    auto descender = metrics.tightBoundingRect(QStringLiteral("p")).bottom();
    auto inkDepth = descender > 0 ? descender : metrics.descent();
    // With ascent 20, a capital 14 high and a descender 4 deep, the ink runs from 6 to 24 below
    // the line's top, and 20 - (14 - 4) / 2 = 15 is its middle.
    LineMetrics line{metrics.ascent() - (inkTop - inkDepth) / 2, std::ceil(metrics.height())};
    return *cache.insert(key, line);
}

// keyPressEvent() lets these keys go by before it makes a sound or asks the editor, since on their
// own they type nothing.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

QString soundOf(int key) {
    if (key == Qt::Key_Space) {
        return QStringLiteral("space");
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        return QStringLiteral("backspace");
    }
    return QStringLiteral("keystroke");
}

} // namespace

TypingInputField::TypingInputField(QQuickItem* parent) : QQuickItem(parent), font_(fieldFont({})) {
    // Without this flag Qt Quick sends the item no input-method events, and dead keys and composed
    // letters would be lost.
    setFlag(ItemAcceptsInputMethod);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents);
    // This filter and the watch below serve the whole application and do nothing when already in
    // place, so every field may ask for them.
    X11SentKeyFilter::install();
    HardwareKeyboardGuard::watchWindowKeyPresses();
    installTypingFieldAccessibility();
    // The colours are baked into the picture, so a new appearance needs a new picture.
    connect(Appearance::instance(), &Appearance::changed, this, [this] { update(); });
}

void TypingInputField::setValue(const QString& value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    emit valueChanged();
    // While a composition is open this writes nothing, but value_ already holds the new value, and
    // handOver() compares with it later.
    apply(value);
}

void TypingInputField::setPlaceholder(const QString& placeholder) {
    if (placeholder == placeholder_) {
        return;
    }
    placeholder_ = placeholder;
    emit placeholderChanged();
    if (editor_.text().isEmpty()) {
        update();
    }
}

void TypingInputField::setFieldEnabled(bool enabled) {
    if (enabled == isEnabled_) {
        return;
    }
    isEnabled_ = enabled;
    emit isEnabledChanged();
    // The input method serves the focused item, so only then does it need to ask again whether the
    // field takes input.
    if (hasActiveFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
    update();
}

void TypingInputField::setRightToLeft(bool rightToLeft) {
    if (rightToLeft == isRightToLeft_) {
        return;
    }
    isRightToLeft_ = rightToLeft;
    emit isRightToLeftChanged();
    // A new direction keeps the focus and puts the caret at the end.
    editor_.setText(editor_.text());
    changed();
}

void TypingInputField::setFontFamily(const QString& family) {
    if (family == fontFamily_) {
        return;
    }
    fontFamily_ = family;
    emit fontFamilyChanged();
    auto font = fieldFont(family);
    // Two families can resolve to the same font, and then the picture stays as it is.
    if (font != font_) {
        font_ = font;
        update();
    }
}

void TypingInputField::setFocusRequest(int request) {
    if (request == focusRequest_) {
        return;
    }
    focusRequest_ = request;
    emit focusRequestChanged();
    if (request == takenFocusRequest_) {
        return;
    }
    takenFocusRequest_ = request;
    // One turn of the event loop later, when the page that raised it is in place. A dead key pressed
    // before must not compose with the first key of the new run.
    QTimer::singleShot(0, this, [this] {
        // The field may have left its window since the request. If it was destroyed, the call does
        // not run at all, as the field is the timer's context object.
        if (!window()) {
            return;
        }
        if (!hasActiveFocus()) {
            forceActiveFocus(Qt::OtherFocusReason);
        }
        QGuiApplication::inputMethod()->reset();
    });
}

void TypingInputField::setUpcomingWords(const QJSValue& function) {
    upcomingWords_ = function;
    emit handlersChanged();
}

void TypingInputField::setChangeHandler(const QJSValue& function) {
    changeHandler_ = function;
    // The two kinds of handler exclude each other: each setter clears the other one, because
    // handOver() prefers handler_ and would never reach the script function.
    handler_ = nullptr;
    emit handlersChanged();
}

void TypingInputField::setChangeHandler(std::function<QString(const QString&)> handler) {
    changeHandler_ = QJSValue();
    handler_ = std::move(handler);
    emit handlersChanged();
}

void TypingInputField::setEnforcesVerifiedKeyDown(bool enforces) {
    if (enforces == guard_.enforcesVerifiedKeyDown) {
        return;
    }
    guard_.enforcesVerifiedKeyDown = enforces;
    emit guardChanged();
}

void TypingInputField::setInputGuard(HardwareKeyboardGuard guard) {
    auto enforces = guard.enforcesVerifiedKeyDown;
    guard_ = std::move(guard);
    if (enforces != guard_.enforcesVerifiedKeyDown) {
        emit guardChanged();
    }
}

// The order of the checks matters. A disabled field lets the key go on to others, a key the guard
// refuses ends here, and a lone modifier goes on without a sound. Whatever is left runs in the
// editor, and comparing its state before and after tells what the key did.
void TypingInputField::keyPressEvent(QKeyEvent* event) {
    if (!isEnabled_) {
        event->ignore();
        return;
    }
    if (guard_.enforcesVerifiedKeyDown && !guard_.isHardwareKeyEvent(*event)) {
        // Dropped: no sound, no text, and no shortcut either.
        event->accept();
        return;
    }
    if (isModifierKey(event->key())) {
        event->ignore();
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Ctrl combinations are commands, not typing, and stay silent. For other keys the signal goes
    // out before the edit, so the sound does not wait for the owner's handler.
    if (!control) {
        KeystrokeSignpost::begin(window());
        emit keyDown(soundOf(event->key()));
    }
    // A copy, not a reference, as handleKey() changes the editor's own string.
    auto before = editor_.text();
    auto cursor = editor_.cursor();
    auto anchor = editor_.anchor();
    if (!editor_.handleKey(*event)) {
        event->ignore();
        return;
    }
    event->accept();
    if (editor_.text() != before) {
        changed();
        // Comes after changed(), so the typed text has been announced before the owner's answer
        // can replace it.
        handOver();
    } else if (editor_.cursor() != cursor || editor_.anchor() != anchor) {
        // Only the caret or the selection moved: the field is redrawn, but the owner is not asked.
        changed();
    }
}

void TypingInputField::inputMethodEvent(QInputMethodEvent* event) {
    if (!isEnabled_) {
        event->ignore();
        return;
    }
    event->accept();
    auto before = editor_.text();
    auto preedit = editor_.preedit();
    // The key guard has no say here, since commits come without a key event; the editor's limit on
    // their length applies instead.
    auto accepted = editor_.handleInputMethod(*event);
    if (editor_.text() == before && editor_.preedit() == preedit) {
        return;
    }
    // A refused commit gets this far only if it ended an open composition, which calls for a
    // redraw but no sound.
    if (accepted) {
        // Commits arrive without a key event of their own; they sound as a keystroke.
        KeystrokeSignpost::begin(window());
        emit keyDown(QStringLiteral("keystroke"));
    }
    changed();
    // A composition that merely grows or shrinks leaves the text alone, so the owner hears nothing
    // until something is committed.
    if (editor_.text() != before) {
        handOver();
    }
}

void TypingInputField::handOver() {
    // An open composition is never handed over.
    if (editor_.hasPreedit()) {
        return;
    }
    auto handed = editor_.text();
    // Without a handler the text counts as its own answer, and the comparison with value_ below
    // still decides what stays.
    QString answer = handed;
    // The owner must have set its new value by the time it returns, because value_ is read after
    // the call. Say value_ is "ab" and "abc" is handed over: if the owner answers "abc" but value_
    // is still "ab", the field goes back to "ab".
    if (handler_) {
        answer = handler_(handed);
    } else if (changeHandler_.isCallable()) {
        answer = changeHandler_.call({QJSValue(handed)}).toString();
    }
    // Compared unit by unit: an answer that differs only in its normalization must be shown too.
    if (answer != handed) {
        apply(answer);
    }
    // The owner may answer other than the value it keeps (a value its session failed on); then the
    // field shows the kept value, as its unchanged binding would never write it again.
    if (answer != value_) {
        apply(value_);
    }
}

void TypingInputField::apply(const QString& value) {
    // Equal text is left alone because setText() would send the caret to the end, also after an
    // edit in the middle. An open composition blocks the write, as it is tied to the caret's place
    // in the present text.
    if (editor_.text() == value || editor_.hasPreedit()) {
        return;
    }
    editor_.setText(value);
    changed();
}

void TypingInputField::changed() {
    emit textChanged();
    // Makes the input method read the caret and the surrounding text again through
    // inputMethodQuery(); an unfocused field is not the one it is serving.
    if (hasActiveFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImSurroundingText |
                                               Qt::ImCursorPosition | Qt::ImAnchorPosition);
    }
    update();
}

void TypingInputField::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    // The composition is shown at the caret, so a click must not move the caret while one is open.
    if (!editor_.hasPreedit()) {
        editor_.placeCaret(positionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
        changed();
    }
    event->accept();
}

void TypingInputField::mouseMoveEvent(QMouseEvent* event) {
    if (!editor_.hasPreedit()) {
        // Keeps the anchor where the press put it, so the selection runs from there to the
        // pointer.
        editor_.placeCaret(positionAt(event->position()), true);
        changed();
    }
    event->accept();
}

void TypingInputField::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    // The caret is drawn only with the focus, so gaining or losing it needs a new picture.
    update();
}

void TypingInputField::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    update();
}

QString TypingInputField::nextWordsText() const {
    QString words;
    // Asked anew on each call; an empty answer and a missing function both end in the fixed
    // sentence below.
    if (upcomingWords_.isCallable()) {
        words = upcomingWords_.call().toString();
    }
    return words.isEmpty() ? QCoreApplication::translate("Practice", "Nothing left to type") : words;
}

QRectF TypingInputField::textRect(const QRectF& bounds) const {
    const auto& metrics = lineMetrics(font_);
    // Puts the ink's middle on the field's middle, rounded to a whole unit: in a field 40 high
    // with inkCentre 15 the line starts at 5. The width stops at 0 when the field is narrower than
    // its two insets.
    return {bounds.left() + sideInset, std::round(bounds.center().y() - metrics.inkCentre),
            std::max(0.0, bounds.width() - 2 * sideInset), metrics.lineHeight};
}

// Positions count UTF-16 units of the committed text; an open composition is not part of any
// answer.
QVariant TypingInputField::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        // Without it dead keys never compose.
        return isEnabled_;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhNoTextHandles);
    case Qt::ImFont:
        return font_;
    case Qt::ImCursorPosition:
        return editor_.cursor();
    case Qt::ImAnchorPosition:
        return editor_.anchor();
    case Qt::ImSurroundingText:
        return editor_.text();
    case Qt::ImCurrentSelection:
        // The caret may stand before the anchor, hence the smaller of the two as start and the
        // absolute distance as length.
        return editor_.text().mid(std::min(editor_.cursor(), editor_.anchor()),
                                  std::abs(editor_.cursor() - editor_.anchor()));
    case Qt::ImTextBeforeCursor:
        return editor_.text().left(editor_.cursor());
    case Qt::ImTextAfterCursor:
        return editor_.text().mid(editor_.cursor());
    case Qt::ImCursorRectangle: {
        auto rect = textRect(boundingRect());
        return QRectF(rect.left(), rect.top(), 1, rect.height());
    }
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}

qreal TypingInputField::lineWidth() const {
    return textRect(boundingRect()).width();
}

// Lays the committed text out afresh, with the font, direction, alignment and width that layOut()
// uses too; change them in both places, or clicks miss the glyphs they aim at.
int TypingInputField::positionAt(QPointF point) const {
    QTextLayout layout(editor_.text(), font_);
    QTextOption option;
    option.setTextDirection(isRightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment((isRightToLeft_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    auto line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(lineWidth());
    }
    layout.endLayout();
    if (!line.isValid()) {
        return 0;
    }
    auto rect = textRect(boundingRect());
    // Undoes the shift that layOut() puts into the origin: with the text's left edge at 12 and a
    // scroll of 30, a click at x = 50 is 50 - 12 + 30 = 68 along the line.
    return line.xToCursor(point.x() - rect.left() + scroll_);
}

std::unique_ptr<TypingInputField::Drawing> TypingInputField::layOut(qreal scale) {
    const auto rect = textRect(boundingRect());
    const auto& text = editor_.text();
    auto drawing = std::make_unique<Drawing>();
    // An open composition hides the placeholder even though the text itself is still empty.
    drawing->showsPlaceholder = text.isEmpty() && !editor_.hasPreedit();
    const auto content = drawing->showsPlaceholder ? placeholder_ : text;
    // With the focus, an empty field still needs a picture, for its caret.
    if (content.isEmpty() && !hasActiveFocus()) {
        return nullptr;
    }
    auto& layout = drawing->layout;
    layout.setText(content);
    layout.setFont(font_);
    QTextOption option;
    option.setTextDirection(isRightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment((isRightToLeft_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    if (!drawing->showsPlaceholder && editor_.hasPreedit()) {
        // The layout shows the composition at the caret without adding it to the text, and the
        // underline marks it as not yet committed.
        layout.setPreeditArea(editor_.cursor(), editor_.preedit());
        QTextLayout::FormatRange preedit;
        preedit.start = editor_.cursor();
        preedit.length = static_cast<int>(editor_.preedit().size());
        preedit.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        layout.setFormats({preedit});
    }
    layout.beginLayout();
    auto line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return nullptr;
    }
    line.setLineWidth(rect.width());
    layout.endLayout();
    // The line is only a handle into the layout, so the two have to live together in the drawing.
    drawing->line = line;

    // The text scrolls sideways so that the caret stays in view. Beside the placeholder the caret stands at
    // the field's leading edge, where typing begins, also when the placeholder is written the other way.
    if (drawing->showsPlaceholder) {
        drawing->caretX = isRightToLeft_ ? rect.width() : 0;
    } else {
        // Positions in the layout count the composition as well: with the caret at 3 and the
        // composition's cursor at 1, this asks for position 4.
        drawing->caretX =
            line.cursorToX(editor_.cursor() + (editor_.hasPreedit() ? editor_.preeditCursor() : 0));
    }
    // Moves only as far as needed. With a width of 200 and no scroll, a caret at 250 scrolls by
    // 50; going back to 40 would put it at -10, so the scroll becomes 40.
    if (drawing->caretX - scroll_ > rect.width()) {
        scroll_ = drawing->caretX - rect.width();
    } else if (drawing->caretX - scroll_ < 0) {
        scroll_ = drawing->caretX;
    }
    // Once the whole text fits, an offset left from a longer one would push part of it out of
    // view.
    if (line.naturalTextWidth() <= rect.width()) {
        scroll_ = 0;
    }
    // The line can turn out taller than the font's own height, for instance with glyphs from a
    // fallback font; sharing the difference above and below keeps it centred.
    drawing->origin = QPointF(rect.left() - scroll_, rect.top() + (rect.height() - line.height()) / 2);

    // The glyphs and the caret, widened by half the font size for what hangs over the glyphs' cells,
    // within the clip the text is drawn in.
    auto covered = line.naturalTextRect().translated(drawing->origin);
    // The caret is 2 wide and centred on its position, as draw() paints it; keep the two in step,
    // or the picture may cut it off.
    const auto caretLeft = drawing->origin.x() + drawing->caretX - 1;
    covered |= QRectF(caretLeft, covered.top(), 2, covered.height());
    const qreal margin = fieldFontSize / 2;
    const QRectF clip(rect.left(), 0, rect.width(), height());
    const auto bounds = QRectF(covered.left() - margin, 0, covered.width() + 2 * margin, height()) & clip;
    // Rounds outwards to whole device pixels and back, so the picture fills its rectangle exactly.
    // At scale 1.5 a span from 10.5 to 30.5 is 15.75 to 45.75 in pixels, which becomes 15 to 46, a
    // width of 31.
    const auto pixels =
        QRectF(bounds.left() * scale, 0, bounds.width() * scale, height() * scale).toAlignedRect();
    drawing->bounds = QRectF(pixels.left() / scale, 0, pixels.width() / scale, pixels.height() / scale);
    return drawing;
}

void TypingInputField::draw(QPainter& painter, const Drawing& drawing) const {
    const auto rect = textRect(boundingRect());
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps scrolled text out of the insets at both sides.
    painter.setClipRect(QRectF(rect.left(), 0, rect.width(), height()));
    QList<QTextLayout::FormatRange> selections;
    if (!drawing.showsPlaceholder && editor_.hasSelection()) {
        QTextLayout::FormatRange selection;
        selection.start = std::min(editor_.cursor(), editor_.anchor());
        selection.length = std::abs(editor_.cursor() - editor_.anchor());
        auto tint = Palette::color(ui::SystemColor::accent);
        tint.setAlphaF(0.3F);
        selection.format.setBackground(tint);
        selections.append(selection);
    }
    painter.setPen(drawing.showsPlaceholder ? Palette::color(ui::SystemColor::tertiaryLabel)
                                            : Palette::color(ui::SystemColor::label));
    drawing.layout.draw(&painter, drawing.origin, selections);
    if (hasActiveFocus() && isEnabled_) {
        // Drawn as a plain bar: the layout's own cursor inverts what is under it, which on the field's
        // transparent picture comes out white.
        auto x = drawing.origin.x() + drawing.caretX;
        painter.fillRect(QRectF(x - 1, drawing.origin.y(), 2, drawing.line.height()),
                         Palette::color(ui::SystemColor::accent));
    }
}

// The scene graph calls this while the GUI thread is blocked, so it may read the editor and let
// layOut() change scroll_. With the threaded render loop it runs on the render thread.
QSGNode* TypingInputField::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const auto scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    auto drawing = width() > 0 && height() > 0 ? layOut(scale) : nullptr;
    if (!drawing || drawing->bounds.isEmpty()) {
        // Returning null takes the field out of the scene, and the old node is then this method's
        // to delete.
        delete old;
        return nullptr;
    }
    const auto& bounds = drawing->bounds;
    QImage image(QSize(static_cast<int>(std::lround(bounds.width() * scale)),
                       static_cast<int>(std::lround(bounds.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in the item's units while the image holds device pixels.
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, and whatever the text does not cover must stay
    // see-through.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is turned into a texture.
        QPainter painter(&image);
        // draw() works in the item's coordinates, so the corner of the covered part is moved to
        // the image's corner.
        painter.translate(-bounds.topLeft());
        draw(painter, *drawing);
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        // The node now deletes the previous texture when a new one is set, and the last one with
        // itself; otherwise every redraw would leave a texture behind.
        node->setOwnsTexture(true);
    }
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(bounds);
    return node;
}

} // namespace keystrel
