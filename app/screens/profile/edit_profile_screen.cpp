/*
 * Lets a user view and change their profile: a form in four tabs is filled from the server's JSON
 * and sent back as key and text pairs. The constructor builds all widgets first, then starts
 * loadProfile(), which stores the reply in m_profile and passes it through formFromProfile() to
 * fill(). Saving goes the other way, from form() through saveFields() to the API. Both coroutines
 * change the state flags and messages and then call refresh(), the one place that turns this state
 * into what the page shows. Editors are found by key in m_fields, so the same key strings must be
 * used when building, filling and reading.
 */
#include "screens/profile/edit_profile_screen.h"

#include "screens/auth/auth_common.h"
#include "services/api_service.h"
#include "services/clock.h"
#include "utils/app_theme.h"
#include "utils/json_read.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/notice_box.h"
#include "widgets/scroll_page.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "services/translation_service.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace vt {

namespace profile {

namespace {
// The fallback applies when textForm gives no value; a text that is present but empty is returned
// as it is.
QString textOr(const QJsonObject &o, const char *key, const QString &fallback = {}) {
    return json::textForm(o.value(QLatin1String(key))).value_or(fallback);
}
} // namespace

// A profile without a full name borrows the username, and one without a country gets India.
// newPassword is not set here, so loading a profile cannot cause a password to be sent.
ProfileForm formFromProfile(const QJsonObject &d) {
    ProfileForm f;
    const auto full = json::textForm(d.value(QStringLiteral("full_name")));
    f.fullName = full ? *full : textOr(d, "username");
    f.phone = textOr(d, "phone");
    f.gender = textOr(d, "gender");
    f.dob = textOr(d, "dob");
    f.tob = textOr(d, "tob");
    f.birthPlace = textOr(d, "birth_place");
    f.address = textOr(d, "address");
    f.city = textOr(d, "city");
    f.state = textOr(d, "state");
    f.pincode = textOr(d, "pincode");
    f.country = textOr(d, "country", QStringLiteral("India"));
    return f;
}

// Emptied fields are sent too, as empty texts, so that clearing one reaches the server. The
// password is the exception: eleven pairs go out normally, and a twelfth when a new password was
// typed.
QList<std::pair<QString, QString>> saveFields(const ProfileForm &f) {
    QList<std::pair<QString, QString>> out{
        {QStringLiteral("full_name"), f.fullName}, {QStringLiteral("phone"), f.phone},
        {QStringLiteral("gender"), f.gender},      {QStringLiteral("dob"), f.dob},
        {QStringLiteral("tob"), f.tob},            {QStringLiteral("birth_place"), f.birthPlace},
        {QStringLiteral("address"), f.address},    {QStringLiteral("city"), f.city},
        {QStringLiteral("state"), f.state},        {QStringLiteral("pincode"), f.pincode},
        {QStringLiteral("country"), f.country}};
    if (!f.newPassword.isEmpty()) out.append({QStringLiteral("new_password"), f.newPassword});
    return out;
}

// The initial comes from the loaded profile, while the name is the text now in the editor, so it
// follows the typing. With full_name "asha", user_type "student" and no subscription_status, the
// initial is "A" and the plan reads "🎓 Student · FREE PLAN".
Header headerOf(const QJsonObject &p, const QString &fullNameText) {
    Header h;
    const QString full = textOr(p, "full_name");
    h.initial = full.isEmpty() ? QStringLiteral("U") : full.left(1).toUpper();
    h.name = fullNameText.isEmpty() ? QStringLiteral("Welcome") : fullNameText;
    h.email = textOr(p, "email");
    const bool student = textOr(p, "user_type") == QLatin1String("student");
    h.plan = (student ? QStringLiteral("🎓 Student") : QStringLiteral("👤 Member")) + QStringLiteral(" · ") +
             textOr(p, "subscription_status", QStringLiteral("free")).toUpper() + QStringLiteral(" PLAN");
    return h;
}

// Keeps what stands before the first blank: "1995-01-01 08:30:00" gives "1995-01-01". A text
// without a blank is returned whole, and a missing value gives "Unknown".
QString memberSince(const QJsonObject &p) {
    const auto created = json::textForm(p.value(QStringLiteral("created_at")));
    if (!created) return QStringLiteral("Unknown");
    const int blank = created->indexOf(QLatin1Char(' '));
    return blank < 0 ? *created : created->left(blank);
}

// The numbers are positions in the gender box and in kGenderValues, so all three must keep the
// same order. The match is exact, in lower case; other texts, the empty one included, give -1,
// which selects nothing.
int genderIndex(const QString &g) {
    if (g == QLatin1String("male")) return 0;
    if (g == QLatin1String("female")) return 1;
    if (g == QLatin1String("other")) return 2;
    return -1;
}

QString dateText(QDate d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// Uses the 24-hour clock and adds zero seconds as fixed text, since the picker has no seconds:
// 2:05 PM becomes "14:05:00".
QString timeText(QTime t) { return t.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"); }

} // namespace profile

namespace {

// The values stored and sent, in the order of the box's entries. They stay untranslated, while the
// entries the user sees go through ui::tr.
const QStringList kGenderValues{QStringLiteral("male"), QStringLiteral("female"), QStringLiteral("other")};

// A read-only field that opens a picker when clicked.
class PickerField : public QLineEdit {
public:
    // May be left empty; mouse and keys then behave as in a plain QLineEdit.
    std::function<void()> onPick;
    using QLineEdit::QLineEdit;

protected:
    // The base class handles the press first, so its own work on the click is done before a dialog
    // opens over the field. Other mouse buttons do not open the picker.
    void mousePressEvent(QMouseEvent *e) override {
        QLineEdit::mousePressEvent(e);
        if (e->button() == Qt::LeftButton && onPick) onPick();
    }
    // Gives keyboard users the same way in as a click. The remaining keys go to the base class, so
    // normal key handling still works.
    void keyPressEvent(QKeyEvent *e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) && onPick) onPick();
        else QLineEdit::keyPressEvent(e);
    }
};

QWidget *scrolled(QWidget *inner) {
    // Forms read best in a column, not across a wide window.
    auto *s = new ScrollPage({.maxContentWidth = 760});
    s->contentLayout()->addWidget(inner);
    return s;
}

// A small centred dialog with a picker and Cancel / OK.
ModalOverlay *pickerDialog(QWidget *anchor, const QString &title, QWidget *picker, std::function<void()> onOk) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(18);
    card->setObjectName(QStringLiteral("pickerDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(20, 18, 20, 14);
    col->setSpacing(12);
    col->addWidget(ui::tlabel(title, {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    col->addWidget(picker);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *cancel = makeButton(ButtonKind::Link, ui::tr(QStringLiteral("Cancel")));
    cancel->setObjectName(QStringLiteral("pickerCancel"));
    auto *ok = new QPushButton(ui::tr(QStringLiteral("OK")));
    ok->setObjectName(QStringLiteral("pickerOk"));
    ok->setProperty("role", "primary");
    ok->setCursor(Qt::PointingHandCursor);
    row->addWidget(cancel);
    row->addWidget(ok);
    col->addLayout(row);
    auto *overlay = showDialog(anchor, card, centredDialog(380, 160));
    // Cancel closes the dialog without running onOk, so the field keeps its earlier text.
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    // onOk reads the picker inside this dialog, so it has to run before dismiss(). It is called
    // without a check and must not be empty. With the overlay as context object, the connection
    // ends when the overlay is destroyed.
    QObject::connect(ok, &QPushButton::clicked, overlay, [overlay, onOk] {
        onOk();
        overlay->dismiss();
    });
    return overlay;
}

// One sheet for the whole screen: its grounds, the header's badges, the tab
// bar and the fields the user cannot change, each picked by name or "look".
QString pageSheet() {
    using T = AppTheme;
    // Each arg() call belongs to the literal just before it, which is why the numbering starts
    // again at %1 in the tab rules. Gathering the pieces first and calling arg() once would mix up
    // the colours. The selectors rely on the object names and the "look" property set while
    // building; renaming one there silently drops its style.
    return T::boxStyle(QStringLiteral("QPushButton#profileRing"), {.fill = T::primary, .borderless = true, .radius = 22}) +
           T::boxStyle(QStringLiteral("[look=\"lockedField\"]"), {.fill = T::fieldDisabled, .ink = T::fieldDisabledText}) +
           T::boxStyle(QStringLiteral("QLabel#birthTip"),
                       {.fill = T::amberPale, .border = T::amberEdge, .radius = 10, .padding = QStringLiteral("10px 14px")}) +
           QStringLiteral("#profileBody { background: %1; }"
                          "#profileHeader { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %2, stop:1 %3); }"
                          "#profileBottom { background: %4; border-top: 1px solid %5; }")
               .arg(T::css(T::cream), T::css(T::maroonBanner), T::css(T::primary), T::css(T::white), T::css(T::tileBorder)) +
           T::boxStyle(QStringLiteral("QLabel#initialBadge"),
                       {.fill = T::gold, .ink = T::maroon, .border = T::onPrimary, .borderWidth = 2, .radius = 32}) +
           T::boxStyle(QStringLiteral("QLabel#planBadge"), {.fill = T::gold, .radius = 10, .padding = QStringLiteral("3px 10px")}) +
           QStringLiteral("#profileTabs QTabBar::tab { padding: 10px 18px; font-size: 14px; font-weight: 600; color: %1;"
                          " background: transparent; border-bottom: 3px solid transparent; }"
                          "#profileTabs QTabBar::tab:selected { color: %2; border-bottom: 3px solid %2; }"
                          "QTabWidget#profileTabs::pane { border: none; }")
               .arg(T::css(T::textMuted), T::css(T::primary));
}

} // namespace

// The order matters: fill() and refresh() use the editors and labels without null checks, so
// buildPage() must come before them. The blank fill gives the page a defined content should the
// first load fail.
EditProfileScreen::EditProfileScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("EditProfileScreen"));
    setStyleSheet(pageSheet());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    outer->addWidget(m_stack);

    // While loading: only a progress ring.
    auto *loading = new QWidget;
    loading->setObjectName(QStringLiteral("profileLoading"));
    auto *lc = new QVBoxLayout(loading);
    auto *ring = new BusyButton(QString(), QStringLiteral("person"));
    ring->setBusy(true);
    ring->setFixedSize(44, 44);
    ring->setObjectName(QStringLiteral("profileRing"));
    lc->addStretch(1);
    lc->addWidget(ring, 0, Qt::AlignCenter);
    lc->addStretch(1);
    // This page must be added first, because refresh() shows index 0 while loading and index 1 for
    // the form.
    m_stack->addWidget(loading);
    buildPage();
    fill(ProfileForm());
    refresh();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    loadProfile();
}

// The key serves as both object name and entry in m_fields. Using a key twice would replace the
// first editor there, and field() would no longer find it.
QLineEdit *EditProfileScreen::lineEdit(const QString &key, const QString &hint) {
    auto *e = new QLineEdit;
    e->setObjectName(key);
    e->setPlaceholderText(hint);
    e->setMinimumHeight(42);
    e->setFont(AppTheme::font(14));
    m_fields.insert(key, e);
    return e;
}

QWidget *EditProfileScreen::buildField(const QString &label, QWidget *editor, bool disabled) {
    auto [box, col] = bareColumn(6);
    col->addWidget(ui::tlabel(label, {.px = 13, .weight = 700, .color = AppTheme::inputLabel}));
    if (disabled) {
        editor->setEnabled(false);
        // The style sheet selects on this property. It is set before the editor joins the page, so
        // it is in place when the style is first applied; changing it on a shown widget would need
        // a repolish.
        editor->setProperty("look", QStringLiteral("lockedField"));
    }
    col->addWidget(editor);
    return box;
}

QWidget *EditProfileScreen::buildPersonalTab() {
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(20, 20, 20, 20);
    col->setSpacing(14);
    QLineEdit *name = lineEdit(QStringLiteral("full_name"));
    // This also fires when fill() sets the name, so refresh() can run in the middle of a fill. The
    // field must get no text while the page is being built, because refresh() needs widgets that
    // are made later.
    connect(name, &QLineEdit::textChanged, this, [this] { refresh(); });
    col->addWidget(buildField(QStringLiteral("Full Name *"), name));
    // Username and e-mail are for display: they are locked here, and form() does not read them.
    col->addWidget(buildField(QStringLiteral("Username"), lineEdit(QStringLiteral("username")), true));
    col->addWidget(buildField(QStringLiteral("Email Address"), lineEdit(QStringLiteral("email")), true));
    QLineEdit *phone = lineEdit(QStringLiteral("phone"));
    phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    col->addWidget(buildField(QStringLiteral("Phone Number"), phone));
    m_gender = new QComboBox;
    m_gender->setObjectName(QStringLiteral("gender"));
    m_gender->setMinimumHeight(42);
    for (const char *g : {"Male", "Female", "Other"}) m_gender->addItem(ui::tr(QString::fromLatin1(g)));
    m_gender->setPlaceholderText(ui::tr(QStringLiteral("Select Gender")));
    // QComboBox selects its first entry when it is added, so the selection is cleared to let the
    // placeholder show.
    m_gender->setCurrentIndex(-1);
    // activated comes from the user's choice and not from setCurrentIndex(), so fill() has to set
    // m_gender_value itself. Choosing the third entry, index 2, stores "other".
    connect(m_gender, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < kGenderValues.size()) m_gender_value = kGenderValues[i];
    });
    col->addWidget(buildField(QStringLiteral("Gender"), m_gender));
    col->addStretch(1);
    return scrolled(w);
}

QWidget *EditProfileScreen::buildBirthTab() {
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(20, 20, 20, 20);
    col->setSpacing(14);
    auto *tip = ui::tlabel(QStringLiteral("🌟 Tip: Accurate birth time is essential for precise Kundli calculations. If "
                                          "unsure, enter your approximate time of birth."),
                           {.px = 13, .weight = 500, .color = AppTheme::amberText, .wrap = true});
    tip->setObjectName(QStringLiteral("birthTip"));
    col->addWidget(tip);
    // Makes a field that cannot be typed in: its text comes from fill() or from the OK button of
    // the dialog that open shows. It enters m_fields like the other editors, so form() reads it
    // the same way.
    auto picker = [this](const QString &key, const QString &icon, std::function<void()> open) {
        auto *e = new PickerField;
        e->setObjectName(key);
        e->setReadOnly(true);
        e->setMinimumHeight(42);
        e->setCursor(Qt::PointingHandCursor);
        e->addAction(icons::icon(icon, AppTheme::color(AppTheme::primary), 20), QLineEdit::TrailingPosition);
        e->onPick = std::move(open);
        m_fields.insert(key, e);
        return e;
    };
    col->addWidget(buildField(QStringLiteral("Date of Birth"), picker(QStringLiteral("dob"), QStringLiteral("cake"), [this] { pickDate(); })));
    col->addWidget(buildField(QStringLiteral("Time of Birth"), picker(QStringLiteral("tob"), QStringLiteral("schedule"), [this] { pickTime(); })));
    col->addWidget(buildField(QStringLiteral("Birth Place / City"),
                              lineEdit(QStringLiteral("birth_place"), QStringLiteral("e.g. Mumbai, Maharashtra, India"))));
    col->addStretch(1);
    return scrolled(w);
}

QWidget *EditProfileScreen::buildAddressTab() {
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(20, 20, 20, 20);
    col->setSpacing(14);
    // The address can have several lines, so it is a QPlainTextEdit with its own member; m_fields
    // holds QLineEdit pointers and cannot take it.
    m_address = new QPlainTextEdit;
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setFixedHeight(70);
    // Tab moves on to the city instead of putting a tab character into the address.
    m_address->setTabChangesFocus(true);
    col->addWidget(buildField(QStringLiteral("Address"), m_address));
    col->addWidget(buildField(QStringLiteral("City"), lineEdit(QStringLiteral("city"))));
    col->addWidget(buildField(QStringLiteral("State"), lineEdit(QStringLiteral("state"))));
    QLineEdit *pin = lineEdit(QStringLiteral("pincode"));
    // Asks an on-screen keyboard for digits; it does not check the text, which form() passes on as
    // typed.
    pin->setInputMethodHints(Qt::ImhDigitsOnly);
    col->addWidget(buildField(QStringLiteral("Pincode / ZIP"), pin));
    col->addWidget(buildField(QStringLiteral("Country"), lineEdit(QStringLiteral("country"))));
    col->addStretch(1);
    return scrolled(w);
}

QWidget *EditProfileScreen::buildSecurityTab() {
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(20, 20, 20, 20);
    col->setSpacing(14);
    QLineEdit *pw = lineEdit(QStringLiteral("new_password"), QStringLiteral("Leave blank to keep current password"));
    pw->setEchoMode(QLineEdit::Password);
    col->addWidget(buildField(QStringLiteral("New Password"), pw));
    // Written by refresh() from m_profile, not by fill(), and not part of what is saved.
    QLineEdit *since = lineEdit(QStringLiteral("member_since"));
    col->addWidget(buildField(QStringLiteral("Member Since"), since, true));
    col->addStretch(1);
    return scrolled(w);
}

// Makes every widget that refresh() and fill() touch, and adds the frame as the second page of the
// stack. The four tab builders also register the editors, so leaving one out would make field()
// return null for its keys.
void EditProfileScreen::buildPage() {
    auto *frame = new Scaffold;
    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    bar->setLeading(AppBar::Leading::Back);
    bar->setTitleText(QStringLiteral("Edit Profile"));
    frame->setAppBar(bar);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("profileBody"));
    // Makes Qt paint the style sheet's background for #profileBody on this plain QWidget.
    body->setAttribute(Qt::WA_StyledBackground, true);
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    // Header band: initial badge, name, e-mail, plan.
    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("profileHeader"));
    auto *brow = new QHBoxLayout(band);
    brow->setContentsMargins(24, 18, 24, 18);
    brow->setSpacing(16);
    m_initial = new QLabel;
    m_initial->setObjectName(QStringLiteral("initialBadge"));
    m_initial->setFixedSize(64, 64);
    m_initial->setAlignment(Qt::AlignCenter);
    m_initial->setFont(AppTheme::font(28, 800));
    brow->addWidget(m_initial);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    // The user's own name and address are shown as they are, never sent for translation.
    m_name = ui::plainLabel(QString(), {.px = 20, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1});
    m_email = ui::plainLabel(QString(), {.px = 13, .color = AppTheme::white70, .maxLines = 1});
    m_plan = ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::maroon});
    m_plan->setObjectName(QStringLiteral("planBadge"));
    texts->addWidget(m_name);
    texts->addWidget(m_email);
    texts->addWidget(m_plan, 0, Qt::AlignLeft);
    brow->addLayout(texts, 1);
    col->addWidget(band);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("profileTabs"));
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(buildPersonalTab(), QStringLiteral("👤 Personal"));
    m_tabs->addTab(buildBirthTab(), QStringLiteral("🪐 Birth Details"));
    m_tabs->addTab(buildAddressTab(), QStringLiteral("🏠 Address"));
    m_tabs->addTab(buildSecurityTab(), QStringLiteral("🔐 Security"));
    col->addWidget(m_tabs, 1);

    // Bottom bar: messages and the save button.
    auto *bottom = new QFrame;
    bottom->setObjectName(QStringLiteral("profileBottom"));
    auto *bcol = new QVBoxLayout(bottom);
    bcol->setContentsMargins(20, 12, 20, 14);
    bcol->setSpacing(10);
    m_successBox = new NoticeBox(NoticeBox::Kind::Success, QStringLiteral("successMessage"), {.icon = false});
    m_errorBox = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("errorMessage"), {.icon = false});
    bcol->addWidget(m_successBox);
    bcol->addWidget(m_errorBox);
    auto *brow2 = new QHBoxLayout;
    m_retry = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Try Again")), QStringLiteral("refresh"));
    m_retry->setObjectName(QStringLiteral("retryLoad"));
    connect(m_retry, &QPushButton::clicked, this, [this] { loadProfile(); });
    m_save = new BusyButton(ui::tr(QStringLiteral("💾 Save Changes")), QString());
    m_save->setObjectName(QStringLiteral("saveProfile"));
    connect(m_save, &QPushButton::clicked, this, [this] { saveProfile(); });
    brow2->addWidget(m_retry);
    brow2->addWidget(m_save, 1);
    bcol->addLayout(brow2);
    col->addWidget(bottom);

    frame->setBody(body);
    m_stack->addWidget(frame);
}

// Gives null for a key that was not registered. The callers in this class use the result directly,
// so a new key must first be added in one of the tab builders.
QLineEdit *EditProfileScreen::field(const QString &key) const { return m_fields.value(key); }
QPushButton *EditProfileScreen::saveButton() const { return m_save; }

// Takes the gender from m_gender_value and not from the box: a value the box has no entry for is
// sent back unchanged until the user picks another.
ProfileForm EditProfileScreen::form() const {
    ProfileForm f;
    f.fullName = field(QStringLiteral("full_name"))->text();
    f.phone = field(QStringLiteral("phone"))->text();
    f.gender = m_gender_value;
    f.dob = field(QStringLiteral("dob"))->text();
    f.tob = field(QStringLiteral("tob"))->text();
    f.birthPlace = field(QStringLiteral("birth_place"))->text();
    f.address = m_address->toPlainText();
    f.city = field(QStringLiteral("city"))->text();
    f.state = field(QStringLiteral("state"))->text();
    f.pincode = field(QStringLiteral("pincode"))->text();
    f.country = field(QStringLiteral("country"))->text();
    f.newPassword = field(QStringLiteral("new_password"))->text();
    return f;
}

profile::Header EditProfileScreen::header() const {
    return profile::headerOf(m_profile, field(QStringLiteral("full_name"))->text());
}

// Username and e-mail come from m_profile, not from f, so m_profile must be set before this call.
// The password field is left alone.
void EditProfileScreen::fill(const ProfileForm &f) {
    field(QStringLiteral("full_name"))->setText(f.fullName);
    field(QStringLiteral("username"))->setText(json::textForm(m_profile.value(QStringLiteral("username"))).value_or(QString()));
    field(QStringLiteral("email"))->setText(json::textForm(m_profile.value(QStringLiteral("email"))).value_or(QString()));
    field(QStringLiteral("phone"))->setText(f.phone);
    m_gender_value = f.gender;
    // An unknown or empty gender gives -1 and shows the placeholder, while m_gender_value above
    // still keeps the text.
    m_gender->setCurrentIndex(profile::genderIndex(f.gender));
    field(QStringLiteral("dob"))->setText(f.dob);
    field(QStringLiteral("tob"))->setText(f.tob);
    field(QStringLiteral("birth_place"))->setText(f.birthPlace);
    m_address->setPlainText(f.address);
    field(QStringLiteral("city"))->setText(f.city);
    field(QStringLiteral("state"))->setText(f.state);
    field(QStringLiteral("pincode"))->setText(f.pincode);
    field(QStringLiteral("country"))->setText(f.country);
}

// Call this after changing a flag or message; the widgets do not follow by themselves. It does not
// write to the name field, whose textChanged signal calls it, so it cannot trigger itself.
void EditProfileScreen::refresh() {
    m_stack->setCurrentIndex(m_loading ? 0 : 1);
    const profile::Header h = header();
    m_initial->setText(h.initial);
    // The fallback greeting is translated, but a person's name is shown untouched.
    m_name->setText(h.name == QLatin1String("Welcome") ? ui::tr(h.name) : h.name);
    m_email->setText(h.email);
    m_email->setVisible(!h.email.isEmpty());
    m_plan->setText(ui::tr(h.plan));
    field(QStringLiteral("member_since"))->setText(ui::tr(profile::memberSince(m_profile)));
    m_successBox->setMessage(m_success.isEmpty() ? std::nullopt : std::optional<QString>(ui::tr(m_success)));
    // Unlike m_success, this text is not translated here: it is either the server's own message or
    // a fallback already translated when it was stored.
    m_errorBox->setMessage(m_error.isEmpty() ? std::nullopt : std::optional<QString>(m_error));
    m_save->setBusy(m_saving);
    // Nothing is sent before the profile has loaded.
    m_save->setEnabled(m_loaded && !m_saving);
    // Shown after a failed load. Once a load has succeeded, m_loaded stays true and the button
    // stays hidden.
    m_retry->setVisible(!m_loaded && !m_loading);
}

// Runs from the constructor and from the retry button. While it waits, the stack shows the ring
// page, so the button cannot be reached to start a second load.
QCoro::Task<void> EditProfileScreen::loadProfile() {
    m_loading = true;
    m_error.clear();
    refresh();
    // The screen may be destroyed while the request is under way. The guard is taken before the
    // wait, and no member may be touched afterwards until it has been checked.
    auto alive = guard(this);
    ApiService *api = m_services.api;
    QJsonObject result;
    // Without an API object the result stays empty and ends in the failure branch, like a request
    // that went wrong.
    if (api) result = co_await api->getProfile();
    if (!alive) co_return;
    const QJsonValue data = result.value(QStringLiteral("data"));
    // A reply that reports success but has no data object counts as a failure, which leaves
    // m_loaded as it was and saving disabled after a first load.
    if (auth::succeeded(result) && data.isObject()) {
        // Must come before fill(), which reads the username and e-mail from it.
        m_profile = data.toObject();
        m_loaded = true;
        fill(profile::formFromProfile(m_profile));
    } else {
        const auto message = json::textForm(result.value(QStringLiteral("message")));
        m_error = message ? *message : ui::tr(QStringLiteral("Failed to load profile"));
    }
    // Cleared after the fill, so a refresh() set off by the name field in between keeps the ring
    // in view instead of a half-filled form.
    m_loading = false;
    refresh();
}

QCoro::Task<void> EditProfileScreen::saveProfile() {
    // Refuses a save before the profile has loaded, which would send blank fields, and a second
    // one while the first is still running.
    if (!m_loaded || m_saving) co_return;
    m_saving = true;
    m_success.clear();
    m_error.clear();
    // Shows the busy state and removes old messages before the wait begins.
    refresh();
    auto alive = guard(this);
    ApiService *api = m_services.api;
    QJsonObject result;
    // The fields are read before the coroutine is suspended, so anything typed during the wait is
    // not part of this request.
    if (api) result = co_await api->updateProfile(profile::saveFields(form()));
    if (!alive) co_return;
    m_saving = false;
    if (auth::succeeded(result)) {
        m_success = QStringLiteral("✅ Profile updated successfully!");
        // Emptied so that the next save does not send the same password again. After a failure it
        // stays, along with the other entries, for another try.
        field(QStringLiteral("new_password"))->clear();
    } else {
        const auto message = json::textForm(result.value(QStringLiteral("message")));
        m_error = message ? *message : ui::tr(QStringLiteral("Failed to update profile"));
    }
    refresh();
}

void EditProfileScreen::pickDate() {
    auto *cal = new QCalendarWidget;
    cal->setObjectName(QStringLiteral("datePicker"));
    cal->setMinimumDate(QDate(1940, 1, 1));
    // The program's clock decides what today is, if there is one; otherwise the system date does.
    // Later days cannot be chosen.
    const QDate today = m_services.clock ? m_services.clock->now().date() : QDate::currentDate();
    cal->setMaximumDate(today);
    // The calendar opens on this day whatever the field holds, so pressing OK at once writes
    // "1995-01-01".
    cal->setSelectedDate(QDate(1995, 1, 1));
    cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Month and day names in the language the program speaks.
    cal->setLocale(QLocale(viewTranslation().currentLang()));
    // The pointer turns null if the screen is destroyed while the dialog is open, and OK then
    // writes nothing. cal can be captured plainly, as it sits in the same dialog as the OK button.
    QPointer<EditProfileScreen> self(this);
    pickerDialog(this, QStringLiteral("Date of Birth"), cal, [self, cal] {
        if (self) self->field(QStringLiteral("dob"))->setText(profile::dateText(cal->selectedDate()));
    });
}

void EditProfileScreen::pickTime() {
    // Starts at noon, whatever the field holds; pressing OK at once writes "12:00:00".
    auto *edit = new QTimeEdit(QTime(12, 0));
    edit->setObjectName(QStringLiteral("timePicker"));
    // Shown as a 12-hour clock, but timeText() writes 24 hours: 12:30 AM is stored as "00:30:00".
    edit->setDisplayFormat(QStringLiteral("hh:mm AP"));
    edit->setMinimumHeight(44);
    QPointer<EditProfileScreen> self(this);
    pickerDialog(this, QStringLiteral("Time of Birth"), edit, [self, edit] {
        if (self) self->field(QStringLiteral("tob"))->setText(profile::timeText(edit->time()));
    });
}

} // namespace vt
