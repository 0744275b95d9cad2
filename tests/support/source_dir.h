#pragma once
#include <QString>

namespace vt::test {

// The source tree the tests were built from (for its assets). Kept out of the
// test files' macros so that their objects do not depend on where the tree is.
QString sourceDir();

} // namespace vt::test
