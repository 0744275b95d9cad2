#include "widgets/print_studio_dialog.h"

#include "reports/master_dossier.h"
#include "reports/report_file.h"
#include "services/preferences.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

struct ProfileKey {
    const char *key;
    QString report::AstrologerProfile::*field;
    const char *label;
};
const ProfileKey kProfileKeys[] = {
    {"vt_astrologer_name", &report::AstrologerProfile::name, "Astrologer Name"},
    {"vt_astrologer_center", &report::AstrologerProfile::center, "Centre"},
    {"vt_astrologer_phone", &report::AstrologerProfile::phone, "Phone"},
    {"vt_astrologer_whatsapp", &report::AstrologerProfile::whatsapp, "WhatsApp"},
    {"vt_astrologer_email", &report::AstrologerProfile::email, "E-mail"},
    {"vt_astrologer_address", &report::AstrologerProfile::address, "Address"},
    {"vt_astrologer_reg", &report::AstrologerProfile::regNo, "Registration No."},
};

struct Chapter {
    bool report::ReportPrintConfig::*field;
    const char *label;
};
const Chapter kChapters[] = {
    {&report::ReportPrintConfig::includeCover, "Cover & Title Page"},
    {&report::ReportPrintConfig::includeWelcomeLetter, "Astrologer's Welcome Letter"},
    {&report::ReportPrintConfig::includePanchangAvakhada, "Panchang at Birth & Avakhada Chakra Fundamentals"},
    {&report::ReportPrintConfig::includePlanetTable, "Planetary Longitudes (DMS)"},
    {&report::ReportPrintConfig::includeCoreCharts, "Birth Charts in the Chosen Style"},
    {&report::ReportPrintConfig::includeShodashvarga, "16 Primary Divisional Charts (Shodashvarga)"},
    {&report::ReportPrintConfig::includeShadbalaAshtakavarga, "Shadbala 6-Fold Strengths & Ashtakavarga (BAV/SAV)"},
    {&report::ReportPrintConfig::includeYogas, "Classical Parashari Yogas"},
    {&report::ReportPrintConfig::includeDoshas, "Doshas: Manglik, Kaal Sarp, Pitra & Sade Sati"},
    {&report::ReportPrintConfig::includeDasha, "Vimshottari 120-Year Dasha Timeline"},
    {&report::ReportPrintConfig::includeMedical, "Ayur-Jyotish Medical Overview & Kalpurush Anatomy"},
    {&report::ReportPrintConfig::includeRemedies, "Prescribed Remedial Protocol (Rudraksha, Mantras, Daan)"},
    {&report::ReportPrintConfig::includeKarmaAlignment, "Karma Alignment & Practical Seva Protocol"},
};

struct StudioState {
    KundliResult chart;
    KundliInput input;
    std::shared_ptr<Preferences> prefs;
    report::ReportPrintConfig config;
    report::ReportOpener *opener = nullptr;
    QList<QCheckBox *> boxes;
    QList<QLineEdit *> fields;
    bool syncing = false;
};

QCoro::Task<> generate(std::shared_ptr<StudioState> s, QPointer<QWidget> anchor, QPointer<QPushButton> button)
{
    for (int i = 0; i < s->fields.size(); ++i)
        s->config.profile.*(kProfileKeys[i].field) = s->fields[i]->text();
    saveAstrologerProfile(s->prefs.get(), s->config.profile);
    if (button)
        button->setEnabled(false);
    const QString html = report::masterDossierHtml(s->chart, s->input, s->config);
    const report::ReportOutcome out = co_await report::saveAndOpenDossier(
        html, s->input.name, s->config.preset, s->opener ? *s->opener : report::systemOpener());
    if (button)
        button->setEnabled(true);
    if (!anchor)
        co_return;
    if (out.ok())
        Snackbar::show(anchor, ui::tr(QStringLiteral("Dossier opened in your browser, ready to print.")),
                       AppTheme::color(AppTheme::maroonText));
    else
        Snackbar::show(anchor, ui::tr(QStringLiteral("Error generating print dossier:")) + QLatin1Char(' ') + out.error,
                       AppTheme::color(AppTheme::toastWarning), 4000);
}

} // namespace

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

void saveAstrologerProfile(Preferences *prefs, const report::AstrologerProfile &profile)
{
    if (!prefs)
        return;
    for (const ProfileKey &k : kProfileKeys)
        prefs->setString(QLatin1String(k.key), profile.*(k.field));
}

ModalOverlay *PrintStudio::show(QWidget *anchor, KundliResult chart, KundliInput input, std::shared_ptr<Preferences> prefs,
                                const QString &initialPreset, report::ReportOpener *opener)
{
    auto s = std::make_shared<StudioState>();
    s->chart = std::move(chart);
    s->input = std::move(input);
    s->prefs = std::move(prefs);
    s->opener = opener;
    s->config.applyPreset(initialPreset);
    s->config.profile = loadAstrologerProfile(s->prefs.get());

    auto *card = new Card;
    card->setObjectName(QStringLiteral("printStudio"));
    card->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::goldDeep), 1.2).radius(18);
    auto *outer = new QVBoxLayout(card);
    outer->setContentsMargins(24, 20, 24, 18);
    outer->setSpacing(10);
    outer->addWidget(ui::tlabel(QStringLiteral("Print Studio"), {.px = 18, .weight = 700, .color = AppTheme::maroonText}));
    outer->addWidget(ui::plainLabel(s->input.name.isEmpty() ? s->input.dob : s->input.name + QStringLiteral(" • ") + s->input.dob,
                                    {.px = 13, .color = AppTheme::textMuted}));

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 8, 0);
    auto *form = new QFormLayout;
    auto *edition = new QComboBox;
    edition->setObjectName(QStringLiteral("edition"));
    const std::pair<const char *, const char *> editions[] = {
        {"quick", "Quick Edition"}, {"standard", "Standard Edition"}, {"master", "Master Edition"},
        {"lalkitab", "Lal Kitab Dossier"}, {"custom", "Custom Selection"}};
    for (const auto &[key, label] : editions)
        edition->addItem(ui::tr(QLatin1String(label)), QLatin1String(key));
    edition->setCurrentIndex(std::max(0, edition->findData(s->config.preset)));
    form->addRow(ui::tlabel(QStringLiteral("Edition")), edition);
    auto *style = new QComboBox;
    style->setObjectName(QStringLiteral("chartStyle"));
    const std::pair<const char *, const char *> styles[] = {
        {"north", "North Indian"}, {"south", "South Indian"}, {"east", "East Indian"}, {"all", "All Three Styles"}};
    for (const auto &[key, label] : styles)
        style->addItem(ui::tr(QLatin1String(label)), QLatin1String(key));
    form->addRow(ui::tlabel(QStringLiteral("Chart Style")), style);
    col->addLayout(form);

    col->addWidget(ui::tlabel(QStringLiteral("Chapters"), {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    for (const Chapter &ch : kChapters) {
        auto *box = new QCheckBox(ui::tr(QLatin1String(ch.label)));
        box->setChecked(s->config.*(ch.field));
        s->boxes << box;
        col->addWidget(box);
        QObject::connect(box, &QCheckBox::toggled, box, [s, edition, field = ch.field](bool on) {
            s->config.*field = on;
            if (s->syncing)
                return;
            s->config.preset = QStringLiteral("custom");
            s->syncing = true;
            edition->setCurrentIndex(edition->findData(QStringLiteral("custom")));
            s->syncing = false;
        });
    }
    QObject::connect(edition, &QComboBox::currentIndexChanged, edition, [s, edition] {
        if (s->syncing)
            return;
        s->config.applyPreset(edition->currentData().toString());
        s->syncing = true;
        for (int i = 0; i < s->boxes.size(); ++i)
            s->boxes[i]->setChecked(s->config.*(kChapters[i].field));
        s->syncing = false;
    });
    QObject::connect(style, &QComboBox::currentIndexChanged, style,
                     [s, style] { s->config.chartStyle = style->currentData().toString(); });

    col->addWidget(ui::tlabel(QStringLiteral("Astrologer Branding"), {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    auto *brand = new QFormLayout;
    for (const ProfileKey &k : kProfileKeys) {
        auto *field = new QLineEdit(s->config.profile.*(k.field));
        field->setObjectName(QLatin1String(k.key));
        s->fields << field;
        brand->addRow(ui::tlabel(QLatin1String(k.label)), field);
    }
    col->addLayout(brand);
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    auto *cancel = makeButton(ButtonKind::Text, QStringLiteral("Cancel"));
    auto *go = makeButton(ButtonKind::Primary, QStringLiteral("Generate & Print Dossier"), u"print");
    go->setObjectName(QStringLiteral("generateDossier"));
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    outer->addLayout(buttons);

    auto *overlay = showDialog(anchor, card, [](QSize win, QSize) {
        const int w = std::min(560, win.width() - 32);
        const int h = std::min(680, win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    QPointer<QWidget> anchorPtr(anchor);
    QObject::connect(go, &QPushButton::clicked, go, [s, anchorPtr, go] { generate(s, anchorPtr, go); });
    return overlay;
}

} // namespace vt
