#pragma once
#include "services/famous_people_service.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The famous-people archive as a page: search by name, place or year, filter
// by gender, open a person's chart or file the person in the vault. Without
// an installed archive it says so instead of showing an empty list.
namespace vt {

struct AppServices;
class Chip;

struct FamousPersonRow {
    QString name;
    QString gender;
    bool female = false;
    QString dateLine; // display date + " at " + time + " (" + zone + ")"
    QString place;
};

struct FamousPeopleView {
    enum class Body { Loading, List, NoMatch, NotInstalled };
    Body body = Body::Loading;
    QString countLine; // count + " Verified Global Birth Profiles" + source note (fixed parts translated)
    QString showing;   // "Showing " + shown + " of " + all
    QList<FamousPersonRow> rows;
    QString noMatch;   // "No matching personality found for " + quoted search text
    bool showsClear = false;
    bool showsControls = false; // search, filters and suggestions: only with an archive
};

FamousPeopleView famousPeopleView(bool loading, const QList<FamousPerson> &all, const QList<FamousPerson> &shown,
                                  const QString &search);

class FamousPeopleScreen : public QWidget {
    Q_OBJECT
public:
    explicit FamousPeopleScreen(const AppServices &services, QWidget *parent = nullptr);

    // The 25 suggestion chips.
    static const QStringList &suggestions();

    QCoro::Task<void> load();
    void setSearchText(const QString &text);
    void setGender(const QString &gender); // "All", "Male" or "Female"
    void openChart(int shownIndex);
    void saveToVault(int shownIndex);

    const FamousPeopleView &view() const { return m_view; }
    const QList<FamousPerson> &shown() const { return m_shown; }
    QString gender() const { return m_gender; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void refresh();
    void render();
    QWidget *personCard(const FamousPersonRow &row, int index);

    const AppServices &m_services;
    QList<FamousPerson> m_all;
    QList<FamousPerson> m_shown;
    bool m_loading = true;
    QString m_gender = QStringLiteral("All");
    QString m_search;
    bool m_compact = false;
    FamousPeopleView m_view;

    QLabel *m_countLine = nullptr;
    QWidget *m_controls = nullptr;
    QLineEdit *m_field = nullptr;
    QToolButton *m_clear = nullptr;
    QList<Chip *> m_genderChips;
    QLabel *m_showing = nullptr;
    QStackedWidget *m_body = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_noMatch = nullptr;
};

} // namespace vt
