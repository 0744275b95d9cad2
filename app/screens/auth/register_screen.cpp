#include "screens/auth/register_screen.h"

#include "screens/auth/auth_common.h"
#include "screens/home_screen.h"
#include "services/api_service.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/notice_box.h"
#include "widgets/card.h"
#include "widgets/navigation_stack.h"
#include "widgets/scaffold.h"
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

} // namespace

RegisterScreen::RegisterScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("RegisterScreen"));
    m_back = iconButton(QStringLiteral("arrow_back"), Qt::white, 24, QStringLiteral("Back"));
    connect(m_back, &QToolButton::clicked, this, &RegisterScreen::close);
    QWidget *header = auth::headerBand(m_back, QStringLiteral("Veltrana"), QStringLiteral("Create your Astrologer Account"),
                                       false);
    auto *hero = new auth::HeroPane(assetPixmap(m_services.assets.get(), auth::kHeroPicture), QStringLiteral("Join Veltrana"),
                                    QStringLiteral("Create your astrologer profile & unlock full astrology power"),
                                    kRegisterFeatures,
                                    QStringLiteral("Complete privacy guaranteed. Your astrological client vault stays "
                                                   "encrypted."));
    m_frame = new auth::AuthFrame(header, hero, auth::wrapCentered(buildFormCard(), auth::kFormMaxWidth), nullptr);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_frame);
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
    m_errorBox = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("error"), {.reserveSpace = true});
    col->addWidget(m_errorBox);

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
    col->addWidget(m_name->box);
    col->addWidget(m_identifier->box);
    col->addWidget(m_password->box);
    connect(m_name->edit, &QLineEdit::returnPressed, this, [this] { m_identifier->edit->setFocus(); });
    connect(m_identifier->edit, &QLineEdit::returnPressed, this, [this] { m_password->edit->setFocus(); });
    connect(m_password->edit, &QLineEdit::returnPressed, this, [this] { registerAccount(); });
    connect(m_password->eye, &QAction::triggered, this, [this] {
        m_hidden = !m_hidden;
        auth::setPasswordHidden(*m_password, m_hidden);
    });

    col->addSpacing(4);
    m_create = new BusyButton(QStringLiteral("Create Account / रजिस्टर करें"), QStringLiteral("person_add"));
    m_create->setObjectName(QStringLiteral("create"));
    connect(m_create, &QPushButton::clicked, this, [this] { registerAccount(); });
    col->addWidget(m_create);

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

bool RegisterScreen::isDesktopLayout() const { return m_frame->isDesktop(); }
QLineEdit *RegisterScreen::nameField() const { return m_name->edit; }
QLineEdit *RegisterScreen::identifierField() const { return m_identifier->edit; }
QLineEdit *RegisterScreen::passwordField() const { return m_password->edit; }
QAction *RegisterScreen::passwordEye() const { return m_password->eye; }
QPushButton *RegisterScreen::createButton() const { return m_create; }

void RegisterScreen::setError(std::optional<QString> e) {
    m_error = std::move(e);
    m_errorBox->setMessage(m_error);
}

void RegisterScreen::setBusy(bool b) {
    m_busy = b;
    m_create->setBusy(b);
}

void RegisterScreen::close() {
    if (auto *nav = NavigationStack::of(this); nav && nav->canPop() && nav->isTop(this)) nav->pop();
}

QCoro::Task<void> RegisterScreen::registerAccount() {
    const QString name = m_name->edit->text().trimmed();
    const QString identifier = m_identifier->edit->text().trimmed();
    const QString password = m_password->edit->text();
    setError(std::nullopt);
    if (auto invalid = auth::validateRegistration(name, identifier, password)) {
        setError(invalid);
        co_return;
    }
    ApiService *api = m_services.api;
    if (!api) {
        setError(QStringLiteral("Registration error: the account service is not available"));
        co_return;
    }
    setBusy(true);
    auto alive = guard(this);
    QJsonObject result;
    QString raised;
    bool failed = false;
    try {
        result = co_await api->registerAccount(name, identifier, password);
    } catch (const std::exception &e) {
        failed = true;
        raised = QString::fromUtf8(e.what());
    }
    if (!alive) co_return;
    setBusy(false);
    if (failed) {
        setError(QStringLiteral("Registration error: ") + raised);
        co_return;
    }
    if (auth::succeeded(result)) {
        if (auto *nav = NavigationStack::of(this)) nav->replaceTop(new HomeScreen(m_services, 0));
        co_return;
    }
    setError(auth::failureMessage(result, QStringLiteral("Registration failed")));
}

} // namespace vt
