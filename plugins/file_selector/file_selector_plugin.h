#pragma once
#include <QJsonArray>
#include <QStringList>

namespace vt::plugins {

// Dialog name filters from type groups [{"label": ..., "extensions": [...]}];
// a group without extensions matches every file.
QStringList fileDialogFilters(const QJsonArray &typeGroups);

} // namespace vt::plugins
