/*
 * Builds the help, privacy and terms pages from texts held as constants in the code. InfoContent
 * supplies the texts, a column widget is made from them, and infoPageFrame sets that column in a
 * scrolling page with a title bar. The help page stacks one folding tile per question above a
 * contact card, while both legal pages share legalColumn, which turns each section into a heading
 * and paragraphs. Widgets are created without a parent and get their owner when they are added to
 * a layout or frame, so a column must end up in infoPageFrame.
 */
#include "screens/settings/info_pages.h"

#include "build_config.h"
#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The list order is the order on the page. A question's text is also part of its tile's object
// name, so rewording it changes that name too.
const QList<FaqEntry> &InfoContent::faq() {
    static const QList<FaqEntry> list = {
        {"How do I talk to an Astrologer?",
         "You can interact with our AI Astrologer instantly from the Home page. For live astrologers, browse the "
         "Astrologers section, select an available astrologer, and tap on \"Chat\" or \"Call\". Ensure your wallet is "
         "recharged."},
        {"How is my Kundli generated?",
         "Your Kundli is generated using advanced astronomical calculations based on the exact Date, Time, and Place "
         "of birth you provide."},
        {"How do I recharge my wallet?",
         "Go to the Profile section and tap on Wallet Balance. Select your desired recharge amount and proceed with "
         "our secure payment gateway."},
        {"What happens if a chat gets disconnected?",
         "If a chat is disconnected due to a network issue, you will only be charged for the duration you were "
         "connected. You can reconnect from your Chat History."},
    };
    return list;
}

// Returns the address alone; the words around it come from the callers, the privacy section on
// user rights and the contact card. fromLatin1 reads one byte as one character, so the constant
// has to stay within Latin-1.
QString InfoContent::supportLine() { return QString::fromLatin1(build::kSupportEmail); }

// Both legal pages print this line through legalColumn, so a change here shows on both at once.
const QString &InfoContent::lastUpdated() {
    static const QString s = QStringLiteral("Last updated: June 2026");
    return s;
}

// Returned by value and put together on each call, unlike faq() and terms(), because the last
// section is joined with supportLine(). A line break inside a body starts a new paragraph: the
// three bullet points of section 2 hold two breaks and come out as three labels.
QList<LegalSection> InfoContent::privacy() {
    return {
        {"1. Introduction",
         "Welcome to Quelmar. We respect your privacy and are committed to protecting your personal data in "
         "compliance with the Information Technology (Reasonable Security Practices and Procedures and Sensitive "
         "Personal Data or Information) Rules, 2011 of India."},
        {"2. Information We Collect",
         "• Personal details (Name, Email, Phone Number)\n• Birth details (Date, Time, Place of Birth) required for "
         "Astrological calculations.\n• Payment Information (We use secure third-party payment gateways and do not "
         "store card details)."},
        {"3. How We Use Your Information",
         "We use your data solely for generating personalized horoscopes (Kundli), providing astrological "
         "consultations, processing transactions, and improving app services."},
        {"4. Data Sharing & Security",
         "Your birth data and consultations are strictly confidential. We do not sell or rent your data to third "
         "parties. Data is encrypted in transit and at rest."},
        {"5. User Rights",
         QStringLiteral("You have the right to request deletion of your account and personal data from our systems at "
                        "any time by contacting ") +
             supportLine() + QStringLiteral(".")},
    };
}

const QList<LegalSection> &InfoContent::terms() {
    static const QList<LegalSection> list = {
        {"1. Acceptance of Terms",
         "By downloading and using the Quelmar application, you agree to comply with these terms of service and all "
         "applicable Indian laws."},
        {"2. Astrological Services",
         "The astrological insights, predictions, and remedies provided on Quelmar are for entertainment and guidance "
         "purposes only. We do not guarantee the accuracy of any prediction and are not liable for any decisions made "
         "based on consultations."},
        {"3. User Conduct",
         "Users are expected to maintain respectful behavior while interacting with Astrologers. Any abusive "
         "language, harassment, or inappropriate conduct will result in immediate termination of your account "
         "without a refund."},
        {"4. Payments",
         "All payments are processed securely via third-party gateways. Ensure you review the consultation rates "
         "before initiating a chat or call."},
    };
    return list;
}

// `page` must not have a layout yet, as this installs one. The scaffold, bar, scroll area and
// `column` all end up under `page` and are destroyed with it, so the caller keeps no ownership of
// `column`. The scaffold is returned for further changes.
QWidget *infoPageFrame(QWidget *page, const QString &title, QWidget *column) {
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new Scaffold;
    outer->addWidget(frame);
    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    bar->setLeading(AppBar::Leading::Back);
    bar->setTitleText(title);
    frame->setAppBar(bar);
    auto *scroll = new ScrollPage({.margins = {24, 24, 24, 32}, .maxContentWidth = 860, .background = AppTheme::hubBg});
    scroll->contentLayout()->addWidget(column);
    frame->setBody(scroll);
    return frame;
}

namespace {

// One question: the title in bold; a click shows or hides the answer.
class FaqTile : public Card {
public:
    FaqTile(const FaqEntry &e) {
        fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder)).radius(12);
        auto *col = new QVBoxLayout(this);
        col->setContentsMargins(18, 12, 14, 12);
        col->setSpacing(8);
        // The question row is a clickable card of its own inside the tile, so a click on the
        // opened answer does not fold it again.
        m_head = new Card;
        m_head->fill(Qt::transparent).radius(8).clickable(true);
        m_head->setObjectName(QStringLiteral("faq:") + e.question);
        auto *hl = new QHBoxLayout(m_head);
        hl->setContentsMargins(0, 4, 0, 4);
        hl->addWidget(ui::tlabel(e.question, {.px = 14, .weight = 700, .color = AppTheme::maroon, .wrap = true}), 1);
        m_chevron = icons::label(u"expand_more", 22, AppTheme::color(AppTheme::primary));
        hl->addWidget(m_chevron);
        col->addWidget(m_head);
        m_answer = ui::tlabel(e.answer, {.px = 13, .color = AppTheme::textMuted, .wrap = true});
        m_answer->setObjectName(QStringLiteral("answer"));
        // Hidden explicitly while the tile is being built: Qt leaves such a child hidden when the
        // parent is shown later, so each tile starts folded.
        m_answer->setVisible(false);
        col->addWidget(m_answer);
        QObject::connect(m_head, &Card::clicked, m_head, [this] { toggle(); });
    }
    // The answer's own visibility is the only record of the state. isVisibleTo asks whether it
    // would show if the tile did; isVisible would report false for an open answer as long as the
    // page itself is not on screen.
    bool expanded() const { return m_answer->isVisibleTo(this); }

private:
    // The state is read once before it changes, and both the answer and the arrow follow that
    // value. From folded, expanded() is false, so open is true: the answer appears and the arrow
    // becomes expand_less. The pixmap size 22 matches the one in the constructor, so the row keeps
    // its height.
    void toggle() {
        const bool open = !expanded();
        m_answer->setVisible(open);
        m_chevron->setPixmap(icons::pixmap(open ? u"expand_less" : u"expand_more", AppTheme::color(AppTheme::primary), 22, 2.0));
    }
    Card *m_head;
    QLabel *m_chevron;
    QLabel *m_answer;
};

// Gives back a card without a parent; infoPageFrame takes it over. The title stands here as the
// heading of the text and again in the title bar, which gets its own copy from the caller.
QWidget *legalColumn(const QString &title, const QList<LegalSection> &sections) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder)).radius(16);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(32, 28, 32, 32);
    col->setSpacing(6);
    col->addWidget(ui::tlabel(title, {.px = 26, .weight = 700, .color = AppTheme::maroon}));
    col->addWidget(ui::tlabel(InfoContent::lastUpdated(), {.px = 12, .color = AppTheme::textFaint}));
    for (const LegalSection &s : sections) {
        // Comes on top of the layout spacing of 6, so a heading starts 20 below the text before it
        // while the paragraphs of a section stay 6 apart.
        col->addSpacing(14);
        col->addWidget(ui::tlabel(s.heading, {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
        // A body without a line break gives one paragraph. An empty piece, as from a break at the
        // very end, would still add an empty label and with it a gap.
        for (const QString &para : s.body.split(QLatin1Char('\n')))
            col->addWidget(ui::tlabel(para, {.px = 13, .color = AppTheme::textDark, .wrap = true}));
    }
    // Takes up the spare height when the card is taller than its text, so the labels stay together
    // at the top instead of spreading out.
    col->addStretch(1);
    return card;
}

} // namespace

HelpFaqScreen::HelpFaqScreen(const AppServices &, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HelpFaqScreen"));
    // Yields the column widget and the layout inside it: the layout is filled first, and the
    // widget goes to infoPageFrame at the end.
    auto [column, col] = bareColumn(10);
    for (const FaqEntry &e : InfoContent::faq()) col->addWidget(new FaqTile(e));
    col->addSpacing(18);
    auto *help = new Card;
    help->fill(AppTheme::color(AppTheme::amberPale)).border(AppTheme::color(AppTheme::amber)).radius(14);
    help->setObjectName(QStringLiteral("contact"));
    auto *hl = new QVBoxLayout(help);
    hl->setContentsMargins(20, 16, 20, 16);
    hl->setSpacing(6);
    hl->addWidget(ui::tlabel(QStringLiteral("Need more help?"), {.px = 16, .weight = 700, .color = AppTheme::maroon}));
    auto *line = new QHBoxLayout;
    // The sentence and the address are two labels so that the address can have its own weight and
    // colour. With spacing 0 the blank at the end of the first text is what separates them, and
    // the stretch after them keeps the pair at the left.
    line->setSpacing(0);
    line->addWidget(ui::tlabel(QStringLiteral("Contact our support team at "), {.px = 13, .color = AppTheme::textDark}));
    line->addWidget(ui::plainLabel(InfoContent::supportLine(), {.px = 13, .weight = 700, .color = AppTheme::primary}));
    line->addStretch(1);
    hl->addLayout(line);
    hl->addWidget(ui::tlabel(QStringLiteral("We typically respond within 24-48 hours."), {.px = 13, .color = AppTheme::textDark}));
    col->addWidget(help);
    col->addStretch(1);
    infoPageFrame(this, QStringLiteral("Help & FAQ"), column);
}

PrivacyPolicyScreen::PrivacyPolicyScreen(const AppServices &, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PrivacyPolicyScreen"));
    // The sections exist just for this call. That is enough, because legalColumn has made its
    // labels from them before infoPageFrame runs.
    infoPageFrame(this, QStringLiteral("Privacy Policy"), legalColumn(QStringLiteral("Privacy Policy"), InfoContent::privacy()));
}

TermsOfServiceScreen::TermsOfServiceScreen(const AppServices &, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TermsOfServiceScreen"));
    infoPageFrame(this, QStringLiteral("Terms of Service"),
                  legalColumn(QStringLiteral("Terms of Service"), InfoContent::terms()));
}

} // namespace vt
