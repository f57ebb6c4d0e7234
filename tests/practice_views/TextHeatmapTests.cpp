#include "QuickFixture.h"
#include "canvas/TextHeatmap.h"
#include "canvas/TypingTextCanvas.h"

#include <QHoverEvent>
#include <QSignalSpy>
#include <QTest>

using namespace keystrel;

namespace {

// "one two three four": every word typed, "two" the slowest and with a long pause, "w" mistyped twice.
// Positions are UTF-16 units, as the canvas counts them.
SessionAnalysis analysisOf(const QString& text, float medianCpm = 200) {
    SessionAnalysis analysis;
    analysis.text = text.toStdString();
    analysis.medianCpm = medianCpm;
    int64_t start = 0;
    int64_t sequence = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u' ') {
            WordAnalysis word;
            word.word = text.mid(start, i - start).toStdString();
            word.start = start;
            word.end = static_cast<int64_t>(i);
            word.sequence = sequence++;
            word.isTyped = true;
            word.hasSpeed = true;
            word.cpm = 200;
            analysis.words.push_back(word);
            start = static_cast<int64_t>(i) + 1;
        }
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        CharacterAnalysis character;
        character.position = static_cast<int64_t>(i);
        analysis.characters.push_back(character);
    }
    if (analysis.words.size() > 1) {
        analysis.words[1].cpm = 100;
        analysis.words[1].hasLongPause = true;
        analysis.slowestWords.push_back(analysis.words[1]);
        analysis.characters[5].mistakes = 2;
    }
    return analysis;
}

class Heatmap : public QuickFixture {
protected:
    TypingTextCanvas* canvasWith(const QString& text, qreal height = 200) {
        auto* canvas = new TypingTextCanvas;
        canvas->setText(text);
        canvas->setFontSize(20);
        return place(canvas, 400, height);
    }

    static void show(TypingTextCanvas* canvas, const SessionAnalysis& analysis) {
        canvas->setHeatmap(QVariant::fromValue(analysis));
        canvas->ensurePolished();
    }

    static QPointF middleOf(TypingTextCanvas* canvas, int from, int to) {
        auto rects = canvas->textLayout().segmentRects(from, to);
        return rects.front().center() + canvas->textOrigin();
    }

    static void hover(TypingTextCanvas* canvas, QPointF point) {
        QHoverEvent event(QEvent::HoverMove, point, point, point);
        QCoreApplication::sendEvent(canvas, &event);
    }
};

} // namespace

TEST(TextHeatmapValue, IsBuiltFromTheAnalysis) {
    auto analysis = analysisOf("one two three four");
    analysis.words[3].isTyped = false;
    analysis.words[2].hasSpeed = false;
    analysis.words[2].hasLongPause = true;
    TextHeatmap heatmap(analysis);
    ASSERT_EQ(heatmap.runs.size(), 4U);
    EXPECT_EQ(heatmap.runs[1].range, (TextHeatmap::Range{4, 3}));
    EXPECT_EQ(heatmap.runs[0].speedRatio, 1.0);
    EXPECT_EQ(heatmap.runs[1].speedRatio, 0.5);
    EXPECT_TRUE(heatmap.runs[1].isDotted);
    // No speed: no colour, but still dotted for its pause.
    EXPECT_FALSE(heatmap.runs[2].speedRatio.has_value());
    EXPECT_TRUE(heatmap.runs[2].isDotted);
    EXPECT_EQ(heatmap.mistakes, std::vector<int>{5});
    ASSERT_EQ(heatmap.words.size(), 3U);
    // Without a median every word with speed is at the middle stop.
    EXPECT_EQ(TextHeatmap(analysisOf("one two", 0)).runs[1].speedRatio, 1.0);
    EXPECT_EQ(TextHeatmap(analysis), heatmap);
    analysis.characters[0].mistakes = 1;
    EXPECT_NE(TextHeatmap(analysis), heatmap);
}

TEST_F(Heatmap, OnlyTheAnalysisOfTheShownTextBecomesAHeatmap) {
    auto* canvas = canvasWith("one two three four");
    show(canvas, analysisOf("one two three fout"));
    EXPECT_FALSE(canvas->shownHeatmap().has_value());
    EXPECT_FALSE(canvas->acceptHoverEvents());
    show(canvas, analysisOf("one two three four"));
    ASSERT_TRUE(canvas->shownHeatmap().has_value());
    EXPECT_TRUE(canvas->acceptHoverEvents());
    // Another font, size or direction keeps it, with hovering; a new text drops it.
    canvas->setFontSize(30);
    canvas->setFontFamily("Liberation Mono");
    canvas->setRightToLeft(true);
    canvas->ensurePolished();
    EXPECT_TRUE(canvas->shownHeatmap().has_value());
    EXPECT_TRUE(canvas->acceptHoverEvents());
    canvas->setText("five six");
    canvas->ensurePolished();
    EXPECT_FALSE(canvas->shownHeatmap().has_value());
}

// The word card stands below the word's frame: the frame must hold the glyphs' descenders, which in Arabic
// come from a fallback font that reaches lower than the text's own.
TEST_F(Heatmap, WordFramesHoldTheirGlyphs) {
    for (const QString& text : {u"hgy pqj"_qs, u"هطل المطر طوال الليل"_qs}) {
        auto* canvas = canvasWith(text);
        canvas->setRightToLeft(text.front().script() == QChar::Script_Arabic);
        // Glyphs alone: no mistake bar nor pause underline, which are drawn beneath the word on purpose.
        auto analysis = analysisOf(text);
        analysis.characters[5].mistakes = 0;
        analysis.words[1].hasLongPause = false;
        show(canvas, analysis);
        const QImage line = canvas->linePicture(0);
        ASSERT_FALSE(line.isNull()) << text.toStdString();
        int lowest = -1;
        for (int y = 0; y < line.height(); ++y) {
            for (int x = 0; x < line.width(); ++x) {
                if (qAlpha(line.pixel(x, y)) > 0) {
                    lowest = y;
                    break;
                }
            }
        }
        const qreal inkBottom = canvas->textOrigin().y() + (lowest + 1) / line.devicePixelRatio();
        for (int word = 0; word < 2; ++word) {
            EXPECT_GE(canvas->wordRect(word)->bottom(), inkBottom - 1)
                << text.toStdString() << ", word " << word;
        }
    }
}

TEST_F(Heatmap, HoverReportsTypedWordsOnly) {
    auto* canvas = canvasWith("one two three four");
    auto analysis = analysisOf("one two three four");
    analysis.words[3].isTyped = false;
    show(canvas, analysis);
    QSignalSpy reports(canvas, &TypingTextCanvas::hoverWord);
    hover(canvas, middleOf(canvas, 4, 7));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][0].toInt(), 1);
    EXPECT_EQ(reports[0][1].toRectF(), *canvas->wordRect(1));
    // The same word again reports nothing.
    hover(canvas, middleOf(canvas, 5, 6));
    EXPECT_EQ(reports.size(), 1);
    // The space between words, a word not typed, and leaving the canvas clear it.
    hover(canvas, middleOf(canvas, 3, 4));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1][0].toInt(), -1);
    hover(canvas, middleOf(canvas, 8, 10));
    EXPECT_EQ(canvas->hoveredWord(), 2);
    hover(canvas, middleOf(canvas, 14, 16));
    EXPECT_EQ(canvas->hoveredWord(), -1);
    hover(canvas, middleOf(canvas, 8, 10));
    QHoverEvent leave(QEvent::HoverLeave, QPointF(), QPointF(), QPointF());
    QCoreApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(canvas->hoveredWord(), -1);
}

// The page shown again under a pointer that stayed on a word: the window's hovers at each frame find the
// pointer where it was, and no word card opens until it moves.
TEST_F(Heatmap, APointerAtRestWhereTheCanvasCameUnderItPointsAtNoWord) {
    auto* canvas = canvasWith("one two three four");
    show(canvas, analysisOf("one two three four"));
    const auto onTwo = middleOf(canvas, 4, 7);
    QHoverEvent enter(QEvent::HoverEnter, onTwo, onTwo, onTwo);
    QCoreApplication::sendEvent(canvas, &enter);
    hover(canvas, onTwo);
    hover(canvas, onTwo);
    EXPECT_EQ(canvas->hoveredWord(), -1);
    hover(canvas, middleOf(canvas, 5, 6));
    EXPECT_EQ(canvas->hoveredWord(), 1);
}

// No card opens by itself: only a word the pointer comes onto or that is clicked is pointed at, and a
// click on another word points at that one at once, the pointer having jumped onto it or not.
TEST_F(Heatmap, OnlyAHoverOrAClickPointsAtAWord) {
    auto* canvas = canvasWith("one two three four");
    show(canvas, analysisOf("one two three four"));
    QSignalSpy reports(canvas, &TypingTextCanvas::hoverWord);
    QTest::qWait(1100);
    EXPECT_TRUE(reports.isEmpty());

    QTest::mouseClick(window.get(), Qt::LeftButton, {}, middleOf(canvas, 4, 7).toPoint());
    EXPECT_EQ(canvas->hoveredWord(), 1);
    const auto onThree = middleOf(canvas, 8, 13);
    QHoverEvent enter(QEvent::HoverEnter, onThree, onThree, onThree);
    QCoreApplication::sendEvent(canvas, &enter);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, onThree.toPoint());
    EXPECT_EQ(canvas->hoveredWord(), 2);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1][1].toRectF(), *canvas->wordRect(2));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, middleOf(canvas, 3, 4).toPoint());
    EXPECT_EQ(canvas->hoveredWord(), -1);

    // While a run is typed the text takes no clicks.
    canvas->setHeatmap(QVariant());
    canvas->ensurePolished();
    EXPECT_EQ(canvas->acceptedMouseButtons(), Qt::NoButton);
}

TEST_F(Heatmap, AFinishedTextOpensAtItsFirstLine) {
    const QString tall = QStringLiteral(
        "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho");
    auto* canvas = canvasWith(tall, 60);
    canvas->setCorrectEnd(static_cast<int>(tall.size()));
    canvas->setWrongEnd(static_cast<int>(tall.size()));
    canvas->ensurePolished();
    const auto atTheEnd = canvas->offset();
    ASSERT_GT(atTheEnd, 0);

    show(canvas, analysisOf(tall));
    EXPECT_EQ(canvas->offset(), 0);
    EXPECT_FALSE(canvas->fadesTop());
    // A new height keeps it there; the next run's text follows the caret again.
    canvas->setHeight(70);
    canvas->ensurePolished();
    EXPECT_EQ(canvas->offset(), 0);
    canvas->setHeight(60);
    canvas->setHeatmap(QVariant());
    canvas->ensurePolished();
    EXPECT_EQ(canvas->offset(), atTheEnd);
}
