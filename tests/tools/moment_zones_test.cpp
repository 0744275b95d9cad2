// Every printed date is the birth place's, not the computer's: the chart tool
// and every report kind give byte-identical output under four computer zones.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/tool_run.h"

namespace {

// Zones a day apart at most: the day turns in Kiritimati fourteen hours
// before UTC, and London and Los Angeles keep summer time.
const QStringList kZones{"UTC", "Europe/London", "Pacific/Kiritimati", "America/Los_Angeles"};

// A birth whose dasha boundaries fall at every hour of the day somewhere in
// the timelines, read at a fixed moment of the birth place's clock.
const QStringList kBirth{"--dob", "1981-03-19", "--tob", "10:19", "--lat", "28.6139", "--lon", "77.209", "--tz", "5.5"};
const QStringList kNow{"--now", "2026-01-05 10:00:00"};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What one tool run gives under a computer zone: standard output, or the file it wrote.
QByteArray underZone(const QString &zone, const QString &tool, const QStringList &args, const QString &out = {})
{
    const vt::test::ToolRun r = vt::test::runTool(tool, args, {{"TZ", zone}});
    EXPECT_EQ(r.exitCode, 0) << tool.toStdString() << " " << args.join(' ').toStdString() << " under " << zone.toStdString()
                             << ": " << r.err.toStdString();
    return out.isEmpty() ? r.out : fileBytes(out);
}

} // namespace

TEST(MomentZones, ChartAndEveryReportReadTheSameInEveryComputerZone)
{
    QTemporaryDir dir;
    struct Run {
        QString tool;
        QStringList args;
        bool writesFile;
    };
    QList<Run> runs{{"vt-chart", kBirth + QStringList{"--with", "all"} + kNow, false}};
    for (const char *kind : {"varga:D9", "vargas60", "medical", "lalkitab", "dossier"})
        runs.append({"vt-report", QStringList{QString::fromLatin1(kind)} + kBirth + kNow, true});
    runs.append({"vt-report",
                 QStringList{"match"} + kBirth + kNow +
                     QStringList{"--dob2", "1983-11-02", "--tob2", "23:50", "--lat2", "19.07", "--lon2", "72.88", "--tz2", "5.5"},
                 true});

    for (const Run &run : runs) {
        SCOPED_TRACE((run.tool + " " + run.args.value(0)).toStdString());
        QByteArray first;
        for (const QString &zone : kZones) {
            const QString out = dir.path() + "/out.txt";
            QFile::remove(out);
            const QByteArray got =
                underZone(zone, run.tool, run.writesFile ? run.args + QStringList{"--out", out} : run.args,
                          run.writesFile ? out : QString());
            ASSERT_FALSE(got.isEmpty()) << zone.toStdString();
            if (first.isEmpty())
                first = got;
            else
                EXPECT_TRUE(got == first) << "differs under " << zone.toStdString();
        }
    }

    // The case that moved a day: the chart tool's Venus period ends where the
    // birth place's clock says, under a zone fourteen hours ahead too.
    const QByteArray kiritimati = underZone("Pacific/Kiritimati", "vt-chart", kBirth + kNow);
    EXPECT_TRUE(kiritimati.contains("\"planet\":\"Venus\",\"start_date\":\"19/03/1981\",\"end_date\":\"11/04/1993\""))
        << kiritimati.left(2000).toStdString();
}
