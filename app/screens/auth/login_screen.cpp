#include "screens/auth/login_screen.h"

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

const QList<auth::Feature> kLoginFeatures = {
    {QStringLiteral("grid_view"), QStringLiteral("Precision Janam Kundli, 16 Shodashvargas & D60 Karma")},
    {QStringLiteral("auto_graph"), QStringLiteral("100+ Classical Parashari Yogas & KP 4-Step Significators")},
    {QStringLiteral("medical_services"), QStringLiteral("Medical Astrology, Ayur-Jyotish & 4-Tier Remedial Science")},
    {QStringLiteral("print"), QStringLiteral("High-Resolution 108-Page Modular Print Reports & Dossiers")},
};

const QString kBackTooltip = QStringLiteral("Back / Explore");

} // namespace

LoginScreen::LoginScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_submit([this](bool busy) {
          m_state.busy = busy;
          render();
      }) {
    setObjectName(QStringLiteral("LoginScreen"));
    m_back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::onPrimary), 24, kBackTooltip);
    m_desktopBack = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::maroonText), 24, kBackTooltip);
    m_desktopBack->setObjectName(QStringLiteral("desktopBack"));
    for (QToolButton *b : {m_back, m_desktopBack}) connect(b, &QToolButton::clicked, this, &LoginScreen::continueAsGuest);
    QWidget *header = auth::headerBand(m_back, QStringLiteral("Veltrana"), QStringLiteral("Vedic Astrology Platform"), true);
    auto *hero = new auth::HeroPane(assetPixmap(m_services.assets.get(), auth::kHeroPicture), QStringLiteral("Veltrana"),
                                    QStringLiteral("Comprehensive Vedic & KP Astrology Platform"), kLoginFeatures,
                                    QStringLiteral("Trusted by professional astrologers, research scholars, and "
                                                   "students worldwide."));
    QWidget *card = buildFormCard();
    m_parts.frame = new auth::AuthFrame(header, hero, centred(card, auth::kFormMaxWidth), m_desktopBack);
    connect(m_parts.frame, &auth::AuthFrame::layoutWanted, this, [this](bool desktop) {
        m_state.desktop = desktop;
        render();
    });
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_parts.frame);
    render();
}

LoginScreen::~LoginScreen() = default;

QWidget *LoginScreen::buildFormCard() {
    auto *card = auth::formCardFrame();
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(28, 28, 28, 24);
    col->setSpacing(14);
    m_parts.cardEmblem = auth::emblem(72);
    col->addWidget(m_parts.cardEmblem, 0, Qt::AlignHCenter);
    col->addWidget(ui::plainLabel(QStringLiteral("Welcome Back / लॉगिन"),
                                  {.px = 24, .weight = 800, .color = AppTheme::maroonText, .align = Qt::AlignCenter}));
    col->addWidget(ui::plainLabel(QStringLiteral("Sign in to access your saved charts, client vault & astrological tools."),
                                  {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
    m_parts.error = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("error"), {.reserveSpace = true});
    col->addWidget(m_parts.error);

    m_identifier = std::make_unique<auth::Field>(
        auth::makeField(QStringLiteral("Email or Mobile Number"), auth::kIdentifierHint, QStringLiteral("person")));
    m_identifier->edit->setObjectName(QStringLiteral("identifier"));
    m_identifier->edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password = std::make_unique<auth::Field>(
        auth::makeField(QStringLiteral("Password"), QString(), QStringLiteral("lock"), true));
    m_password->edit->setObjectName(QStringLiteral("password"));
    m_parts.password = m_password.get();
    col->addWidget(m_identifier->box);
    col->addWidget(m_password->box);
    connect(m_identifier->edit, &QLineEdit::returnPressed, this, [this] { m_password->edit->setFocus(); });
    connect(m_password->edit, &QLineEdit::returnPressed, this, [this] { login(); });
    connect(m_password->eye, &QAction::triggered, this, [this] {
        m_state.passwordHidden = !m_state.passwordHidden;
        render();
    });

    col->addSpacing(4);
    m_parts.submit = new BusyButton(QStringLiteral("Sign In / लॉगिन करें"), u"login");
    m_parts.submit->setObjectName(QStringLiteral("signIn"));
    connect(m_parts.submit, &QPushButton::clicked, this, [this] { login(); });
    col->addWidget(m_parts.submit);
    m_guest = makeButton(ButtonKind::Secondary, QStringLiteral("Continue as Guest / अतिथि के रूप में जारी रखें"), u"explore");
    m_guest->setObjectName(QStringLiteral("guest"));
    connect(m_guest, &QPushButton::clicked, this, &LoginScreen::continueAsGuest);
    col->addWidget(m_guest);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ui::plainLabel(QStringLiteral("Don't have an account? "), {.px = 13, .color = AppTheme::textMuted}));
    m_register = makeButton(ButtonKind::Link, QStringLiteral("Register / नया खाता बनाएं"));
    m_register->setObjectName(QStringLiteral("register"));
    connect(m_register, &QPushButton::clicked, this, &LoginScreen::openRegister);
    row->addWidget(m_register);
    row->addStretch(1);
    col->addLayout(row);
    return card;
}

void LoginScreen::render() { auth::applyAuthView(view(), m_parts); }

QLineEdit *LoginScreen::identifierField() const { return m_identifier->edit; }
QLineEdit *LoginScreen::passwordField() const { return m_password->edit; }
QAction *LoginScreen::passwordEye() const { return m_password->eye; }
QPushButton *LoginScreen::signInButton() const { return m_parts.submit; }

QCoro::Task<void> LoginScreen::login() {
    const QString identifier = m_identifier->edit->text().trimmed();
    const QString password = m_password->edit->text();
    if (auto invalid = auth::validateLogin(identifier, password)) {
        m_state.error = invalid;
        render();
        co_return;
    }
    m_state.error.reset();
    const auto result = co_await m_submit.run(this, m_services.api->login(identifier, password));
    if (!result) co_return; // closed meanwhile
    if (auth::succeeded(*result)) {
        if (auto *nav = NavigationStack::of(this)) nav->replaceTop(new HomeScreen(m_services, 0));
        co_return;
    }
    m_state.error = auth::failureMessage(*result, QStringLiteral("Login failed. Check your credentials."));
    render();
}

void LoginScreen::continueAsGuest() {
    auto *nav = NavigationStack::of(this);
    if (!nav) return;
    if (nav->canPop()) nav->pop();
    else nav->replaceTop(new HomeScreen(m_services, 0));
}

void LoginScreen::openRegister() {
    if (auto *nav = NavigationStack::of(this)) nav->push(new RegisterScreen(m_services));
}

} // namespace vt
