// A page's two parts sit side by side only while both fit the window: they
// stack when it narrows, go back side by side when it widens again, and
// follow a part that grows after the page was built.
#include "widgets/columns_fit.h"
#include "widgets/scroll_page.h"
#include "support/waits.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

struct Page {
    ScrollPage page{ScrollPage::Look{.margins = {16, 16, 16, 16}}};
    QHBoxLayout *row = new QHBoxLayout;
    QWidget *left = new QWidget;
    QWidget *right = new QWidget;
    Page() {
        row->setSpacing(16);
        page.contentLayout()->addLayout(row);
        left->setFixedWidth(440);
        right->setMinimumWidth(300);
        row->addWidget(left);
        row->addWidget(right, 1);
        new ColumnsFit(row, page.viewport(), 16 + 16);
        page.show();
    }
    void width(int w) {
        page.resize(w, 400);
        test::drainEvents();
    }
};

} // namespace

TEST(ColumnsFit, StacksOnlyWhenBothPartsDoNotFit) {
    Page p;
    // 440 + 16 + 300 + 32 of margins: 788 is the least side-by-side width.
    const struct { int width; QBoxLayout::Direction dir; } cases[] = {
        {1200, QBoxLayout::LeftToRight}, {600, QBoxLayout::TopToBottom},
        {1000, QBoxLayout::LeftToRight}, {780, QBoxLayout::TopToBottom},
    };
    for (const auto &c : cases) {
        p.width(c.width);
        EXPECT_EQ(p.row->direction(), c.dir) << c.width;
        EXPECT_LE(p.page.widget()->width(), p.page.viewport()->width()) << c.width;
    }
    p.width(1000);
    p.right->setMinimumWidth(700);
    test::drainEvents();
    QApplication::processEvents();
    EXPECT_EQ(p.row->direction(), QBoxLayout::TopToBottom);
}
