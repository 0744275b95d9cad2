#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {

const std::vector<Rule> &rulesB1to28() {
    static const std::vector<Rule> rules;
    return rules;
}

} // namespace vt::dict
