#pragma once
#include <QCoroTask>
#include <QList>
#include <QString>
#include <utility>

namespace vt {

class Http;

// Puts the interface fonts into the application's font database: the faces
// among the assets, and Poppins from the web-font service when it is missing.
// The theme only reads what is there.
class FontService {
public:
    // Registers the woff2 and ttf files of a folder; returns how many faces were registered.
    static int loadFontsFrom(const QString &folder);
    // When no Poppins face is loaded: download the faces through the Http seam
    // into `downloadFolder` and load them. True when Poppins is available after.
    static QCoro::Task<bool> ensurePoppins(Http &http, QString baseUrl, QString downloadFolder);
    // The file names and remote paths of the downloaded faces.
    static QList<std::pair<QString, QString>> poppinsDownloads();
};

} // namespace vt
