#include "screens/auth/register_screen.h"

#include "screens/home_screen.h"
#include "services/api_service.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/navigation_stack.h"
#include "widgets/notice_box.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

const QList<auth::Feature> kRegisterFeatures = {
    {QStringLiteral("devices"), QStringLiteral("Synchronize client birth charts securely across devices")},
    {QStringLiteral("workspaces"), QStringLiteral("White-label astrological reports with your personal brand")},
    {QStringLiteral("auto_graph"), QStringLiteral("Access 100+ Parashari yogas & comparative karma engines")},
    {QStringLiteral("medical_services"), QStringLiteral("Medical astrology, neurodevelopmental scans & remedies")},
};

const QString kBackTooltip = QStringLiteral("Back");

} // namespace

RegisterScreen::RegisterScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_submit([this](bool busy) {
          m_state.busy = busy;
          render();
      }) {
    setObjectName(QStringLiteral("RegisterScreen"));
    m_back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::onPrimary), 24, kBackTooltip);
    m_desktopBack = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::maroonText), 24, kBackTooltip);
    m_desktopBack->setObjectName(QStringLiteral("desktopBack"));
    for (QToolButton *b : {m_back, m_desktopBack}) connect(b, &QToolButton::clicked, this, &RegisterScreen::close);
    QWidget *header = auth::headerBand(m_back, QStringLiteral("Veltrana"), QStringLiteral("Create your Astrologer Account"),
                                       false);
    auto *hero = new auth::HeroPane(assetPixmap(m_services.assets.get(), auth::kHeroPicture), QStringLiteral("Join Veltrana"),
                                    QStringLiteral("Create your astrologer profile & unlock full astrology power"),
                                    kRegisterFeatures,
                                    QStringLiteral("Complete privacy guaranteed. Your astrological client vault stays "
                                                   "encrypted."));
    m_parts.frame =
        new auth::AuthFrame(header, hero, centred(buildFormCard(), auth::kFormMaxWidth), m_desktopBack);
    connect(m_parts.frame, &auth::AuthFrame::layoutWanted, this, [this](bool desktop) {
        m_state.desktop = desktop;
        render();
    });
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_parts.frame);
    render();
}

RegisterScreen::~RegisterScreen() = default;

QWidget *RegisterScreen::buildFormCard() {
    auto *card = auth::formCardFrame();
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(28, 28, 28, 24);
    col->setSpacing(14);
    col->addWidget(ui::plainLabel(QStringLiteral("Create Account / नया खाता"),
                                  {.px = 24, .weight = 800, .color = AppTheme::maroonText, .align = Qt::AlignCenter}));
    col->addWidget(ui::plainLabel(QStringLiteral("Register to save birth charts and generate branded dossiers."),
                                  {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
    m_parts.error = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("error"), {.reserveSpace = true});
    col->addWidget(m_parts.error);

    m_name = std::make_unique<auth::Field>(
        auth::makeField(QStringLiteral("Full Name / नाम"), QStringLiteral("e.g. Acharya Priya Sharma"), QStringLiteral("badge")));
    m_name->edit->setObjectName(QStringLiteral("name"));
    m_identifier = std::make_unique<auth::Field>(
        auth::makeField(QStringLiteral("Email or Mobile Number"), auth::kIdentifierHint, QStringLiteral("mail")));
    m_identifier->edit->setObjectName(QStringLiteral("identifier"));
    m_identifier->edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password = std::make_unique<auth::Field>(
        auth::makeField(QStringLiteral("Password (min. 6 characters)"), QString(), QStringLiteral("lock"), true));
    m_password->edit->setObjectName(QStringLiteral("password"));
    m_parts.password = m_password.get();
    col->addWidget(m_name->box);
    col->addWidget(m_identifier->box);
    col->addWidget(m_password->box);
    connect(m_name->edit, &QLineEdit::returnPressed, this, [this] { m_identifier->edit->setFocus(); });
    connect(m_identifier->edit, &QLineEdit::returnPressed, this, [this] { m_password->edit->setFocus(); });
    connect(m_password->edit, &QLineEdit::returnPressed, this, [this] { registerAccount(); });
    connect(m_password->eye, &QAction::triggered, this, [this] {
        m_state.passwordHidden = !m_state.passwordHidden;
        render();
    });

    col->addSpacing(4);
    m_parts.submit = new BusyButton(QStringLiteral("Create Account / रजिस्टर करें"), u"person_add");
    m_parts.submit->setObjectName(QStringLiteral("create"));
    connect(m_parts.submit, &QPushButton::clicked, this, [this] { registerAccount(); });
    col->addWidget(m_parts.submit);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ui::plainLabel(QStringLiteral("Already have an account? "), {.px = 13, .color = AppTheme::textMuted}));
    m_signInLink = makeButton(ButtonKind::Link, QStringLiteral("Sign In / लॉगिन करें"));
    m_signInLink->setObjectName(QStringLiteral("signInLink"));
    connect(m_signInLink, &QPushButton::clicked, this, &RegisterScreen::close);
    row->addWidget(m_signInLink);
    row->addStretch(1);
    col->addLayout(row);
    return card;
}

void RegisterScreen::render() { auth::applyAuthView(view(), m_parts); }

QLineEdit *RegisterScreen::nameField() const { return m_name->edit; }
QLineEdit *RegisterScreen::identifierField() const { return m_identifier->edit; }
QLineEdit *RegisterScreen::passwordField() const { return m_password->edit; }
QAction *RegisterScreen::passwordEye() const { return m_password->eye; }
QPushButton *RegisterScreen::createButton() const { return m_parts.submit; }

void RegisterScreen::close() {
    if (auto *nav = NavigationStack::of(this); nav && nav->canPop() && nav->isTop(this)) nav->pop();
}

QCoro::Task<void> RegisterScreen::registerAccount() {
    const QString name = m_name->edit->text().trimmed();
    const QString identifier = m_identifier->edit->text().trimmed();
    const QString password = m_password->edit->text();
    // Every attempt first clears the old error.
    m_state.error = auth::validateRegistration(name, identifier, password);
    render();
    if (m_state.error) co_return;
    const auto result = co_await m_submit.run(this, m_services.api->registerAccount(name, identifier, password));
    if (!result) co_return; // closed meanwhile
    if (auth::succeeded(*result)) {
        if (auto *nav = NavigationStack::of(this)) nav->replaceTop(new HomeScreen(m_services, 0));
        co_return;
    }
    m_state.error = auth::failureMessage(*result, QStringLiteral("Registration failed"));
    render();
}

} // namespace vt
