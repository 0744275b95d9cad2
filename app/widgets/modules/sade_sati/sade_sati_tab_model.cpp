/*
 * Turns a chart and Saturn's sign number into the ready-made texts the tab shows. The Moon's sign
 * is looked up first, Saturn's sign is counted from it as a house from 1 to 12, and that house
 * alone picks the phase, the long result text and the status. Two early returns leave a partly
 * filled view: one when the chart has no Moon, one when either sign number is outside 1..12.
 */
#include "widgets/modules/sade_sati/sade_sati_tab_model.h"

#include "utils/numeric.h"

namespace vt {

QString ordinalOf(int n)
{
    // Two remainders are needed because 11, 12 and 13 break the last-digit rule: 22 ends in 2 and
    // gives "22nd", but 112 leaves 12 and gives "112th".
    const int last2 = posMod(n, 100), last = posMod(n, 10);
    const char *suffix = (last2 >= 11 && last2 <= 13) ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return QString::number(n) + QLatin1String(suffix);
}

SadeSatiView sadeSatiView(const KundliResult &chart, int saturnSign)
{
    SadeSatiView v;
    const Planet *moon = nullptr;
    for (const Planet &p : chart.planets)
        if (p.name == QLatin1String("Moon"))
            moon = &p;
    // Without a Moon the view goes back with its defaults: moonFound false, fromMoon 0 and all
    // texts empty, not dashes.
    if (!moon)
        return v;
    v.moonFound = true;
    const int m = moon->signNo;
    const bool moonKnown = m >= 1 && m <= 12;
    v.moonSign = moonKnown ? signNameOfNumber(m) : QStringLiteral("—");
    const bool saturnKnown = saturnSign >= 1 && saturnSign <= 12;
    v.saturnSign = saturnKnown ? signNameOfNumber(saturnSign) : QStringLiteral("—");
    // moonFound is already true here, while fromMoon stays 0 and active stays false. Whichever of
    // the two signs is known still shows its name.
    if (!saturnKnown || !moonKnown) {
        v.fromMoonText = v.phase = v.status = QStringLiteral("—");
        v.result = QStringLiteral("Saturn's present sign or the natal Moon sign is not known for this chart, so its Sade Sati "
                                  "status cannot be told.");
        return v;
    }
    // The count includes the Moon's own sign, hence the + 1. Moon in 11 and Saturn in 12 gives 2;
    // Moon in 3 and Saturn in 2 gives -1, which wraps to 11 and so to house 12.
    const int h = posMod(saturnSign - m, 12) + 1;
    v.fromMoon = h;
    v.fromMoonText = ordinalOf(h) + QStringLiteral(" House");
    switch (h) {
    case 12:
        v.phase = QStringLiteral("First Phase");
        v.result = QStringLiteral("Saturn is transiting the 12th house from your natal Moon. This phase often initiates a period "
                                  "of mental pressure, increased expenses, travel, or changes in residence. It's a time to "
                                  "embrace spiritual discipline and avoid unnecessary financial risks.");
        break;
    case 1:
        v.phase = QStringLiteral("Second Phase");
        v.result = QStringLiteral("Saturn is transiting directly over your natal Moon (1st house from Moon). This is the peak of "
                                  "Sade Sati, demanding hard work, patience, and maturity. You may face emotional fluctuations "
                                  "or family responsibilities, but it builds immense character and long-term stability.");
        break;
    case 2:
        v.phase = QStringLiteral("Third Phase");
        v.result = QStringLiteral("Saturn is transiting the 2nd house from your natal Moon. Focus turns towards family matters, "
                                  "speech, and financial savings. While delays may occur, maintaining a polite tone and "
                                  "practicing financial discipline will bring favorable outcomes.");
        break;
    case 4:
    case 8:
        v.phase = QStringLiteral("Dhaiya (Small Panoti)");
        v.result = QStringLiteral("Saturn is transiting the ") + ordinalOf(h) +
                   QStringLiteral(" house from your Moon, causing a Dhaiya. This 2.5-year period requires caution in career "
                                  "or health but is less intense than full Sade Sati.");
        break;
    // Houses 3, 5, 6, 7, 9, 10 and 11 end here.
    default:
        v.phase = QStringLiteral("Not Active");
        v.result = QStringLiteral("Saturn is transiting the ") + ordinalOf(h) +
                   QStringLiteral(" house from your Moon. You are currently entirely free from the effects of Sade Sati and "
                                  "Dhaiya.");
    }
    // These groups repeat the cases of the switch above, so a house moved there has to move here
    // too, or phase and status would disagree.
    const bool sadeSati = h == 12 || h == 1 || h == 2, dhaiya = h == 4 || h == 8;
    v.active = sadeSati || dhaiya;
    v.status = sadeSati ? QStringLiteral("Sade Sati Active") : dhaiya ? QStringLiteral("Dhaiya Active") : QStringLiteral("Not Active");
    return v;
}

} // namespace vt
