/*
 * Checks for an application update, tells the user the outcome and runs the download. The check
 * coroutine awaits the server's answer and then shows a snackbar, the up-to-date dialog or the
 * offer dialog. Accepting the offer closes that dialog and opens the progress dialog, which starts
 * the download from its constructor and redraws itself from its state after each change. The
 * view-model functions hold the texts in English, and these are translated as the widgets are
 * filled. An UpdateEnvironment travels by value through all steps; its launcher, verifier and
 * process pointers must outlive the dialogs and coroutines that copy it.
 */
#include "widgets/layout_util.h"
#include "widgets/update_dialogs.h"

#include "services/app_services.h"
#include "services/http_client.h"
#include "services/platform_channels.h"
#include "utils/app_theme.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/flow_layout.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {

// --- View models -----------------------------------------------------------

UpToDateView upToDateView(const update::UpdateSettings &settings) {
    // The fields are filled by position, so the order must match the struct. The version stays
    // apart from its lead sentence, which can then be translated as a fixed text.
    // showLatestVersionDialog takes the buttons by index: 0 is the notes, 1 is OK.
    return {QStringLiteral("Software is Up to Date"), QStringLiteral("You are running Veltrana Version"),
            settings.version,
            QStringLiteral("All Parashara D1–D60, Shadbala, Lal Kitab, and Medical Astrology engines are up to date."),
            {QStringLiteral("View Release Notes"), QStringLiteral("OK")}};
}

UpdateAvailableView updateAvailableView(const update::UpdateOffer &offer) {
    UpdateAvailableView v;
    v.title = QStringLiteral("Software Update Available!");
    v.subtitle = QStringLiteral("Version %1 is ready to install automatically").arg(offer.latestVersion);
    v.intro = QStringLiteral("A new version of Veltrana (v%1) is available with updated calculation engines and "
                             "improvements.")
                  .arg(offer.latestVersion);
    v.heading = QStringLiteral("What's New in this Release:");
    // The bullet becomes part of the string, so the translation service is later asked for the
    // line with its bullet.
    for (const QString &item : offer.changelog) v.bullets << QStringLiteral("• ") + item;
    // showUpdateAvailableDialog reads these by index: 0 postpones, 1 opens the notes, 2 starts the
    // download. A change of order here changes what each button does.
    v.buttons = {QStringLiteral("Remind Me Later"), QStringLiteral("Release Notes"), QStringLiteral("Download & Update")};
    return v;
}

// Gives one of two exclusive views: a running download with a bar and no buttons, or a failed one
// with an error text and two buttons. The presence of an error decides, so even an empty error
// text counts as a failure.
UpdateProgressView progressView(const UpdateProgressState &s, const QString &latest) {
    UpdateProgressView v;
    v.icon = QStringLiteral("download");
    if (!s.error) {
        v.title = QStringLiteral("Updating to Veltrana");
        v.titleVersion = QStringLiteral("v") + latest;
        v.showsProgress = true;
        v.progress = s.progress;
        // A fraction of 0 or less means the amount is not known. startUpdate begins at 0.01, so a
        // fresh download shows a measured bar from the start.
        v.indeterminate = s.progress <= 0;
        v.status = s.status;
        v.note = QStringLiteral("The app will automatically install silently and relaunch once finished.");
    } else {
        v.title = QStringLiteral("Update Download Interrupted");
        v.showsProgress = false;
        v.error = *s.error;
        v.buttons = {QStringLiteral("Close"), QStringLiteral("Retry Download")};
    }
    return v;
}

// --- Helpers -----------------------------------------------------------------

namespace {

// Both parameters are taken by value because the coroutine can outlive the dialog whose click
// started it; references would dangle after the first co_await. The launcher pointer must be set.
// An address that is refused or can't be launched ends the coroutine without a message.
QCoro::Task<void> openReleaseNotes(QString address, UpdateEnvironment env) {
    if (!update::isAllowedAddress(address)) co_return; // only https pages open
    UrlLauncher &launcher = *env.launcher;
    const QUrl url(address);
    if (!co_await launcher.canLaunch(url)) co_return;
    co_await launcher.launchUrl(url, LaunchMode::ExternalApplication);
}

// A dialog's button: its English text names it, the screen shows it translated.
QPushButton *dialogButton(ButtonKind kind, const QString &english, QStringView icon = {}) {
    auto *b = makeButton(kind, ui::tr(english), icon);
    // The name stays English in every UI language, so a lookup by object name doesn't depend on
    // the translation.
    b->setObjectName(english);
    return b;
}

// A turning arc, as small progress indicators are drawn.
class SpinnerRing : public QWidget {
public:
    explicit SpinnerRing(QWidget *parent) : QWidget(parent) {
        setFixedSize(20, 20);
        // Clicks pass through the ring to the message underneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // A step of 12 degrees each 30 ms makes a full turn in 30 steps, about 0.9 seconds. The
        // timer ends with the widget, as QObject timers do.
        m_timer = startTimer(30);
    }

protected:
    void timerEvent(QTimerEvent *) override {
        m_angle = (m_angle + 12) % 360;
        update();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(AppTheme::color(AppTheme::gold), 2.4);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the negated start
        // angle turns the ring clockwise. The arc spans three quarters of the circle. The 2 px
        // inset leaves room for half of the 2.4 px pen, which would otherwise be clipped at the
        // edge.
        p.drawArc(QRectF(2, 2, 16, 16), -m_angle * 16, 270 * 16);
    }

private:
    int m_timer = 0;
    int m_angle = 0;
};

Card *updateCard(const QString &name) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(20);
    card->setObjectName(name);
    return card;
}

QHBoxLayout *titleRow(const QString &icon, QRgb iconColor, QLabel *title) {
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    // Aligned to the top, the icon stays beside the first line when a long title wraps; the title
    // takes the remaining width.
    row->addWidget(icons::label(icon, 28, AppTheme::color(iconColor)), 0, Qt::AlignTop);
    row->addWidget(title, 1);
    return row;
}

} // namespace

// --- Check ---------------------------------------------------------------------

UpdateEnvironment updateEnvironment(const AppServices &services) {
    // The platform's pieces live as long as the program.
    static ChannelUrlLauncher launcher;
    // Made once, on the first call. The environment carries the bare pointer, and its copies in
    // click handlers and coroutines remain in use long after this function has returned.
    static const std::unique_ptr<update::SignatureVerifier> verifier = update::makePlatformSignatureVerifier();
    UpdateEnvironment env;
    // Just the base address is set here; the other settings, the version among them, keep their
    // defaults.
    env.settings.productBaseUrl = services.productBaseUrl;
    env.http = services.http;
    env.launcher = &launcher;
    env.verifier = verifier.get();
    env.process = &update::systemProcessControl();
    return env;
}

// Starts the check without waiting for it. The environment is built before the coroutine begins
// and is passed by value, so the coroutine holds no reference to services.
void checkForUpdates(QWidget *context, const AppServices &services) {
    QCoro::connect(checkForUpdates(context, updateEnvironment(services)), context, [] {});
}

QCoro::Task<void> checkForUpdates(QWidget *context, UpdateEnvironment env) {
    // The widget may be destroyed while the server is being asked, so it is held weakly and tested
    // again after the wait.
    QPointer<QWidget> ctx(context);
    if (!ctx) co_return;
    // Without a message label there is just no spinner; the check goes on.
    if (QLabel *msg = Snackbar::show(ctx, ui::tr(QStringLiteral("Checking for Veltrana updates...")),
                                     AppTheme::color(AppTheme::toastNeutral), 2000)) {
        // A small spinner at the start of the message: the text stands after it.
        msg->setIndent(30);
        // As a child of the message, the spinner disappears together with it.
        auto *ring = new SpinnerRing(msg);
        ring->setObjectName(QStringLiteral("updateCheckSpinner"));
        // Centred on the height the message has right now: in one 48 px high, the 20 px ring sits
        // at y = 14.
        ring->move(18, (msg->height() - ring->height()) / 2);
        ring->show();
    }
    const update::CheckResult r = co_await update::checkForUpdate(*env.http, env.settings);
    // The user may have left the screen during the wait; the result is then dropped, since there
    // is nothing to show a dialog over.
    if (!ctx) co_return;
    switch (r.kind) {
    case update::CheckResult::Kind::Available:
        showUpdateAvailableDialog(ctx, r.offer, env);
        break;
    case update::CheckResult::Kind::UpToDate:
        // An up-to-date result carries an offer too, of which only the release notes address is
        // used.
        showLatestVersionDialog(ctx, r.offer.releaseNotesUrl, env);
        break;
    case update::CheckResult::Kind::ServerUnreachable:
        Snackbar::show(ctx, ui::tr(QStringLiteral("Unable to reach Veltrana update server. Please check internet "
                                                  "connection.")),
                       AppTheme::color(AppTheme::error), 4000);
        break;
    case update::CheckResult::Kind::Offline:
        Snackbar::show(ctx, ui::tr(QStringLiteral("Could not check for updates. Running offline mode.")),
                       AppTheme::color(AppTheme::toastWarning), 4000);
        break;
    }
}

// --- Up to date ------------------------------------------------------------------

void showLatestVersionDialog(QWidget *context, const QString &releaseNotesUrl, const UpdateEnvironment &env) {
    const UpToDateView v = upToDateView(env.settings);
    auto *card = updateCard(QStringLiteral("upToDateDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(26, 22, 26, 16);
    col->setSpacing(12);
    col->addLayout(titleRow(QStringLiteral("check_circle"), AppTheme::success,
                            ui::tlabel(v.title, {.px = 18, .weight = 700, .color = AppTheme::maroonText, .wrap = true})));
    // The lead is translated alone, then the version and a full stop are appended, so version
    // "3.2" ends the sentence as "3.2." in any language.
    col->addWidget(ui::plainLabel(ui::tr(v.versionLead) + QLatin1Char(' ') + v.version + QLatin1Char('.'),
                                  {.px = 14, .weight = 600, .wrap = true}));
    col->addWidget(ui::tlabel(v.engines, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *notes = dialogButton(ButtonKind::Text, v.buttons[0]);
    auto *ok = dialogButton(ButtonKind::Primary, v.buttons[1]);
    buttons->addWidget(notes);
    buttons->addWidget(ok);
    col->addSpacing(4);
    col->addLayout(buttons);
    auto *overlay = showDialog(context, card, centredDialog(460, 160));
    QObject::connect(ok, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    // The handler keeps copies, since the reference parameters are gone by the time of a click.
    // The inner task is bound to qApp rather than to the card, so closing the dialog does not tie
    // off the opening of the page.
    QObject::connect(notes, &QPushButton::clicked, card, [releaseNotesUrl, env] {
        QCoro::connect(openReleaseNotes(releaseNotesUrl, env), qApp, [] {});
    });
}

// --- Update available ---------------------------------------------------------------

void showUpdateAvailableDialog(QWidget *context, const update::UpdateOffer &offer, const UpdateEnvironment &env) {
    const UpdateAvailableView v = updateAvailableView(offer);
    auto *card = updateCard(QStringLiteral("updateAvailableDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(26, 22, 26, 16);
    col->setSpacing(10);
    auto [titles, tcol] = bareColumn(2);
    tcol->addWidget(ui::tlabel(v.title, {.px = 18, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    tcol->addWidget(ui::tlabel(v.subtitle, {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(icons::label(QStringLiteral("system_update"), 30, AppTheme::color(AppTheme::primary)), 0,
                   Qt::AlignTop);
    row->addWidget(titles, 1);
    col->addLayout(row);
    col->addWidget(ui::tlabel(v.intro, {.px = 14, .wrap = true}));
    col->addWidget(ui::tlabel(v.heading, {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    for (const QString &b : v.bullets) {
        // The server's notes: the translation service words them where it can.
        auto *l = ui::tlabel(b, {.px = 13, .color = AppTheme::textDark, .wrap = true});
        // The lines share one name, so they can be found as a group.
        l->setObjectName(QStringLiteral("changelogLine"));
        col->addWidget(l);
    }
    // Three actions in a row where the card holds them, in lines where their
    // texts are long (Tamil): none of them is squeezed below its text.
    auto *buttonRow = new QWidget;
    auto *buttons = new FlowLayout(buttonRow, 8);
    auto *later = dialogButton(ButtonKind::Text, v.buttons[0]);
    auto *notes = dialogButton(ButtonKind::Text, v.buttons[1]);
    auto *go = dialogButton(ButtonKind::Primary, v.buttons[2], QStringLiteral("download"));
    for (QPushButton *b : {later, notes, go}) buttons->addWidget(b);
    col->addSpacing(6);
    col->addWidget(buttonRow);
    auto *overlay = showDialog(context, card, centredDialog(560, 160));
    QObject::connect(later, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    const QString notesUrl = offer.releaseNotesUrl;
    QObject::connect(notes, &QPushButton::clicked, card, [notesUrl, env] {
        QCoro::connect(openReleaseNotes(notesUrl, env), qApp, [] {});
    });
    // The dialog stays open after this function returns, and the context may be destroyed before
    // the button is pressed.
    QPointer<QWidget> ctx(context);
    // The offer dialog is dismissed first, so the two dialogs don't stack. The new one is anchored
    // to the context because the overlay is on its way out.
    QObject::connect(go, &QPushButton::clicked, overlay, [overlay, ctx, offer, env] {
        overlay->dismiss();
        if (ctx) showUpdateProgressDialog(ctx, offer, env);
    });
}

// --- Progress -----------------------------------------------------------------------

UpdateProgressDialog::UpdateProgressDialog(update::UpdateOffer offer, UpdateEnvironment env, QWidget *parent)
    : QWidget(parent), m_offer(std::move(offer)), m_env(std::move(env)) {
    // The style sheet below selects by this name; renaming one without the other loses the
    // background and border.
    setObjectName(QStringLiteral("updateProgressDialog"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // The placeholders are numbered by argument, not by place in the text: %1 is the border, %2
    // the dialog's background, %3 the bar's groove and %4 its filled part.
    setStyleSheet(QStringLiteral("#updateProgressDialog { background: %2; border-radius: 20px;"
                                 " border: 1px solid %1; }"
                                 "QProgressBar#updateBar { background: %3; border: none; border-radius: 5px; max-height: 10px; }"
                                 "QProgressBar#updateBar::chunk { background: %4; border-radius: 5px; }")
                      .arg(AppTheme::css(AppTheme::tileBorder), AppTheme::css(AppTheme::onPrimary), AppTheme::css(AppTheme::amberPale),
                           AppTheme::css(AppTheme::primary)));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(26, 22, 26, 18);
    col->setSpacing(12);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    m_icon = icons::label(QStringLiteral("download"), 28, AppTheme::color(AppTheme::primary));
    // The text labels start empty; render() fills them from the current view.
    m_title = ui::plainLabel(QString(), {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
    m_title->setObjectName(QStringLiteral("updateTitle"));
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addWidget(m_title, 1);
    col->addLayout(row);
    m_status = ui::plainLabel(QString(), {.px = 14, .weight = 600, .wrap = true});
    m_status->setObjectName(QStringLiteral("updateStatus"));
    m_bar = new QProgressBar;
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(10);
    m_bar->setObjectName(QStringLiteral("updateBar"));
    m_note = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted, .italic = true, .wrap = true});
    m_note->setObjectName(QStringLiteral("updateNote"));
    m_error = ui::plainLabel(QString(), {.px = 14, .color = AppTheme::error, .wrap = true});
    m_error->setObjectName(QStringLiteral("updateError"));
    col->addWidget(m_status);
    col->addWidget(m_bar);
    col->addWidget(m_note);
    col->addWidget(m_error);
    // Both buttons sit in one container, so render() shows or hides them together.
    m_buttons = new QWidget;
    auto *brow = new QHBoxLayout(m_buttons);
    brow->setContentsMargins(0, 4, 0, 0);
    brow->addStretch(1);
    m_close = dialogButton(ButtonKind::Text, QStringLiteral("Close"));
    m_retry = dialogButton(ButtonKind::Primary, QStringLiteral("Retry Download"), QStringLiteral("refresh"));
    brow->addWidget(m_close);
    brow->addWidget(m_retry);
    col->addWidget(m_buttons);
    connect(m_close, &QPushButton::clicked, this, [this] { ModalOverlay::closeFor(this); });
    // Retry runs the same coroutine as the first attempt; its busy flag turns a second press
    // during a download into a no-op.
    connect(m_retry, &QPushButton::clicked, this, [this] { QCoro::connect(startUpdate(), this, [] {}); });
    render();
    // A QCoro task runs at once up to its first suspension, so the download begins inside the
    // constructor. A stateChanged emitted during that stretch comes before a caller could have
    // connected to it; callers should read the current state first.
    QCoro::connect(startUpdate(), this, [] {});
}

// Finds a button by its English text, whatever the UI language. The result is null for another
// text, or while the button row is hidden because a download runs. isVisibleTo(this) looks at the
// row's own state, so the answer also holds before the dialog is on screen.
QPushButton *UpdateProgressDialog::button(const QString &text) const {
    if (text == QLatin1String("Close")) return m_buttons->isVisibleTo(this) ? m_close : nullptr;
    if (text == QLatin1String("Retry Download")) return m_buttons->isVisibleTo(this) ? m_retry : nullptr;
    return nullptr;
}

// Brings every widget in line with view(). It is called after each change of m_state, so the
// widgets hold no state of their own that could drift from it.
void UpdateProgressDialog::render() {
    const UpdateProgressView v = view();
    m_icon->setPixmap(icons::pixmap(v.icon, AppTheme::color(AppTheme::primary), 28, devicePixelRatioF()));
    // The version is appended after translation, which lets the title be looked up as a fixed
    // text.
    m_title->setText(v.titleVersion.isEmpty() ? ui::tr(v.title)
                                              : ui::tr(v.title) + QLatin1Char(' ') + v.titleVersion);
    m_status->setText(v.status);
    m_note->setText(ui::tr(v.note));
    m_status->setVisible(v.showsProgress);
    m_bar->setVisible(v.showsProgress);
    m_note->setVisible(v.showsProgress);
    // A range of 0 to 0 is how QProgressBar shows a busy bar without a measure.
    if (v.indeterminate) m_bar->setRange(0, 0);
    else {
        // The range is restored before the value is set, because a bar ignores values outside its
        // range. A fraction of 0.5 gives 500 of 1000.
        m_bar->setRange(0, 1000);
        m_bar->setValue(int(v.progress * 1000));
    }
    m_error->setText(v.error);
    // The opposite of the three progress widgets above, so the dialog shows either the progress or
    // the error.
    m_error->setVisible(!v.showsProgress);
    m_buttons->setVisible(!v.buttons.isEmpty());
    // While the constructor runs, the dialog has not been put into an overlay yet, hence the test.
    if (auto *o = ModalOverlay::of(this)) o->update();
    updateGeometry();
    // Sent last, so listeners find the widgets already updated.
    emit stateChanged();
}

// Runs one download attempt. It resets the state, renders it, then hands two callbacks to the
// installer, which report back through m_state and render().
QCoro::Task<void> UpdateProgressDialog::startUpdate() {
    // Keeps two downloads from running at once; onError clears the flag, which is what lets Retry
    // start again.
    if (m_state.busy) co_return;
    m_state.busy = true;
    // Dropping the old error switches the view back to progress and hides the buttons.
    m_state.error.reset();
    m_state.progress = 0.01;
    m_state.status = QStringLiteral("Starting download of Veltrana v%1...").arg(m_offer.latestVersion);
    render();
    // The callbacks can arrive after the dialog is gone; through the weak pointer they then do
    // nothing.
    QPointer<UpdateProgressDialog> self(this);
    auto onError = [self](QString text) {
        if (!self) return;
        // The flag is cleared before render() because that emits stateChanged, and a listener may
        // want to retry straight away.
        self->m_state.busy = false;
        self->m_state.error = std::move(text);
        self->render();
    };
    auto onProgress = [self](double fraction, QString status) {
        if (!self) return;
        self->m_state.progress = fraction;
        self->m_state.status = std::move(status);
        self->render();
    };
    update::InstallerEnvironment ienv{m_env.settings, m_env.verifier, m_env.process};
    // The fallback address goes first and the primary one after the callbacks. Both come from the
    // same offer, so take care not to swap them.
    co_await update::downloadAndInstallWindowsUpdate(m_offer.fallbackUrl, onError, onProgress, m_offer.primaryUrl,
                                                     m_offer.latestVersion, ienv);
}

UpdateProgressDialog *showUpdateProgressDialog(QWidget *context, const update::UpdateOffer &offer,
                                               const UpdateEnvironment &env) {
    // The root of the navigation stack is preferred as the anchor; the context itself serves when
    // there is none.
    QWidget *anchor = NavigationStack::root(context);
    if (!anchor) anchor = context;
    // The download is already under way when the overlay opens in the next step. The returned
    // pointer lets the caller follow stateChanged; the dialog may be closed and destroyed later,
    // so don't keep it unguarded.
    auto *dialog = new UpdateProgressDialog(offer, env);
    ModalOverlay::open(anchor, dialog, ModalOverlay::Placement::Center, centredDialog(440, 160), false);
    return dialog;
}

} // namespace vt
