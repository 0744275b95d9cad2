#pragma once
#include "models/kundli_model.h"
#include "utils/birth_moment.h"

#include <QWidget>

// The Person Details module: a heading card and the table of birth
// particulars, corrections, Ishtkaal, sunrise, sunset and panchanga.
namespace vt {

class PersonDetailsTab : public QWidget {
    Q_OBJECT
public:
    PersonDetailsTab(const KundliResult &chart, const KundliInput &input, const std::optional<BirthMoment> &birth,
                     QWidget *parent = nullptr);
};

} // namespace vt
