/*
 * Gives the login and register screens their common body: a form card built piece by piece, the
 * frame around it and the sending of the form. Building has an order: startFormCard first, then
 * the fields, the password field and the submit button, and assemble last, because it ends with a
 * render that needs all those parts. From then on events change m_state and call render, which
 * applies the whole view again. submit awaits the call and either opens the home screen or shows
 * the failure.
 */
#include "screens/auth/auth_screen.h"

#include "screens/home_screen.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/navigation_stack.h"
#include "widgets/notice_box.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt::auth {

AuthScreen::AuthScreen(const AppServices &services, bool emblemOnDesktop, QWidget *parent)
    : QWidget(parent), m_services(services), m_emblemOnDesktop(emblemOnDesktop), m_submit([this](bool busy) {
          // Only records the busy state and renders; the button gets it through the view like the
          // rest, so a later render for another reason does not undo it.
          m_state.busy = busy;
          render();
      }) {}

AuthScreen::~AuthScreen() = default;

void AuthScreen::assemble(const ScreenTexts &texts, QWidget *formCard, std::function<void()> onBack) {
    setObjectName(texts.objectName);
    m_back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::onPrimary), 24, texts.backTooltip);
    m_desktopBack = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::maroonText), 24, texts.backTooltip);
    m_desktopBack->setObjectName(QStringLiteral("desktopBack"));
    // Each layout has its own back button, and both run the same handler.
    for (QToolButton *b : {m_back, m_desktopBack}) connect(b, &QToolButton::clicked, this, onBack);
    QWidget *header = headerBand(m_back, QStringLiteral("Veltrana"), texts.headerSubtitle, texts.headerEmblem);
    auto *hero = new HeroPane(assetPixmap(m_services.assets.get(), kHeroPicture), texts.heroTitle, texts.heroSubtitle,
                              texts.features, texts.heroClosing);
    m_parts.frame = new AuthFrame(header, hero, centred(formCard, kFormMaxWidth), m_desktopBack);
    // The state is changed, not the frame: a direct showLayout would be reversed by the next
    // render, which passes m_state.desktop on.
    connect(m_parts.frame, &AuthFrame::layoutWanted, this, [this](bool desktop) {
        m_state.desktop = desktop;
        render();
    });
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_parts.frame);
    // Needs the error box, the submit button and the password field in m_parts, as applyAuthView
    // uses them unchecked.
    render();
}

// Hands the card's layout back through column, to which the caller adds the following rows.
QWidget *AuthScreen::startFormCard(QVBoxLayout *&column, const QString &title, const QString &subtitle) {
    auto *card = formCardFrame();
    column = new QVBoxLayout(card);
    column->setContentsMargins(28, 28, 28, 24);
    column->setSpacing(14);
    // Otherwise m_parts.cardEmblem is not set here, and applyAuthView leaves out a null one. The
    // 72 has its corner rule in the frame's sheet.
    if (m_emblemOnDesktop) {
        m_parts.cardEmblem = emblem(72);
        column->addWidget(m_parts.cardEmblem, 0, Qt::AlignHCenter);
    }
    column->addWidget(
        ui::tlabel(title, {.px = 24, .weight = 800, .color = AppTheme::maroonText, .wrap = true, .align = Qt::AlignCenter}));
    column->addWidget(
        ui::tlabel(subtitle, {.px = 13, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
    m_parts.error = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("error"), {.reserveSpace = true});
    column->addWidget(m_parts.error);
    return card;
}

// The caller owns the returned Field record, but its widgets go to the layout's parent, so
// dropping the record does not remove them.
std::unique_ptr<Field> AuthScreen::addField(QVBoxLayout *column, const QString &label, const QString &hint,
                                            const QString &icon, const QString &objectName) {
    auto field = std::make_unique<Field>(makeField(label, hint, icon));
    field->edit->setObjectName(objectName);
    column->addWidget(field->box);
    // Return moves the focus along the order of the add calls: with a name, an identifier and a
    // password, each goes to the next. The first field has no predecessor to connect.
    if (m_lastEdit) connect(m_lastEdit, &QLineEdit::returnPressed, field->edit, [e = field->edit] { e->setFocus(); });
    m_lastEdit = field->edit;
    return field;
}

// Belongs after the other fields: Return here runs onReturn, and a field added later would make it
// move the focus as well.
void AuthScreen::addPasswordField(QVBoxLayout *column, const QString &label, std::function<void()> onReturn) {
    m_password = std::make_unique<Field>(makeField(label, QString(), QStringLiteral("lock"), true));
    m_password->edit->setObjectName(QStringLiteral("password"));
    // Points at the record held by m_password, which has to live as long as view changes are
    // applied.
    m_parts.password = m_password.get();
    column->addWidget(m_password->box);
    if (m_lastEdit)
        connect(m_lastEdit, &QLineEdit::returnPressed, m_password->edit, [e = m_password->edit] { e->setFocus(); });
    m_lastEdit = m_password->edit;
    connect(m_password->edit, &QLineEdit::returnPressed, this, onReturn);
    // Flips only the state; render then sets the echo mode, icon and tooltip together.
    connect(m_password->eye, &QAction::triggered, this, [this] {
        m_state.passwordHidden = !m_state.passwordHidden;
        render();
    });
}

BusyButton *AuthScreen::addSubmit(QVBoxLayout *column, const QString &text, const char16_t *icon,
                                  const QString &objectName, std::function<void()> onClick) {
    column->addSpacing(4);
    m_parts.submit = new BusyButton(QString(), icon);
    m_parts.submit->setObjectName(objectName);
    BusyButton *b = m_parts.submit;
    // Captures the untranslated text, so the callback can look it up again when the language
    // changes.
    onTranslationsChanged(b, [b, text] { b->setLabel(ui::tr(text)); });
    connect(m_parts.submit, &QPushButton::clicked, this, onClick);
    column->addWidget(m_parts.submit);
    return m_parts.submit;
}

QPushButton *AuthScreen::addSwitchRow(QVBoxLayout *column, const QString &question, const QString &linkText,
                                      const QString &objectName, std::function<void()> onClick) {
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ui::tlabel(question, {.px = 13, .color = AppTheme::textMuted}));
    QPushButton *link = makeButton(ButtonKind::Link, QString());
    link->setObjectName(objectName);
    onTranslationsChanged(link, [link, linkText] { link->setText(buttonText(ui::tr(linkText))); });
    connect(link, &QPushButton::clicked, this, onClick);
    row->addWidget(link);
    row->addStretch(1);
    column->addLayout(row);
    return link;
}

// Valid only after addPasswordField, which creates the record; the same goes for passwordEye.
QLineEdit *AuthScreen::passwordField() const { return m_password->edit; }
QAction *AuthScreen::passwordEye() const { return m_password->eye; }

void AuthScreen::render() { applyAuthView(view(), m_parts); }

void AuthScreen::showError(std::optional<QString> error) {
    m_state.error = std::move(error);
    render();
}

// The fallback is taken by value because it is read after the wait, when a caller's temporary
// would be gone.
QCoro::Task<void> AuthScreen::submit(QCoro::Task<QJsonObject> call, QString fallback) {
    const auto result = co_await m_submit.run(this, std::move(call));
    if (!result) co_return; // closed meanwhile
    if (succeeded(*result)) {
        // The home screen takes this screen's place, so nothing of this object is touched
        // afterwards. Without a navigation stack a success changes nothing here.
        if (auto *nav = NavigationStack::of(this)) nav->replaceTop(new HomeScreen(m_services, 0));
        co_return;
    }
    showError(failureMessage(*result, fallback));
}

} // namespace vt::auth
