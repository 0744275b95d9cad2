/*
 * Shows a dedication card with a banner, a quotation and two mentor cards, one of which carries a
 * button that opens a profile page in an external application. The static show function creates
 * the dialog and gives it to showDialog with a rule for its size; the constructor builds the whole
 * content once. Texts come from DedicationContent, and both close buttons end through
 * ModalOverlay::closeFor. Opening the link is a coroutine that runs apart from the dialog's own
 * life.
 */
#include "widgets/mentors_dedication_dialog.h"

#include "build_config.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/ttext.h"
#include "widgets/scaffold.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vt {

QString DedicationContent::firstMentor() { return QStringLiteral("Our IT Mentor"); }
QString DedicationContent::secondMentor() { return QStringLiteral("Our Guiding Mentor"); }
// The address is fixed at build time through the build configuration, not stored in this code.
QString DedicationContent::profileUrl() { return QString::fromLatin1(build::kMentorProfileUrl); }

QString DedicationContent::dedication() {
    // The mentor names are inserted from the functions above, so the quotation and the cards below
    // it always agree. The sentence goes to the label as one whole text.
    return QStringLiteral("I humbly dedicate this work to Lord Hanuman Ji and to my respected mentors, ") + firstMentor() +
           QStringLiteral(" and ") + secondMentor() +
           QStringLiteral(". Their blessings, inspiration, guidance and unwavering support made my journey into the "
                          "world of IT possible. With folded hands, I remain forever grateful.");
}

// Yields true only if every step succeeds. The launcher is held by reference across the awaits, so
// it must outlive the task.
QCoro::Task<bool> MentorsDedicationDialog::openLinkedIn(UrlLauncher &launcher) {
    const QUrl url(DedicationContent::profileUrl());
    // An empty or relative address ends here, before the launcher is asked.
    if (!url.isValid() || url.scheme().isEmpty()) co_return false;
    if (!co_await launcher.canLaunch(url)) co_return false;
    const PlatformResult<bool> r = co_await launcher.launchUrl(url, LaunchMode::ExternalApplication);
    // Both are needed: ok tells that the call went through, value that the page was really
    // launched.
    co_return r.ok() && r.value;
}

namespace {

// One row with a round icon, the name over the role, and a button if link is set. The circle
// colour also gives the border, in a lighter tone, so a caller picks only two matching colours.
Card *mentorCard(const QString &name, const QString &role, const char *icon, QRgb circle, QRgb fill, bool link) {
    auto *c = new Card;
    c->fill(QColor::fromRgba(fill)).border(QColor::fromRgba(circle).lighter(160), 1).radius(14);
    auto *row = new QHBoxLayout(c);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(14);
    auto *dot = new Card;
    dot->fill(QColor::fromRgba(circle)).radius(22);
    // A fixed 44 by 44 with radius 22, half the side, makes the card a circle; a new size needs a
    // new radius.
    dot->setFixedSize(44, 44);
    auto *dl = new QVBoxLayout(dot);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(icons::label(QString::fromLatin1(icon), 24, AppTheme::color(AppTheme::white)), 0, Qt::AlignCenter);
    row->addWidget(dot);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(ui::tlabel(name, {.px = 15, .weight = 700, .color = AppTheme::maroon}));
    texts->addWidget(ui::tlabel(role, {.px = 12, .color = AppTheme::textMuted}));
    // The stretch gives the texts all spare width, which pushes the button to the right edge.
    row->addLayout(texts, 1);
    if (link) {
        auto *b = new QPushButton(ui::tr(QStringLiteral("LinkedIn")));
        // The name must match the QPushButton#linkedin selector in the dialog's style sheet, or
        // the button loses its look.
        b->setObjectName(QStringLiteral("linkedin"));
        b->setIcon(icons::icon(u"link", AppTheme::color(AppTheme::white), 16));
        b->setCursor(Qt::PointingHandCursor);
        // The returned task is dropped: a QCoro task starts at once and runs on without being
        // awaited. Its result is not used here.
        QObject::connect(b, &QPushButton::clicked, [] { MentorsDedicationDialog::openLinkedIn(); });
        row->addWidget(b);
    }
    return c;
}

} // namespace

MentorsDedicationDialog::MentorsDedicationDialog(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MentorsDedicationDialog"));
    // The markers are numbered by argument, not by position: %1 is the background, %2 the hover
    // background and %3 the text colour. The sheet reaches this widget and its descendants, which
    // is how it styles the button made in mentorCard.
    setStyleSheet(QStringLiteral("QPushButton#linkedin { background: %1; color: %3; border: none; border-radius: 10px;"
                                 " padding: 7px 14px; font-weight: 700; font-size: 12px; }"
                                 "QPushButton#linkedin:hover { background: %2; }")
                      .arg(AppTheme::css(AppTheme::linkedIn), AppTheme::css(AppTheme::linkedInHover),
                           AppTheme::css(AppTheme::onPrimary)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::parchment)).border(AppTheme::color(AppTheme::goldDeep), 1.5).radius(20);
    outer->addWidget(card);
    auto *col = new QVBoxLayout(card);
    // No margin at the top and sides lets the banner reach the card's edges; the body layout below
    // brings its own side margins of 20. The banner's radius of 20 repeats the card's, so their
    // top corners line up.
    col->setContentsMargins(0, 0, 0, 18);
    col->setSpacing(14);

    auto *head = new Card;
    head->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonDeep)).radius(20);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(20, 18, 12, 18);
    hl->setSpacing(14);
    auto *emblem = new Card;
    emblem->fill(AppTheme::color(AppTheme::goldHalo)).border(AppTheme::color(AppTheme::gold), 1).radius(24);
    emblem->setFixedSize(48, 48);
    auto *el = new QVBoxLayout(emblem);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(icons::label(u"volunteer_activism", 26, AppTheme::color(AppTheme::gold)), 0, Qt::AlignCenter);
    hl->addWidget(emblem);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(QStringLiteral("Dedication & Divine Blessings"),
                                 {.px = 18, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    titles->addWidget(ui::tlabel(QStringLiteral("Dedicated to Lord Hanuman Ji & Respected Mentors"),
                                 {.px = 12, .color = AppTheme::white90, .wrap = true}));
    // The titles take the spare width, so their wrapped lines have room and the close button stays
    // in the corner.
    hl->addLayout(titles, 1);
    auto *close = iconButton(QStringLiteral("close"), AppTheme::color(AppTheme::white), 22, ui::tr(QStringLiteral("Close")));
    close->setObjectName(QStringLiteral("closeX"));
    connect(close, &QToolButton::clicked, this, [this] { ModalOverlay::closeFor(this); });
    hl->addWidget(close, 0, Qt::AlignTop);
    col->addWidget(head);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(12);
    auto *quote = new Card;
    quote->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::quoteBorder), 1).radius(14);
    auto *ql = new QHBoxLayout(quote);
    ql->setContentsMargins(16, 14, 16, 14);
    ql->setSpacing(12);
    ql->addWidget(icons::label(u"format_quote", 28, AppTheme::color(AppTheme::goldDeep)), 0, Qt::AlignTop);
    // The stretch of 1 gives the wrapped quotation the width left beside the icon.
    ql->addWidget(ui::tlabel(DedicationContent::dedication(),
                             {.px = 13, .color = AppTheme::textDark, .italic = true, .wrap = true}), 1);
    body->addWidget(quote);
    // Only the first card gets the link button, as there is a single profile address.
    body->addWidget(mentorCard(DedicationContent::firstMentor(), QStringLiteral("Mentor & IT Inspiration"), "school",
                               AppTheme::success, AppTheme::successMist, true));
    body->addWidget(mentorCard(DedicationContent::secondMentor(), QStringLiteral("Mentor & Guide"), "lightbulb",
                               AppTheme::amber, AppTheme::amberWash, false));
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    auto *ok = new QPushButton;
    ok->setObjectName(QStringLiteral("closeButton"));
    // Sets the button's text and copies it to the tooltip of the cross, so both change language
    // together. The cross is captured as a plain pointer, which holds because both buttons belong
    // to this dialog.
    onTranslationsChanged(ok, [ok, close] {
        ok->setText(trText(QStringLiteral("Close")));
        close->setToolTip(ok->text());
    });
    ok->setProperty("role", "primary");
    ok->setIcon(icons::icon(u"check", AppTheme::color(AppTheme::white), 18));
    ok->setCursor(Qt::PointingHandCursor);
    connect(ok, &QPushButton::clicked, this, [this] { ModalOverlay::closeFor(this); });
    foot->addWidget(ok);
    body->addLayout(foot);
    col->addLayout(body);
}

MentorsDedicationDialog *MentorsDedicationDialog::show(QWidget *anchor) {
    auto *d = new MentorsDedicationDialog;
    // The callback places the dialog from the window size and the dialog's size hint, so it can be
    // worked out anew for another window size.
    showDialog(anchor, d, [](QSize win, QSize hint) {
        // At most 520 wide, with 16 free on each side of a narrow window. A window of 1000 by 700
        // and a hint 600 high give 520 by 600 at (240, 50); a window of 400 by 500 gives 368 by
        // 468 at (16, 16).
        const int w = std::min(520, win.width() - 32);
        const int h = std::min(hint.height(), win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
    return d;
}

} // namespace vt
