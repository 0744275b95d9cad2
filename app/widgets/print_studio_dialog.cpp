/*
 * Builds the dialog in which a user picks a report edition, language, chart style, branding and
 * chapters, and then writes the dossier and opens it. PrintStudio::show creates one StudioState
 * and the builder functions fill it with the widgets they make; the signal handlers write the
 * user's choices into its config. Edition and chapter changes flow back to the screen through
 * StudioState::refresh, while the branding texts are read from their fields when generate runs.
 * generate is a coroutine: it saves the profile, builds the HTML, waits for the file to be written
 * and opened, and reports the outcome on the widget that opened the dialog.
 */
#include "widgets/print_studio_dialog.h"

#include "reports/master_dossier.h"
#include "reports/report_file.h"
#include "reports/report_opener.h"
#include "services/preferences.h"
#include "utils/birth_moment.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// Ties a preference key to a profile member through a member pointer, so loading, saving and the
// edit fields can loop over one table instead of naming the members again.
struct ProfileKey {
    const char *key;
    QString report::AstrologerProfile::*field;
    const char *label;
};
// The order matters: generate matches StudioState::fields to this table by index, and the labels
// in brandingFields follow the same positions. A row added or moved here needs the same change in
// those labels.
const ProfileKey kProfileKeys[] = {
    {"vt_astrologer_name", &report::AstrologerProfile::name, "Astrologer Name"},
    {"vt_astrologer_center", &report::AstrologerProfile::center, "Centre"},
    {"vt_astrologer_phone", &report::AstrologerProfile::phone, "Phone"},
    {"vt_astrologer_whatsapp", &report::AstrologerProfile::whatsapp, "WhatsApp"},
    {"vt_astrologer_email", &report::AstrologerProfile::email, "E-mail"},
    {"vt_astrologer_address", &report::AstrologerProfile::address, "Address"},
    {"vt_astrologer_reg", &report::AstrologerProfile::regNo, "Registration No."},
};

// The key travels unchanged from here to the card and on to applyPreset, and refresh compares it
// with config.preset to find the chosen card. The other texts are shown to the user through
// translation.
struct Edition {
    const char *key, *title, *badge, *description;
};
// No page count is promised: the number of pages follows the chart and the chapters chosen.
const Edition kEditions[] = {
    {"quick", "Quick Summary", "Brief Edition", "Executive Astro Brief, Panchang, D1, D9, Yogas, Key Remedies"},
    {"standard", "Standard Parashari", "Parashari Edition",
     "Comprehensive 16 Vargas, Shadbala, Bhavas, Yogas, Doshas & Timeline"},
    {"master", "Master Dossier", "Full Life Dossier",
     "All 16 Vargas, KP Cusps, 12 Bhavas, Classical Yogas, 120y Dashas, Ayur-Jyotish & Computation Record"},
    {"lalkitab", "Lal Kitab Dossier", "Lal Kitab Edition",
     "Lal Kitab Tewa, Ghat Chakra, 9 Debts, Manglik, KaalSarpa, Graha Phalit & Varshaphala"},
};

// What refresh needs to restyle one card. The text holds the translated title without the tick, so
// the tick can be put on and taken off without editing the label's current content. The widgets
// belong to the dialog, not to this record.
struct EditionCard {
    Card *card;
    QLabel *title, *badge;
    QString key, text;
};

// Shared by the signal handlers and by a running generate, so it can outlive the dialog. Its
// widget pointers cannot: they are plain pointers to children of the dialog and must not be used
// after a wait in which the dialog may have closed.
struct StudioState {
    KundliResult chart;
    KundliInput input;
    std::shared_ptr<Preferences> prefs;
    report::ReportPrintConfig config;
    // Not owned. Null means the system opener; any other must stay alive as long as the dialog, a
    // running generate or a message with its folder button can still use it.
    report::ReportOpener *opener = nullptr;
    QList<EditionCard> editions;
    // In the order of report::chapterSwitches(), which refresh relies on to find the switch of a
    // box by its index.
    QList<QCheckBox *> boxes;
    // The seven profile texts in field order; the studio edits five of them.
    QList<QLineEdit *> fields;
    // True while refresh sets the boxes, so that their toggled handler can tell a change made by
    // code from one made by the user.
    bool syncing = false;

    // Shows the configuration: the chosen edition's card and the switches.
    void refresh()
    {
        // At most one card matches, since the edition keys differ. With the preset "custom" none
        // does, and the four cards are drawn unselected.
        for (EditionCard &e : editions) {
            const bool on = config.preset == e.key;
            e.card->fill(AppTheme::color(on ? AppTheme::studioTint : AppTheme::tileFill))
                .border(AppTheme::color(on ? AppTheme::studioAccent : AppTheme::divider), on ? 2.4 : 1.2);
            e.title->setText(on ? e.text + QStringLiteral(" ✓") : e.text);
            const QRgb ink = on ? AppTheme::studioAccent : AppTheme::textDark;
            ui::setInk(e.title, ink);
            ui::setInk(e.badge, on ? ink : AppTheme::textMuted);
            e.card->update();
        }
        // setChecked emits toggled when the value changes. Without this flag, showing the "quick"
        // preset would run the chapter handler at the first differing box, turn the preset into
        // "custom" and call refresh again from inside itself.
        syncing = true;
        const QList<report::ChapterSwitch> &switches = report::chapterSwitches();
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(config.*(switches[i].field));
        syncing = false;
    }
};

// The arguments are taken by value because the coroutine goes on after the click handler has
// returned. The state is kept alive by its shared pointer, while the widgets are held by QPointer,
// which turns null if they are destroyed during the wait.
QCoro::Task<> generate(std::shared_ptr<StudioState> s, QPointer<QWidget> anchor, QPointer<ModalOverlay> overlay,
                       QPointer<BusyButton> button)
{
    // Reads the edit fields before the first wait, while the dialog is sure to exist. The hidden
    // fields are read too, so their stored values pass through, trimmed like the rest.
    for (int i = 0; i < s->fields.size(); ++i)
        s->config.profile.*(kProfileKeys[i].field) = s->fields[i]->text().trimmed();
    // Saved before the report is built, so the branding typed here is kept even when writing or
    // opening the file fails.
    saveAstrologerProfile(s->prefs.get(), s->config.profile);
    // Busy and disabled until the file step ends; together with the isBusy test in the click
    // handler this stops a second run from starting on the same state.
    if (button) {
        button->setBusy(true);
        button->setEnabled(false);
    }
    const QString html = report::masterDossierHtml(s->chart, s->input, s->config);
    const report::ReportOutcome out = co_await report::saveAndOpenDossier(
        html, s->input.name, s->config.preset, s->opener ? *s->opener : report::systemOpener());
    if (button) {
        button->setBusy(false);
        button->setEnabled(true);
    }
    // If the dialog was destroyed during the wait, the run ends here without a message. The file
    // step has already finished by then.
    if (!overlay)
        co_return;
    // Whether or not a browser shows it, the user is told where the file is
    // and can open its folder.
    report::ReportOpener *opener = s->opener ? s->opener : &report::systemOpener();
    // Captures the opener and the folder by value rather than the state or the outcome, because
    // the message's button can be pressed after this coroutine has ended and the dialog is gone.
    const auto openFolder = [opener, folder = QFileInfo(out.path).absolutePath()] {
        opener->launch(QUrl::fromLocalFile(folder));
    };
    // Three outcomes are told apart: opened, written but not opened (the path is set), and not
    // written (the path is empty). The dialog closes on the first alone, so after the other two
    // the choices are still there for another try.
    if (out.ok()) {
        overlay->dismiss();
        if (anchor)
            Snackbar::show(anchor,
                           ui::tr(QStringLiteral("Report Dossier generated (%1 Edition). Opening Print & PDF dialog..."))
                                   .arg(s->config.preset.toUpper()) +
                               QLatin1Char('\n') + ui::tr(QStringLiteral("Saved as: %1")).arg(out.path),
                           ui::tr(QStringLiteral("Open folder")), openFolder, AppTheme::color(AppTheme::studioDone),
                           8000);
    } else if (!out.path.isEmpty() && anchor) {
        // Written, but no program took it.
        Snackbar::show(anchor, ui::tr(QStringLiteral("The dossier is saved, but no browser opened it: %1")).arg(out.path),
                       ui::tr(QStringLiteral("Open folder")), openFolder, AppTheme::color(AppTheme::error), 12000);
    } else if (anchor) {
        // Nothing was written, so this message has no folder button.
        Snackbar::show(anchor, ui::tr(QStringLiteral("Error generating print dossier:")) + QLatin1Char(' ') + out.error,
                       AppTheme::color(AppTheme::error), 4000);
    }
}

// Side by side from 700 px on, stacked below.
QBoxLayout *rowOrColumn(bool wide)
{
    // The cast gives both branches of the conditional a common type; pointers to two sibling
    // layout classes would not convert to each other.
    auto *l = wide ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
    l->setSpacing(10);
    return l;
}

// Makes the card and records it in the state for refresh to style. The click is connected later,
// in studioBody, because it needs the shared pointer and this function gets a plain reference.
QWidget *editionCard(StudioState &s, const Edition &e, bool wide)
{
    auto *card = new Card;
    card->setObjectName(QStringLiteral("edition_") + QLatin1String(e.key));
    card->radius(12).clickable();
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(12, 10, 12, 10);
    col->setSpacing(3);
    auto *title = ui::plainLabel(ui::tr(QString::fromUtf8(e.title)), {.px = 14, .weight = 700, .wrap = true});
    auto *badge = ui::plainLabel(ui::tr(QString::fromUtf8(e.badge)), {.px = 11, .weight = 700});
    col->addWidget(title);
    col->addWidget(badge);
    // The stretch goes to the description, so in a row of cards with unequal texts the spare
    // height falls below the title and badge.
    col->addWidget(ui::tlabel(QString::fromUtf8(e.description), {.px = 11, .color = AppTheme::textMuted, .wrap = true}), 1);
    if (wide)
        card->setMinimumHeight(118);
    s.editions << EditionCard{card, title, badge, QLatin1String(e.key), ui::tr(QString::fromUtf8(e.title))};
    return card;
}

// The report languages by their names in the language of the screen: a
// label mixing scripts reads as a foreign word in every language but one.
QList<report::ReportChoice> languageChoices()
{
    static const QHash<QString, QString> names{
        {"en", "English"},   {"hi", "Hindi"},    {"pa", "Punjabi"},   {"bn", "Bengali"}, {"ta", "Tamil"},
        {"te", "Telugu"},    {"kn", "Kannada"},  {"ml", "Malayalam"}, {"de", "German"},  {"es", "Spanish"},
        {"it", "Italian"},   {"vi", "Vietnamese"}, {"mk", "Macedonian"}};
    QList<report::ReportChoice> list = report::reportLanguageChoices();
    // A language missing from the table keeps the label it came with. The names stay in English
    // here, as choiceBox translates them when it adds the items.
    for (report::ReportChoice &c : list)
        c.label = names.value(c.key, c.label);
    return list;
}

// Fills a box whose items show the translated label and carry the key as data. Handlers read the
// key, so the choice does not depend on the language of the screen.
QComboBox *choiceBox(const char *name, const QList<report::ReportChoice> &choices, const QString &current)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    for (const report::ReportChoice &c : choices)
        box->addItem(ui::tr(c.label), c.key);
    // findData gives -1 for a key that is not in the list; the maximum turns that into the first
    // entry instead of an empty box.
    box->setCurrentIndex(std::max(0, box->findData(current)));
    // Sizes the box for about 12 characters instead of its longest item, so a long translated name
    // cannot force the dialog wider.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    return box;
}

// Title, subtitle and the close button.
QBoxLayout *studioHeader(QPushButton *&close)
{
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(u"print", 26, AppTheme::color(AppTheme::studioAccent)));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(ui::tlabel(QStringLiteral("Veltrana Print Report Studio • A4 Dossier Builder"),
                                 {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    titles->addWidget(ui::tlabel(QStringLiteral("High-Resolution Modular Print & PDF • Multi-Language • White-Label "
                                                "Astrologer Branding"),
                                 {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    head->addLayout(titles, 1);
    close = makeButton(ButtonKind::Text, QString(), u"close");
    close->setObjectName(QStringLiteral("closeStudio"));
    head->addWidget(close, 0, Qt::AlignTop);
    return head;
}

// Who the dossier is for, from the chart.
QWidget *clientBanner(const StudioState &s)
{
    auto *client = new Card;
    client->fill(AppTheme::color(AppTheme::studioTint)).radius(10);
    auto *clientCol = new QVBoxLayout(client);
    clientCol->setContentsMargins(12, 8, 12, 8);
    const QString dash = QStringLiteral("—");
    auto orDash = [&](const QString &t) { return t.trimmed().isEmpty() ? dash : t; };
    // Sign numbers run from 1 to 12. Anything else, such as 0 in a chart without an ascendant,
    // shows a dash and is not passed to signNameOfNumber.
    const bool ascOk = s.chart.ascendantSignNo >= 1 && s.chart.ascendantSignNo <= 12;
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(s.input);
    clientCol->addWidget(ui::plainLabel(ui::tr(QStringLiteral("Dossier Prepared For:")) +
                                            QStringLiteral(" %1 (%2)").arg(orDash(s.input.name), orDash(ui::tr(s.input.gender))),
                                        {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    // The seven texts go into one arg call, which replaces the markers in a single pass. In
    // chained calls, a place name containing "%1" would itself be taken for a marker.
    clientCol->addWidget(ui::plainLabel(
        QStringLiteral("%1 %2 %3 • %4 %5 • %6 %7")
            .arg(ui::tr(QStringLiteral("DOB:")), orDash(birthDateShown(birth, s.input)), orDash(birthTimeShown(birth, s.input)),
                 ui::tr(QStringLiteral("Place:")), orDash(s.input.place), ui::tr(QStringLiteral("Ascendant:")),
                 ascOk ? QStringLiteral("%1 (%2)").arg(ui::tr(signNameOfNumber(s.chart.ascendantSignNo))).arg(s.chart.ascendantSignNo)
                       : dash),
        {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    return client;
}

// 1. The editions, then the language and chart style.
void addEditionAndStyle(const std::shared_ptr<StudioState> &s, QVBoxLayout *col, bool wide)
{
    col->addWidget(ui::tlabel(QStringLiteral("1. Choose Report Edition"),
                              {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    auto *editions = rowOrColumn(wide);
    for (const Edition &e : kEditions)
        editions->addWidget(editionCard(*s, e, wide), 1);
    col->addLayout(editions);

    auto *controls = rowOrColumn(wide);
    auto *language = choiceBox("language", languageChoices(), s->config.language);
    auto *style = choiceBox("chartStyle", report::chartStyleChoices(), s->config.chartStyle);
    for (const auto &[label, box] : {std::pair{QStringLiteral("Language"), language},
                                     std::pair{QStringLiteral("Chart Style"), style}}) {
        auto *cell = new QVBoxLayout;
        cell->setSpacing(3);
        cell->addWidget(ui::tlabel(label, {.px = 12, .weight = 700}));
        cell->addWidget(box);
        controls->addLayout(cell, 1);
    }
    col->addLayout(controls);
    // Connected after choiceBox has set the starting index, so building the box does not write to
    // the configuration. Language and style leave the preset alone: changing them does not make
    // the edition custom.
    QObject::connect(language, &QComboBox::currentIndexChanged, language, [s, language] {
        if (const QString v = language->currentData().toString(); !v.isEmpty())
            s->config.language = v;
    });
    QObject::connect(style, &QComboBox::currentIndexChanged, style, [s, style] {
        if (const QString v = style->currentData().toString(); !v.isEmpty())
            s->config.chartStyle = v;
    });
}

// The header that unfolds the branding fields; `arrow` shows which way.
Card *brandingHeader(QLabel *&arrow)
{
    auto *brandHead = new Card;
    brandHead->setObjectName(QStringLiteral("brandingHeader"));
    brandHead->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::divider), 1).radius(10).clickable();
    auto *brandRow = new QHBoxLayout(brandHead);
    brandRow->setContentsMargins(12, 8, 12, 8);
    brandRow->addWidget(icons::label(u"shield", 20, AppTheme::color(AppTheme::studioAccent)));
    auto *brandText = new QVBoxLayout;
    brandText->setSpacing(1);
    brandText->addWidget(ui::tlabel(QStringLiteral("Astrologer White-Label Branding"),
                                    {.px = 13, .weight = 700, .wrap = true}));
    brandText->addWidget(ui::tlabel(QStringLiteral("Customize your name, center title, phone, email, and address printed on "
                                                   "every page header & footer"),
                                    {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    brandRow->addLayout(brandText, 1);
    arrow = icons::label(u"expand_more", 22, AppTheme::color(AppTheme::textMuted));
    brandRow->addWidget(arrow);
    return brandHead;
}

// The profile fields, two a row when wide; the address takes a whole row.
QWidget *brandingFields(StudioState &s, bool wide)
{
    auto *brandBody = new QWidget;
    brandBody->setObjectName(QStringLiteral("brandingFields"));
    auto *grid = new QGridLayout(brandBody);
    grid->setContentsMargins(0, 0, 0, 0);
    // One entry for each row of kProfileKeys, in its order; a null label marks a field that is
    // kept but not shown.
    static const char *labels[] = {"Astrologer Name", "Center / Brand Name", "Phone / WhatsApp", nullptr,
                                   "Email Address",   "Office / Temple Address", nullptr};
    int shown = 0;
    for (int i = 0; i < int(std::size(kProfileKeys)); ++i) {
        auto *field = new QLineEdit(s.config.profile.*(kProfileKeys[i].field));
        field->setObjectName(QLatin1String(kProfileKeys[i].key));
        s.fields << field;
        if (!labels[i]) { // WhatsApp and registration number keep their stored values
            // No layout takes this field in, so it needs the parent set by hand: the parent
            // deletes it with the dialog and keeps it from being a window of its own.
            field->setParent(brandBody);
            field->hide();
            continue;
        }
        auto *cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(ui::tlabel(QString::fromUtf8(labels[i]), {.px = 11, .weight = 700}));
        cell->addWidget(field);
        // The second row from the end is the address, as the registration number after it is
        // hidden. This index must change if the table or its hidden rows do.
        const bool last = i == int(std::size(kProfileKeys)) - 2;
        // When wide, the first four shown fields take (0,0), (0,1), (1,0) and (1,1). The address
        // comes with shown = 4, so it gets row 4 / 2 + 0 = 2 across both columns; after an odd
        // count the remainder would move it down past the half-filled row. When narrow, each field
        // has its own row, 0 to 4.
        if (wide && !last)
            grid->addLayout(cell, shown / 2, shown % 2);
        else
            grid->addLayout(cell, wide ? shown / 2 + (shown % 2) : shown, 0, 1, wide ? 2 : 1);
        ++shown;
    }
    return brandBody;
}

// Branding, folded until asked for.
void addBranding(StudioState &s, QVBoxLayout *col, bool wide)
{
    QLabel *arrow = nullptr;
    Card *brandHead = brandingHeader(arrow);
    col->addWidget(brandHead);
    QWidget *brandBody = brandingFields(s, wide);
    // Hidden explicitly, so that showing the dialog does not show the fields with it.
    brandBody->hide();
    col->addWidget(brandBody);
    QObject::connect(brandHead, &Card::clicked, brandHead, [brandBody, arrow] {
        brandBody->setVisible(!brandBody->isVisible());
        // Read after setVisible, so the arrow matches the new state: expand_less while the fields
        // are open.
        arrow->setText(icons::glyph(brandBody->isVisible() ? u"expand_less" : u"expand_more"));
    });
}

// 2. The chapter switches; choosing one makes the edition custom.
void addChapters(const std::shared_ptr<StudioState> &s, QVBoxLayout *col)
{
    auto *chapterHead = new QHBoxLayout;
    chapterHead->addWidget(ui::tlabel(QStringLiteral("2. Modular Chapters Included"),
                                      {.px = 14, .weight = 700, .color = AppTheme::maroonText}),
                           1);
    chapterHead->addWidget(ui::tlabel(QStringLiteral("Click to toggle modules"), {.px = 11, .color = AppTheme::textMuted}));
    col->addLayout(chapterHead);
    for (const report::ChapterSwitch &ch : report::chapterSwitches()) {
        // The whole row toggles; long labels wrap.
        auto *row = new Card;
        row->fill(Qt::transparent).radius(6).clickable();
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(4, 3, 4, 3);
        auto *box = new QCheckBox;
        box->setAccessibleName(ui::tr(ch.label));
        s->boxes << box;
        line->addWidget(box, 0, Qt::AlignTop);
        line->addWidget(ui::plainLabel(ui::tr(ch.label), {.px = 13, .wrap = true}), 1);
        col->addWidget(row);
        // The row only toggles the box; the configuration changes in the box's own handler, so a
        // click on the row and one on the box take the same path.
        QObject::connect(row, &Card::clicked, box, &QCheckBox::toggle);
        // Turning off a chapter under "master" clears its switch, sets the preset to "custom" and,
        // through refresh, takes the tick off the Master card. The other switches keep their
        // values. The member pointer is copied into the handler, so it does not refer to the loop
        // variable.
        QObject::connect(box, &QCheckBox::toggled, box, [s, field = ch.field](bool on) {
            if (s->syncing)
                return;
            s->config.*field = on;
            s->config.preset = QStringLiteral("custom");
            s->refresh();
        });
    }
}

// The scrolled body: client, editions, styles, branding and chapters.
QScrollArea *studioBody(const std::shared_ptr<StudioState> &s, bool wide)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is resized to the width of the view, so long labels wrap and the body scrolls
    // vertically only.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 8, 0);
    col->setSpacing(10);
    col->addWidget(clientBanner(*s));
    addEditionAndStyle(s, col, wide);
    addBranding(*s, col, wide);
    addChapters(s, col);
    for (EditionCard &e : s->editions)
        QObject::connect(e.card, &Card::clicked, e.card, [s, key = e.key] {
            s->config.applyPreset(key);
            s->refresh();
        });
    // The cards and boxes are built without a selection; this first call, made once both lists are
    // filled, shows the starting preset.
    s->refresh();
    col->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

// The note, Cancel and the generate button.
QBoxLayout *studioFooter(QPushButton *&cancel, BusyButton *&go)
{
    auto *foot = new QHBoxLayout;
    foot->addWidget(icons::label(u"info", 18, AppTheme::color(AppTheme::textMuted)));
    foot->addWidget(ui::tlabel(QStringLiteral("Ready to print directly or save as publication PDF (A4 format)."),
                               {.px = 11, .color = AppTheme::textMuted, .wrap = true}),
                    1);
    cancel = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Cancel")));
    cancel->setObjectName(QStringLiteral("cancelStudio"));
    go = new BusyButton(ui::tr(QStringLiteral("Generate & Print Dossier")), u"print");
    go->setObjectName(QStringLiteral("generateDossier"));
    foot->addWidget(cancel);
    foot->addWidget(go);
    return foot;
}

} // namespace

// Starts from the defaults and replaces those members for which a value is stored. Without
// preferences the defaults are returned as they are.
report::AstrologerProfile loadAstrologerProfile(const Preferences *prefs)
{
    report::AstrologerProfile p = report::AstrologerProfile::defaults();
    if (!prefs)
        return p;
    for (const ProfileKey &k : kProfileKeys)
        if (const auto v = prefs->getString(QLatin1String(k.key)))
            p.*(k.field) = *v;
    return p;
}

// Writes the seven keys whether or not they changed, so defaults that were merely shown become
// stored values after the first run. Does nothing without preferences.
void saveAstrologerProfile(Preferences *prefs, const report::AstrologerProfile &profile)
{
    if (!prefs)
        return;
    for (const ProfileKey &k : kProfileKeys)
        prefs->setString(QLatin1String(k.key), profile.*(k.field));
}

// Below 700 px the dialog takes nearly the whole window; from there on it takes a share within
// fixed limits. A window of 1000 × 700 gives 900 × 616, and one of 1280 × 900 gives 1152 × 792,
// cut to 980 × 780.
QSize PrintStudio::dialogSize(QSize screen)
{
    if (screen.width() < 700)
        return {int(screen.width() * 0.96), int(screen.height() * 0.95)};
    return {std::clamp(int(screen.width() * 0.9), 360, 980), std::clamp(int(screen.height() * 0.88), 500, 780)};
}

// Returns while the dialog is open. The state has no other owner than the handlers connected here
// and in the builders, plus a running generate, so it is freed when the dialog's widgets and that
// run are gone.
ModalOverlay *PrintStudio::show(QWidget *anchor, KundliResult chart, KundliInput input, std::shared_ptr<Preferences> prefs,
                                const QString &initialPreset, report::ReportOpener *opener)
{
    auto s = std::make_shared<StudioState>();
    s->chart = std::move(chart);
    s->input = std::move(input);
    s->prefs = std::move(prefs);
    s->opener = opener;
    s->config.applyPreset(initialPreset.isEmpty() ? QStringLiteral("master") : initialPreset);
    s->config.profile = loadAstrologerProfile(s->prefs.get());
    const QWidget *window = anchor ? anchor->window() : nullptr;
    // Decided once, when the dialog is built: the rows do not rearrange if the window is resized
    // later. Without an anchor the wide layout is used.
    const bool wide = !window || window->width() >= 700;

    Card *card = dialogCard(QStringLiteral("printStudio"));
    auto *outer = new QVBoxLayout(card);
    outer->setContentsMargins(20, 16, 20, 14);
    outer->setSpacing(8);
    QPushButton *close = nullptr, *cancel = nullptr;
    BusyButton *go = nullptr;
    outer->addLayout(studioHeader(close));
    outer->addWidget(studioBody(s, wide), 1);
    outer->addLayout(studioFooter(cancel, go));

    auto *overlay = showDialog(anchor, card, [](QSize win, QSize) {
        // Keeps at least 16 px free on each side, even where dialogSize asks for more. In a 400 ×
        // 800 window it asks for 384 × 760; the bound of 368 × 768 makes that 368 × 760, placed at
        // (16, 20).
        const QSize size = dialogSize(win).boundedTo(win - QSize(32, 32));
        return QRect((win.width() - size.width()) / 2, (win.height() - size.height()) / 2, size.width(), size.height());
    });
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    QObject::connect(close, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    QPointer<QWidget> anchorPtr(anchor);
    QPointer<ModalOverlay> overlayPtr(overlay);
    QPointer<BusyButton> goPtr(go);
    // The returned task is dropped, as a QCoro task starts at once and runs on without its handle.
    // The busy test ignores a click that arrives while a run is under way.
    QObject::connect(go, &QPushButton::clicked, go, [s, anchorPtr, overlayPtr, goPtr] {
        if (!goPtr || !goPtr->isBusy())
            generate(s, anchorPtr, overlayPtr, goPtr);
    });
    return overlay;
}

} // namespace vt
