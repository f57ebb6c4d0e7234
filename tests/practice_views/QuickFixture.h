#pragma once

#include "app/ui/TextStyles.h"
#include "canvas/PracticeTextLayout.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

// The application, the kit's fonts and a window to put the views of one test in.
class QuickFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "practice_views_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
            keystrel::TextStyles::loadFonts();
        }
    }

    void SetUp() override {
        window = std::make_unique<QQuickWindow>();
        window->resize(800, 600);
    }

    // Puts the item into the window, which then owns it, sized, and applies what it was given.
    template <typename Item> Item* place(Item* item, qreal width, qreal height) {
        item->setParent(window->contentItem());
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(width, height));
        item->ensurePolished();
        return item;
    }

    std::unique_ptr<QQuickWindow> window;
};

// A practice text laid out in the kit's 20-point system font.
class LaidOutText : public QuickFixture {
protected:
    keystrel::PracticeTextLayout& laidOut(const QString& text, bool isRightToLeft, qreal width = 600) {
        layout.setText(text, keystrel::TextStyles::systemFont(20), 20, isRightToLeft);
        layout.layOut(width);
        return layout;
    }

    keystrel::PracticeTextLayout layout;
};
