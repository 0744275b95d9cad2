/*
 * Gives tests the source path fixed at compile time.
 */
#include "support/source_dir.h"

namespace vt::test {

// The macro must expand to a string literal.
QString sourceDir() { return QStringLiteral(VT_SOURCE_DIR); }

} // namespace vt::test
